#pragma once

#include "model/Otazky.h"
#include "model/Pamet.h"

#include <algorithm>
#include <string>
#include <vector>

// A practice round: the questions a pupil is closest to forgetting, from the exercises and topics they ticked,
// plus a few never asked, mixed so that one topic does not follow itself where another can come between.
// No grade: what counts is what the pupil has mastered and what will be due next.

// One question a practice round may ask.
struct PolozkaProcvicovani {
    int cviceni = 0; // which exercise asks it (the caller's numbering)
    int zaznam = 0;  // its record in that exercise's data, from 1
    int tema = 0;    // its topic, or its set or test
    std::string klic; // its key in the history of answers (model/KliceOtazek.h)
};

inline constexpr int kNejkratsiProcvicovani = 10;
inline constexpr int kNejdelsiProcvicovani = 50;
inline constexpr int kVychoziProcvicovani = 20;

// The records of one exercise's data that the chosen topics and level allow (as an examination chooses
// them), each with its key.
template <class Zaznam, class Klic>
std::vector<PolozkaProcvicovani> PolozkyZaznamu(int cviceni, const std::vector<Zaznam>& zaznamy,
                                                const Oblasti& oblasti, int obtiznost, Klic klic) {
    const auto konec = std::find(oblasti.begin() + 1, oblasti.end(), 0);
    std::vector<PolozkaProcvicovani> polozky;
    for (std::size_t i = 0; i < zaznamy.size(); ++i) {
        const Zaznam& z = zaznamy[i];
        if (z.uroven <= obtiznost && std::find(oblasti.begin() + 1, konec, z.skupina) != konec)
            polozky.push_back({cviceni, static_cast<int>(i) + 1, static_cast<int>(z.skupina), klic(z)});
    }
    return polozky;
}

// How many of the questions of a round of delka are new: about a fifth, at least one, and more where too few
// have been answered before; never more than there are.
int NovychVKole(int delka, int zodpovezenych, int novych);

// The round of delka questions (indexes into kandidati, in the order asked): the answered ones with the lowest
// recall at cas first, then new ones drawn at random (base/Random.h), interleaved over the topics (exercise and
// topic) in turns, each topic keeping its own order. stavy[i] is the pupil's memory of kandidati[i].
std::vector<int> VyberProcvicovani(const std::vector<PolozkaProcvicovani>& kandidati,
                                   const std::vector<StavPameti>& stavy, CasMs cas, int delka);

// How many of these items fall due before the end of the day after cas (local time given as an offset from
// UTC in ms): what the pupil will meet tomorrow.
int NaRadeZitra(const std::vector<StavPameti>& stavy, CasMs cas, CasMs posunOdUtc);
