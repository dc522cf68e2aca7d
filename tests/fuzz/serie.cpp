// A picture series (the portraits of a set): every picture of its first file, which the first byte counts.
#include "Vstup.h"

#include "base/IoError.h"
#include "model/Obrazky.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string soubor = ZapisVstup(data, size, "SERIE1.SMP");
    const std::string serie = soubor.substr(0, soubor.size() - 5);
    try {
        for (int n = 1; n <= (size == 0 ? 1 : data[0]); ++n)
            CtiObrazekSerie(serie, n, [](const CaraObrazku&) {});
        PocetObrazkuSerie(serie, 300);
    } catch (const IoError&) {
    }
    return 0;
}
