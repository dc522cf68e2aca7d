#pragma once

#include <cstdint>
#include <functional>

// The one random generator of the program.
void Randomize();                    // seeds from the clock
void SeedRandom(std::uint32_t seed); // repeatable draws for tests
int Random(int n);                   // uniform in 0 .. n-1; 0 when n < 1

// The two draws the exercises make among numbered places 1 .. pocet, of which `volne` tells the free ones.
// Both return 0 when no place is free, so that a caller asking for more than there is cannot spin.

// A random place, or when it is taken the next free one after it (after pocet comes 1): for laying answers
// and terms out and for picking a question where every free one may come.
int NahodneVolneMisto(int pocet, const std::function<bool(int)>& volne);

// A random start, then the k-th free place after it, k drawn from 1 .. zbyva and folded into the number of
// free places: the draw of the next question among the records still unasked.
int NahodneZbyvajiciMisto(int pocet, int zbyva, const std::function<bool(int)>& volne);
