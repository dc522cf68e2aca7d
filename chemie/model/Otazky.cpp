/*
 * Decides which records a round may ask, draws them and keeps the round's counters and phase.
 * VyberOtazek holds one mark per record: oznacZpusobile sets the marks afresh, omezNa narrows them
 * and losuj uses them up. KoloZkouseni drives it: zacni comes first, then losuj and zapocitej take
 * turns, with poVerdiktu moving on from each verdict.
 */
#include "model/Otazky.h"

#include "base/Random.h"

#include <algorithm>

bool JeVOblastech(const Oblasti& oblasti, int code) {
    return std::find(oblasti.begin() + 1, oblasti.begin() + 20, code) != oblasti.begin() + 20;
}

int VyberOtazek::oznacZpusobile(const std::vector<int>& skupiny, const std::vector<int>& urovne,
                                const Oblasti& oblasti, int obtiznost) {
    // Ending the list at its first 0 keeps group 0 from matching the unused entries: with {0, 2,
    // 5, 0, ...} only groups 2 and 5 qualify.
    const auto konecOblasti = std::find(oblasti.begin() + 1, oblasti.end(), 0);
    const int pocet = static_cast<int>(std::min(skupiny.size(), urovne.size()));
    // Everything starts as used, including entry 0, which no record owns.
    pouzito_.assign(static_cast<std::size_t>(pocet) + 1, 1);
    int zpusobilych = 0;
    for (int j = 1; j <= pocet; ++j) {
        const auto i = static_cast<std::size_t>(j) - 1;
        if (obtiznost >= urovne[i] &&
            std::find(oblasti.begin() + 1, konecOblasti, skupiny[i]) != konecOblasti) {
            pouzito_[static_cast<std::size_t>(j)] = 0;
            ++zpusobilych;
        }
    }
    return zpusobilych;
}

int VyberOtazek::losuj(int zbyva) {
    const int pocet = static_cast<int>(pouzito_.size()) - 1;
    const int s = NahodneZbyvajiciMisto(pocet, zbyva, [this](int j) { return jeVolny(j); });
    if (s != 0)
        pouzito_[static_cast<std::size_t>(s)] = 1;
    return s;
}

int VyberOtazek::omezNa(const std::vector<int>& zaznamy) {
    int zustava = 0;
    for (std::size_t j = 1; j < pouzito_.size(); ++j) {
        if (std::find(zaznamy.begin(), zaznamy.end(), static_cast<int>(j)) == zaznamy.end())
            pouzito_[j] = 1;
        zustava += pouzito_[j] == 0;
    }
    return zustava;
}

// The range test comes first, so a number outside the records is simply not available.
bool VyberOtazek::jeVolny(int zaznam) const {
    return zaznam >= 1 && zaznam < static_cast<int>(pouzito_.size()) &&
           pouzito_[static_cast<std::size_t>(zaznam)] == 0;
}

// The marks in vyber_ stay as they are: choosing 5 of 12 available records leaves 7 undrawn.
void KoloZkouseni::zvolPocet(int pocet) {
    pocitadla_.otazek = static_cast<std::int16_t>(pocet);
    pocitadla_.zbyva = pocitadla_.otazek;
}

int KoloZkouseni::omezNa(const std::vector<int>& zaznamy) {
    const int zustava = vyber_.omezNa(zaznamy);
    zvolPocet(zustava);
    return zustava;
}

void KoloZkouseni::poVerdiktu() {
    if (faze_ == Faze::Spravne)
        pokracuj();
    else if (faze_ == Faze::Spatne)
        faze_ = Faze::Oprava;
}

int KoloZkouseni::zacni(const std::vector<int>& skupiny, const std::vector<int>& urovne,
                        const Oblasti& oblasti, int obtiznost) {
    const int zpusobilych = vyber_.oznacZpusobile(skupiny, urovne, oblasti, obtiznost);
    zvolPocet(zpusobilych);
    pocitadla_.chyb = 0;
    faze_ = Faze::Konec;
    return zpusobilych;
}

// Drawing does not lower zbyva; zapocitej does, once the answer is confirmed.
int KoloZkouseni::losuj() {
    const int s = pocitadla_.zbyva > 0 ? vyber_.losuj(pocitadla_.zbyva) : 0;
    faze_ = s == 0 ? Faze::Konec : Faze::Ptani;
    return s;
}

void KoloZkouseni::zapocitej(bool spravne) {
    pocitadla_.zbyva = Pocitadla::plus(pocitadla_.zbyva, -1);
    if (!spravne)
        pocitadla_.chyb = Pocitadla::plus(pocitadla_.chyb, 1);
    faze_ = spravne ? Faze::Spravne : Faze::Spatne;
}
