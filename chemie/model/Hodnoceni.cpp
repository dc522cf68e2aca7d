#include "model/Hodnoceni.h"

#include <cmath>

std::optional<Hodnoceni> Ohodnot(int otazek, int zbyva, int chyb, const Stupnice& stupnice) {
    if (otazek <= zbyva)
        return std::nullopt;
    const int zodpovezeno = otazek - zbyva;
    const int spravne = zodpovezeno - chyb;
    // In extended precision, the divisor first: the rate the evaluation window has always shown.
    const long double podil =
        static_cast<long double>(spravne) / (static_cast<long double>(zodpovezeno) / 100);
    Hodnoceni hodnoceni{std::llrint(podil), 5};
    for (int znamka = 4; znamka >= 1; --znamka)
        if (hodnoceni.uspesnost >= stupnice[static_cast<std::size_t>(znamka - 1)])
            hodnoceni.znamka = znamka;
    return hodnoceni;
}
