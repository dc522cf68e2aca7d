#pragma once

#include "exercises/OknoRovnice.h"
#include "model/DoplnovaniRovnic.h"

#include <QPointer>
#include <array>
#include <string>

class Panel;
class QLabel;
class QPushButton;
class QTimer;
class SeznamVolby;

// The equation completion exercise: the pupil fills in the hidden members of a reaction one by one from the
// pool of every hidden formula of the file, laid out in three sorted columns. The rules are Pravidla's; the
// window shows them and forwards the pupil's input.
class TChemickeRovniceForm : public OknoRovnice {
public:
    explicit TChemickeRovniceForm(QWidget* vlastnik);

    void ZahajZkouseni();
    void DalsiOtazka();
    void ZobrazRovnici(int tag, int misto);

    void Zmena(int tag);
    void Odpovida(int tag);
    void ListBox_Odpoved1KeyPress(int tag, char znak);
    void ListBox_Odpoved1KeyUp(int tag, int klavesa);
    void Timer1Timer();
    void BitBtn1Click();

    DoplnovaniRovnic Pravidla;

    Panel* Panel_Zadani = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    std::array<SeznamVolby*, 4> ListBox_Odpoved{}; // by Tag 1..3
    Panel* Panel_Spravne = nullptr;
    Panel* Panel_Spatne = nullptr;
    Panel* Panel_Oprava = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label_Proc = nullptr; // under the correction: why the chosen formula is wrong
    QPushButton* BitBtn1 = nullptr;
    Panel* Panel_Ukonceni = nullptr;
    QTimer* Timer1 = nullptr;

private:
    SeznamVolby* sloupec(int tag) const { return ListBox_Odpoved[static_cast<std::size_t>(tag)]; }
    void povolSloupce(bool povolit);
    void ukazOtazku() override;
};

extern QPointer<TChemickeRovniceForm> ChemickeRovniceForm;

// Puts the launcher of completing equations into the main window's table.
void ZaregistrujSpoustecRovnic();
