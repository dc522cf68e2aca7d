#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

// Runs f (after setup, which is not timed) the given number of times; prints the median and the best time.
inline void zmer(const char* nazev, int opakovani, const std::function<void()>& priprava,
                 const std::function<void()>& f) {
    std::vector<double> casy;
    for (int i = 0; i < opakovani; ++i) {
        priprava();
        const auto zacatek = std::chrono::steady_clock::now();
        f();
        casy.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - zacatek).count());
    }
    std::sort(casy.begin(), casy.end());
    std::printf("%-52s median %9.3f ms   best %9.3f ms   (%d runs)\n", nazev, casy[casy.size() / 2],
                casy.front(), opakovani);
}
