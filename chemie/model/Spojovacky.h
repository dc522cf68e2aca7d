#pragma once

#include "model/Otazky.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

inline constexpr int kDvojicVSade = 10;
inline constexpr std::size_t kDelkaPojmu = 40;
inline constexpr int kRadkuBloku = 2 * kDvojicVSade + 1; // a heading, then left and right term of each pair

struct DvojicePojmu {
    std::string Levy;
    std::string Pravy;
    bool operator==(const DvojicePojmu&) const = default;
};

// The ten pairs of one set, 1-based (entry 0 unused), in file order.
using DvojiceSady = std::array<DvojicePojmu, kDvojicVSade + 1>;
// The raw terms on the ten buttons of one column, 1-based; an empty text marks a free place.
using TextySloupce = std::array<std::string, kDvojicVSade + 1>;

struct SadaDvojic {
    std::string nazev; // as the head of the file lists it, and as the set's heading repeats it
    DvojiceSady dvojice;
};

// Reads every set of a matching file, each term cut to its first 40 characters. Refuses, naming the file and
// the line: a count outside 1 .. kNejviceSad, an empty name, heading or term, a heading that is not the name
// the head lists for its set (a line lost or added, or a wrong count), a file that ends before the last set's
// last line, and text after it.
std::vector<SadaDvojic> NactiSpojovacky(const std::string& soubor);

// Set cisloSady (from 1) of a matching file; refuses what NactiSpojovacky refuses and a set number outside
// 1 .. the count on line 1.
DvojiceSady NactiSaduDvojic(const std::string& soubor, int cisloSady);

// Places term into a random free place of the column: a random start 1..10, then on to the next place, from
// 10 back to 1, while the place is taken. An empty term leaves its place free.
void UlozNaVolneMisto(TextySloupce& sloupec, const std::string& pojem);

// Spreads the pairs over the two columns with the draws in the order left 1, right 1, left 2, right 2, ...
void RozmistiDvojice(const DvojiceSady& dvojice, TextySloupce& leve, TextySloupce& prave);

// What a click on a term did. A confirmed pair names its two places; a wrong one brings its recap line.
struct Potvrzeni {
    Verdikt verdikt = Verdikt::Zadny; // Zadny: the click only selected a term
    int levy = 0;                     // the places of the pair confirmed, 1 .. 10 in each column
    int pravy = 0;
    std::string radekChyby; // "<left> - chybně spojeno s - <right> - místo s - <partner>", raw texts
    std::string klic;       // confirmed: the key of the pair of the left term (model/KliceOtazek.h)
};

// The rules of the matching pairs: ten terms on the left and their partners on the right, both in random
// order. A click on a term selects it; a click on the term already selected in its column confirms the pair
// when the other column has a selection too. A correct pair leaves the board and lowers the questions left; a
// wrong one counts a question and a mistake more. The round ends when all ten pairs are matched. The board
// takes clicks while a verdict is shown too: the verdict needs no correction.
class Spojovani {
public:
    // Set cisloSady of the file, read whole before anything changes, so that a broken file leaves the
    // exercise as it was.
    void Zahaj(const std::string& soubor, int cisloSady);
    // Lays the pairs out on the two columns; no selection; the counters 10, 10 and 0.
    void Zahaj(const DvojiceSady& dvojice);
    // A round of exactly these pairs (numbers 1 .. 10 of the set) instead of all ten, once the set is laid
    // out: a part of a practice round. The left terms of the other pairs leave the board; all ten right
    // terms stay, so that each left term still has its partner to find among ten.
    void OmezNa(const std::vector<int>& dvojice);

    // A click on the term button tag: 1 .. 10 the left column, 11 .. 20 the right one. A term already
    // matched has left the board and takes no click, nor does the board before a set is laid out.
    Potvrzeni Stiskni(int tag);
    // The verdict has been shown for its moment: the board waits for the next pair.
    void PoVerdiktu();

    const DvojiceSady& Dvojice() const { return dvojice_; }
    const TextySloupce& LeveTexty() const { return leve_; }
    const TextySloupce& PraveTexty() const { return prave_; }
    // The selected place of each column, 0 for none.
    int VybranyLevy() const { return vybranyLevy_; }
    int VybranyPravy() const { return vybranyPravy_; }
    bool Spojeny(int tag) const { return spojene_[tag]; }
    const Pocitadla& pocitadla() const { return pocitadla_; }
    // All ten pairs are matched; never before a set is laid out.
    bool Konec() const { return zahajeno_ && pocitadla_.zbyva == 0; }
    // Konec also before a set is laid out; the last pair matched ends the round at once.
    Faze faze() const { return faze_; }

private:
    Potvrzeni Potvrd();

    bool zahajeno_ = false;
    DvojiceSady dvojice_;
    TextySloupce leve_;
    TextySloupce prave_;
    int vybranyLevy_ = 0;
    int vybranyPravy_ = 0;
    std::array<bool, 2 * kDvojicVSade + 1> spojene_{}; // by button tag
    Pocitadla pocitadla_;
    Faze faze_ = Faze::Konec;
};
