// Times the picture readers and the main window's background:
//   KresliMapu of BANKA.MAP on the naming quiz's question image,
//   KresliSMP of a 100 x 100 picture filled with lines (two sizes),
//   the formulas of a 1920 x 1080 background (1382 of them), drawing only, no other events.
// Usage: bench_grafika [RUNTIME_FOLDER [BACKGROUND.png]]   (by default the build's runtime folder; the
// background drawn last is saved when a file name is given)

#include "Mereni.h"
#include "base/Random.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "shell/Pozadi.h"
#include "text/Grafika.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string bajt(int b) {
    return std::string(1, static_cast<char>(b));
}

std::string slovo(int w) {
    return bajt(w & 0xFF) + bajt((w >> 8) & 0xFF);
}

// A series file with one picture: every row of the 100 x 100 square split into lines of the given width, in
// changing colours; filled up with diagonals to the longest picture a file can index (65535 bytes) if asked.
std::string serie(int sirkaCary, bool nejdelsi) {
    std::string zaznamy;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; x += sirkaCary)
            zaznamy += bajt((x + y) % 16) + bajt(x + 1) + bajt(y) + bajt(x + sirkaCary) + bajt(y);
    for (int i = 0; nejdelsi && zaznamy.size() + 5 <= 65535; ++i)
        zaznamy += bajt(i % 16) + bajt(i % 100 + 1) + bajt(0) + bajt(99 - i % 100) + bajt(99);
    return bajt(1) + slovo(static_cast<int>(zaznamy.size())) + zaznamy;
}

} // namespace

int main(int argc, char** argv) {
    pripravPlatformu();
    QApplication app(argc, argv);
    if (!vstupDoSlozky(argc, argv))
        return 1;
    registerChemicalFonts();
    std::printf("chemical font %s\n",
                QFile::exists(QStringLiteral("Chemical.ttf")) ? "Chemical.ttf" : "missing (fallback face)");

    // The flask on the quiz's question image, as the quiz clears and draws it.
    QImage otazka(167, 159, QImage::Format_RGB32);
    Canvas platnoOtazky(otazka);
    if (QFile::exists(QStringLiteral("BANKA.MAP"))) {
        zmer(
            "KresliMapu BANKA.MAP", 1000, [&] { Obdelnik(platnoOtazky, 0, 0, 167, 159, 7, 1, 7); },
            [&] { KresliMapu(platnoOtazky, "BANKA.MAP", 35, 12); });
    } else {
        std::printf("BANKA.MAP missing: build the target 'pictures'\n");
    }

    // Series pictures in a folder of their own.
    QTemporaryDir slozka;
    for (const bool nejdelsi : {false, true}) {
        QFile soubor(slozka.filePath(nejdelsi ? "nejdelsi#1.SMP" : "husta#1.SMP"));
        soubor.open(QIODevice::WriteOnly);
        const std::string obsah = nejdelsi ? serie(2, true) : serie(5, false);
        soubor.write(obsah.data(), static_cast<qint64>(obsah.size()));
    }
    QImage ctverec(100, 100, QImage::Format_RGB32);
    Canvas platnoCtverce(ctverec);
    const auto vycisti = [&] { Obdelnik(platnoCtverce, 1, 1, 100, 100, 12, 2, 7); };
    const std::string husta = QDir(slozka.path()).filePath("husta#").toStdString();
    const std::string nejdelsi = QDir(slozka.path()).filePath("nejdelsi#").toStdString();
    zmer("KresliSMP 100x100, 2000 lines (10000 bytes)", 1000, vycisti,
         [&] { KresliSMP(platnoCtverce, 0, 0, husta, 1); });
    zmer("KresliSMP 100x100, 13107 lines (65535 bytes, longest)", 300, vycisti,
         [&] { KresliSMP(platnoCtverce, 0, 0, nejdelsi, 1); });

    // The background of a 1920 x 1080 client area.
    const int sirka = 1920, vyska = 1080;
    QImage pozadi(sirka, vyska, QImage::Format_RGB32);
    Canvas platno(pozadi);
    int vzorcu = 0;
    zmer(
        "background 1920x1080, formulas only", 20,
        [&] {
            Obdelnik(platno, 0, 0, sirka, vyska, 6, 1, 6);
            platno.setFont(chemicalPointFont(14));
            platno.setFontColour(Colors::White);
            SeedRandom(1);
            vzorcu = 0;
        },
        [&] {
            RozhazejVzorcePozadi(
                sirka, vyska, "SLOUC.DAT",
                [&](int x, int y, const std::string& vzorec) {
                    platno.textOut(x, y, vzorec);
                    ++vzorcu;
                },
                [] { return true; });
        });
    std::printf("  (%d formulas a run)\n", vzorcu);
    if (argc > 2)
        pozadi.save(QString::fromLocal8Bit(argv[2]));
    return 0;
}
