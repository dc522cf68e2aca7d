/*
 * Converts formula markup to the bytes of the chemical font and back, and compares converted
 * formulas. PrevodPisma is a state machine over the text: the state says whether a digit stays as
 * it is or becomes a subscript, a Roman superscript or an Arabic one. The three digit tables,
 * indexed by the digit's value, serve the conversion, and searched the other way they let
 * ZnackyVzorce and StejnyVzorecAzNaVelikost recognise converted signs.
 */
#include "model/PrevPis.h"

#include "base/Collation.h"

#include <algorithm>

namespace {

constexpr char kBullet = '\x95'; // joins the water of a hydrate: CuSO4•5H2O

enum class Stav { Text, Index, RimskyExponent, Exponent };

bool jeZnakVzorce(char c) {
    return c == '(' || c == ')' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == kBullet;
}

bool jeCislice(char c) {
    return c >= '0' && c <= '9';
}

bool jeZnakExponentu(char c) {
    return c == '+' || c == '-' || jeCislice(c);
}

bool jeOddelovac(char c) {
    // The bullet is also a formula character, but PrevodPisma tests for separators last, so after
    // it the text is plain again: in CuSO4•5H2O the 4 becomes a subscript and the 5 stays a
    // full-size coefficient.
    return c == ' ' || c == '.' || c == kBullet;
}

// Subscript 0..9; the font skips 0xB7.
constexpr unsigned char kIndex[10] = {0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB8, 0xB9, 0xBA, 0xBB};
// Superscript 0..9; the font skips 0xAD and 0xAF.
constexpr unsigned char kExponent[10] = {0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAE, 0xB0};
// Roman I..VIII for 1..8; there is no numeral for 0 and 9, which stay ordinary digits.
constexpr unsigned char kRimsky[10] = {'0', 0xBC, 0xBD, 0xBE, 0xBF, 0xC0, 0xC2, 0xC3, 0xC4, '9'};
constexpr char kPlus = '\xC6';
constexpr char kMinus = '\xC7';

char exponent(char c, const unsigned char (&cislice)[10]) {
    if (c == '+')
        return kPlus;
    if (c == '-')
        return kMinus;
    return static_cast<char>(cislice[c - '0']);
}

// "^" starts a Roman superscript, "^^" an Arabic one; the marker itself is removed in that state.
Stav stavZnacky(const std::string& s, std::size_t p) {
    return p + 1 < s.size() && s[p + 1] == '^' ? Stav::Exponent : Stav::RimskyExponent;
}

bool jeZnakPisma(char c) {
    const auto u = static_cast<unsigned char>(c);
    auto mezi = [u](const unsigned char(&cislice)[10], int od, int po) {
        // The range is half open. For kRimsky it runs from 1 to 9, leaving out entries 0 and 9,
        // which are ordinary digits and not signs of the font.
        return std::find(cislice + od, cislice + po, u) != cislice + po;
    };
    return mezi(kIndex, 0, 10) || mezi(kExponent, 0, 10) || mezi(kRimsky, 1, 9) || c == kPlus || c == kMinus;
}

} // namespace

std::string PrevodPisma(std::string_view text) {
    std::string s(text);
    Stav stav = Stav::Text;
    std::size_t p = 0;
    while (p < s.size()) {
        const char c = s[p];
        switch (stav) {
        case Stav::Text:
            // The position does not advance here: the same "^" is met again in the new state,
            // which erases it. Example: in "SO4^^2-" the 4 becomes a subscript, both markers go,
            // and "2-" becomes a superscript.
            if (c == '^') {
                stav = stavZnacky(s, p);
                continue;
            }
            // Digits before the first letter or parenthesis are left alone, so in "2H2O" only the
            // second 2 becomes a subscript.
            if (jeZnakVzorce(c))
                stav = Stav::Index;
            break;
        case Stav::Index:
            if (c == '^') {
                stav = stavZnacky(s, p);
                continue;
            }
            if (jeCislice(c))
                s[p] = static_cast<char>(kIndex[c - '0']);
            else if (c == ' ')
                stav = Stav::Text;
            break;
        case Stav::RimskyExponent:
            if (c == '^') {
                // After the erasure p already points at the next character, so it must not be
                // advanced.
                s.erase(p, 1);
                continue;
            }
            if (jeZnakExponentu(c))
                s[p] = exponent(c, kRimsky);
            else if (c == ' ')
                stav = Stav::Text;
            break;
        case Stav::Exponent:
            if (c == '^') {
                s.erase(p, 2);
                continue;
            }
            if (jeZnakExponentu(c))
                s[p] = exponent(c, kExponent);
            else if (c == ' ')
                stav = Stav::Text;
            break;
        }
        // Runs after the switch, so it overrides the state chosen there; a full stop or bullet
        // ends a subscript or superscript just as a blank does.
        if (jeOddelovac(c))
            stav = Stav::Text;
        ++p;
    }
    return s;
}

bool StejnyVzorecAzNaVelikost(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i])
            continue;
        // A font sign on either side makes the difference final, because ignoring case could pair
        // two different signs. Only plain characters reach the comparison without case.
        if (jeZnakPisma(a[i]) || jeZnakPisma(b[i]) || !sameTextIgnoringCase(a.substr(i, 1), b.substr(i, 1)))
            return false;
    }
    return true;
}

std::string ZnackyVzorce(std::string_view prevedeny) {
    std::string vzorec;
    for (char c : prevedeny) {
        const auto b = static_cast<unsigned char>(c);
        // The offset in the table is the digit itself, so the gap in the font's codes needs no
        // special care.
        const auto index = std::find(std::begin(kIndex), std::end(kIndex), b);
        if (index != std::end(kIndex))
            vzorec += static_cast<char>('0' + (index - std::begin(kIndex)));
        else if (std::find(std::begin(kExponent), std::end(kExponent), b) != std::end(kExponent) ||
                 std::find(std::begin(kRimsky) + 1, std::end(kRimsky) - 1, b) != std::end(kRimsky) - 1 ||
                 c == kPlus || c == kMinus)
            return {};
        else
            vzorec += c;
    }
    return vzorec;
}
