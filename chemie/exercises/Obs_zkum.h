#pragma once

#include "model/Nazvy.h"

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <optional>
#include <string>

class ImageControl;
class Panel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class Zkouseni;

// The naming quiz: element symbols and names, compound formulas and names.
class TObsahZkumavekForm : public QDialog {
public:
    explicit TObsahZkumavekForm(QWidget* vlastnik);

    void ZahajZkouseni();
    void DalsiOtazka();

    void ZmenaUkazovatka();
    void Odpovida();
    // "Psát odpověď": the answer is typed into an edit instead of chosen from the list, which is hidden.
    void PsaniZmena();
    void ZmenaNapsaneho();
    void OdpovidaNapsanim();
    void Timer1Timer();
    void BitBtn1Click();

    // The record asked now (1 .. N), 0 before the first question.
    int AktualniOtazka() const { return pravidla_ ? pravidla_->AktualniOtazka() : 0; }

    std::int32_t DruhDat = 1; // 1 PRVKY.DAT, 2 SLOUC.DAT
    std::int32_t Smer = 1;    // 1: the first text is asked, 2: the second

    QLabel* Label1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The quiz is left only through the evaluation window, never from the frame or by Escape.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void KresliBanku();
    void NapisOtazku(const std::string& otazka);
    // Shows the verdict on an answer, chosen or typed.
    void Vyhodnot(const PravidlaNazvu::Odpoved& odpoved);
    bool Psani() const;
    // The list or the edit, whichever the pupil answers with, enabled or not.
    void PovolOdpoved(bool povolit);

    std::optional<PravidlaNazvu> pravidla_;
    QPointer<Zkouseni> zkouseni_;

    ImageControl* Image1 = nullptr;
    QListWidget* ListBox_Odpoved = nullptr;
    QCheckBox* CheckBox_Psat = nullptr;
    QLineEdit* Edit_Odpoved = nullptr;
    QLabel* Label_Odpoved = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label_Proc = nullptr; // under the correction: why the chosen answer is wrong
    Panel* Panel_Ukonceni = nullptr;
    Panel* Panel_Oprava = nullptr;
    Panel* Panel_Spatne = nullptr;
    Panel* Panel_Preklep = nullptr; // a wrong typed answer close to the right one
    Panel* Panel_Spravne = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QTimer* Timer1 = nullptr;
};

extern QPointer<TObsahZkumavekForm> ObsahZkumavekForm;

// Puts the launchers of element symbols and compound names into the main window's table.
void ZaregistrujSpousteceNazvu();
