#pragma once

#include "Manifest.h"
#include "Zdroje.h"

#include <QString>
#include <functional>
#include <vector>

namespace aktualizace {

// What the chosen folder holds.
enum class NalezenaInstalace {
    Slozkova,  // an earlier installation, whole in this folder: it can be brought up to date
    Zadna,     // no installation that the updater recognises
    Systemova, // the share folder of a system installation, which belongs to the package manager
};

// An earlier installation has a matching-pairs file ("spojovan.dat" in any case) larger than 3000 bytes.
// IoError when that file is there but cannot be opened.
NalezenaInstalace rozpoznejInstalaci(const QString& slozka);

// Carries out the steps in order: makes the folders (one that cannot be made shows up as the failing write
// below it) and writes each file whole. A file that cannot be written is handed to ohlasNezdar when it is the
// first such, and the walk goes on; a resource that is not carried stops it with IoError, and what was
// written stays. Returns true when every file was written.
bool instaluj(const std::vector<Krok>& kroky, const Zdroje& zdroje,
              const std::function<void(const QString& cesta)>& ohlasNezdar);

} // namespace aktualizace
