// VEDCI.DAT: the names of a picture set, and a whole round of picture identification over them.
#include "Vstup.h"

#include "base/IoError.h"
#include "model/Poznavacky.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        PravidlaPoznavacek kolo(NactiSaduObrazku(ZapisVstup(data, size, "VEDCI.DAT")));
        while (!kolo.Konec()) {
            const OtazkaObrazku otazka = kolo.Vylosuj();
            kolo.Poloz(otazka);
            kolo.Odpovez(kolo.pocitadla().zbyva % 6 + 1);
        }
    } catch (const IoError&) {
    }
    return 0;
}
