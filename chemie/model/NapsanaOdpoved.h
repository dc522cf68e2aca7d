#pragma once

#include <string>
#include <string_view>
#include <vector>

// A typed answer of the naming quiz against the right one. What the pupil typed is UTF-8 (it may hold
// Unicode subscripts, which code page 1250 lacks); the right answer and the offer are code page 1250 as
// stored, formulas in the markup of the data files.

enum class ShodaOdpovedi {
    Spravne,
    Preklep, // close to the right answer, yet wrong: shown as a likely typo and counted wrong
    Spatne,
};

// A formula or symbol is right when it reads as the stored one once both are converted for the chemical
// face: typed with plain digits (H2SO4), with Unicode subscripts and superscripts (H₂SO₄, SO₄²⁻) or in the
// markup (SO4^^2-). Letter case counts, as in chemistry: Co is not CO. Blanks around it do not count.
//
// A name is right when it is the stored one but for the case of its letters and the blanks around and
// between its words.
//
// A wrong answer is a typo when it is not another answer of the offer (nabidka) and at most one edit (a
// letter added, left out, changed, or two neighbours swapped) away from the right answer of 4 to 9
// characters, two edits from a longer one. Shorter answers have no typos: Cu for Co is another element.
ShodaOdpovedi PorovnejVzorec(std::string_view napsano, std::string_view spravne,
                             const std::vector<std::string>& nabidka = {});
ShodaOdpovedi PorovnejNazev(std::string_view napsano, std::string_view spravne,
                            const std::vector<std::string>& nabidka = {});

// What the pupil typed as the quiz shows it (code page 1250): a formula converted for the chemical face, a
// name as typed; blanks around it dropped, a character that the code page lacks as "?".
std::string NapsaneKZobrazeni(std::string_view napsano, bool vzorec);

// The optimal-string-alignment distance (Damerau–Levenshtein without edits of a swapped pair) between two
// texts of single-byte characters.
int VzdalenostPreklepu(std::string_view a, std::string_view b);
