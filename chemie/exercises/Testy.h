#pragma once

#include "model/Testy.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>
#include <string>

class Panel;
class Zkouseni;
class QLabel;
class QPushButton;
class QTimer;

// Multiple-choice tests: every question of one test once, in random order, with its answers shuffled.
class TTestyForm : public QDialog {
public:
    explicit TTestyForm(QWidget* vlastnik = nullptr);

    void ZahajZkouseni();
    void Odpovida(QLabel* odpoved);
    void UkazujeNa(QLabel* odpoved);
    // Up and Down move the highlight among the answers shown, Enter or Space answers the highlighted one.
    void KlavesaVOdpovedich(int klavesa);
    void BitBtn1Click(); // "&Zapamatuji si"
    void BitBtn2Click(); // "&Konec zkoušení"
    void Timer1Timer();

    std::string JmenoSouboru;
    std::int32_t CisloTestu = 0;
    Testovani Pravidla;
    std::int32_t Zvyraznena = 0; // the place of the highlighted answer, 0 for none

    Panel* Panel_Zadani = nullptr;
    std::array<QLabel*, kRadkuZadani + 1> Zadani{}; // Label1 .. Label3
    Panel* Panel_Odpovedi = nullptr;
    std::array<QLabel*, kMistOdpovedi + 1> Odp{}; // Odp1 .. Odp8
    Panel* Panel_Oprava = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    Panel* Panel_Konec = nullptr;
    QPushButton* BitBtn2 = nullptr;
    Panel* Panel_Spravne = nullptr;
    Panel* Panel_Spatne = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The test is left through "&Konec zkoušení" or the evaluation window, never from the frame.
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    void PokracujNeboSkonci();
    // The question the rules have just drawn, its answers none highlighted.
    void UkazOtazku();
    void ZrusZvyrazneni();
    int naStred(int vyska) const { return (height() - vyska) / 2; }

    QPointer<Zkouseni> zkouseni_;
};

extern QPointer<TTestyForm> TestyForm;

// Puts the launcher of the tests into the main window's table.
void ZaregistrujSpoustecTestu();
