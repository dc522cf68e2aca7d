// CONFIG.CFG: the grading scale.
#include "Vstup.h"

#include "flow/Stupnice.h"
#include "platform/IoError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        NactiStupnici(ZapisVstup(data, size, "CONFIG.CFG"));
    } catch (const IoError&) {
    }
    return 0;
}
