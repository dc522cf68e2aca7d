/*
 * Runs a multiple-choice test in a window that is laid out anew for each question.
 * PokracujNeboSkonci is the hub: it asks the rules for another question and shows it with
 * UkazOtazku, or puts up the closing panel. Mouse and keys both arrive through eventFilter and end
 * in Odpovida, which reports the answer and then either goes straight on or locks the answers
 * under a correction until BitBtn1Click. The rules object holds the current phase, and Timer1Timer
 * advances it when the verdict disappears, so the handlers ask the rules what is allowed instead
 * of keeping flags of their own.
 */
#include "exercises/Testy.h"

#include "base/Cp1250.h"
#include "exercises/Cviceni.h"
#include "flow/Hodnocen.h"
#include "flow/Zkouseni.h"
#include "model/KliceOtazek.h"
#include "model/PrevPis.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "shell/Nabidka.h"
#include "shell/Spoustece.h"
#include "shell/Stav.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <tuple>

// Set by the launcher and cleared by Qt when the window is destroyed.
QPointer<TTestyForm> TestyForm;

namespace {

// One 16-pixel line of chemical text. The plain format keeps a "<" in a question from being read
// as markup.
QLabel* radekTextu(QWidget* rodic, const char* jmeno, int x, int y, int sirka) {
    auto* label = place(new QLabel(rodic), jmeno, x, y, sirka, 16);
    label->setTextFormat(Qt::PlainText);
    label->setFont(chemicalFont(13));
    setPaletteColour(label, QPalette::WindowText, Colors::Black);
    return label;
}

// The colour shows just on labels that fill their background, which is why the answers and Label5
// switch that on in the constructor.
void nastavPozadi(QLabel* label, const QColor& barva) {
    setPaletteColour(label, QPalette::Window, barva);
}

} // namespace

TTestyForm::TTestyForm(QWidget* vlastnik) : QDialog(vlastnik), zkouseni_(ZkouseniOkna()) {
    setObjectName(QStringLiteral("TestyForm"));
    setWindowTitle(QStringLiteral("Testy"));
    applyWindowStyle(this, WindowStyle::StaysOnTopDialog);
    setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    setClientSize(this, 521, 200);

    Panel_Zadani = place(new Panel(this), "Panel_Zadani", 0, 0, 521, 40);
    Panel_Zadani->setColour(Colors::buttonFace());
    // Slot 0 of Zadani and of Odp stays null, so lines and answers are indexed from 1 like the
    // texts of the rules.
    for (int k = 1; k <= kRadkuZadani; ++k) {
        const QByteArray jmeno = "Label" + QByteArray::number(k);
        Zadani[k] = radekTextu(Panel_Zadani, jmeno.constData(), 7, 12 + 16 * (k - 1), 508);
    }

    Panel_Odpovedi = place(new Panel(this), "Panel_Odpovedi", 0, 41, 521, 144);
    Panel_Odpovedi->setColour(Colors::buttonFace());
    // The panel takes the keyboard focus for all its answers; the labels have none, and the
    // highlight stands in for it.
    Panel_Odpovedi->setFocusPolicy(Qt::StrongFocus);
    Panel_Odpovedi->installEventFilter(this);
    showFocusFrame(Panel_Odpovedi);
    for (int k = 1; k <= kMistOdpovedi; ++k) {
        const QByteArray jmeno = "Odp" + QByteArray::number(k);
        QLabel* odpoved = radekTextu(Panel_Odpovedi, jmeno.constData(), 7, 8 + 16 * (k - 1), 506);
        odpoved->setProperty("Tag", k);
        odpoved->setAutoFillBackground(true);
        nastavPozadi(odpoved, Colors::buttonFace());
        // Without tracking Qt sends mouse moves only while a button is held, and the highlight
        // would not follow the pointer.
        odpoved->setMouseTracking(true);
        odpoved->setCursor(Qt::PointingHandCursor);
        odpoved->installEventFilter(this);
        Odp[k] = odpoved;
    }

    // Created after the question and answer panels, so it covers them when shown. Its vertical
    // position is set at each wrong answer, as the window's height changes with the question.
    Panel_Oprava = place(new Panel(this), "Panel_Oprava", 4, 0, 513, 89);
    Panel_Oprava->setColour(Colors::buttonFace());
    Label4 = place(new QLabel(QStringLiteral("Správná odpověď:"), Panel_Oprava), "Label4", 0, 8, 513, 16);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont tucne = Label4->font();
    tucne.setBold(true);
    Label4->setFont(tucne);
    Label5 = radekTextu(Panel_Oprava, "Label5", 4, 28, 506);
    Label5->setAutoFillBackground(true);
    nastavPozadi(Label5, Colors::Teal);
    setPaletteColour(Label5, QPalette::WindowText, Colors::White);
    BitBtn1 =
        place(new QPushButton(QStringLiteral("&Zapamatuji si"), Panel_Oprava), "BitBtn1", 192, 50, 129, 33);
    Panel_Oprava->hide();

    Panel_Konec = place(new Panel(this), "Panel_Konec", 68, 32, 385, 65);
    Panel_Konec->setColour(Colors::buttonFace());
    for (const auto& [jmeno, text, y] : {std::tuple{"Label6", "Všechny otázky jsou vyčerpány,", 16},
                                         std::tuple{"Label7", "stiskněte tlačítko:", 32}}) {
        auto* label = place(new QLabel(QString::fromUtf8(text), Panel_Konec), jmeno, 8, y, 200, 16);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    BitBtn2 =
        place(new QPushButton(QStringLiteral("&Konec zkoušení"), Panel_Konec), "BitBtn2", 216, 16, 153, 33);
    Panel_Konec->hide();

    // Created last so that they lie over the correction.
    Panel_Spravne = PanelVerdiktu(this, "Panel_Spravne", "Správně", 168, 0);
    Panel_Spatne = PanelVerdiktu(this, "Panel_Spatne", "Špatně", 168, 0);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    connect(BitBtn1, &QPushButton::clicked, this, guarded(this, &TTestyForm::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, guarded(this, &TTestyForm::BitBtn2Click));
    connect(Timer1, &QTimer::timeout, this, guarded(this, &TTestyForm::Timer1Timer));
}

void TTestyForm::ZahajZkouseni() {
    Pravidla.Zahaj(JmenoSouboru, CisloTestu);
    // The narrowing to the questions to be repeated must precede PokracujNeboSkonci, which draws
    // the first one.
    if (const std::vector<int> jen = OtazkyKOpakovani(zkouseni_); !jen.empty())
        Pravidla.OmezNa(jen);
    setWindowTitle(QStringLiteral("Testy – ") + toQString(Pravidla.NazevTestu()));
    UkazPocitadla(zkouseni_, Pravidla.pocitadla());
    PokracujNeboSkonci();
}

void TTestyForm::UkazOtazku() {
    const OtazkaTestu& otazka = Pravidla.Otazka();
    for (int k = 1; k <= kRadkuZadani; ++k) {
        Zadani[k]->setText(toQString(PrevodPisma(otazka.Zadani[k])));
        Zadani[k]->setVisible(!Zadani[k]->text().isEmpty());
    }
    // The panels are stacked by the number of lines. Two question lines give a height of 16 * 2 +
    // 24 = 56 and put the answers at y 57; four answers then take 16 * 4 + 16 = 80, and the window
    // becomes 137 pixels high.
    Panel_Zadani->resize(Panel_Zadani->width(), 16 * otazka.PocetRadku + 24);
    Panel_Odpovedi->move(Panel_Odpovedi->x(), Panel_Zadani->y() + Panel_Zadani->height() + 1);

    for (int k = 1; k <= kMistOdpovedi; ++k) {
        Odp[k]->setText(toQString(PrevodPisma(Pravidla.Mista()[k])));
        // Places without a text are hidden, so they can be neither pointed at nor clicked.
        Odp[k]->setVisible(!Odp[k]->text().isEmpty());
    }
    Panel_Odpovedi->resize(Panel_Odpovedi->width(), 16 * otazka.PocetOdpovedi + 16);
    setClientSize(this, width(), Panel_Odpovedi->y() + Panel_Odpovedi->height());
    // Nothing is highlighted: an Enter meant for the last question must not answer this one unseen.
    ZrusZvyrazneni();
    // The panel has to be enabled by now, since a disabled widget cannot take the focus;
    // BitBtn1Click sees to that after a correction.
    Panel_Odpovedi->setFocus();
    PolozOtazku(zkouseni_);
}

void TTestyForm::ZrusZvyrazneni() {
    for (int k = 1; k <= kMistOdpovedi; ++k)
        nastavPozadi(Odp[k], Colors::buttonFace());
    Zvyraznena = 0;
}

// Clears the old highlight first, so at most one answer is coloured and Zvyraznena agrees with the
// screen.
void TTestyForm::UkazujeNa(QLabel* odpoved) {
    ZrusZvyrazneni();
    nastavPozadi(odpoved, Colors::Teal);
    Zvyraznena = odpoved->property("Tag").toInt();
}

// The highlight stops at both ends and does not wrap. With four answers and nothing highlighted,
// Down goes to 1 and Up to 4; from 4 Down stays at 4, and from 1 Up stays at 1.
void TTestyForm::KlavesaVOdpovedich(int klavesa) {
    const int posledni = Pravidla.Otazka().PocetOdpovedi;
    if (Pravidla.PoziceSpravne() == 0)
        return;
    switch (klavesa) {
    case Qt::Key_Down:
        UkazujeNa(Odp[std::min(Zvyraznena + 1, posledni)]);
        break;
    case Qt::Key_Up:
        UkazujeNa(Odp[Zvyraznena <= 1 ? (Zvyraznena == 0 ? posledni : 1) : Zvyraznena - 1]);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // With nothing highlighted the place is 0 and the key does nothing.
        if (Zvyraznena >= 1 && Zvyraznena <= posledni)
            Odpovida(Odp[Zvyraznena]);
        break;
    default:
        break;
    }
}

void TTestyForm::Odpovida(QLabel* odpoved) {
    const int misto = odpoved->property("Tag").toInt();
    // The rules may refuse the answer; then nothing is reported and the screen stays as it is.
    const Verdikt verdikt = Pravidla.Odpovez(misto);
    if (verdikt == Verdikt::Zadny)
        return;
    // The test shows no recap; its lines go to the record.
    OhlasOdpoved(zkouseni_, Pravidla.pocitadla(), KlicOtazkyTestu(Pravidla.Otazka()), verdikt,
                 verdikt == Verdikt::Spatne ? Pravidla.RadekChyby(misto) : RadekRekapitulace{});
    Panel* panel = verdikt == Verdikt::Spravne ? Panel_Spravne : Panel_Spatne;
    if (verdikt == Verdikt::Spatne) {
        Label5->setText(toQString(PrevodPisma(Pravidla.Oprava())));
        // Centred in the present height: in a window 137 pixels high the 89-pixel panel goes to y
        // 24.
        Panel_Oprava->move(Panel_Oprava->x(), naStred(Panel_Oprava->height()));
        Panel_Oprava->show();
        // Locks mouse and keys out of the answers until the correction is acknowledged.
        Panel_Odpovedi->setEnabled(false);
    }
    panel->move(panel->x(), naStred(panel->height()));
    UkazVerdikt(panel, Timer1);
    // A wrong answer waits at the button. After a right one the next question is put up at once,
    // while the verdict is still showing.
    if (verdikt == Verdikt::Spatne)
        BitBtn1->setFocus();
    else
        PokracujNeboSkonci();
}

// At the start, after an answer that needs no correction, or once the correction is acknowledged: the next
// question, or the closing panel that stays until the pupil ends the test.
void TTestyForm::PokracujNeboSkonci() {
    // This call also draws the next question, so it must be made once for each step; false means
    // that none is left.
    if (Pravidla.DalsiOtazka()) {
        UkazOtazku();
        return;
    }
    UkazKonec(zkouseni_, Panel_Konec);
    Panel_Odpovedi->setEnabled(false);
    BitBtn2->setFocus();
    // Also called from Timer1Timer once the verdict is gone, since the last answer's verdict can
    // still be on screen here.
    OhlasVycerpani(zkouseni_, Timer1);
}

// Only a correction on screen can be dismissed, so that Enter never brings a question that is not counted,
// and only once the verdict no longer lies over it, so that the pupil has seen the right answer before going
// on.
void TTestyForm::BitBtn1Click() {
    if (Pravidla.faze() != Faze::Oprava)
        return;
    // Enabled before the focus is set and before the next question is shown, as both need a panel
    // that accepts input.
    Panel_Odpovedi->setEnabled(true);
    Panel_Odpovedi->setFocus();
    Panel_Oprava->hide();
    PokracujNeboSkonci();
}

// The test ends by itself; it writes nothing to the recap.
void TTestyForm::BitBtn2Click() {
    Panel_Odpovedi->setEnabled(true);
    Panel_Konec->hide();
    UkonciCviceni(this, zkouseni_);
}

void TTestyForm::Timer1Timer() {
    Panel_Spravne->hide();
    Panel_Spatne->hide();
    Timer1->stop();
    // Moves the rules past the verdict. After a wrong answer this is what lets BitBtn1Click
    // through, so a press of the button during the verdict has no effect.
    Pravidla.PoVerdiktu();
    if (Pravidla.faze() == Faze::Konec)
        OhlasVycerpani(zkouseni_, Timer1);
}

// The answer labels: a mouse move over one highlights it, a click on it answers. A disabled panel takes
// neither, nor the keys of the answer panel.
bool TTestyForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Panel_Odpovedi && Panel_Odpovedi->isEnabled() && event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(event)->key();
        if (klavesa == Qt::Key_Up || klavesa == Qt::Key_Down ||
            isChoosingKey(static_cast<QKeyEvent*>(event))) {
            runGuarded([this, klavesa] { KlavesaVOdpovedich(klavesa); });
            // The key ends here; passed on, Enter could reach the dialog's default button.
            return true;
        }
    }
    auto* odpoved = qobject_cast<QLabel*>(watched);
    // The search starts at 1 to skip the null slot, and keeps out labels that are not answers.
    if (odpoved && std::find(Odp.begin() + 1, Odp.end(), odpoved) != Odp.end() && odpoved->isEnabled()) {
        if (event->type() == QEvent::MouseMove) {
            runGuarded([this, odpoved] { UkazujeNa(odpoved); });
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mys = static_cast<QMouseEvent*>(event);
            // Qt sends the release to the label that was pressed even when the pointer has left
            // it, so dragging off the answer before letting go cancels the click.
            if (mys->button() == Qt::LeftButton && odpoved->rect().contains(mys->position().toPoint())) {
                runGuarded([this, odpoved] { Odpovida(odpoved); });
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TTestyForm::closeEvent(QCloseEvent* event) {
    ZavriCviceni(event, Timer1);
}

// ---------------------------------------------------------------------------------------------------------------
// The launcher

void ZaregistrujSpoustecTestu() {
    // The factory hands over a placed window with its file and test number set. ZahajZkouseni
    // reads both, so it has to come later.
    ZaregistrujZkouseni<TTestyForm>(Spoustec::Testy, {{635, 60}, RohHodnoceni::PravyHorni},
                                    [](Zkouseni& zkouseni) {
                                        TestyForm = new TTestyForm(HlavniOkno());
                                        TestyForm->move(PosunX + 4, PosunY + 60);
                                        TestyForm->JmenoSouboru = zkouseni.popis().souborSad;
                                        TestyForm->CisloTestu = zkouseni.sada();
                                        return TestyForm.data();
                                    });
}
