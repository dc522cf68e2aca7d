/*
 * Defines the windows' shared settings, zero until set.
 */
#include "shell/Stav.h"

std::int32_t Obtiznost = 0;
std::int32_t PosunX = 0;
std::int32_t PosunY = 0;
std::array<std::int16_t, 5> HraniceZnamek{};
// All zeros make an empty list.
std::array<std::uint8_t, 21> VybraneOblasti{};
std::array<std::uint8_t, 21> SmerZkouseni{};
