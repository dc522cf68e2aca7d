// verze.dat: the release the updater recorded.
#include "Vstup.h"

#include "base/IoError.h"
#include "model/Verze.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        NactiVerzi(ZapisVstup(data, size, "verze.dat"));
    } catch (const IoError&) {
    }
    return 0;
}
