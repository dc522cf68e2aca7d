#include "text/Grafika.h"

#include "base/DataFile.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace {

constexpr std::int16_t kZnackaMapy = 32001; // the first word of a picture with a header
// Whole multiples of a run (4 bytes) and of a line record (10 bytes, 5 in a series), so that no record
// straddles two blocks.
constexpr std::size_t kBlokMapy = 14000;
constexpr std::size_t kBlokSerie = 7000;

using Barvy = std::array<QColor, PocetBarev>;

Barvy paleta() {
    Barvy barvy;
    for (int i = 0; i < PocetBarev; ++i)
        barvy[static_cast<std::size_t>(i)] = Paleta(i);
    return barvy;
}

bool platnaBarva(int index) {
    return index >= 0 && index < PocetBarev;
}

// Positions are summed in 64 bits, so a long file cannot overflow them; far beyond any image they are held at
// a bound that still lies beyond it, which leaves every visible pixel where it was.
int souradnice(long long hodnota) {
    constexpr long long mez = 1LL << 30;
    return static_cast<int>(std::clamp(hodnota, -mez, mez));
}

// A line record: the start lies one pixel left of the stored point and the end point is left out.
void cara(Canvas& c, const QColor& barva, long long x1, long long y1, long long x2, long long y2) {
    c.setPenColour(barva);
    c.moveTo(souradnice(x1 - 1), souradnice(y1));
    c.lineTo(souradnice(x2), souradnice(y2));
}

void kresliBehy(Canvas& c, BinaryFile& soubor, const Barvy& barvy, int x, int y) {
    const long long vlevo = soubor.readWord(), nahore = soubor.readWord(), vpravo = soubor.readWord();
    soubor.readWord();
    const long long zacatekRadku = vlevo + x, konecRadku = vpravo + x;
    long long cx = zacatekRadku, cy = nahore + y;
    std::array<char, kBlokMapy> blok;
    std::size_t precteno = 0;
    do {
        precteno = soubor.read(blok.data(), blok.size());
        // A word left over at the end of the file is no run.
        for (std::size_t i = 0; i + 4 <= precteno; i += 4) {
            const int barva = wordAt(&blok[i]);
            const int delka = wordAt(&blok[i + 2]);
            if (platnaBarva(barva)) {
                c.setPenColour(barvy[static_cast<std::size_t>(barva)]);
                c.moveTo(souradnice(cx), souradnice(cy));
                c.lineTo(souradnice(cx + delka - 1), souradnice(cy));
            }
            cx += delka;
            if (cx >= konecRadku) {
                ++cy;
                cx = zacatekRadku;
            }
        }
    } while (precteno == blok.size());
}

void kresliCary(Canvas& c, BinaryFile& soubor, const Barvy& barvy, long long x, long long y) {
    soubor.seek(0);
    std::array<char, kBlokMapy> blok;
    std::size_t precteno = 0;
    do {
        precteno = soubor.read(blok.data(), blok.size());
        for (std::size_t i = 0; i + 10 <= precteno; i += 10) {
            const int barva = wordAt(&blok[i]);
            if (platnaBarva(barva))
                cara(c, barvy[static_cast<std::size_t>(barva)], wordAt(&blok[i + 2]) + x,
                     wordAt(&blok[i + 4]) + y, wordAt(&blok[i + 6]) + x, wordAt(&blok[i + 8]) + y);
        }
    } while (precteno == blok.size());
}

std::string souborSerie(const std::string& seriesName, int k) {
    return seriesName + std::to_string(k) + ".SMP";
}

} // namespace

QColor Paleta(int index) {
    static const QColor pevne[PocetBarev - 1] = {
        Colors::Black, Colors::Navy,    Colors::Green,  Colors::Teal, Colors::Maroon, Colors::Purple,
        Colors::Olive, Colors::Silver,  Colors::Gray,   Colors::Blue, Colors::Lime,   Colors::Aqua,
        Colors::Red,   Colors::Fuchsia, Colors::Yellow, Colors::White};
    if (index == PocetBarev - 1)
        return Colors::buttonFace();
    if (index < 0 || index >= PocetBarev)
        return {};
    return pevne[index];
}

void Obdelnik(Canvas& c, int x1, int y1, int x2, int y2, int penColour, int penWidth, int brushColour) {
    c.setPenColour(Paleta(penColour));
    c.setPenWidth(penWidth);
    c.setBrushColour(Paleta(brushColour));
    c.rectangle(x1, y1, x2, y2);
}

void KresliMapu(Canvas& c, const std::string& fileName, int x, int y) {
    c.setPenWidth(1);
    BinaryFile soubor(fileName);
    const Barvy barvy = paleta();
    if (soubor.readWord() == kZnackaMapy)
        kresliBehy(c, soubor, barvy, x, y);
    else
        kresliCary(c, soubor, barvy, x, y);
}

void KresliSMP(Canvas& c, int x, int y, const std::string& seriesName, int n) {
    c.setPenWidth(1);
    if (n < 1)
        return;
    // The file that holds picture n, and the picture's number m within it.
    int k = 1, m = n;
    for (;; ++k) {
        BinaryFile soubor(souborSerie(seriesName, k));
        const int pocet = soubor.readByte();
        if (pocet < m) {
            m -= pocet;
            continue;
        }
        long long pred = 0; // bytes of the pictures before picture m
        long long delka = 0;
        for (int i = 1; i <= pocet; ++i) {
            const long long d = static_cast<std::uint16_t>(soubor.readWord());
            if (i < m)
                pred += d;
            else if (i == m)
                delka = d;
        }
        // A picture that lies past the end of its file reads as empty there and draws what it holds.
        soubor.seek(static_cast<std::size_t>(1 + 2 * pocet + pred));

        const Barvy barvy = paleta();
        std::array<char, kBlokSerie> blok;
        long long spotrebovano = 0;
        while (spotrebovano + 5 <= delka) {
            const std::size_t precteno = soubor.read(blok.data(), blok.size());
            for (std::size_t i = 0; i + 5 <= precteno && spotrebovano + 5 <= delka;
                 i += 5, spotrebovano += 5) {
                const auto bajt = [&](std::size_t j) { return static_cast<std::uint8_t>(blok[i + j]); };
                if (platnaBarva(bajt(0)))
                    cara(c, barvy[bajt(0)], bajt(1) + 0LL + x, bajt(2) + 0LL + y, bajt(3) + 0LL + x,
                         bajt(4) + 0LL + y);
            }
            if (precteno < blok.size())
                break;
        }
        return;
    }
}

int PocetObrazkuSerie(const std::string& seriesName, int atMost) {
    int celkem = 0;
    for (int k = 1; celkem < atMost; ++k) {
        const std::string jmeno = findDataFile(souborSerie(seriesName, k));
        std::error_code chyba;
        const auto velikost = static_cast<long long>(std::filesystem::file_size(jmeno, chyba));
        if (chyba)
            break;
        BinaryFile soubor(jmeno);
        char pocetBajt = 0;
        if (soubor.read(&pocetBajt, 1) != 1)
            break;
        const int pocet = static_cast<std::uint8_t>(pocetBajt);
        std::vector<char> index(2 * static_cast<std::size_t>(pocet));
        if (soubor.read(index.data(), index.size()) != index.size())
            break;
        long long konec = 1 + 2LL * pocet;
        for (int i = 0; i < pocet && celkem < atMost; ++i) {
            konec += static_cast<std::uint16_t>(wordAt(&index[2 * static_cast<std::size_t>(i)]));
            if (konec > velikost)
                return celkem;
            ++celkem;
        }
    }
    return celkem;
}
