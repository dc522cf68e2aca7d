// PRVKY.DAT and SLOUC.DAT: the naming quiz's records.
#include "Vstup.h"

#include "exercises/Obs_zkum.h"
#include "platform/IoError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        NactiNazvy(ZapisVstup(data, size, "PRVKY.DAT"));
    } catch (const IoError&) {
    }
    return 0;
}
