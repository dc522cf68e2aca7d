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

// The full-screen main window: the exercise buttons, the difficulty level and the menu.
class TForm1 : public QMainWindow {
public:
    // clientSize: the area under the menu; by default the whole screen.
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
    void Vysledky1Click(); // the teacher's overview of the recorded examinations

    void BitBtn_KonecClick();

    ImageControl* Image1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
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
    QAction* Vysledky1 = nullptr;
    bool pozadiRozhazeno_ = false;
};

extern QPointer<TForm1> Form1;

// Thrown by a start operation when no question matches the chosen topics and difficulty: the launcher is
// abandoned as after a failed start, and the pupil is told so in an information box.
struct ZadnaOtazka : std::exception {
    const char* what() const noexcept override;
};

// Enters the program: the application title, the main window and the long-lived windows, in this order.
void VytvorOkna();
