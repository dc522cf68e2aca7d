/*
 * Builds the text keys under which a pupil's answers are kept. The public functions put the kind
 * of question in front of words that Slova has cleaned and turned into UTF-8; the two equation
 * kinds share TextRovnice, which joins the sides made by Strana. No state is kept, so a key
 * follows from the arguments alone, and changing a prefix or separator changes the keys.
 */
#include "model/KliceOtazek.h"

#include "base/Cp1250.h"

namespace {

// The words of a text (code page 1250) with one space between them, as UTF-8.
std::string Slova(std::string_view text) {
    std::string slova;
    bool mezera = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t') {
            // A blank is only noted here and written before the next word, so those at either end
            // vanish: " A  B " gives "A B".
            mezera = !slova.empty();
            continue;
        }
        if (mezera)
            slova += ' ';
        mezera = false;
        slova += c;
    }
    return cp1250ToUtf8(slova);
}

// One side of an equation, positions prvni .. prvni + 3: "A + B".
std::string Strana(const ClenyRovnice<std::string>& cleny, int prvni) {
    std::string strana;
    for (int i = prvni; i < prvni + kMaxClenuStrany; ++i)
        if (cleny[i] != kBezClenu)
            strana += (strana.empty() ? "" : " + ") + Slova(cleny[i]);
    return strana;
}

std::string TextRovnice(const ClenyRovnice<std::string>& cleny) {
    return Strana(cleny, 1) + " --> " + Strana(cleny, kMaxClenuStrany + 1);
}

} // namespace

std::string KlicNazvu(const ZaznamNazvu& zaznam, int druhDat, int smer) {
    return std::string(druhDat == 1 ? "prvek:" : "sloucenina:") + std::to_string(smer) + ':' +
           Slova(zaznam.prvni);
}

std::string KlicDoplnovani(const Reakce& reakce) {
    return "doplnovani:" + TextRovnice(reakce.cleny);
}

std::string KlicVyrovnavani(const VyrovnavanaRovnice& rovnice) {
    return "vyrovnavani:" + TextRovnice(rovnice.cleny);
}

std::string KlicOtazkyTestu(const OtazkaTestu& otazka) {
    std::string klic = "test:";
    // Lines count from 1; an empty one still adds its " / ".
    for (int i = 1; i <= otazka.PocetRadku; ++i)
        klic += (i > 1 ? " / " : "") + Slova(otazka.Zadani[i]);
    return klic;
}

std::string KlicDvojice(const DvojicePojmu& dvojice) {
    return "dvojice:" + Slova(dvojice.Levy) + " = " + Slova(dvojice.Pravy);
}

std::string KlicObrazku(const std::string& jmeno) {
    return "obrazek:" + Slova(jmeno);
}
