#include "shell/Pozadi.h"

#include "base/Cp1250.h"
#include "base/DataFile.h"
#include "base/Random.h"
#include "model/PrevPis.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTextLayout>
#include <QTimer>

namespace {

// Positions the file on its first record: past the record count and the line after it.
int naZacatek(TextFile& soubor) {
    soubor.rewind();
    const int pocet = soubor.readInt();
    soubor.readLine();
    return pocet;
}

// Reads up to the next "+++" line; false at the end of the file.
bool dalsiZaznam(TextFile& soubor) {
    while (!soubor.atEnd())
        if (soubor.readLine().compare(0, 3, "+++") == 0)
            return true;
    return false;
}

} // namespace

int PocetVzorcuPozadi(int sirka, int vyska) {
    if (sirka <= 0 || vyska <= 0)
        return 0;
    return static_cast<int>(static_cast<long long>(sirka) * vyska / 1500);
}

void RozhazejVzorcePozadi(int sirka, int vyska, const std::string& fileName,
                          const std::function<void(int x, int y, const std::string& vzorec)>& kresli,
                          const std::function<bool()>& zpracujUdalosti) {
    TextFile soubor(fileName);
    const int pocetZaznamu = naZacatek(soubor);
    const int pocetVzorcu = PocetVzorcuPozadi(sirka, vyska);
    int i = 0;
    for (int nakresleno = 0; nakresleno < pocetVzorcu; ++nakresleno) {
        if (!dalsiZaznam(soubor)) {
            // Fewer records than promised: start again from the first; none at all: nothing to draw.
            naZacatek(soubor);
            i = 0;
            if (!dalsiZaznam(soubor))
                return;
        }
        const std::string vzorec = PrevodPisma(soubor.readLine());
        const int r2 = Random(vyska);
        const int r1 = Random(sirka);
        kresli(r1 - 10, r2 - 5, vzorec);
        if (!zpracujUdalosti())
            return;
        if (++i == pocetZaznamu) {
            naZacatek(soubor);
            i = 0;
        }
    }
}

Pozadi::Pozadi(QWidget* parent) : QWidget(parent), pismo_(chemicalPointFont(14)), metriky_(pismo_, this) {
    // Every pixel is painted here: Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Pozadi::pridej(int x, int y, const std::string& vzorec) {
    auto [cislo, novy] = cislaTextu_.try_emplace(vzorec, int(texty_.size()));
    if (novy)
        texty_.push_back({toQString(vzorec), false, {}, {}, {}});
    // A formula without text leaves no cell either.
    if (!texty_[cislo->second].text.isEmpty())
        vzorce_.push_back({{x, y}, cislo->second});
}

const Pozadi::ZmerenyText& Pozadi::zmereny(int cislo) {
    ZmerenyText& zmereny = texty_[cislo];
    if (!zmereny.zmereno) {
        const QString& text = zmereny.text;
        const QRect bunka(0, 0, metriky_.horizontalAdvance(text), metriky_.height());
        // Glyphs may reach a little out of their cell (overhangs, accents) and are smoothed a pixel further.
        const int okraj = metriky_.height() / 4;
        const QRect obrys =
            bunka.adjusted(-okraj, -okraj, okraj, okraj) |
            metriky_.boundingRect(text).translated(0, metriky_.ascent()).adjusted(-1, -1, 1, 1);
        QTextLayout rozvrh(text, pismo_, this);
        rozvrh.beginLayout();
        const QTextLine radek = rozvrh.createLine();
        rozvrh.endLayout();
        // The layout puts the baseline at its own ascent; the text is written with it at the font's.
        rozvrh.setPosition({0, metriky_.ascent() - radek.ascent()});
        zmereny = {text, true, bunka, obrys, rozvrh.glyphRuns()};
    }
    return zmereny;
}

// Only the formulas that reach the part to be painted are written, in their order, so that a part looks as
// it would in the whole; the painter clips them to the part.
void Pozadi::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRegion& cast = event->region();
    if (!obraz_.isNull()) {
        // Part by part: the bounding rectangle of the growing formulas is the whole image.
        for (const QRect& obdelnik : cast)
            painter.drawImage(obdelnik.topLeft(), obraz_, obdelnik);
        // The area grew meanwhile, and the formulas are begun again in its size.
        for (const QRect& obdelnik : cast - QRegion(obraz_.rect()))
            painter.fillRect(obdelnik, Colors::Olive);
        return;
    }
    for (const QRect& obdelnik : cast)
        painter.fillRect(obdelnik, Colors::Olive);
    painter.setFont(pismo_);
    painter.setPen(Colors::White);
    const QRect meze = cast.boundingRect();
    for (const Vzorec& vzorec : vzorce_) {
        const ZmerenyText& text = zmereny(vzorec.text);
        const QRect obrys = text.obrys.translated(vzorec.misto);
        if (!obrys.intersects(meze) || !cast.intersects(obrys))
            continue;
        painter.fillRect(text.bunka.translated(vzorec.misto), Colors::Olive);
        for (const QGlyphRun& glyfy : text.glyfy)
            painter.drawGlyphRun(vzorec.misto, glyfy);
    }
}

// The formulas are scattered once the window is on the screen, not before it is mapped: the pupil sees the
// olive background and the buttons at once, and the formulas grow over them.
void Pozadi::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!rozhazeno_) {
        rozhazeno_ = true;
        QMetaObject::invokeMethod(
            this, [this] { runGuarded([this] { Rozhazej(); }); }, Qt::QueuedConnection);
    }
}

void Pozadi::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (rozhazuje_)
        plochaZmenena_ = true;
    else if (rozhazeno_)
        QTimer::singleShot(0, this, guarded(this, &Pozadi::Rozhazej));
}

// What has grown is shown a few dozen times a second, in one rectangle of the image, and pending events are
// let through every few milliseconds. Doing either after each of thousands of formulas (a 4K screen takes
// 5529) costs many times the drawing itself. If the window goes away, the drawing stops.
void Pozadi::Rozhazej() {
    QPointer<Pozadi> zije = this;
    try {
        rozhazejDoObrazu(zije);
    } catch (...) {
        if (zije)
            obraz_ = QImage();
        throw;
    }
    if (zije)
        obraz_ = QImage();
}

void Pozadi::rozhazejDoObrazu(const QPointer<Pozadi>& zije) {
    constexpr int kOdezvaMs = 10;
    constexpr int kSnimekMs = 40;
    rozhazuje_ = true;
    do {
        plochaZmenena_ = false;
        // The window's first frame (the olive, the menu and the buttons) goes out before the first formulas.
        QApplication::processEvents();
        if (!zije)
            return;
        if (plochaZmenena_)
            continue;
        vzorce_.clear();
        obraz_ = QImage(size(), QImage::Format_RGB32);
        obraz_.fill(Colors::Olive);
        update();
        Canvas platno(obraz_);
        platno.setFont(pismo_);
        platno.setBrushColour(Colors::Olive);
        platno.setFontColour(Colors::White);
        QRect nove;
        const auto ukaz = [&] {
            update(nove);
            nove = QRect();
        };
        QElapsedTimer odUdalosti, odSnimku;
        odUdalosti.start();
        odSnimku.start();
        RozhazejVzorcePozadi(
            width(), height(), "SLOUC.DAT",
            [&](int x, int y, const std::string& vzorec) {
                pridej(x, y, vzorec);
                nove |= platno.textOut(x, y, vzorec);
            },
            [&] {
                if (odUdalosti.elapsed() >= kOdezvaMs) {
                    if (odSnimku.elapsed() >= kSnimekMs) {
                        ukaz();
                        odSnimku.restart();
                    }
                    QApplication::processEvents();
                    odUdalosti.restart();
                }
                return !zije.isNull() && !plochaZmenena_;
            });
        // The last of them, and whatever else waits to be painted, is painted from the image while there is
        // one.
        if (zije)
            repaint(nove);
    } while (zije && plochaZmenena_);
    if (zije)
        rozhazuje_ = false;
}
