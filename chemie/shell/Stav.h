#pragma once

#include "model/Hodnoceni.h"
#include "model/Obtiznost.h"

#include <array>
#include <cstdint>
#include <vector>

// The state of the running examination, shared by the main window, the dialogs of the examination flow and
// the exercise windows. There is never more than one examination at a time. The counters are 16-bit and
// signed, and are compared and printed as such.

extern std::int32_t Obtiznost; // 1 Základní škola, 2 Střední škola, 3 Pro nadšence
extern std::int32_t PosunX;    // offset of the centred 640 x 480 design area
extern std::int32_t PosunY;

// Kinds of examination.
enum : std::int16_t {
    ZkouseniNazvu = 1,       // element symbols and compound names
    ZkouseniSpojovacek = 2,  // matching pairs
    ZkouseniRovnic = 3,      // completing equations
    ZkouseniTestu = 4,       // multiple-choice tests
    ZkouseniPoznavacek = 5,  // picture identification
    ZkouseniVyrovnavani = 6, // balancing equations
};

extern std::int16_t DruhZkouseni;
// "Zopakovat chyby": the questions (record numbers) the next examination of the same exercise asks, and only
// those; empty for an ordinary examination. The exercise that starts takes them out.
extern std::vector<int> OpakovaneOtazky;
extern std::int16_t PocetOtazek;
extern std::int16_t ZbyvaOtazek;
extern std::int16_t PocetChyb;

// 1-based like the grades and the topic lists they stand for: entry 0 is unused.
extern std::array<std::int16_t, 5> HraniceZnamek;   // lower bounds in percent of grades 1..4
extern std::array<std::uint8_t, 21> VybraneOblasti; // topic codes from entry 1; the first 0 ends the list
extern std::array<std::uint8_t, 21> SmerZkouseni;   // entry 1: direction of asking, 0 when none

// The rate and grade of the running examination by its counters and HraniceZnamek; none while nothing is
// answered. The evaluation window shows it, the recap quotes it and the results record it.
std::optional<Hodnoceni> SpoctiHodnoceni();

// 16-bit arithmetic on the counters: the result wraps as the counters do.
inline std::int16_t plus16(std::int16_t a, int b) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(a) + static_cast<std::uint16_t>(b));
}
