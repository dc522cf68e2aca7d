#pragma once

#include "model/Stupnice.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QScrollBar;

// The grading-scale dialog of the menu command "&Známkovací stupnice": the lower bounds in percent of the
// grades 1 .. 4, kept strictly falling while the user moves them, saved to CONFIG.CFG with "&OK" (created if
// it is missing). It keeps a copy of its own and never touches HraniceZnamek: the evaluation window reads the
// file when it is shown. A file that cannot be used shows the recommended scale.
class TZnamkovaciStupnice : public QDialog {
public:
    explicit TZnamkovaciStupnice(QWidget* parent = nullptr);

    void FormShow();
    // Corrects a position the user proposes for bar i (0 .. 3) so that the bounds stay strictly falling.
    void ScrollBarScroll(int i);
    void ScrollBarChange(int i);
    void BitBtn1Click(); // "&OK": saves the scale and closes
    void BitBtn2Click(); // "&Doporučená stupnice"

    std::array<std::int16_t, 4> Stupnice{}; // the dialog's copy of the four bounds

    std::array<QScrollBar*, 4> ScrollBar{}; // ScrollBar1 .. ScrollBar4
    std::array<QLabel*, 4> Label{};         // Label1 .. Label4: the bounds in percent
    QLabel* Label5 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern QPointer<TZnamkovaciStupnice> ZnamkovaciStupnice;

// The scale to grade with, as this dialog and the evaluation window read it: the file's, or the recommended
// one with the reason told in the error box.
Stupnice StupniceKZobrazeni();

// Puts the menu command "&Známkovací stupnice" into the main window's table.
void ZaregistrujSpoustecStupnice();
