// The checker: the first byte picks the kind of data file, the rest is the file, checked under that kind's
// name.
#include "Vstup.h"

#include "Kontrola.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const DruhSouboru& druh = DruhySouboru()[data[0] % DruhySouboru().size()];
    std::ostringstream hlaseni;
    ZkontrolujSoubor(ZapisVstup(data + 1, size - 1, druh.jmeno), druh, hlaseni);
    return 0;
}
