#pragma once

#include "model/Obtiznost.h"

#include <array>
#include <cstdint>

// What the windows of a run share outside any one examination: the difficulty, the design area and the
// grading scale the evaluation window read last, and what the topic dialog gave. Everything about the
// running examination itself is its examination object's (flow/Zkouseni.h).

extern std::int32_t Obtiznost; // 1 Základní škola, 2 Střední škola, 3 Pro nadšence
extern std::int32_t PosunX;    // offset of the centred 640 x 480 design area
extern std::int32_t PosunY;

// 1-based like the grades and the topic lists they stand for: entry 0 is unused.
extern std::array<std::int16_t, 5> HraniceZnamek;   // lower bounds in percent of grades 1..4
extern std::array<std::uint8_t, 21> VybraneOblasti; // topic codes from entry 1; the first 0 ends the list
extern std::array<std::uint8_t, 21> SmerZkouseni;   // entry 1: direction of asking, 0 when none
