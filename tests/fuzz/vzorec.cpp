// The checker's reading of formulas as chemistry: the input is an equation, members separated by blanks and
// the sides by a line break, as the checker gets them from a file's member lines.
#include "Vstup.h"

#include "base/IoError.h"
#include "model/Vzorec.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<Clen> strany[2];
    std::string radek;
    for (auto& strana : strany) {
        std::getline(text, radek);
        std::istringstream cleny(radek);
        std::string clen;
        while (cleny >> clen) {
            try {
                strana.push_back(OddelKoeficient(clen));
                RozeberVzorec(clen);
            } catch (const IoError&) {
                return 0;
            }
        }
    }
    try {
        RozdilStran(strany[0], strany[1]);
        JednoznacneVyrovnani(strany[0], strany[1]);
    } catch (const IoError&) {
    }
    return 0;
}
