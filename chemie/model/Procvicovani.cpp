/*
 * Puts together a practice round and counts what falls due by the end of tomorrow.
 * VyberProcvicovani splits the round between answered and new items with NovychVKole, takes the
 * answered ones by need and the new ones from a shuffled list, then spreads the choice over the
 * topics. Items travel as indexes that are valid in both stavy and kandidati, so the two lists
 * must run in parallel.
 */
#include "model/Procvicovani.h"

#include "base/Random.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// The new items in a random order.
std::vector<int> ZamichaneNove(const std::vector<StavPameti>& stavy) {
    std::vector<int> nove;
    for (int i = 0; i < static_cast<int>(stavy.size()); ++i)
        if (stavy[i].faze == FazePameti::Nova)
            nove.push_back(i);
    // A Fisher-Yates shuffle: each place from the end swaps with one at or before it, itself
    // included.
    for (int i = static_cast<int>(nove.size()) - 1; i > 0; --i)
        std::swap(nove[static_cast<std::size_t>(i)], nove[static_cast<std::size_t>(Random(i + 1))]);
    return nove;
}

// The chosen items in turns over their topics: the first of each topic in the order the topics first come,
// then the second of each, and so on.
std::vector<int> Promichane(const std::vector<PolozkaProcvicovani>& kandidati, const std::vector<int>& vybrane) {
    std::vector<std::vector<int>> temata;
    std::map<std::pair<int, int>, std::size_t> poradiTematu;
    for (const int i : vybrane) {
        const PolozkaProcvicovani& p = kandidati[static_cast<std::size_t>(i)];
        // The number of topics so far is the place a new topic would get; for a known topic
        // try_emplace keeps the old place. Topics thus stand in order of first appearance, not in
        // the order of the map.
        const auto [misto, nove] = poradiTematu.try_emplace({p.cviceni, p.tema}, temata.size());
        if (nove)
            temata.emplace_back();
        temata[misto->second].push_back(i);
    }
    std::vector<int> kolo;
    // Each pass takes one item from every topic that still has one. Topics of A, A, A, B give A,
    // B, A, A.
    for (std::size_t kolikate = 0; kolo.size() < vybrane.size(); ++kolikate)
        for (const std::vector<int>& tema : temata)
            if (kolikate < tema.size())
                kolo.push_back(tema[kolikate]);
    return kolo;
}

} // namespace

int NovychVKole(int delka, int zodpovezenych, int novych) {
    const int petina = std::max(1, delka / 5);
    // For a round of 20 with 100 new items, 5 answered ones give max(4, 15) = 15 new questions,
    // and 50 answered ones give 4.
    return std::min(novych, std::max(petina, delka - zodpovezenych));
}

std::vector<int> VyberProcvicovani(const std::vector<PolozkaProcvicovani>& kandidati,
                                   const std::vector<StavPameti>& stavy, CasMs cas, int delka) {
    const std::vector<int> nove = ZamichaneNove(stavy);
    const int zodpovezenych = static_cast<int>(stavy.size() - nove.size());
    const int novych = NovychVKole(delka, zodpovezenych, static_cast<int>(nove.size()));
    // When answered and new items together are fewer than delka, the round is simply shorter.
    std::vector<int> vybrane = NejvicePotrebne(stavy, cas, delka - novych);
    vybrane.insert(vybrane.end(), nove.begin(), nove.begin() + novych);
    return Promichane(kandidati, vybrane);
}

int NaRadeZitra(const std::vector<StavPameti>& stavy, CasMs cas, CasMs posunOdUtc) {
    const CasMs mistni = cas + posunOdUtc;
    // Midnights are counted in local time and the result is turned back to UTC. The division gives
    // today's day number; adding 2 gives the midnight that ends tomorrow. Overdue items count too,
    // as there is no lower bound.
    const CasMs konecZitrka = (mistni / kDenMs + 2) * kDenMs - posunOdUtc;
    return static_cast<int>(std::count_if(stavy.begin(), stavy.end(), [konecZitrka](const StavPameti& s) {
        return s.faze != FazePameti::Nova && s.termin < konecZitrka;
    }));
}
