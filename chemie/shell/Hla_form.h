#pragma once

#include "shell/Nabidka.h"
#include "shell/Pozadi.h"
#include "shell/Spoustece.h"

#include <QMainWindow>
#include <QPointer>
#include <QSize>

class Panel;
class QAction;
class QPushButton;
class QRadioButton;

// The main window, maximised within the work area: the exercise buttons, the difficulty level and the menu.
// The buttons and commands run the launchers of shell/Spoustece.h; the windows below reach the window as
// their menu (shell/Nabidka.h). A main window made on its own, as the tests make it, is wired the same way.
class TForm1 : public QMainWindow, public Nabidka {
public:
    // clientSize: a fixed area under the menu. By default the window is sized for the work area and then
    // follows the client area that the window manager gives it when it is shown maximised.
    explicit TForm1(QSize clientSize = {});
    ~TForm1() override;

    void SkryjMenu() override;
    void ZobrazMenu() override;
    void ZobrazPozadi() override;
    void SpustZnovu() override;
    void ZmenaObtiznosti(QRadioButton* tlacitko);

    // Runs an exercise's launcher. When it fails, whatever it had opened for the examination is closed, the
    // menu is shown again and the error is reported, so the pupil always has a way back.
    void SpustCviceni(Spoustec spoustec);

    // "Konec programu": closes the main window, which asks first.
    void BitBtn_KonecClick();
    // "Přejete si ukončit program?", or during an examination whether to end it and record it as interrupted;
    // true for "Ano".
    bool PotvrdKonec();
    // The desktop session ends under the program: what the pupil did is recorded without asking (a running
    // examination as interrupted, one whose recap is open as it stands) and the program quits.
    void KonecRelace();

    Pozadi* Image1 = nullptr; // the background

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void RozvrhniPlochu(QSize klient);
    void vytvorMenu();
    QAction* prikaz(const char* jmeno, const char* popis, Spoustec spoustec);
    void vytvorHlavniPanel(QWidget* klient);
    void vytvorVolbuObtiznosti(QWidget* klient);
    void propojTlacitka();

    Panel* Panel_Hlavni = nullptr;
    Panel* Panel_VolbaObtiznosti = nullptr;
    Panel* Panel_Zak = nullptr; // who is practising, hidden with the buttons during an examination
    QAction* ZnStupnice1 = nullptr;
    QAction* Hudba1 = nullptr;
    QAction* Oprogramu1 = nullptr;
    QPointer<QPushButton> posledniSpoustec_; // the exercise button pressed last
    QAction* Napoveda1 = nullptr;
    QAction* Vysledky1 = nullptr;
    void UlozZkouseniPredKoncem();

    bool bezDotazu_ = false; // the session ends: closing asks nothing
};

extern QPointer<TForm1> Form1;
