// Times the memory of items (the model alone, no store):
//   the memory of every item of one pupil from the pupil's answers (a school year of 50 answers a day, and
//   a heavy case of 10 000 items answered 20 times each),
//   the choice of the 20 items most due out of 10 000,
//   one more answer.
// Usage: bench_pamet

#include "Mereni.h"
#include "model/Pamet.h"

#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr CasMs kZacatekRoku = 1788220800000; // 2026-09-01 00:00 UTC

// The answers of one pupil grouped by item: pocetOdpovedi answers spread over polozek items and dni days,
// right three times out of four.
std::vector<std::vector<OdpovedPolozky>> Historie(int polozek, int pocetOdpovedi, int dni,
                                                  std::mt19937_64& nahoda) {
    std::vector<std::vector<OdpovedPolozky>> historie(polozek);
    std::uniform_int_distribution<int> polozka(0, polozek - 1);
    std::uniform_int_distribution<CasMs> cas(0, dni * kDenMs);
    std::bernoulli_distribution spravne(0.75);
    for (int i = 0; i < pocetOdpovedi; ++i)
        historie[polozka(nahoda)].push_back({kZacatekRoku + cas(nahoda), spravne(nahoda)});
    return historie;
}

std::vector<StavPameti> Pameti(const std::vector<std::vector<OdpovedPolozky>>& historie) {
    std::vector<StavPameti> stavy;
    stavy.reserve(historie.size());
    for (const auto& odpovedi : historie)
        stavy.push_back(PametZHistorie(odpovedi));
    return stavy;
}

} // namespace

int main() {
    std::mt19937_64 nahoda(28);
    const CasMs konecRoku = kZacatekRoku + 300 * kDenMs;

    const auto rok = Historie(1000, 50 * 300, 300, nahoda);
    std::vector<StavPameti> stavy;
    zmer(
        "memory of 1 000 items from 15 000 answers", 20, [] {}, [&] { stavy = Pameti(rok); });

    const auto tezke = Historie(10000, 200000, 300, nahoda);
    zmer(
        "memory of 10 000 items from 200 000 answers", 10, [] {}, [&] { stavy = Pameti(tezke); });

    std::vector<int> vybrane;
    zmer(
        "20 most due of 10 000 items", 50, [] {}, [&] { vybrane = NejvicePotrebne(stavy, konecRoku, 20); });
    std::printf("  the most due: recall %.4f, the 20th: %.4f\n",
                Vybavitelnost(stavy[vybrane.front()], konecRoku),
                Vybavitelnost(stavy[vybrane.back()], konecRoku));

    StavPameti stav = stavy.front();
    zmer(
        "1 000 000 answers, each to its memory", 5, [] {},
        [&] {
            for (int i = 0; i < 1000000; ++i)
                stav = Zopakuj(stavy[i % stavy.size()], konecRoku, i % 4 != 0);
        });
    std::printf("  (last stability %.3f)\n", stav.stabilita);
    return 0;
}
