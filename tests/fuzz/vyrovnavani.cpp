// vyrov.dat: equations to balance.
#include "Vstup.h"

#include "base/IoError.h"
#include "model/SouboryRovnic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        // A refusal by IoError is a normal outcome for malformed equations; other exceptions leave
        // the target.
        NactiVyrovnavani(ZapisVstup(data, size, "vyrov.dat"));
    } catch (const IoError&) {
    }
    return 0;
}
