#pragma once

#include "model/Pocitadla.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// What the exercises share in choosing and counting their questions.

// The chosen topic codes from entry 1; the first 0 ends the list (entry 0 is unused).
using Oblasti = std::array<std::uint8_t, 21>;

// True when code is one of oblasti[1..19]. The zeros after the last chosen code take part, so code 0 counts
// as chosen whenever fewer than 19 codes are stored.
bool JeVOblastech(const Oblasti& oblasti, int code);

// Where a round of an exercise stands.
enum class Faze {
    Ptani,   // a question waits for the answer
    Spravne, // the verdict "Správně" is shown for a moment
    Spatne,  // the verdict "Špatně" is shown for a moment, the correction under it
    Oprava,  // the correction waits for "Zapamatuji si"
    Konec,   // no question is left
};

// The records an exercise may ask, numbered from 1, and the draw among them: a record is asked at most once
// in a run.
class VyberOtazek {
public:
    // Makes available every record j whose group skupiny[j - 1] is one of the chosen topics and whose level
    // urovne[j - 1] is at most obtiznost; all others are not. Returns how many are available: a record counts
    // once even if its group were chosen twice, so the count never exceeds what the draws can find.
    int oznacZpusobile(const std::vector<int>& skupiny, const std::vector<int>& urovne,
                       const Oblasti& oblasti, int obtiznost);

    // The draw of the next question: a random start s = Random(pocet) + 1 and t = Random(zbyva) + 1, then a
    // cyclic walk from the record after s to the t-th record still available. Marks it used and returns its
    // number, or 0 when no record is available. When fewer than t are available the walk wraps round again
    // rather than searching for ever.
    int losuj(int zbyva);

    // Keeps available only these records (record numbers) of those available; returns how many stay.
    int omezNa(const std::vector<int>& zaznamy);

    bool jeVolny(int zaznam) const;

private:
    std::vector<std::uint8_t> pouzito_; // from 1: 1 = not (or no longer) available
};

// Of the questions 1 .. pocet marked in pouzito (1 = asked), leaves unasked only those listed in jen; returns
// how many are still to ask. The exercises that ask a whole test or set restrict their round so.
template <std::size_t N>
std::int16_t NechJen(std::array<std::uint8_t, N>& pouzito, int pocet, const std::vector<int>& jen) {
    std::int16_t zbyva = 0;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(pocet) && i < N; ++i) {
        if (std::find(jen.begin(), jen.end(), static_cast<int>(i)) == jen.end())
            pouzito[i] = 1;
        zbyva = static_cast<std::int16_t>(zbyva + (pouzito[i] == 0));
    }
    return zbyva;
}

// The course of a round that the exercises share: the counters, the phase, the draw of the next record and
// the verdicts.
class KoloZkouseni {
public:
    virtual ~KoloZkouseni() = default;

    // The count the pupil chose: the questions, all of them left.
    void zvolPocet(int pocet);
    // A round of exactly these records (record numbers), as far as they may be asked: as many questions,
    // which is returned.
    int omezNa(const std::vector<int>& zaznamy);
    // The verdict has been shown for its moment: after a right answer the round goes on; after a wrong one
    // the correction waits for "Zapamatuji si".
    void poVerdiktu();

    const Pocitadla& pocitadla() const { return pocitadla_; }
    Faze faze() const { return faze_; }

protected:
    // Makes available the records of the chosen topics up to the chosen level (as VyberOtazek does); the
    // counters start at their number, which is returned. No question is asked yet.
    int zacni(const std::vector<int>& skupiny, const std::vector<int>& urovne, const Oblasti& oblasti,
              int obtiznost);
    // The same for records that carry their skupina and uroven.
    template <class Zaznam>
    int zacni(const std::vector<Zaznam>& zaznamy, const Oblasti& oblasti, int obtiznost) {
        std::vector<int> skupiny;
        std::vector<int> urovne;
        for (const Zaznam& z : zaznamy) {
            skupiny.push_back(z.skupina);
            urovne.push_back(z.uroven);
        }
        return zacni(skupiny, urovne, oblasti, obtiznost);
    }
    // The next record, drawn among those not asked yet, when a question is left: it is asked. Otherwise 0,
    // and the round ends.
    int losuj();
    // A confirmed answer: one question fewer is left, a wrong one counts a mistake, and its verdict is shown.
    void zapocitej(bool spravne);
    // What follows a right answer once its verdict has been shown, and a correction once acknowledged.
    virtual void pokracuj() = 0;

    Pocitadla pocitadla_;
    Faze faze_ = Faze::Konec;

private:
    VyberOtazek vyber_;
};
