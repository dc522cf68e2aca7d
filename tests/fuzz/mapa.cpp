// A picture file (the flask of the naming quiz): colour runs after a header, or line records.
#include "Vstup.h"

#include "base/IoError.h"
#include "model/Obrazky.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        CtiMapu(ZapisVstup(data, size, "OBRAZ.MAP"), [](const CaraObrazku&) {});
    } catch (const IoError&) {
    }
    return 0;
}
