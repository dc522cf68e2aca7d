#pragma once

#include "flow/Zkouseni.h"

#include <QDialog>
#include <QKeySequence>
#include <QPointer>
#include <functional>

class QCloseEvent;
class QLabel;
class QPushButton;
class QTimer;

// The running evaluation beside the exercise window: questions, questions left, wrong answers, success rate
// and grade of its examination, which it owns and follows. Every showing reloads the grading scale from
// CONFIG.CFG; "&Konec zkoušení" ends the examination.
//
// The launcher (SpustZkouseni, flow/Zkouseni.h) makes it with the new examination. Creating a new evaluation
// window releases one that an exercise ending by itself only hid, and with it the examination it showed.
class THodnoceniForm : public QDialog {
public:
    // Takes the examination over.
    explicit THodnoceniForm(Zkouseni* zkouseni, QWidget* parent = nullptr);

    Zkouseni* zkouseni() const { return zkouseni_; }

    // Shows the examination's counters and grade; it runs whenever they change.
    void ObnovHodnoceni();
    // "&Konec zkoušení": closes and releases the examination's exercise window, shows the recap where the
    // evaluation shows it (the table of examinations), brings the main menu back and closes and releases this
    // window.
    void UkonciZkouseni();
    // Loads HraniceZnamek from CONFIG.CFG, or the recommended scale when the file cannot be used, and grades
    // the examination by it.
    void NactiStupnici();
    // "Zopakovat &chyby", offered here by equation completion, which shows no recap: ends the examination as
    // "Konec zkoušení" does and starts it again with exactly the reactions with a member answered wrong.
    void OpakovatClick();

    QLabel* Label1 = nullptr; // questions
    QLabel* Label2 = nullptr; // left
    QLabel* Label3 = nullptr; // wrong
    QLabel* Label4 = nullptr; // success rate
    QLabel* Label5 = nullptr; // grade; the recap quotes it
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn_Opakovat = nullptr; // only for the kinds that offer the repeat here

protected:
    // The window cannot be closed from its frame or by Escape; closing it from the program only hides it.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Zkouseni* zkouseni_;
};

extern QPointer<THodnoceniForm> HodnoceniForm;

// The exercise window of an examination, which the end of the examination closes and releases. It refuses
// Escape and closing from its frame, and its key kKlavesaKonceZkouseni ends the examination as "Konec
// zkoušení" does, so that a pupil at the keyboard need not switch to the evaluation.
void ZaregistrujOknoZkouseni(Zkouseni& zkouseni, QWidget* okno);
// F10 ends the examination, as it ends the work in the programs Czech schools know; the exercises' own
// keys are letters, digits, arrows, Enter and Alt with a letter. Alt+K, the evaluation window's "&Konec
// zkoušení", does the same from the exercise window; where the exercise window shows a "&Konec zkoušení" of
// its own (a test or a picture set whose questions ran out), Alt+K presses that one.
inline const QKeySequence kKlavesaKonceZkouseni{Qt::Key_F10};
inline const QKeySequence kKlavesaKonceZkouseniAlt{Qt::ALT | Qt::Key_K};

// True from the showing of an examination's evaluation window until the examination ends: the pupil is
// answering, and quitting the program would drop the attempt.
bool ProbihaZkouseni();

// Where the evaluation window goes when the exercise window covers it (frame rectangles, in screen
// coordinates): beside the exercise window, to the right or to the left, else below or above it, the first
// place that lies wholly on the screen; else to the right, pulled onto the screen.
QPoint MistoHodnoceni(const QRect& obrazovka, const QRect& cviceni, const QRect& hodnoceni);

// Ends the running examination when the program quits: its exercise window and the evaluation window are
// released without their close handlers, so no recap is left waiting for the pupil.
void ZrusZkouseni();

// The close handler of an exercise window that the pupil leaves by a button of its own: a close from the
// window frame is refused; otherwise the window's timer stops, `dokonci` runs, and the main menu comes back.
void ZavriCviceni(QCloseEvent* event, QTimer* casovac, const std::function<void()>& dokonci = {});
