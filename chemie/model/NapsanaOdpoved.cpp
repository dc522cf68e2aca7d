/*
 * Judges a typed answer as right, a likely typo or wrong. PorovnejVzorec and PorovnejNazev bring
 * the UTF-8 input into code page 1250 and then into a comparison form, TvarVzorce or TvarNazvu; a
 * formula first passes through VMarkupu. Porovnej puts the stored answer and the offer into the
 * same form and decides, calling VzdalenostPreklepu only when the cheaper tests leave the case
 * open. NapsaneKZobrazeni reuses the conversions for display.
 */
#include "model/NapsanaOdpoved.h"

#include "base/Cp1250.h"
#include "model/PrevPis.h"
#include "model/Znaky.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::size_t kNejkratsiSPreklepem = 4;
constexpr std::size_t kDlouhaOdpoved = 10;

bool JeMezera(char c) {
    return c == ' ' || c == '\t';
}

std::string_view BezOkrajovychMezer(std::string_view text) {
    while (!text.empty() && JeMezera(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && JeMezera(text.back()))
        text.remove_suffix(1);
    return text;
}

// Unicode subscript digits as plain ones, which the markup makes subscripts; a run of superscript digits and
// signs as a charge in the markup ("²⁻" as "^^2-"). Everything else is copied.
std::string VMarkupu(std::string_view utf8) {
    static const std::string_view dolni[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    static const std::string_view horni[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹", "⁺", "⁻"};
    // Must stay in the order of horni, as the index found there picks the character here.
    static constexpr std::string_view horniZnaky = "0123456789+-";
    std::string vystup;
    bool vHornim = false;
    while (!utf8.empty()) {
        auto znak = [&](const auto& tabulka) -> std::optional<std::size_t> {
            for (std::size_t i = 0; i < std::size(tabulka); ++i)
                if (utf8.starts_with(tabulka[i]))
                    return i;
            return std::nullopt;
        };
        if (const auto i = znak(dolni)) {
            vystup += static_cast<char>('0' + *i);
            // The digits take two or three bytes in UTF-8, so the step is the length of the entry
            // matched.
            utf8.remove_prefix(dolni[*i].size());
            vHornim = false;
        } else if (const auto j = znak(horni)) {
            // The mark is written once per run: "SO₄²⁻" becomes "SO4^^2-".
            if (!vHornim)
                vystup += "^^";
            vystup += horniZnaky[*j];
            utf8.remove_prefix(horni[*j].size());
            vHornim = true;
        } else {
            vystup += utf8.front();
            utf8.remove_prefix(1);
            vHornim = false;
        }
    }
    return vystup;
}

// What the pupil typed in code page 1250; nothing when it holds a character the code page lacks, which no
// stored answer holds either.
std::optional<std::string> VKodovaStrance(std::string_view utf8) {
    std::string nezobrazitelne;
    if (!isValidUtf8(utf8))
        return std::nullopt;
    return utf8ToCp1250(utf8, nezobrazitelne);
}

// A name as compared: its words in capitals, one space between them.
std::string TvarNazvu(std::string_view nazev) {
    std::string tvar;
    for (const char c : BezOkrajovychMezer(nazev)) {
        if (JeMezera(c) && !tvar.empty() && tvar.back() == ' ')
            continue;
        tvar += JeMezera(c) ? ' ' : VelkePismeno(c);
    }
    return tvar;
}

std::string TvarVzorce(std::string_view vzorec) {
    return PrevodPisma(BezOkrajovychMezer(vzorec));
}

// Right, a typo or wrong, the two texts already in the form compared.
template <class Tvar>
ShodaOdpovedi Porovnej(const std::string& napsano, std::string_view spravne,
                       const std::vector<std::string>& nabidka, Tvar tvar) {
    // Only napsano arrives converted; the right answer and the offer are converted here, so tvar
    // must be the function the caller used.
    const std::string cil = tvar(spravne);
    if (napsano == cil)
        return ShodaOdpovedi::Spravne;
    if (cil.size() < kNejkratsiSPreklepem)
        return ShodaOdpovedi::Spatne;
    // Must precede the distance test: for SULFID, a typed SULFIT is one edit away, yet wrong if
    // the offer holds it. The right answer may be in the offer too, as an equal text has already
    // returned.
    if (std::any_of(nabidka.begin(), nabidka.end(),
                    [&](const std::string& jina) { return tvar(jina) == napsano; }))
        return ShodaOdpovedi::Spatne;
    // The length is that of the converted answer: 9 characters allow one edit, 10 allow two.
    const int povoleno = cil.size() >= kDlouhaOdpoved ? 2 : 1;
    return VzdalenostPreklepu(napsano, cil) <= povoleno ? ShodaOdpovedi::Preklep : ShodaOdpovedi::Spatne;
}

} // namespace

ShodaOdpovedi PorovnejVzorec(std::string_view napsano, std::string_view spravne,
                             const std::vector<std::string>& nabidka) {
    // The markup comes first, because the code page has no subscript digits and H₂O would be
    // rejected.
    const auto text = VKodovaStrance(VMarkupu(napsano));
    if (!text)
        return ShodaOdpovedi::Spatne;
    return Porovnej(TvarVzorce(*text), spravne, nabidka, TvarVzorce);
}

ShodaOdpovedi PorovnejNazev(std::string_view napsano, std::string_view spravne,
                            const std::vector<std::string>& nabidka) {
    const auto text = VKodovaStrance(napsano);
    if (!text)
        return ShodaOdpovedi::Spatne;
    return Porovnej(TvarNazvu(*text), spravne, nabidka, TvarNazvu);
}

std::string NapsaneKZobrazeni(std::string_view napsano, bool vzorec) {
    if (!vzorec)
        return toCp1250(QString::fromUtf8(BezOkrajovychMezer(napsano)));
    return TvarVzorce(toCp1250(QString::fromUtf8(VMarkupu(napsano))));
}

int VzdalenostPreklepu(std::string_view a, std::string_view b) {
    // Three rows of the table: two back for a swapped pair.
    const std::size_t m = b.size();
    std::vector<int> predminula(m + 1), minula(m + 1), radek(m + 1);
    // Against an empty start of a, the first j characters of b cost j insertions.
    for (std::size_t j = 0; j <= m; ++j)
        minula[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        radek[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= m; ++j) {
            const int zmena = a[i - 1] == b[j - 1] ? 0 : 1;
            // The cheapest of dropping a character of a, adding one of b, or keeping or changing
            // the pair.
            radek[j] = std::min({minula[j] + 1, radek[j - 1] + 1, minula[j - 1] + zmena});
            // Two swapped neighbours cost one edit instead of two: "AB" to "BA" gives 1. The tests
            // on i and j keep the indexes from falling below zero.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                radek[j] = std::min(radek[j], predminula[j - 2] + 1);
        }
        // The two swaps rotate the rows: the finished one becomes minula, and the oldest becomes
        // radek, to be overwritten in full.
        std::swap(predminula, minula);
        std::swap(minula, radek);
    }
    // The last finished row is in minula after the rotation; with a empty it is still the starting
    // row, giving m.
    return minula[m];
}
