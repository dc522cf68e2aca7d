#pragma once

#include "model/Otazky.h"
#include "model/Rekapitulace.h"

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <cstddef>
#include <string>

class Panel;
class QColor;
class QFont;
class QLabel;
class QPushButton;
class Zkouseni;

// What the windows of the two equation exercises share: how their equation line, panels and counters are
// shown, and the window that only the evaluation window closes.

// A window of an examination: it stays on top, the key Esc does not close it and neither does the frame; the
// evaluation window ends the examination and closes it.
class OknoRovnice : public QDialog {
public:
    OknoRovnice(QWidget* vlastnik, const char* jmeno, int sirka, int vyska);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // Shows the question the rules ask now, or the end of the questions.
    virtual void ukazOtazku() = 0;
    // The verdict's moment is over: after a right answer the next question is shown, after a wrong one the
    // correction's button "Zapamatuji si" is offered.
    void ukonciVerdikt(KoloZkouseni& kolo, Panel* spravne, Panel* spatne, QPushButton* zapamatujiSi);
    // The round's count of questions: those of a repeat of mistakes, else the count the pupil chose in the
    // question-count dialog, which offers 1 .. zpusobilych. With no question to offer the examination cannot
    // start: ZadnaOtazka is thrown, and the launcher tells the pupil.
    void zvolPocet(KoloZkouseni& kolo, int zpusobilych);
    // A confirmed answer to the question with the key klic, as the round counted it.
    void ohlasOdpoved(const KoloZkouseni& kolo, const std::string& klic, const RadekRekapitulace& radek,
                      int otazka);

    QPointer<Zkouseni> zkouseni_; // the examination in force when the window was made
};

// A plain-text label in the given face.
QLabel* PopisekRovnice(QWidget* rodic, const char* jmeno, const QFont& pismo);
void NastavBarvuTextu(QWidget* w, const QColor& barva);

// A hidden panel with a white bold caption on the given colour, at its design place: verdicts, warnings and
// the end of the questions.
Panel* PanelSNapisem(QWidget* rodic, const char* jmeno, const char* text, const QColor& barva, int vyska,
                     const QRect& misto);

// The arrow between the sides of an equation, squeezed (its dashes drawn closer together) to the width the
// windows leave for it between the two sides: the face that stands in for the designed one is wider.
void NastavSipku(QLabel* sipka, const QString& text, int sirka);

// Where the piece of a side's text from byte od on begins on screen. The left side is right-aligned in its
// label, so the piece ends at the label's right edge; the right side is left-aligned. The width is measured
// with meridlo, a hidden label in the face of the equation.
int ZacatekUseku(const QLabel* strana, QLabel* meridlo, const std::string& text, std::size_t od);

// Shows a coloured label over the equation with the given text, starting at left.
void UkazPopisekNa(QLabel* label, const std::string& text, int left);
