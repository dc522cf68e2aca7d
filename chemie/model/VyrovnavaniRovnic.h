#pragma once

#include "model/Otazky.h"
#include "model/Rekapitulace.h"
#include "model/SouboryRovnic.h"

#include <string>
#include <vector>

// How a coefficient is offered and written while the pupil chooses it: "?" for none chosen (0), else the
// number. The lists offer the coefficients 0 .. 16 in this order.
std::string TextKoeficientu(int koeficient);

// Every group of the balancing file: balancing is not chosen by topics, it asks all of them.
Oblasti VsechnySkupinyVyrovnavani();

// The rules of equation balancing: the pupil chooses the coefficient of every member, and the answer is right
// only when every choice equals the stored coefficient (a multiple, even one that balances, is wrong).
class VyrovnavaniRovnic : public KoloZkouseni {
public:
    // Takes the equations read and makes available those of the chosen topics up to the chosen level. The
    // counters start at their number, which is returned.
    int zahaj(std::vector<VyrovnavanaRovnice> rovnice, const Oblasti& oblasti, int obtiznost);

    // The next equation, drawn among those not asked yet, with nothing chosen, when any question is left;
    // otherwise the round ends.
    void dalsiOtazka();

    // The pupil's choice for member k (0: none). Only while the question waits for the answer.
    void zvol(int k, int koeficient);
    // Whether every present member has a coefficient chosen.
    bool vsechnoVybrano() const;
    // The answer confirmed. With a member still at "?" it is refused (returns false) and nothing is counted.
    // Otherwise one question fewer is left; a right answer shows "Správně", a wrong one counts a mistake and
    // shows "Špatně" with the correction. Returns true when the answer was taken.
    bool vyhodnot();
    // "Zapamatuji si": the next equation.
    void zapamatujSi();

    bool jeClen(int k) const; // member k of the equation asked is present
    int zvoleny(int k) const { return zvolene_[static_cast<std::size_t>(k)]; }
    // Whether the choice for member k equals its stored coefficient.
    bool spravnyKoeficient(int k) const;
    // One side (prvni 1 the left, 5 the right) with the pupil's choices, "?" where none is chosen.
    StranaRovnice strana(int prvni) const;
    // One side with the stored coefficients, each written in full ("1" too).
    std::string spravnaStrana(int prvni) const;
    // The line of the wrong-answer recap: the correct equation, then the pupil's.
    RadekRekapitulace radekRekapitulace() const;

    int pocetRovnic() const { return static_cast<int>(rovnice_.size()); }
    int aktualniRovnice() const { return aktualni_; }
    // The key of the equation asked (model/KliceOtazek.h).
    std::string klicOtazky() const;
    // Equation 1 .. pocetRovnic() as read.
    const VyrovnavanaRovnice& rovnice(int j) const;

private:
    void pokracuj() override { dalsiOtazka(); }
    StranaRovnice sestavStranu(int prvni, const ClenyRovnice<std::int32_t>& koeficienty) const;

    std::vector<VyrovnavanaRovnice> rovnice_;
    int aktualni_ = 0;
    ClenyRovnice<std::int32_t> zvolene_{}; // 0 where nothing is chosen
};
