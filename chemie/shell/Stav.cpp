#include "shell/Stav.h"

#include <algorithm>

std::int32_t Obtiznost = 0;
std::int32_t PosunX = 0;
std::int32_t PosunY = 0;
std::int16_t DruhZkouseni = 0;
std::vector<int> OpakovaneOtazky;
std::int16_t PocetOtazek = 0;
std::int16_t ZbyvaOtazek = 0;
std::int16_t PocetChyb = 0;
std::array<std::int16_t, 5> HraniceZnamek{};
std::array<std::uint8_t, 21> VybraneOblasti{};
std::array<std::uint8_t, 21> SmerZkouseni{};

std::optional<Hodnoceni> SpoctiHodnoceni() {
    Stupnice stupnice{};
    std::copy(HraniceZnamek.begin() + 1, HraniceZnamek.end(), stupnice.begin());
    return Ohodnot(PocetOtazek, ZbyvaOtazek, PocetChyb, stupnice);
}
