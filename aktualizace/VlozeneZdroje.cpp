#include "VlozeneZdroje.h"

#include <QtGlobal>

// Defined in the object file that rcc packs the carried files into (aktualizace.qrc).
int qInitResources_aktualizace();

namespace aktualizace {

bool zaregistrujVlozeneZdroje() {
    // Calling into the packed object also makes the linker take it from the library.
    return qInitResources_aktualizace() != 0;
}

} // namespace aktualizace
