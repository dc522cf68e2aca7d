#pragma once

#include "model/Spojovacky.h"

#include <QDialog>
#include <QFont>
#include <QPointer>
#include <array>
#include <cstdint>
#include <string>

class Panel;
class Zkouseni;
class QTimer;
class QToolButton;

inline constexpr int kSirkaTlacitka = 201;          // a term's button, pixels
inline constexpr int kVyskaPismaPojmu = 15;         // its face as designed
inline constexpr int kNejmensiVyskaPismaPojmu = 11; // the smallest a long term is shrunk to

// The face of a term's button (the converted text): the designed height, or smaller, down to 11 pixels, so
// that a long term fits between the button's margins.
QFont PismoPojmu(const QString& pojem);

// Matching pairs: ten terms on the left and their partners on the right, both in random order. The pupil
// selects one in each column and confirms by clicking a selected button once more; a correct pair disappears.
class TSpojovackyForm : public QDialog {
public:
    explicit TSpojovackyForm(QWidget* vlastnik = nullptr);

    void ZahajZkouseni();
    void UvolniTlacitka();
    void StisklTlacitko(QToolButton* tlacitko);
    void Timer1Timer();

    QToolButton* tlacitko(int tag) const { return SpeedButton[tag]; } // tags 1 .. 20

    std::string JmenoSouboru;
    std::int32_t CisloSady = 0;
    Spojovani Pravidla;

    Panel* Panel1 = nullptr;
    Panel* Panel2 = nullptr;
    Panel* Panel_Spravne = nullptr;
    Panel* Panel_Spatne = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    // Arrow keys move among the terms, Enter or Space presses the one with the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The exercise is left through the evaluation window or by matching the last pair, never from the frame.
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    void PustOstatni(QToolButton* dole);
    void fokusZaSkrytym(int tag);
    void UkazPotvrzeni(const Potvrzeni& potvrzeni);

    std::array<QToolButton*, 2 * kDvojicVSade + 1> SpeedButton{}; // 1..10 left, 11..20 right
    QPointer<Zkouseni> zkouseni_;
};

extern QPointer<TSpojovackyForm> SpojovackyForm;

// Puts the launcher of matching pairs into the main window's table.
void ZaregistrujSpoustecSpojovacek();
