#pragma once

#include <cstdint>

// What the rules of an exercise made of one input: Zadny where it was no answer (a selection, a key that
// does nothing), otherwise the verdict on the answer.
enum class Verdikt { Zadny, Spravne, Spatne };

// The counters of an examination as the evaluation window shows them: the questions, those left and the wrong
// answers. 16-bit and signed like the shared counters the windows copy them to, and wrapping as those do.
struct Pocitadla {
    std::int16_t otazek = 0;
    std::int16_t zbyva = 0;
    std::int16_t chyb = 0;

    static std::int16_t plus(std::int16_t a, int b) {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(a) + static_cast<std::uint16_t>(b));
    }
};
