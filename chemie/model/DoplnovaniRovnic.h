#pragma once

#include "model/Otazky.h"
#include "model/Rekapitulace.h"
#include "model/SouboryRovnic.h"

#include <array>
#include <string>
#include <vector>

inline const std::string kNicNevybrano = "..."; // the pool entry that means "nothing chosen"

// "..." followed by the answers in the order of a sorted list box.
std::vector<std::string> SestavNabidku(const std::vector<std::string>& odpovedi);

// Splits the sorted pool into the three answer columns: with q = T div 3, column 1 keeps its first q entries
// (q + 1 when T mod 3 is 2) and, when T mod 3 is 1, the last entry; columns 2 and 3 take the runs between.
std::array<std::vector<std::string>, 3> RozdelDoSloupcu(std::vector<std::string> nabidka);

// The rules of equation completion: the pupil fills in the hidden members of a reaction one by one from the
// pool of every hidden formula of the file. Each hidden member is one question.
class DoplnovaniRovnic : public KoloZkouseni {
public:
    // Takes the reactions read, lays the pool out in its columns and makes available the reactions of the
    // chosen topics up to the chosen level. The counters start at their number, which is returned.
    int zahaj(DataReakci data, const Oblasti& oblasti, int obtiznost);

    // The next reaction, drawn among those not asked yet, when any question is left; its first hidden member
    // is asked. Each hidden member beyond the first adds a question to the counters. Otherwise the round
    // ends.
    void dalsiOtazka();

    // The answer the pupil confirmed. "..." is none and changes nothing. Otherwise one question fewer is
    // left; a right answer shows "Správně", a wrong one counts a mistake and shows "Špatně" with the
    // correction.
    void odpovez(const std::string& odpoved);
    // Whether the answer names a member still hidden on the asked side; when it does, that member and the
    // asked one change places (both keep their "?") and the asked one is revealed. Sets the correct answer
    // shown after a wrong one. Letter case counts.
    bool OverOdpoved(const std::string& odpoved);
    // "Zapamatuji si": the correct formula takes the asked place and the round goes on.
    void zapamatujSi();

    // One side as the window shows it (prvni 1 the left side, 5 the right side): a hidden member as "...",
    // the member at position ptane as the entry vybrany chosen in the columns.
    StranaRovnice strana(int prvni, int ptane, const std::string& vybrany) const;

    const std::array<std::vector<std::string>, 3>& sloupce() const { return sloupce_; }
    int pocetReakci() const { return static_cast<int>(reakce_.size()); }
    int aktualniReakce() const { return aktualni_; }
    // The key of the reaction asked (model/KliceOtazek.h), as it was read: every member asked in it has it.
    const std::string& klicOtazky() const;
    // The members of reaction 1 .. pocetReakci() as they stand now.
    const ClenyRovnice<std::string>& cleny(int reakce) const;
    int pocetSkrytych() const { return static_cast<int>(skryta_.size()); }
    // The position 1..8 of the member asked, 0 when none is.
    int ptaneMisto() const;
    const std::string& spravnaOdpoved() const { return spravnaOdpoved_; }
    // One line (UTF-8) on a wrong formula chosen: which compound it is and how it differs from the one looked
    // for, where the naming engine knows both; empty otherwise.
    std::string procSpatne(const std::string& odpoved) const;
    // The line a wrong answer leaves in the results: the equation with the asked member filled in correctly
    // (other hidden members as "...") and the formula the pupil chose.
    RadekRekapitulace radekRekapitulace(const std::string& odpoved) const;

private:
    // The next hidden member of the reaction, or the next reaction.
    void pokracuj() override;
    ClenyRovnice<std::string>& aktualniCleny();

    std::vector<Reakce> reakce_;
    std::vector<std::string> klice_; // of each reaction as read, before any member changes its place
    std::array<std::vector<std::string>, 3> sloupce_;
    int aktualni_ = 0;
    std::vector<int> skryta_; // positions of the hidden members of the reaction asked, ascending
    std::size_t poradi_ = 0;  // index into skryta_ of the member asked
    std::string spravnaOdpoved_;
};
