/*
 * Draws random integers from one shared generator, which repeats the same sequence in every run
 * until it is seeded.
 */
#include "platform/Random.h"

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
    // Both bounds are inclusive: n = 6 gives 0 to 5.
    return std::uniform_int_distribution<int>(0, n - 1)(generator());
}
