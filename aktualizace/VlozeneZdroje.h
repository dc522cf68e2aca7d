#pragma once

namespace aktualizace {

// Makes the files built into the program readable as resources under ":/FILE". Call once, before the main
// form is created.
bool zaregistrujVlozeneZdroje();

} // namespace aktualizace
