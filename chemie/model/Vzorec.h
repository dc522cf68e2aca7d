#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Reading formulas of the data files as chemistry: which atoms a member holds and what charge it carries,
// so that the shipped equations can be checked for balance. The texts are code page 1250 bytes in the
// markup of the data files (digits after a symbol are counts, "^^2-" a charge, "^3" an oxidation number).
// An IoError thrown here carries the reason alone (UTF-8, naming the member); a file reader puts the file
// and line in front of it.

// Atoms of a formula by element symbol, and its charge in elementary charges.
struct Slozeni {
    std::map<std::string, int> atomy;
    int naboj = 0;

    bool operator==(const Slozeni&) const = default;
};

// One member of an equation: the leading coefficient and the formula after it.
struct Clen {
    int koeficient = 1;
    std::string vzorec;
};

// Whether text is the symbol of an element of the periodic table (H to Og), letter case counting.
bool JeZnackaPrvku(std::string_view text);

// Splits the leading decimal digits off a member: "12NH3" gives 12 and "NH3", "H2O" gives 1 and "H2O".
// Throws IoError when the coefficient is 0, begins with 0, is too large or is all there is.
Clen OddelKoeficient(std::string_view clen);

// Composition of one member, its leading coefficient multiplied in: "2H2O" holds H 4, O 2.
// Understands element symbols with counts, nested () and [] with counts, hydrate parts after "." or the
// bullet (byte 0x95) with their own leading count (CuSO4.5H2O), a charge at the end ("^^2-", "^^+",
// "^^3+"), an oxidation number at the end ("^3", "^-2", which changes nothing), and the electron ("e-" or
// "e^^-"). Throws IoError naming the member and the reason for anything else.
Slozeni RozeberVzorec(std::string_view clen);

// Compares the atoms and the charge of the two sides, each member taken its coefficient times. Returns an
// empty text when they agree, otherwise what differs (UTF-8), e.g. "O: vlevo 2, vpravo 1".
// Throws IoError when a formula cannot be read.
std::string RozdilStran(const std::vector<Clen>& leva, const std::vector<Clen>& prava);

// Whether the two sides agree in atoms and charge.
bool JeVyrovnana(const std::vector<Clen>& leva, const std::vector<Clen>& prava);

// Whether the coefficients are positive and share no divisor above 1, so that they are the smallest
// whole numbers of their ratio.
bool NesoudelneKoeficienty(const std::vector<int>& koeficienty);

// Whether the members admit only one ratio of positive coefficients that balances them (the balancer of
// model/Vycislovani.h answers Jednoznacne). Where two independent
// reactions hide in one equation (permanganate oxidising hydrogen peroxide, which also decomposes on its
// own), many ratios balance, and a pupil asked for the coefficients could be right and marked wrong.
// The coefficients of the members are not used. Throws IoError when a formula cannot be read.
bool JednoznacneVyrovnani(const std::vector<Clen>& leva, const std::vector<Clen>& prava);
