#pragma once

#include "exercises/OknoRovnice.h"
#include "model/VyrovnavaniRovnic.h"

#include <QPointer>
#include <array>
#include <cstdint>
#include <string>

class Panel;
class QLabel;
class QPushButton;
class QTimer;
class SeznamVolby;

// The balancing exercise: the pupil chooses the coefficient of every member from a list under it. The rules
// are Pravidla's; the window shows them and forwards the pupil's choices.
class TVyrovRovnicForm : public OknoRovnice {
public:
    explicit TVyrovRovnicForm(QWidget* vlastnik = nullptr);

    void ZahajZkouseni();
    void DalsiOtazka();
    void RozvrhniRovnici();
    void ZobrazRovnici();
    void Vyhodnot();
    void PosunVyber(int tag, int klavesa);

    void FormCreate();
    void Zmena();
    void BitBtnHotovoClick();
    void LB1KeyPress(char znak);
    void LB1KeyUp(int tag, int klavesa);
    void Timer1Timer();
    void Timer2Timer();
    void BitBtnOpravaClick();

    VyrovnavaniRovnic Pravidla;
    std::int32_t SipkaLeft = 0;

    Panel* Panel_Zadani = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label7 = nullptr;
    std::array<QLabel*, 9> L{};       // L1 .. L8
    std::array<SeznamVolby*, 9> LB{}; // LB1 .. LB8
    QPushButton* BitBtnHotovo = nullptr;
    Panel* PanelVarovani = nullptr;
    Panel* Panel_Spravne = nullptr;
    Panel* Panel_Spatne = nullptr;
    Panel* Panel_Oprava = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* LabelSpravne1 = nullptr;
    QLabel* LabelSpatneSipka = nullptr;
    QLabel* LabelSpravne2 = nullptr;
    QPushButton* BitBtnOprava = nullptr;
    Panel* Panel_Ukonceni = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

private:
    void prevezmiVolby();
    void povolSeznamy(bool povolit);
    void ukazOtazku() override;
    void ukazOpravu();
};

extern QPointer<TVyrovRovnicForm> VyrovRovnicForm;

// Puts the launcher of balancing equations into the main window's table.
void ZaregistrujSpoustecVyrovnavani();
