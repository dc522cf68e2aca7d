#pragma once

#include <cstdint>

// The one random generator of the program.
void Randomize();                    // seeds from the clock
void SeedRandom(std::uint32_t seed); // repeatable draws for tests
int Random(int n);                   // uniform in 0 .. n-1; 0 when n < 1
