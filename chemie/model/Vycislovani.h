#pragma once

#include "model/Vzorec.h"

#include <string>
#include <string_view>
#include <vector>

// Balancing an equation from its bare members, and reading an equation as a teacher types it. The balancer
// works in exact integers of any size: atoms and charge are both conserved, an electron counts as charge.
// Texts are code page 1250 markup; the reader also takes the UTF-8 signs a teacher may type (→, •, ·,
// subscript and superscript digits, ⁺ ⁻). Messages are UTF-8. An IoError thrown here carries the reason
// alone; a file reader puts the file and line in front of it.

// The most members an equation may have: the search for independent reactions goes through their subsets.
inline constexpr int kNejvicClenuVycisleni = 12;

// One member of a typed equation.
struct ClenRovnice {
    std::string vzorec;       // markup without the coefficient, charges as "^^2-", the electron as "e^^-"
    long long koeficient = 0; // the coefficient written in front of it; 0 when none was written
    Slozeni slozeni;          // of one formula unit
};

struct PsanaRovnice {
    std::vector<ClenRovnice> leva;
    std::vector<ClenRovnice> prava;
};

// Reads one member: "2H2O", "2 H2O", "Cr2O7^2-", "Cr2O7^^2-", "H^+", "Na+", "e-", "e^-", "CuSO4•5H2O",
// "CuSO4.5H2O", "K4[Fe(CN)6]". A charge is written after "^" (or "^^") as digits and a sign, or as a bare
// sign at the end; digits before a sign without "^" ("Fe3+") are refused as ambiguous.
ClenRovnice CtiClen(std::string_view text);

// Reads "Fe + O2 -> Fe2O3", with "->", "-->", "→" or "=" between the sides and " + " between members.
PsanaRovnice CtiRovnici(std::string_view text);

// The answer of the balancer.
struct Vycisleni {
    enum class Druh {
        Jednoznacne, // one ratio of positive coefficients: koeficienty, the smallest whole numbers
        Nelze,       // no positive coefficients balance it: duvod says why
        Vice,        // several independent ratios: reakce holds a basis of them
    };
    Druh druh = Druh::Nelze;
    std::vector<long long> koeficienty; // left members, then right members
    // Independent reactions, each with the smallest whole coefficients of its own members (0 for a member
    // it leaves out); every balancing of the equation is a combination of them.
    std::vector<std::vector<long long>> reakce;
    std::string duvod; // UTF-8
};

// Balances the members; the coefficients written in them are not used. nazvy name the members in a reason
// (left then right; the formulas themselves when empty).
Vycisleni Vycisli(const std::vector<Slozeni>& leva, const std::vector<Slozeni>& prava,
                  const std::vector<std::string>& nazvy = {});
Vycisleni Vycisli(const PsanaRovnice& rovnice);

// The equation with the given coefficients (left then right; members with 0 left out), in markup with
// " + " and " -> ": "2H2 + O2 -> 2H2O".
std::string TextRovnice(const PsanaRovnice& rovnice, const std::vector<long long>& koeficienty);

// The answer as a teacher reads it (UTF-8): the balanced equation, the reason it cannot be balanced, or the
// independent reactions.
std::string PopisVycisleni(const PsanaRovnice& rovnice, const Vycisleni& v);
