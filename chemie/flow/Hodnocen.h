#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QPointer>
#include <functional>

class QCloseEvent;
class QLabel;
class QPushButton;
class QTimer;

// The running evaluation beside the exercise window: questions, questions left, wrong answers, success rate
// and grade. Every showing reloads the grading scale from CONFIG.CFG; "&Konec zkoušení" ends the examination.
//
// A launcher, after it has set DruhZkouseni, opens it with ZobrazHodnoceni (below).
// Creating a new evaluation window releases one that an exercise ending by itself only hid, and empties the
// recap's list: a new examination starts with no line of the one before, whatever ended that one.
class THodnoceniForm : public QDialog {
public:
    explicit THodnoceniForm(QWidget* parent = nullptr);

    void ObnovHodnoceni();
    // "&Konec zkoušení": closes and releases the registered exercise window, shows the recap for the kinds
    // that keep one, brings the main menu back and closes and releases this window.
    void UkonciZkouseni();
    // Loads HraniceZnamek from CONFIG.CFG, or the recommended scale when the file cannot be used.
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
};

extern QPointer<THodnoceniForm> HodnoceniForm;

// Which corner of the new evaluation window ZobrazHodnoceni puts at the given point: the top right one lets a
// launcher line the window up with the right edge of its layout.
enum class RohHodnoceni { LevyHorni, PravyHorni };
// Creates the evaluation window of a new examination as HodnoceniForm (the launcher has set DruhZkouseni),
// places the given corner at (x, y) and shows it. Refreshing the figures is left to the caller, as some
// launchers set the counters only afterwards.
THodnoceniForm* ZobrazHodnoceni(QWidget* vlastnik, int x, int y, RohHodnoceni roh = RohHodnoceni::LevyHorni);

// The exercise windows plug into the end of the examination here: a launcher registers the window it creates,
// after it has set DruhZkouseni, and UkonciZkouseni closes and releases the window registered for the
// DruhZkouseni in force. A later registration for the same kind replaces an earlier one; a released window
// drops out by itself. Outside the kinds 1 .. 6 nothing is registered.
// A registered window refuses Escape and closing from its frame, and its key kKlavesaKonceZkouseni ends the
// examination as "Konec zkoušení" does, so that a pupil at the keyboard need not switch to the evaluation.
void ZaregistrujOknoZkouseni(QWidget* okno);
QWidget* RegistrovaneOknoZkouseni(); // the window registered for the current DruhZkouseni, or null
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

// Ends the running examination when the program quits: the registered exercise window and the evaluation
// window are released without their close handlers, so no recap is left waiting for the pupil.
void ZrusZkouseni();

// The close handler of an exercise window that the pupil leaves by a button of its own: a close from the
// window frame is refused; otherwise the window's timer stops, `dokonci` runs, and the main menu comes back.
void ZavriCviceni(QCloseEvent* event, QTimer* casovac, const std::function<void()>& dokonci = {});
