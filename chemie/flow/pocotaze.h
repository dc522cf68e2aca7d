#pragma once

#include "platform/LazyWindow.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <cstdint>

class Panel;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;

// The sentence about the chosen count, with the Czech agreement of verb and noun: "Zvolena 1 otázka",
// "Zvoleny 2 otázky", "Zvoleno 5 otázek".
QString VetaVolby(std::int32_t n);

// The question-count dialog; the exercises reach it through ZvolPocetOtazek (below). The dialog lives for the
// whole run and offers the last choice again, lowered to a smaller maximum.
class TVolbaPoctuOtazekForm : public QDialog {
public:
    explicit TVolbaPoctuOtazekForm(QWidget* parent = nullptr);

    // Prepares the dialog for 1 .. max questions. A maximum below 1 would leave nothing to offer, so it is
    // refused with an error and the dialog is left as it was.
    void NastavMaximum(std::int32_t max);
    void ZobrazPocet(std::int32_t n);
    std::int32_t PrectiPocet() const; // -1 when the edit box holds no valid number
    void PopisVolby();
    void ZpracujZnak(char znak); // a key typed while the start button or the scroll bar has the focus

    void ScrollBar1Change();
    void SpinEdit1Change();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void KlavesaKlik(int tag); // keypad key: digit 0..9, or -1 for "<----"
    void BitBtn1Click();

    std::int32_t ZvolenyPocet = 10000;
    std::int32_t MaximalniPocet = 0;
    bool PrepsatPole = false;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QLineEdit* SpinEdit1 = nullptr;
    QWidget* SpinButton1 = nullptr;   // holds "UpButton" and "DownButton"
    QList<QToolButton*> SpeedButtons; // SpeedButton1 .. SpeedButton11
    QPushButton* BitBtn1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

extern LazyWindow<TVolbaPoctuOtazekForm> VolbaPoctuOtazekForm; // made on first use

// The protocol of every exercise once it has counted the qualifying questions: VolbaPoctuOtazekForm offers
// 1 .. nejvice, and the pupil's choice is returned for the rules to count from. A maximum below
// 1 is refused with an error before anything is shown or changed.
std::int16_t ZvolPocetOtazek(std::int32_t nejvice);
