// PRVKY.DAT and SLOUC.DAT: the naming quiz's records, and a whole round of the quiz over what was read.
#include "Vstup.h"

#include "base/IoError.h"
#include "model/Nazvy.h"
#include "model/Obtiznost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto kazdaOblast = [](int) { return true; };
    const std::string soubor = ZapisVstup(data, size, "PRVKY.DAT");
    for (int oblasti : {kOblastiPrvku, kOblastiSloucenin}) {
        try {
            // Every topic, both directions, more questions than there are: each record is asked once.
            for (int smer : {1, 2}) {
                PravidlaNazvu kolo(NactiNazvy(soubor, oblasti), smer, kazdaOblast, kNejvyssiUroven);
                kolo.NastavPocet(kolo.PocetMoznych() + 1);
                while (kolo.DalsiOtazka())
                    kolo.Odpovez(kolo.pocitadla().zbyva % static_cast<int>(kolo.Nabidka().size()));
            }
        } catch (const IoError&) {
        }
    }
    return 0;
}
