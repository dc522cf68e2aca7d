/*
 * Draws numbers and free places from one shared generator, so seeding it sets the course of all
 * later draws here. It starts from a fixed seed, so draws repeat from run to run until Randomize
 * is called.
 */
#include "base/Random.h"

#include <chrono>
#include <random>

namespace {
std::mt19937& generator() {
    static std::mt19937 engine(5489u);
    return engine;
}
} // namespace

void Randomize() {
    SeedRandom(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void SeedRandom(std::uint32_t seed) {
    generator().seed(seed);
}

int Random(int n) {
    if (n < 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(generator());
}

int NahodneVolneMisto(int pocet, const std::function<bool(int)>& volne) {
    int misto = Random(pocet) + 1;
    for (int krok = 0; krok < pocet; ++krok, misto = misto % pocet + 1)
        if (volne(misto))
            return misto;
    return 0;
}

int NahodneZbyvajiciMisto(int pocet, int zbyva, const std::function<bool(int)>& volne) {
    int misto = Random(pocet) + 1;
    const int k = Random(zbyva) + 1;
    int volnych = 0;
    for (int j = 1; j <= pocet; ++j)
        volnych += volne(j);
    if (volnych == 0)
        return 0;
    // With places 2 and 4 of 5 free, start 3 and k 3, the target folds to 1 and the walk stops at
    // 4.
    for (int nalezeno = 0, hledano = (k - 1) % volnych + 1; nalezeno < hledano;) {
        misto = misto % pocet + 1;
        nalezeno += volne(misto);
    }
    return misto;
}
