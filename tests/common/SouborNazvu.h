#pragma once

#include "base/Cp1250.h"

#include <initializer_list>
#include <string>

// Files of the naming quiz (PRVKY.DAT, SLOUC.DAT) as the tests of its reader and of its window write them.

struct ZaznamSouboruNazvu {
    const char* prvni;
    const char* druhy; // UTF-8
    int skupina;
    int uroven;
};

// The records, each line ended by CR LF; the first two lines both give their number.
inline std::string SouborNazvu(std::initializer_list<ZaznamSouboruNazvu> zaznamy) {
    std::string s = std::to_string(zaznamy.size()) + "\r\n" + std::to_string(zaznamy.size()) + "\r\n";
    for (const auto& z : zaznamy)
        s += "+++\r\n" + std::string(z.prvni) + "\r\n" + toCp1250(QString::fromUtf8(z.druhy)) + "\r\n0\r\n" +
             std::to_string(z.skupina) + "\r\n" + std::to_string(z.uroven) + "\r\n";
    return s;
}

// Helium is selected but above the primary-school level; carbon is in a topic that is not selected; two
// records share the name "sodík".
inline std::string SouborPrvku() {
    return SouborNazvu({{"H", "vodík", 1, 1},
                        {"He", "helium", 1, 3},
                        {"Na", "sodík", 1, 1},
                        {"Nb", "sodík", 1, 1},
                        {"C", "uhlík", 2, 1}});
}
