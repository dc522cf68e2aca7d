/*
 * Plays a fixed list of pieces from a small window with four buttons. CisloSkladby holds the
 * number of the current piece; stepping changes it first and then calls otevriAHrej, which opens
 * that piece and starts it. When the player reports success, MediaPlayer1Notify steps on in the
 * same way, so the music continues without the pupil.
 */
#include "accessories/Hudba.h"

#include "accessories/Ikona.h"
#include "base/Random.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "shell/Nabidka.h"
#include "shell/Spoustece.h"

#include <QPainter>
#include <QToolButton>
#include <string>

LazyWindow<THudbaForm> HudbaForm;

namespace {

// The button pictures are small and drawn without smoothing, so their edges stay crisp.
QPixmap obrazekTlacitka(int size, const QColor& barva, const QList<QPolygon>& tvary) {
    QPixmap obrazek(size, size);
    // A new pixmap has undefined content, so it must be cleared before the shapes are drawn over
    // it.
    obrazek.fill(Qt::transparent);
    QPainter p(&obrazek);
    p.setPen(Qt::NoPen);
    p.setBrush(barva);
    for (const QPolygon& tvar : tvary)
        p.drawPolygon(tvar);
    return obrazek;
}

// The polygon's far corner lies at x + w and y + h: obdelnik(13, 3, 3, 15) reaches from (13, 3) to
// (16, 18).
QPolygon obdelnik(int x, int y, int w, int h) {
    return QPolygon(QRect(x, y, w, h), true);
}

QPolygon trojuhelnik(QPoint a, QPoint b, QPoint c) {
    return QPolygon({a, b, c});
}

const QColor kBarvaHrani(0, 128, 0);
const QColor kBarvaZastaveni(160, 0, 0);
const QColor kBarvaPrechodu = Colors::Navy;

QPixmap obrazekHraj() {
    return obrazekTlacitka(16, kBarvaHrani, {trojuhelnik({4, 1}, {12, 8}, {4, 15})});
}

QPixmap obrazekStuj() {
    return obrazekTlacitka(16, kBarvaZastaveni, {obdelnik(3, 3, 10, 10)});
}

QPixmap obrazekDalsi() {
    return obrazekTlacitka(20, kBarvaPrechodu,
                           {trojuhelnik({3, 3}, {12, 10}, {3, 17}), obdelnik(13, 3, 3, 15)});
}

// The mirror image of obrazekDalsi in the 20-pixel square, each x becoming 20 - x: the tip moves
// from 12 to 8, and the bar from 13..16 to 4..7.
QPixmap obrazekPredchozi() {
    return obrazekTlacitka(20, kBarvaPrechodu,
                           {obdelnik(4, 3, 3, 15), trojuhelnik({17, 3}, {8, 10}, {17, 17})});
}

// Steps in a circle through 1 to PocetSkladeb: 12 gives 13, and 13 gives 1, never the unused entry
// 0.
int dalsiCislo(int cislo) {
    return cislo >= PocetSkladeb ? 1 : cislo + 1;
}

} // namespace

THudbaForm::THudbaForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("HudbaForm"));
    setWindowTitle(QStringLiteral("Hudba"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(IkonaHudby());
    setBackground(this, Colors::Teal);
    setClientSize(this, 145, 50);
    centreOnScreen(this);

    // One row for each button, so its name, place, picture and action stay together. The buttons
    // are 28 wide but set 27 apart, so neighbours share a one-pixel edge.
    const struct {
        const char* jmeno;
        int x;
        QPixmap obrazek;
        void (THudbaForm::*handler)();
    } tlacitka[] = {{"SpeedButton1", 18, obrazekHraj(), &THudbaForm::Hrej},
                    {"SpeedButton2", 45, obrazekStuj(), &THudbaForm::Stuj},
                    {"SpeedButton3", 72, obrazekDalsi(), &THudbaForm::Dalsi},
                    {"SpeedButton4", 99, obrazekPredchozi(), &THudbaForm::Predchozi}};
    for (const auto& t : tlacitka) {
        auto* tlacitko = place(new QToolButton(this), t.jmeno, t.x, 11, 28, 28);
        tlacitko->setIcon(QIcon(t.obrazek));
        tlacitko->setIconSize(t.obrazek.size());
        tlacitko->setFocusPolicy(Qt::NoFocus);
        connect(tlacitko, &QToolButton::clicked, this, guarded(this, t.handler));
    }

    MediaPlayer1 = new MidiPlayer(this);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));
    connect(MediaPlayer1, &MidiPlayer::notified, this, guarded(this, &THudbaForm::MediaPlayer1Notify));

    // The added 1 moves the draw past the unused entry 0 of Skladby.
    CisloSkladby = Random(PocetSkladeb) + 1;
}

// The piece chosen at creation is read when the window is first shown, not while the program starts.
void THudbaForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A show event comes with every showing, but only the first may open a piece; a later one
    // would disturb the music that is still playing.
    if (!otevreniZkouseno_)
        runGuarded([this] { otevri(); });
}

void THudbaForm::otevri() {
    // Set before the attempt, so a piece that fails to open is not tried again at each showing.
    otevreniZkouseno_ = true;
    MediaPlayer1->open(std::string(Skladby[CisloSkladby]), false);
}

void THudbaForm::Hrej() {
    // False here and true in otevriAHrej make the difference between a piece that stops at its end
    // and one that is followed by the next.
    MediaPlayer1->play(false);
}

void THudbaForm::Stuj() {
    MediaPlayer1->stop(false);
}

// With no piece open (the last one could not be opened) there is nothing to stop, and stepping on to the
// next piece must still work: otherwise one missing file would silence the window for the rest of the run.
void THudbaForm::zastav() {
    if (MediaPlayer1->isOpen())
        MediaPlayer1->stop(false);
}

void THudbaForm::otevriAHrej() {
    otevri();
    MediaPlayer1->play(true);
}

void THudbaForm::Dalsi() {
    zastav();
    CisloSkladby = dalsiCislo(CisloSkladby);
    otevriAHrej();
}

void THudbaForm::Predchozi() {
    zastav();
    // Going back from piece 1 wraps round to the last one, 13.
    CisloSkladby = CisloSkladby <= 1 ? PocetSkladeb : CisloSkladby - 1;
    otevriAHrej();
}

// Any result but Successful leaves the number and the player as they are, so the chain of pieces
// ends there.
void THudbaForm::MediaPlayer1Notify(MidiPlayer::Result vysledek) {
    if (vysledek != MidiPlayer::Result::Successful)
        return;
    CisloSkladby = dalsiCislo(CisloSkladby);
    otevriAHrej();
}

void ZaregistrujSpoustecHudby() {
    ZaregistrujSpoustec(Spoustec::Hudba, [] {
        if (HudbaForm)
            HudbaForm->exec();
    });
}
