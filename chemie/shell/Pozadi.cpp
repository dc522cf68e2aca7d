#include "shell/Pozadi.h"

#include "base/DataFile.h"
#include "base/Random.h"
#include "model/PrevPis.h"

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
