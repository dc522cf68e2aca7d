#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QSize>

#include <exception>

class ImageControl;
class Panel;
class QAction;
class QPushButton;
class QRadioButton;

// The main window, maximised within the work area: the exercise buttons, the difficulty level and the menu.
class TForm1 : public QMainWindow {
public:
    // clientSize: a fixed area under the menu. By default the window is sized for the work area and then
    // follows the client area that the window manager gives it when it is shown maximised.
    explicit TForm1(QSize clientSize = {});
    ~TForm1() override;

    void SkryjMenu();
    void ZobrazMenu();
    void ZmenaObtiznosti(QRadioButton* tlacitko);

    // Runs a launcher. When it fails, whatever it had opened for the examination is closed, the menu is
    // shown again and the error is reported, so the pupil always has a way back.
    void Spust(void (TForm1::*spoustec)());

    // Launchers; each is defined with the window of its exercise.
    void ZnackyPrvku();
    void JmenaSloucenin();
    void Rovnice();
    void DoplnovaniRovnic();
    void ZapniSpojovacky();
    void Poznavacky();
    void ZapniTesty();
    void BitBtn_KrizovkyClick();

    // Menu commands; each is defined with the dialog it opens.
    void ZnStupnice1Click();
    void Hudba1Click();
    void Oprogramu1Click();
    void Napoveda1Click(); // "&Nápověda", F1 from any window of the program
    void Vysledky1Click(); // the teacher's overview of the recorded examinations

    // "Konec programu": closes the main window, which asks first.
    void BitBtn_KonecClick();
    // "Přejete si ukončit program?"; true for "Ano".
    bool PotvrdKonec();

    ImageControl* Image1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void RozvrhniPlochu(QSize klient);
    void vytvorMenu();
    void vytvorHlavniPanel(QWidget* klient);
    void vytvorVolbuObtiznosti(QWidget* klient);
    void propojTlacitka();
    void KresliPozadi();
    void RozhazejVzorce();

    Panel* Panel_Hlavni = nullptr;
    Panel* Panel_VolbaObtiznosti = nullptr;
    QAction* ZnStupnice1 = nullptr;
    QAction* Hudba1 = nullptr;
    QAction* Oprogramu1 = nullptr;
    QPointer<QPushButton> posledniSpoustec_; // the exercise button pressed last
    QAction* Napoveda1 = nullptr;
    QAction* Vysledky1 = nullptr;
    bool pozadiRozhazeno_ = false;
    bool rozhazuje_ = false;     // the formulas are being scattered
    bool plochaZmenena_ = false; // the client area changed meanwhile
};

extern QPointer<TForm1> Form1;

// Thrown by a start operation when no question matches the chosen topics and difficulty: the launcher is
// abandoned as after a failed start, and the pupil is told so in an information box.
struct ZadnaOtazka : std::exception {
    const char* what() const noexcept override;
};

// Enters the program: the application title, the main window and the long-lived windows, in this order. The
// main window is shown before the long-lived windows are made, so that it is on the screen sooner; they exist
// before any event reaches it.
void VytvorOkna();
