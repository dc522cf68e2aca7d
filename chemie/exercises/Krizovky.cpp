/*
 * Runs the crossword window: it loads a numbered crossword, sizes the window to it and draws the
 * grid into an image that paintEvent copies to the screen. Keys, clicks and buttons become calls
 * on Pravidla, which holds the letters, the cursor and the solved state; the window then redraws
 * the cells concerned. A timer checks the grid and blinks the cursor, or the secret word once
 * solved. Drawing needs OkrajX and OkrajY, which Prepni sets, so a crossword has to be loaded
 * before cells are drawn. Rows and columns count from 1, and a cell is 20 pixels wide and high.
 */
#include "exercises/Krizovky.h"

#include "base/Cp1250.h"
#include "base/DataFile.h"
#include "exercises/Cviceni.h"
#include "flow/Hodnocen.h"
#include "model/Znaky.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "shell/Nabidka.h"
#include "shell/Spoustece.h"
#include "text/Grafika.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

// Observes the window without owning it; QPointer turns null by itself when the window is deleted.
QPointer<TKrizovkyForm> KrizovkyForm;

namespace {

const std::string kSouborKrizovek = "KRIZOVKY.DAT";

} // namespace

// -----------------------------------------------------------------------------------------------------------
// The pictures of the three buttons, 16 x 16: a hand pointing left, a hand pointing right and an ambulance

namespace {

using Predloha = std::array<const char*, 16>;

// A glove with its cuff on the left and the index finger pointing right.
constexpr Predloha kRukaVpravo = {
    "................", //
    "................", //
    "................", //
    "......####......", //
    "####.#wwww#####.", //
    "#cc##wwwwwwwwww#", //
    "#cc#wwwwww#####.", //
    "#cc#wwwwwww#....", //
    "#cc#wwww####....", //
    "#cc#wwwwwww#....", //
    "#cc#wwww####....", //
    "#cc##wwwwww#....", //
    "####.#######....", //
    "................", //
    "................", //
    "................", //
};

// A van with a blue light, a red cross and a red stripe, driving right.
constexpr Predloha kSanitka = {
    "................", //
    "................", //
    "....bb..........", //
    "..##########....", //
    "..#wwwwwwwww#...", //
    "..#wwwrwwwww##..", //
    "..#wwrrrwwww#g#.", //
    "..#wwwrwwwww#gg#", //
    "..#wwwwwwwww####", //
    "..#rrrrrrrrrrrr#", //
    "..#wwwwwwwwwwww#", //
    "..##kk#####kk###", //
    "...#kk#...#kk#..", //
    "....##.....##...", //
    "................", //
    "................", //
};

// Characters without a case of their own, '.' among them, come out transparent.
QColor barvaPredlohy(char znak) {
    switch (znak) {
    case '#':
        return Colors::Black;
    case 'w':
        return Colors::White;
    case 'c':
        return Colors::Navy;
    case 'r':
        return Colors::Red;
    case 'b':
        return Colors::Blue;
    case 'g':
        return Colors::Aqua;
    case 'k':
        return Colors::Gray;
    default:
        return Qt::transparent;
    }
}

// With zrcadlit, column x of the template lands in column 15 - x, so the cuff at the left edge
// moves to the right and one template serves both hands.
QImage obrazekZPredlohy(const Predloha& predloha, bool zrcadlit) {
    QImage obrazek(16, 16, QImage::Format_ARGB32);
    obrazek.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            obrazek.setPixelColor(zrcadlit ? 15 - x : x, y, barvaPredlohy(predloha[y][x]));
    return obrazek;
}

// The greyed variant for a disabled button: the dark parts of the picture in grey with a white shadow one
// pixel below and to the right; the light parts vanish.
QImage sedyObrazek(const QImage& obrazek) {
    // Coordinates outside the picture count as not dark, which lets the shadow test ask for x - 1
    // and y - 1 at the edges. Alpha is tested first because Qt::transparent is black with zero
    // alpha and would otherwise pass as dark.
    auto tmavy = [&](int x, int y) {
        if (x < 0 || y < 0 || x > 15 || y > 15)
            return false;
        const QColor barva = obrazek.pixelColor(x, y);
        return barva.alpha() > 0 && qGray(barva.rgb()) < 128;
    };
    QImage sedy(16, 16, QImage::Format_ARGB32);
    sedy.fill(Qt::transparent);
    // The dark test comes before the shadow test, so where a shadow would fall on another dark
    // pixel, grey wins.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (tmavy(x, y))
                sedy.setPixelColor(x, y, Colors::Gray);
            else if (tmavy(x - 1, y - 1))
                sedy.setPixelColor(x, y, Colors::White);
    return sedy;
}

QIcon ikona(const QImage& obrazek) {
    QIcon ikona;
    ikona.addPixmap(QPixmap::fromImage(obrazek), QIcon::Normal);
    ikona.addPixmap(QPixmap::fromImage(sedyObrazek(obrazek)), QIcon::Disabled);
    return ikona;
}

QToolButton* rychleTlacitko(QWidget* panel, const char* jmeno, int x, const QImage& obrazek,
                            const char* napoveda) {
    auto* tlacitko = place(new QToolButton(panel), jmeno, x, 11, 25, 25);
    tlacitko->setIcon(ikona(obrazek));
    tlacitko->setIconSize(QSize(16, 16));
    tlacitko->setToolTip(QString::fromUtf8(napoveda));
    // Without focus a clicked button leaves the keyboard where it was, and typing goes on into the
    // grid.
    tlacitko->setFocusPolicy(Qt::NoFocus);
    return tlacitko;
}

// -----------------------------------------------------------------------------------------------------------
// Fonts of the window's canvas

QFont pismoLegendy() {
    return designFont(QStringLiteral("MS Sans Serif"), 11);
}

// The letters of the grid are written in a fixed-pitch face, so that a space written over a letter covers it.
QFont pismoMrizky() {
    QFont pismo = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    pismo.setPixelSize(14);
    pismo.setBold(true);
    pismo.setFixedPitch(true);
    return pismo;
}

} // namespace

// -----------------------------------------------------------------------------------------------------------
// The window

TKrizovkyForm::TKrizovkyForm(QWidget* vlastnik) : QDialog(vlastnik) {
    setObjectName(QStringLiteral("KrizovkyForm"));
    setWindowTitle(QStringLiteral("Chemické křížovky"));
    applyWindowStyle(this, WindowStyle::StaysOnTopDialog);
    setClientSize(this, 408, 274);
    obraz_ = QImage(408, 274, QImage::Format_RGB32);
    obraz_.fill(Colors::buttonFace());
    // paintEvent covers the window with the image, so Qt need not erase the background first,
    // which would flicker with the blinking.
    setAttribute(Qt::WA_OpaquePaintEvent);

    Panel_Nadpis = place(new Panel(this, {}, Panel::Bevel::Lowered), "Panel_Nadpis", 0, 0, 408, 33);
    Panel_Nadpis->setColour(Colors::buttonFace());
    Panel_Nadpis->setFont(designFont(QStringLiteral("System"), 13, true));
    // A click on the title must not travel on to the dialog, whose mouseReleaseEvent would take it
    // as a click into the grid. Panel_Ovladani is shielded in the same way.
    Panel_Nadpis->setAttribute(Qt::WA_NoMousePropagation);

    Panel_Krizovka = place(new QWidget(this), "Panel_Krizovka", 0, 34, 408, 180);
    // Stays hidden: only its geometry is used, as the area in which the window itself draws the
    // clues and the grid.
    Panel_Krizovka->hide();

    Panel_Ovladani = place(new Panel(this), "Panel_Ovladani", 3, 218, 401, 49);
    Panel_Ovladani->setColour(Colors::buttonFace());
    Panel_Ovladani->setAttribute(Qt::WA_NoMousePropagation);
    auto* panel1 = place(new Panel(Panel_Ovladani, {}, Panel::Bevel::Lowered), "Panel1", 0, 0, 401, 49);
    panel1->setColour(Colors::buttonFace());
    place(new QLabel(QStringLiteral("Křížovka: "), panel1), "Label1", 15, 15);
    Label2 = place(new QLabel(panel1), "Label2", 87, 15, 44, 16);
    SpeedButton1 = rychleTlacitko(panel1, "SpeedButton1", 135, obrazekZPredlohy(kRukaVpravo, true),
                                  "Přepne na předcházející křížovku (Alt+P)");
    SpeedButton2 = rychleTlacitko(panel1, "SpeedButton2", 168, obrazekZPredlohy(kRukaVpravo, false),
                                  "Přepne na následující křížovku (Alt+N)");
    SpeedButton3 = rychleTlacitko(panel1, "SpeedButton3", 200, obrazekZPredlohy(kSanitka, false),
                                  "Vyluští křížovku (Alt+V)");
    BitBtn1 = place(new QPushButton(QStringLiteral("&Zpět do menu"), panel1), "BitBtn1", 247, 7, 137, 33);
    // An auto-default button would be pressed by Enter in a dialog, while here Enter moves the
    // cursor to another row.
    BitBtn1->setAutoDefault(false);
    BitBtn1->installEventFilter(this);
    // Letters typed without Alt fill the grid, so each button answers to Alt with a letter, through a
    // shortcut of the window: the caption's own mnemonic would press the button later, by an animated click.
    BitBtn1->setShortcut({});
    const std::pair<QToolButton*, Qt::Key> zkratky[] = {
        {SpeedButton1, Qt::Key_P}, {SpeedButton2, Qt::Key_N}, {SpeedButton3, Qt::Key_V}};
    for (const auto& zkratka : zkratky) {
        QToolButton* tlacitko = zkratka.first;
        connect(new QShortcut(QKeySequence(Qt::ALT | zkratka.second), this), &QShortcut::activated, tlacitko,
                [tlacitko] {
                    if (tlacitko->isEnabled())
                        tlacitko->click();
                });
    }
    // BitBtn1MouseUp has to come first: it sets the mark without which Konec_Click returns and
    // does nothing.
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Z), this), &QShortcut::activated, this,
            guarded([this] {
                BitBtn1MouseUp();
                Konec_Click();
            }));

    // Never seen; it lends its font metrics to Prepni for measuring the clues.
    ZjisteniDelky = place(new QLabel(this), "ZjisteniDelky", 0, 0);
    ZjisteniDelky->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(400);

    connect(SpeedButton1, &QToolButton::clicked, this, guarded(this, &TKrizovkyForm::Minus));
    connect(SpeedButton2, &QToolButton::clicked, this, guarded(this, &TKrizovkyForm::Plus));
    connect(SpeedButton3, &QToolButton::clicked, this, guarded(this, &TKrizovkyForm::Vylustit));
    connect(BitBtn1, &QPushButton::clicked, this, guarded(this, &TKrizovkyForm::Konec_Click));
    connect(Timer1, &QTimer::timeout, this, guarded(this, &TKrizovkyForm::Timer1Timer));
    BitBtn1->setFocus();
}

void TKrizovkyForm::NactiKrizovku() {
    Prepni(CisloKrizovky);
}

// Loads crossword cislo and lays the window out for it; a crossword that cannot be read leaves the one shown.
void TKrizovkyForm::Prepni(int cislo) {
    // Reading comes before the window's own number and layout change, so an exception thrown here
    // leaves those as they were.
    Pravidla.Nacti(kSouborKrizovek, cislo);
    CisloKrizovky = cislo;
    const int vyskaMrizky = Pravidla.VyskaMrizky(), sirkaMrizky = Pravidla.SirkaMrizky();

    platno_.setFont(pismoLegendy());
    platno_.setFontColour(Paleta(0));
    ZjisteniDelky->setFont(pismoLegendy());
    int nejsirsi = 0;
    for (int r = 1; r <= vyskaMrizky; ++r)
        nejsirsi = std::max(nejsirsi,
                            ZjisteniDelky->fontMetrics().horizontalAdvance(toQString(Pravidla.Legenda()[r])));

    // The 45 pixels are three gaps of 15: before the clues, between clues and grid, and after the
    // grid. With 12 columns and a widest clue of 200 the width is 240 + 200 + 45 = 485; 8 columns
    // and 150 give 355, which is raised to 420.
    const int sirka = std::max(sirkaMrizky * 20 + nejsirsi + 45, 420);
    Panel_Nadpis->setGeometry(0, 0, sirka, 33);
    Panel_Nadpis->setText(toQString(Pravidla.Nadpis()));
    Panel_Krizovka->setGeometry(0, Panel_Nadpis->height() + 1, sirka, vyskaMrizky * 20 + 30);
    Panel_Ovladani->move((sirka - Panel_Ovladani->width()) / 2,
                         Panel_Krizovka->y() + Panel_Krizovka->height() + 8);
    // The heights stack downwards: with 10 rows the grid area starts at 34 and is 230 high, the
    // controls start at 272 and are 49 high, and the window becomes 329 high.
    const int vyska = Panel_Ovladani->y() + Panel_Ovladani->height() + 8;
    setClientSize(this, sirka, vyska);
    // A new QImage has undefined contents; KresliKrizovku below paints the whole area before
    // anything else.
    obraz_ = QImage(sirka, vyska, QImage::Format_RGB32);
    if (parentWidget())
        move(parentWidget()->x() + (parentWidget()->width() - sirka) / 2,
             parentWidget()->y() + (parentWidget()->height() - vyska) / 2);

    // Top left corner of the grid in window pixels, used by the drawing and by FormMouseUp. With
    // 12 columns, 10 rows and a width of 485, OkrajX is 485 - 240 - 15 = 230 and OkrajY is (230 -
    // 200) / 2 + 33 = 48.
    OkrajX = Panel_Krizovka->width() - sirkaMrizky * 20 - 15;
    OkrajY = (Panel_Krizovka->height() - vyskaMrizky * 20) / 2 + Panel_Nadpis->height();

    KresliKrizovku();
    // A blank here blocks Konec_Click until the mouse or Alt+Z marks the button again.
    PosledniVstup = ' ';
    // Drawing may have started the timer, and a solved crossword leaves it at 600 ms. It is
    // stopped and set back to 400; the next paintEvent starts it again.
    Timer1->stop();
    Timer1->setInterval(400);
}

// The drawing goes into the image only; update() asks for the paint event that brings it to the
// screen.
void TKrizovkyForm::Obdelnik(int x1, int y1, int x2, int y2, int barvaPera, int sirkaPera, int barvaStetce) {
    ::Obdelnik(platno_, x1, y1, x2, y2, barvaPera, sirkaPera, barvaStetce);
    update();
}

// Redraws everything from the rules' state, without the cursor, which returns with a later tick.
// The order matters: background, then the cells, then the clues and letters on top of them.
void TKrizovkyForm::KresliKrizovku() {
    Obdelnik(0, 0, width(), height(), 16, 1, 16);
    const QRect oblast = Panel_Krizovka->geometry();
    Obdelnik(oblast.left(), oblast.top(), oblast.left() + oblast.width(), oblast.top() + oblast.height(), 15,
             1, 15);
    const int vyska = Pravidla.VyskaMrizky(), sirka = Pravidla.SirkaMrizky();
    for (int r = 1; r <= vyska; ++r)
        for (int c = 1; c <= sirka; ++c)
            if (Pravidla.JePolicko(c, r))
                KresliPolicko(c, r, barvaPolicka(c));
    for (int r = 1; r <= vyska; ++r)
        KresliLegendu(r, Pravidla.Legenda()[r]);
    for (int r = 1; r <= vyska; ++r)
        for (int c = 1; c <= sirka; ++c)
            KresliPismeno(c, r, Pravidla.Bunka(c, r));
    Label2->setText(QStringLiteral("%1/%2").arg(CisloKrizovky).arg(Pravidla.PocetKrizovek()));
    // These two lines are the range check for Minus and Plus, which step the number without
    // testing it. With a single crossword both buttons are disabled.
    SpeedButton1->setEnabled(CisloKrizovky != 1);
    SpeedButton2->setEnabled(CisloKrizovky != Pravidla.PocetKrizovek());
    if (!Timer1->isActive())
        Timer1->start();
}

void TKrizovkyForm::KresliPolicko(int sloupec, int radek, int barva) {
    // The rectangle reaches one pixel past the start of the next cell, so neighbours share a
    // border line. With OkrajX 230, column 1 spans 230 to 251 and column 2 starts at 250.
    Obdelnik((sloupec - 1) * 20 + OkrajX, (radek - 1) * 20 + OkrajY, sloupec * 20 + OkrajX + 1,
             radek * 20 + OkrajY + 1, 0, 1, barva);
}

void TKrizovkyForm::KresliPismeno(int sloupec, int radek, char znak) {
    // A dot marks a place with nothing to write; returning here also keeps the fill below from
    // painting a cell there.
    if (znak == '.')
        return;
    const bool tajenka = sloupec == Pravidla.TajenkaSloupec();
    // The whole inside of the cell first: accents and wide letters reach beyond the cell of the text, and
    // nothing of the letter written before may stay.
    const int x = (sloupec - 1) * 20 + OkrajX, y = (radek - 1) * 20 + OkrajY;
    Obdelnik(x + 1, y + 1, x + 20, y + 20, barvaPolicka(sloupec), 1, barvaPolicka(sloupec));
    // The caller's font is put back at the end, but the font and brush colours are not, so code
    // that writes afterwards has to set its own, as KresliLegendu does.
    const QFont predtim = platno_.font();
    platno_.setFont(pismoMrizky());
    platno_.setFontColour(Paleta(tajenka ? 15 : 0));
    platno_.setBrushColour(Paleta(tajenka ? 12 : 15));
    // The text starts 7 pixels right of and 3 below the cell's corner: for column 1 and row 1 at
    // 230, 48 that is 237, 51.
    platno_.textOut(sloupec * 20 + OkrajX - 13, radek * 20 + OkrajY - 17, std::string(1, znak));
    platno_.setFont(predtim);
    update();
}

void TKrizovkyForm::KresliKurzor(int barva) {
    KresliKurzorNa(Pravidla.KurzorX(), Pravidla.KurzorY(), barva);
}

void TKrizovkyForm::KresliKurzorNa(int sloupec, int radek, int barva) {
    // Here x and y are the cell's far corner. Going back 16 and 4 pixels leaves a 12 pixel square
    // in the middle of the cell, from 234 to 246 for a cell starting at 230, so the border stays
    // untouched.
    const int x = sloupec * 20 + OkrajX, y = radek * 20 + OkrajY;
    Obdelnik(x - 16, y - 16, x - 4, y - 4, barva, 1, barva);
}

void TKrizovkyForm::KresliLegendu(int radek, const std::string& text) {
    platno_.setBrushColour(Paleta(15));
    platno_.setFont(pismoLegendy());
    platno_.setFontColour(Paleta(0));
    platno_.textOut(15, radek * 20 + OkrajY - 15, text);
    update();
}

void TKrizovkyForm::SmazKurzor() {
    SmazKurzorNa(Pravidla.KurzorX(), Pravidla.KurzorY());
}

// The cursor's square in the cell's own colour, then the cell's letter again.
void TKrizovkyForm::SmazKurzorNa(int sloupec, int radek) {
    KresliKurzorNa(sloupec, radek, barvaPolicka(sloupec));
    KresliPismeno(sloupec, radek, Pravidla.Bunka(sloupec, radek));
}

void TKrizovkyForm::UkazKurzor() {
    KresliKurzor(0);
}

// Gives a full interval from now and makes the next tick a showing one. A cursor just drawn
// therefore stays for two ticks, 800 ms at an interval of 400, and does not vanish while the user
// is moving it.
void TKrizovkyForm::RestartBliku() {
    Timer1->stop();
    Timer1->start();
    Blik = 1;
}

void TKrizovkyForm::Krok(const std::function<bool()>& krok) {
    // The position is taken before the step, since afterwards the rules know only the new one.
    const int x = Pravidla.KurzorX(), y = Pravidla.KurzorY();
    if (!krok())
        return;
    // The cell the cursor left, without the cursor and with what it holds now; then the cell it stands on.
    SmazKurzorNa(x, y);
    RestartBliku();
    KresliPismeno(Pravidla.KurzorX(), Pravidla.KurzorY(),
                  Pravidla.Bunka(Pravidla.KurzorX(), Pravidla.KurzorY()));
    UkazKurzor();
}

void TKrizovkyForm::FormKeyPress(char znak) {
    // A key press withdraws the mark left by the mouse, so Konec_Click does nothing until the
    // button is used again.
    PosledniVstup = ' ';
    if (znak == '\b')
        Krok([this] { return Pravidla.Smaz(); });
    else
        Krok([this, znak] { return Pravidla.Napis(znak); });
}

// Arrows and Enter act when the key is released, whereas letters and Backspace act when it is
// pressed.
void TKrizovkyForm::FormKeyUp(int klavesa) {
    switch (klavesa) {
    case Qt::Key_Left:
        Krok([this] { return Pravidla.Posun(Lusteni::Smer::Vlevo); });
        break;
    case Qt::Key_Right:
        Krok([this] { return Pravidla.Posun(Lusteni::Smer::Vpravo); });
        break;
    case Qt::Key_Up:
        Krok([this] { return Pravidla.Posun(Lusteni::Smer::Nahoru); });
        break;
    case Qt::Key_Down:
        Krok([this] { return Pravidla.Posun(Lusteni::Smer::Dolu); });
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Krok([this] { return Pravidla.NaDalsiRadek(); });
        break;
    default:
        break;
    }
}

// Turns window pixels into a cell and moves the cursor there. With OkrajX 230, x = 271 gives 41 /
// 20 + 1 = column 3 and x = 215 gives 0 + 1 = column 1, but x = 205 gives column 0, which is
// passed to Presun as it is.
void TKrizovkyForm::FormMouseUp(int x, int y) {
    if (Pravidla.VyskaMrizky() == 0)
        return;
    // The old cursor has to be erased before Presun, because SmazKurzor asks the rules where it
    // stands.
    const bool vyreseno = Pravidla.Vyreseno();
    if (!vyreseno)
        SmazKurzor();
    // Truncated toward zero, so a click just left of or above the grid still finds the first column or row.
    Pravidla.Presun((x - OkrajX) / 20 + 1, (y - OkrajY) / 20 + 1);
    // A solved crossword shows no cursor: it would stay in the grid, as the ticks only blink the secret word.
    if (!vyreseno)
        UkazKurzor();
    RestartBliku();
}

// The tick asks the rules to check the grid, draws the rows they emptied, and blinks: the cursor while the
// crossword is being filled, the secret word once it is solved.
void TKrizovkyForm::Timer1Timer() {
    // A height of 0 means that no crossword is loaded yet.
    if (Pravidla.VyskaMrizky() == 0)
        return;
    const int tajenka = Pravidla.TajenkaSloupec();
    if (!Pravidla.Vyreseno()) {
        for (int r : Pravidla.Zkontroluj())
            for (int c = 1; c <= Pravidla.SirkaMrizky(); ++c)
                KresliPismeno(c, r, Pravidla.Bunka(c, r));
        // Asked again because the check just made may have found the crossword solved. The cursor
        // is then erased for good and the blinking slows to 600 ms; the branch below starts on the
        // secret word in the same tick.
        if (Pravidla.Vyreseno()) {
            SmazKurzor();
            Timer1->stop();
            Timer1->setInterval(600);
            Timer1->start();
        }
    }
    if (Pravidla.Vyreseno()) {
        for (int r = 1; r <= Pravidla.VyskaMrizky(); ++r) {
            if (!Pravidla.JePolicko(tajenka, r))
                continue;
            // With Blik at 1 the bare coloured cell covers the letter, with 0 the letter is
            // written again, so the word vanishes and returns on alternate ticks.
            if (Blik)
                KresliPolicko(tajenka, r, 12);
            else
                KresliPismeno(tajenka, r, Pravidla.Bunka(tajenka, r));
        }
    } else if (Blik)
        UkazKurzor();
    else
        SmazKurzor();
    Blik = 1 - Blik;
}

// Cells anywhere in the grid may have changed, so the whole picture is drawn again instead of
// single cells as in Krok.
void TKrizovkyForm::Vylustit() {
    Pravidla.Vylustit();
    KresliKrizovku();
}

void TKrizovkyForm::Minus() {
    Prepni(CisloKrizovky - 1);
}

void TKrizovkyForm::Plus() {
    Prepni(CisloKrizovky + 1);
}

void TKrizovkyForm::BitBtn1MouseUp() {
    // What counts is a value other than the blank that Konec_Click tests for.
    PosledniVstup = 'a';
}

void TKrizovkyForm::Konec_Click() {
    // Lets the button close the window only after BitBtn1MouseUp: a mouse press sets 'a' and the
    // click closes, while a key typed in between sets the blank again until the mouse is released.
    if (PosledniVstup == ' ')
        return;
    close();
}

// The window has no close box; only "Zpět do menu" closes it.
void TKrizovkyForm::closeEvent(QCloseEvent* event) {
    // deleteLater instead of delete, because this object is still handling its own close event.
    ZavriCviceni(event, Timer1, [this] { deleteLater(); });
}

void TKrizovkyForm::paintEvent(QPaintEvent*) {
    QPainter malir(this);
    malir.drawImage(0, 0, obraz_);
    // Showing the crossword starts the blinking, as drawing it does.
    if (Pravidla.VyskaMrizky() > 0 && !Timer1->isActive())
        Timer1->start();
}

void TKrizovkyForm::Stisk(QKeyEvent* event) {
    // An accepted event goes no further, so neither a parent nor the dialog's own key handling
    // sees it.
    event->accept();
    if (event->key() == Qt::Key_Backspace) {
        runGuarded([this] { FormKeyPress('\b'); });
        return;
    }
    // Arrows and modifier keys carry no text and drop out here. A '?' is taken only when it was
    // really typed, since the conversion may also yield it for a character outside the code page.
    const std::string znaky = toCp1250(event->text());
    if (znaky.size() == 1 && (znaky != "?" || event->text() == QStringLiteral("?")))
        runGuarded([this, &znaky] { FormKeyPress(znaky.front()); });
}

void TKrizovkyForm::Uvolneni(QKeyEvent* event) {
    event->accept();
    // A held key sends repeated releases; skipping them makes a held arrow move one step, when it
    // is let go. Presses are not filtered, so a held letter repeats.
    if (!event->isAutoRepeat())
        runGuarded([this, event] { FormKeyUp(event->key()); });
}

void TKrizovkyForm::keyPressEvent(QKeyEvent* event) {
    Stisk(event);
}

void TKrizovkyForm::keyReleaseEvent(QKeyEvent* event) {
    Uvolneni(event);
}

void TKrizovkyForm::mouseReleaseEvent(QMouseEvent* event) {
    // The image is drawn at 0, 0, so a position in the window is also a position on the canvas.
    const QPoint misto = event->position().toPoint();
    runGuarded([this, misto] { FormMouseUp(misto.x(), misto.y()); });
}

// The keyboard never works the back-to-menu button: its keys go to the grid, and only the mouse presses it.
bool TKrizovkyForm::eventFilter(QObject* watched, QEvent* event) {
    // The button receives the focus in the constructor, so typed keys arrive here. Returning true
    // keeps them from the button, which Space would press; mouse events are only noted and passed
    // on, or it could not be clicked.
    if (watched == BitBtn1) {
        switch (event->type()) {
        case QEvent::KeyPress:
            Stisk(static_cast<QKeyEvent*>(event));
            return true;
        case QEvent::KeyRelease:
            Uvolneni(static_cast<QKeyEvent*>(event));
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            BitBtn1MouseUp();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// -----------------------------------------------------------------------------------------------------------
// The launcher

namespace {

// The number has to be set before NactiKrizovku, which loads whatever CisloKrizovky holds. The
// window is shown before that, with the plain image from the constructor, and paintEvent leaves
// the timer alone while the grid is empty.
void spustKrizovky() {
    SkryjNabidku();
    auto* okno = new TKrizovkyForm(HlavniOkno());
    KrizovkyForm = okno;
    okno->Blik = 1;
    okno->CisloKrizovky = 1;
    okno->show();
    okno->NactiKrizovku();
    okno->activateWindow();
}

} // namespace

void ZaregistrujSpoustecKrizovek() {
    // Only the function is handed over here; a window is made when the launcher runs.
    ZaregistrujSpoustec(Spoustec::Krizovky, spustKrizovky);
}
