#pragma once

#include <string>

// The release the updater installed, the three lines of verze.dat. A file with fewer lines leaves the rest
// empty, as the updater's first releases wrote it.
struct ZaznamVerze {
    std::string druh;  // "Aktualizace"
    std::string cislo; // its number
    std::string datum;
};
ZaznamVerze NactiVerzi(const std::string& soubor = "verze.dat");
