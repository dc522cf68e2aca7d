// VEDCI.DAT: the names of a picture set.
#include "Vstup.h"

#include "base/IoError.h"
#include "model/Poznavacky.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        NactiSaduObrazku(ZapisVstup(data, size, "VEDCI.DAT"));
    } catch (const IoError&) {
    }
    return 0;
}
