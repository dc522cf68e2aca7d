// TESTY.DAT: the chooser's list of test names, then every test and every question it promises, until the
// first refusal.
#include "Vstup.h"

#include "base/IoError.h"
#include "model/Sady.h"
#include "model/Testy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string soubor = ZapisVstup(data, size, "TESTY.DAT");
    try {
        NactiNazvySad(soubor);
        for (int test = 1; test <= 20; ++test) {
            const HlavickaTestu hlavicka = NactiTest(soubor, test);
            for (int otazka = 1; otazka <= hlavicka.PocetOtazek; ++otazka) {
                std::int32_t pozice = 0;
                ZamichejOdpovedi(NactiOtazku(soubor, test, otazka), pozice);
            }
        }
    } catch (const IoError&) {
    }
    return 0;
}
