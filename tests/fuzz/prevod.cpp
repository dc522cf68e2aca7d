// The conversion of formula markup into the chemical font's code points.
#include "Vstup.h"

#include "model/PrevPis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrevodPisma(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
