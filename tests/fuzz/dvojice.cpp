// SPOJOVAN.DAT: the chooser's list of set names, every set at once, and each set as the exercise asks for it.
#include "Vstup.h"

#include "base/IoError.h"
#include "model/Sady.h"
#include "model/Spojovacky.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string soubor = ZapisVstup(data, size, "SPOJOVAN.DAT");
    try {
        NactiNazvySad(soubor);
    } catch (const IoError&) {
    }
    try {
        const std::size_t sad = NactiSpojovacky(soubor).size();
        for (int sada = 1; sada <= static_cast<int>(sad); ++sada)
            NactiSaduDvojic(soubor, sada);
    } catch (const IoError&) {
    }
    return 0;
}
