/*
 * Runs the matching exercise: a board of twenty checkable term buttons, a verdict panel over it
 * and the launcher that opens the window. A button is known by its tag, 1 to 10 in the left column
 * and 11 to 20 in the right, and the tag ties it to the rules object that judges the presses. The
 * launcher fills in the file name and set number, which ZahajZkouseni needs to load the set and
 * lay out the terms. A press then runs through StisklTlacitko to UkazPotvrzeni, and Timer1Timer
 * clears the verdict and moves the rules on.
 */
#include "exercises/Spojovan.h"

#include "base/Cp1250.h"
#include "exercises/Cviceni.h"
#include "flow/Hodnocen.h"
#include "flow/Zkouseni.h"
#include "model/PrevPis.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "shell/Nabidka.h"
#include "shell/Spoustece.h"
#include "shell/Stav.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>
#include <vector>

// Set by the launcher. It turns null by itself when the window is destroyed, so test it before
// use.
QPointer<TSpojovackyForm> SpojovackyForm;

namespace {

// A button caption shows "&" as it is instead of taking it for a mnemonic.
QString popisTlacitka(const std::string& pojem) {
    return toQString(PrevodPisma(pojem)).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// Tries 15 pixels first and steps down while the text is wider than 201 - 8 = 193 pixels. A text
// too wide at 15 and 14 that fits at 13 gets 13. The 11-pixel face is returned without being
// measured, so an extremely long term may still be cut.
QFont PismoPojmu(const QString& pojem) {
    QFont pismo = chemicalFont(kVyskaPismaPojmu);
    for (int vyska = kVyskaPismaPojmu - 1; vyska >= kNejmensiVyskaPismaPojmu &&
                                           QFontMetrics(pismo).horizontalAdvance(pojem) > kSirkaTlacitka - 8;
         --vyska)
        pismo = chemicalFont(vyska);
    return pismo;
}

TSpojovackyForm::TSpojovackyForm(QWidget* vlastnik) : QDialog(vlastnik), zkouseni_(ZkouseniOkna()) {
    setObjectName(QStringLiteral("SpojovackyForm"));
    setWindowTitle(QStringLiteral("Spojovačky"));
    applyWindowStyle(this, WindowStyle::StaysOnTopDialog);
    setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    setClientSize(this, 427, 364);

    Panel1 = place(new Panel(this, {}, Panel::Bevel::None), "Panel1", 0, 0, 427, 329);
    Panel1->setColour(Colors::Teal);
    // Tag 13, for example, is row 3 of the right column, so it lands at x 216, y 8 + 32 * 2 = 72.
    // Slot 0 of SpeedButton stays null, which lets the tag serve as the index.
    for (int tag = 1; tag <= 2 * kDvojicVSade; ++tag) {
        const bool levy = tag <= kDvojicVSade;
        const int radek = levy ? tag : tag - kDvojicVSade;
        const QByteArray jmeno = "SpeedButton" + QByteArray::number(tag);
        auto* tlacitko = place(new QToolButton(Panel1), jmeno.constData(), levy ? 8 : 216,
                               8 + 32 * (radek - 1), kSirkaTlacitka, 25);
        tlacitko->setCheckable(true);
        tlacitko->setFocusPolicy(Qt::StrongFocus);
        tlacitko->installEventFilter(this);
        showFocusFrame(tlacitko);
        tlacitko->setFont(chemicalFont(kVyskaPismaPojmu));
        setPaletteColour(tlacitko, QPalette::ButtonText, Colors::Black);
        tlacitko->setProperty("Tag", tag);
        SpeedButton[tag] = tlacitko;
        // The signal carries the state after the toggle, so the rest of the column is released
        // just when this button went down. Releasing them with setChecked emits no clicked signal,
        // so the rules hear of the pupil's own press and not of the buttons that went up with it.
        connect(tlacitko, &QToolButton::clicked, this, guarded([this, tlacitko](bool dole) {
                    if (dole)
                        PustOstatni(tlacitko);
                    StisklTlacitko(tlacitko);
                }));
    }
    Panel_Spravne = PanelVerdiktu(Panel1, "Panel_Spravne", "Správně", 121, 144);
    Panel_Spatne = PanelVerdiktu(Panel1, "Panel_Spatne", "Špatně", 120, 144);

    Panel2 = place(new Panel(this, QStringLiteral("Které pojmy lze spojit? ( pro potvrzení dvojklik )")),
                   "Panel2", 0, 331, 427, 33);
    Panel2->setColour(Colors::buttonFace());
    Panel2->setWordWrap(false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, guarded(this, &TSpojovackyForm::Timer1Timer));
}

void TSpojovackyForm::ZahajZkouseni() {
    UvolniTlacitka();

    // A broken file leaves the counters alone.
    Pravidla.Zahaj(JmenoSouboru, CisloSady);
    // A repeat round narrows the set. This has to come before the loop below, which asks the rules
    // which terms to hide.
    if (const std::vector<int> jen = OtazkyKOpakovani(zkouseni_); !jen.empty())
        Pravidla.OmezNa(jen);
    for (int tag = 1; tag <= 2 * kDvojicVSade; ++tag) {
        const std::string& pojem =
            tag <= kDvojicVSade ? Pravidla.LeveTexty()[tag] : Pravidla.PraveTexty()[tag - kDvojicVSade];
        // Measured on the text with single ampersands, because a doubled "&&" in the caption is
        // drawn as one character.
        SpeedButton[tag]->setFont(PismoPojmu(toQString(PrevodPisma(pojem))));
        SpeedButton[tag]->setText(popisTlacitka(pojem));
        SpeedButton[tag]->setVisible(!Pravidla.Spojeny(tag));
    }
    // The first term may already be out of play in a narrowed set; the focus then goes on to the
    // nearest one shown.
    SpeedButton[1]->setFocus();
    if (Pravidla.Spojeny(1))
        fokusZaSkrytym(1);
    UkazPocitadla(zkouseni_, Pravidla.pocitadla());
    PolozOtazku(zkouseni_);
}

// Each column is a group: at most one button is down, and a button that is down goes up when clicked again.
void TSpojovackyForm::PustOstatni(QToolButton* dole) {
    // The first tag of the pressed button's column: tag 14 gives 11, so the loop covers 11 to 20
    // and leaves the left column alone.
    const int prvni = dole->property("Tag").toInt() <= kDvojicVSade ? 1 : kDvojicVSade + 1;
    for (int tag = prvni; tag < prvni + kDvojicVSade; ++tag)
        if (SpeedButton[tag] != dole)
            SpeedButton[tag]->setChecked(false);
}

// The focus leaves a matched term for the nearest term still shown, in the same column first.
void TSpojovackyForm::fokusZaSkrytym(int tag) {
    // Row and column counted from 0: tag 13 is row 2 of column 1. The search tries 13, then 14,
    // 12, 15, 11 and so on, the lower neighbour before the upper one, and then does the same in
    // the left column starting from tag 3. With no term left the focus is not touched.
    const int radek = (tag - 1) % kDvojicVSade;
    const int sloupec = (tag - 1) / kDvojicVSade;
    for (int s : {sloupec, 1 - sloupec})
        for (int vzdalenost = 0; vzdalenost < kDvojicVSade; ++vzdalenost)
            for (int r : {radek + vzdalenost, radek - vzdalenost})
                if (r >= 0 && r < kDvojicVSade && !Pravidla.Spojeny(s * kDvojicVSade + r + 1)) {
                    SpeedButton[s * kDvojicVSade + r + 1]->setFocus();
                    return;
                }
}

void TSpojovackyForm::UvolniTlacitka() {
    for (int tag = 1; tag <= 2 * kDvojicVSade; ++tag)
        SpeedButton[tag]->setChecked(false);
}

void TSpojovackyForm::StisklTlacitko(QToolButton* tlacitko) {
    // The rules are told of the press whether the button went down or up, since a second click on
    // a selected button is what confirms. Zadny means there is no verdict to show.
    const Potvrzeni potvrzeni = Pravidla.Stiskni(tlacitko->property("Tag").toInt());
    if (potvrzeni.verdikt != Verdikt::Zadny)
        UkazPotvrzeni(potvrzeni);
    // The last pair is matched: the recap follows; in a practice round, its next part once the verdict has
    // been seen.
    if (Pravidla.Konec()) {
        if (zkouseni_ && zkouseni_->castKola())
            OhlasVycerpani(zkouseni_, Timer1);
        else
            UkonciCviceni(this, zkouseni_);
    }
}

// A correct pair leaves the board; a wrong one goes to the recap and both columns are released.
void TSpojovackyForm::UkazPotvrzeni(const Potvrzeni& potvrzeni) {
    // Both members of a confirmation are numbered within their column: left 3 with right 7 hides
    // tags 3 and 17.
    if (potvrzeni.verdikt == Verdikt::Spravne) {
        UkazVerdikt(Panel_Spravne, Timer1);
        SpeedButton[potvrzeni.levy]->hide();
        SpeedButton[kDvojicVSade + potvrzeni.pravy]->hide();
        // Looked up after the hiding, since Qt may itself move the focus off a button that
        // disappears, possibly onto another matched one.
        if (auto* fokus = qobject_cast<QToolButton*>(focusWidget());
            fokus && Pravidla.Spojeny(fokus->property("Tag").toInt()))
            fokusZaSkrytym(fokus->property("Tag").toInt());
    } else {
        UkazVerdikt(Panel_Spatne, Timer1);
        UvolniTlacitka();
    }
    // Matching repeats its whole set.
    OhlasOdpoved(zkouseni_, Pravidla.pocitadla(), potvrzeni.klic, potvrzeni.verdikt, {{potvrzeni.radekChyby}},
                 CisloSady);
}

void TSpojovackyForm::Timer1Timer() {
    Panel_Spravne->hide();
    Panel_Spatne->hide();
    // The timer repeats, so without the stop it would call this again a second later.
    Timer1->stop();
    Pravidla.PoVerdiktu();
    if (Pravidla.Konec())
        OhlasVycerpani(zkouseni_, Timer1);
}

bool TSpojovackyForm::eventFilter(QObject* watched, QEvent* event) {
    // Row by row, left term then right term, as the columns stand on screen.
    std::vector<QWidget*> mrizka;
    // The grid is handed over in the order 1, 11, 2, 12 and so on, which with two columns makes a
    // vertical step stay in its column.
    for (int radek = 1; radek <= kDvojicVSade; ++radek) {
        mrizka.push_back(SpeedButton[radek]);
        mrizka.push_back(SpeedButton[kDvojicVSade + radek]);
    }
    if (moveFocusInGrid(mrizka, 2, watched, event))
        return true;
    if (event->type() == QEvent::KeyPress && isChoosingKey(static_cast<QKeyEvent*>(event))) {
        if (auto* tlacitko = qobject_cast<QToolButton*>(watched)) {
            // click() toggles the button and emits the same signal as the mouse, so keys follow
            // the same path. Returning true keeps the key from being handled a second time by the
            // button or the dialog.
            tlacitko->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TSpojovackyForm::closeEvent(QCloseEvent* event) {
    ZavriCviceni(event, Timer1);
}

// ---------------------------------------------------------------------------------------------------------------
// The launcher

void ZaregistrujSpoustecSpojovacek() {
    // The factory builds, places and fills the window but does not start it: ZahajZkouseni reads
    // JmenoSouboru and CisloSady, so it must run after this.
    ZaregistrujZkouseni<TSpojovackyForm>(Spoustec::Spojovacky, {{635, 60}, RohHodnoceni::PravyHorni},
                                         [](Zkouseni& zkouseni) {
                                             auto* okno = new TSpojovackyForm(HlavniOkno());
                                             SpojovackyForm = okno;
                                             okno->move(PosunX + 4, PosunY + 60);
                                             okno->JmenoSouboru = zkouseni.popis().souborSad;
                                             okno->CisloSady = zkouseni.sada();
                                             return okno;
                                         });
}
