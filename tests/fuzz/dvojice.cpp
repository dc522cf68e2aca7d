// SPOJOVAN.DAT: every set of matching pairs the head announces, until the first refusal.
#include "Vstup.h"

#include "exercises/Spojovan.h"
#include "platform/IoError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string soubor = ZapisVstup(data, size, "SPOJOVAN.DAT");
    try {
        for (int sada = 1; sada <= 100; ++sada)
            NactiSaduDvojic(soubor, sada);
    } catch (const IoError&) {
    }
    return 0;
}
