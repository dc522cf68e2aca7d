// CONFIG.CFG: the grading scale.
#include "Vstup.h"

#include "base/IoError.h"
#include "model/Stupnice.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        // The scale read is dropped; only a crash or an exception other than IoError counts.
        NactiStupnici(ZapisVstup(data, size, "CONFIG.CFG"));
    } catch (const IoError&) {
    }
    return 0;
}
