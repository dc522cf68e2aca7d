// The chemistry engines on what a teacher may type: the input's first line is an equation for the balancer,
// the second a formula and the third a name for the naming engine, both ways.
#include "Vstup.h"

#include "base/IoError.h"
#include "model/Nazvoslovi.h"
#include "model/Vycislovani.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    std::string rovnice, vzorec, nazev;
    std::getline(text, rovnice);
    std::getline(text, vzorec);
    std::getline(text, nazev);
    try {
        const PsanaRovnice r = CtiRovnici(rovnice);
        PopisVycisleni(r, Vycisli(r));
    } catch (const IoError&) {
    }
    const Pojmenovani n = NazevSloucheniny(vzorec);
    if (n.znamo)
        VzorecSloucheniny(n.text);
    const Pojmenovani v = VzorecSloucheniny(nazev);
    if (v.znamo)
        NazevSloucheniny(v.text);
    ProcNeniNazvem(vzorec, nazev);
    ProcNeniVzorcem(nazev, vzorec);
    return 0;
}
