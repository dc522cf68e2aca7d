/*
 * Runs a quiz round in which the pupil picks a coefficient for each member of an equation, and
 * builds the equation's sides for the question and the recap. Its state is the list of equations,
 * the number of the one being asked (from 1, or 0 before the first draw) and the choices by member
 * place; drawing, phases and counting are inherited. A round goes zahaj, dalsiOtazka, zvol,
 * vyhodnot, and in the correction phase zapamatujSi. Choices are cleared only when another
 * question is drawn, so the recap can still show them.
 */
#include "model/VyrovnavaniRovnic.h"

#include "base/Cp1250.h"
#include "model/KliceOtazek.h"

std::string TextKoeficientu(int koeficient) {
    return koeficient == 0 ? std::string("?") : std::to_string(koeficient);
}

// Groups count from 1, so slot 0 keeps the zero it gets from the braces.
Oblasti VsechnySkupinyVyrovnavani() {
    Oblasti vsechny{};
    for (std::size_t i = 1; i <= kSkupinRovnic; ++i)
        vsechny[i] = static_cast<std::uint8_t>(i);
    return vsechny;
}

int VyrovnavaniRovnic::zahaj(std::vector<VyrovnavanaRovnice> rovnice, const Oblasti& oblasti, int obtiznost) {
    rovnice_ = std::move(rovnice);
    aktualni_ = 0;
    return zacni(rovnice_, oblasti, obtiznost);
}

std::string VyrovnavaniRovnic::klicOtazky() const {
    return KlicVyrovnavani(rovnice(aktualni_));
}

// Numbers start at 1: 0 would wrap round to a huge index, and at() throws for it.
const VyrovnavanaRovnice& VyrovnavaniRovnic::rovnice(int j) const {
    return rovnice_.at(static_cast<std::size_t>(j) - 1);
}

void VyrovnavaniRovnic::dalsiOtazka() {
    // At the end the last equation stays in view as it was answered.
    if (const int s = losuj(); s != 0) {
        aktualni_ = s;
        zvolene_.fill(0);
    }
}

// A stored -1 marks an empty place. Testing aktualni_ first keeps rovnice() from throwing before
// the first draw.
bool VyrovnavaniRovnic::jeClen(int k) const {
    return aktualni_ >= 1 && rovnice(aktualni_).koeficienty[static_cast<std::size_t>(k)] != -1;
}

void VyrovnavaniRovnic::zvol(int k, int koeficient) {
    if (faze_ == Faze::Ptani && jeClen(k))
        zvolene_[static_cast<std::size_t>(k)] = koeficient;
}

bool VyrovnavaniRovnic::vsechnoVybrano() const {
    for (int k = 1; k <= kMistClenu; ++k)
        if (jeClen(k) && zvoleny(k) <= 0)
            return false;
    return true;
}

bool VyrovnavaniRovnic::spravnyKoeficient(int k) const {
    return jeClen(k) && zvoleny(k) == rovnice(aktualni_).koeficienty[static_cast<std::size_t>(k)];
}

bool VyrovnavaniRovnic::vyhodnot() {
    if (faze_ != Faze::Ptani || !vsechnoVybrano())
        return false;
    bool spravne = true;
    for (int k = 1; k <= kMistClenu; ++k)
        if (jeClen(k) && !spravnyKoeficient(k))
            spravne = false;
    zapocitej(spravne);
    return true;
}

void VyrovnavaniRovnic::zapamatujSi() {
    if (faze_ == Faze::Oprava)
        dalsiOtazka();
}

// Each side has four places, so prvni 1 covers 1 to 4 and prvni 5 covers 5 to 8; empty ones are
// skipped.
StranaRovnice VyrovnavaniRovnic::sestavStranu(int prvni,
                                              const ClenyRovnice<std::int32_t>& koeficienty) const {
    StranaRovnice s;
    if (aktualni_ < 1)
        return s;
    const auto& cleny = rovnice(aktualni_).cleny;
    for (int k = prvni; k < prvni + 4; ++k)
        if (jeClen(k))
            s.pridej(k, TextKoeficientu(koeficienty[static_cast<std::size_t>(k)]),
                     cleny[static_cast<std::size_t>(k)]);
    return s;
}

StranaRovnice VyrovnavaniRovnic::strana(int prvni) const {
    return sestavStranu(prvni, zvolene_);
}

std::string VyrovnavaniRovnic::spravnaStrana(int prvni) const {
    return aktualni_ < 1 ? std::string() : sestavStranu(prvni, rovnice(aktualni_).koeficienty).text();
}

RadekRekapitulace VyrovnavaniRovnic::radekRekapitulace() const {
    return {{"Rovnice: "},
            {spravnaStrana(1), true},
            {" ---> "},
            {spravnaStrana(5), true},
            {toCp1250(QStringLiteral("  Vaše odpověď: "))},
            {strana(1).text(), true},
            {" ---> "},
            {strana(5).text(), true}};
}
