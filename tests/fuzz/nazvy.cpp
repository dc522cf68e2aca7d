// PRVKY.DAT and SLOUC.DAT: the naming quiz's records.
#include "Vstup.h"

#include "base/IoError.h"
#include "model/Nazvy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string soubor = ZapisVstup(data, size, "PRVKY.DAT");
    for (int oblasti : {kOblastiPrvku, kOblastiSloucenin}) {
        try {
            NactiNazvy(soubor, oblasti);
        } catch (const IoError&) {
        }
    }
    return 0;
}
