// REAKCE.DAT: reactions with hidden members, and their answer pool.
#include "Vstup.h"

#include "base/IoError.h"
#include "model/DoplnovaniRovnic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        SestavNabidku(NactiReakce(ZapisVstup(data, size, "REAKCE.DAT")).odpovedi);
    } catch (const IoError&) {
    }
    return 0;
}
