#pragma once

#include <cstdint>
#include <vector>

// A pupil's memory of one item, scheduled by FSRS-6 (the Free Spaced Repetition Scheduler) with its default
// weights, as the reference scheduler (ts-fsrs 5.4, `fsrs()`) runs it by default: short-term scheduling on,
// learning steps 1 and 10 minutes, a relearning step of 10 minutes, desired retention 0.9, intervals of at
// most 36 500 days, no fuzz. Our exercises know only right and wrong: right is the grade "Good", wrong
// "Again". Times are milliseconds since 1970 (UTC). Days count as the reference counts them: the days
// between two answers are the UTC calendar days between them, the age of a memory for its recall is whole
// days of 24 hours.

using CasMs = std::int64_t;

inline constexpr CasMs kMinutaMs = 60 * 1000;
inline constexpr CasMs kDenMs = 24 * 60 * kMinutaMs;

enum class FazePameti {
    Nova,       // never answered
    Uceni,      // answered, still in the learning steps
    Opakovani,  // in review, due days later
    Znovuuceni, // forgotten in review, back in the relearning step
};

struct StavPameti {
    FazePameti faze = FazePameti::Nova;
    double stabilita = 0; // days until recall falls to 90 %
    double obtiznost = 0; // 1 .. 10
    int krok = 0;         // the learning or relearning step reached
    int opakovani = 0;    // answers so far
    int vypadky = 0;      // wrong answers in review
    int naplanovanoDni = 0;
    CasMs posledni = 0; // the last answer
    CasMs termin = 0;   // when the item is due
};

struct OdpovedPolozky {
    CasMs cas = 0;
    bool spravne = false;
};

// The memory after one more answer at cas, which is not before the last one.
StavPameti Zopakuj(const StavPameti& stav, CasMs cas, bool spravne);

// The memory after a history of answers, taken in order of time.
StavPameti PametZHistorie(std::vector<OdpovedPolozky> historie);

// The probability of recall at cas: 0 for an item never answered.
double Vybavitelnost(const StavPameti& stav, CasMs cas);

// The indexes of the at most n answered items most due at cas: lowest recall first, then earliest due, then
// in the order given. Items never answered are not among them: what is new is the caller's choice.
std::vector<int> NejvicePotrebne(const std::vector<StavPameti>& stavy, CasMs cas, int n);
