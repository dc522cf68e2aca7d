// KRIZOVKY.DAT: every crossword the file announces, until the first refusal.
#include "Vstup.h"

#include "base/IoError.h"
#include "model/Krizovky.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string soubor = ZapisVstup(data, size, "KRIZOVKY.DAT");
    try {
        int pocet = 0;
        for (int cislo = 1; cislo == 1 || (cislo <= pocet && cislo <= 100); ++cislo)
            NactiKrizovkuZeSouboru(soubor, cislo, pocet);
    } catch (const IoError&) {
    }
    return 0;
}
