#include "model/Obrazky.h"

#include "base/DataFile.h"
#include "base/IoError.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <numeric>
#include <vector>

namespace {

constexpr std::int16_t kZnackaMapy = 32001; // the first word of a picture with a header
// Whole multiples of a run (4 bytes) and of a line record (10 bytes, 5 in a series), so that no record
// straddles two blocks.
constexpr std::size_t kBlokMapy = 14000;
constexpr std::size_t kBlokSerie = 7000;

bool platnaBarva(int index) {
    return index >= 0 && index < PocetBarev;
}

// A line record: the start lies one pixel left of the stored point.
void zaznam(const PrijemceCar& cara, int barva, long long x1, long long y1, long long x2, long long y2) {
    if (platnaBarva(barva))
        cara({barva, x1 - 1, y1, x2, y2});
}

void ctiBehy(BinaryFile& soubor, const PrijemceCar& cara) {
    const long long vlevo = soubor.readWord(), nahore = soubor.readWord(), vpravo = soubor.readWord();
    soubor.readWord();
    long long cx = vlevo, cy = nahore;
    std::array<char, kBlokMapy> blok;
    std::size_t precteno = 0;
    do {
        precteno = soubor.read(blok.data(), blok.size());
        // A word left over at the end of the file is no run.
        for (std::size_t i = 0; i + 4 <= precteno; i += 4) {
            const int barva = wordAt(&blok[i]);
            const int delka = wordAt(&blok[i + 2]);
            if (platnaBarva(barva))
                cara({barva, cx, cy, cx + delka - 1, cy});
            cx += delka;
            if (cx >= vpravo) {
                ++cy;
                cx = vlevo;
            }
        }
    } while (precteno == blok.size());
}

void ctiZaznamy(BinaryFile& soubor, const PrijemceCar& cara) {
    soubor.seek(0);
    std::array<char, kBlokMapy> blok;
    std::size_t precteno = 0;
    do {
        precteno = soubor.read(blok.data(), blok.size());
        for (std::size_t i = 0; i + 10 <= precteno; i += 10)
            zaznam(cara, wordAt(&blok[i]), wordAt(&blok[i + 2]), wordAt(&blok[i + 4]), wordAt(&blok[i + 6]),
                   wordAt(&blok[i + 8]));
    } while (precteno == blok.size());
}

std::string souborSerie(const std::string& seriesName, int k) {
    return seriesName + std::to_string(k) + ".SMP";
}

// The length index of a series file after its count byte: the bytes of each of its pictures.
std::vector<long long> ctiDelky(BinaryFile& soubor, int pocet) {
    std::vector<long long> delky(static_cast<std::size_t>(pocet));
    for (long long& delka : delky)
        delka = static_cast<std::uint16_t>(soubor.readWord());
    return delky;
}

} // namespace

void CtiMapu(const std::string& fileName, const PrijemceCar& cara) {
    BinaryFile soubor(fileName);
    if (soubor.readWord() == kZnackaMapy)
        ctiBehy(soubor, cara);
    else
        ctiZaznamy(soubor, cara);
}

void CtiObrazekSerie(const std::string& seriesName, int n, const PrijemceCar& cara) {
    if (n < 1)
        return;
    // The file that holds picture n, and the picture's number m within it; a file before it is only counted.
    int k = 1, m = n;
    for (;; ++k) {
        BinaryFile soubor(souborSerie(seriesName, k));
        const int pocet = soubor.readByte();
        if (pocet < m) {
            m -= pocet;
            continue;
        }
        const std::vector<long long> delky = ctiDelky(soubor, pocet);
        const long long pred = std::accumulate(delky.begin(), delky.begin() + (m - 1), 0LL);
        const long long delka = delky[static_cast<std::size_t>(m - 1)];
        // A picture that lies past the end of its file reads as empty there and draws what it holds.
        soubor.seek(static_cast<std::size_t>(1 + 2 * pocet + pred));

        std::array<char, kBlokSerie> blok;
        long long spotrebovano = 0;
        while (spotrebovano + 5 <= delka) {
            const std::size_t precteno = soubor.read(blok.data(), blok.size());
            for (std::size_t i = 0; i + 5 <= precteno && spotrebovano + 5 <= delka;
                 i += 5, spotrebovano += 5) {
                const auto bajt = [&](std::size_t j) { return static_cast<std::uint8_t>(blok[i + j]); };
                zaznam(cara, bajt(0), bajt(1), bajt(2), bajt(3), bajt(4));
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
        std::vector<long long> delky;
        try {
            BinaryFile soubor(jmeno);
            delky = ctiDelky(soubor, soubor.readByte());
        } catch (const IoError&) {
            break; // an index cut short: none of the file's pictures can be found
        }
        long long konec = 1 + 2 * static_cast<long long>(delky.size());
        for (std::size_t i = 0; i < delky.size() && celkem < atMost; ++i) {
            konec += delky[i];
            if (konec > velikost)
                return celkem;
            ++celkem;
        }
    }
    return celkem;
}
