#pragma once

#include <string>
#include <string_view>

// Czech names of inorganic compounds, both ways: binary compounds (oxides, peroxides, halides, sulfides,
// hydrides and the like), hydroxides, cyanides, oxoacids (with the count of hydrogens where it is not the
// usual one, and di-, tri- acids), binary acids, their salts and hydrogen salts, double salts, cyano
// complexes and hydrates. The cation's oxidation number gives the suffix -ný … -ičelý, the anion's the
// suffix -nan … -ičelan; stems and the -ičný/-ečný choice come from a table of elements. What the engine
// does not know it refuses with the reason; it never guesses.
//
// Formulas are markup and names code page 1250, as the data files hold them; reasons and explanations are
// UTF-8 messages.

struct Pojmenovani {
    bool znamo = false; // the engine gave an answer
    std::string text;   // the name (code page 1250) or the formula (markup)
    std::string duvod;  // why there is no answer (UTF-8)
};

// The Czech name of the compound of the formula, e.g. "Fe2O3" -> "oxid železitý".
Pojmenovani NazevSloucheniny(std::string_view vzorec);

// The formula of the named compound, e.g. "oxid železitý" -> "Fe2O3". A name does not say how many formula
// units a molecule has: "oxid fosforečný" gives P2O5, not P4O10.
Pojmenovani VzorecSloucheniny(std::string_view nazev);

// Whether the name belongs to the formula: the name of the formula, or a name whose formula has the same
// atoms in the same ratio (P4O10 is oxid fosforečný, whose formula the engine writes P2O5).
bool NazevOdpovidaVzorci(std::string_view nazev, std::string_view vzorec);

// One line (UTF-8) that says why spatnyNazev is not the name of vzorec, e.g. "v Fe₂O₃ má železo oxidační
// číslo III → železitý, ne železnatý"; empty when the engine cannot tell.
std::string ProcNeniNazvem(std::string_view vzorec, std::string_view spatnyNazev);

// One line (UTF-8) that says why spatnyVzorec is not the formula of nazev, e.g. "FeO je oxid železnatý:
// železo v něm má oxidační číslo II, v oxidu železitém III"; empty when the engine cannot tell.
std::string ProcNeniVzorcem(std::string_view nazev, std::string_view spatnyVzorec);
