// vyrov.dat: equations to balance.
#include "Vstup.h"

#include "exercises/vyrov.h"
#include "platform/IoError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        NactiVyrovnavani(ZapisVstup(data, size, "vyrov.dat"));
    } catch (const IoError&) {
    }
    return 0;
}
