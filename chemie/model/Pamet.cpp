#include "model/Pamet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <tuple>

namespace {

// The grades of FSRS that our answers reach: wrong is "Again", right is "Good"; "Hard" enters only because
// the interval after "Good" is kept at least a day longer than the one after "Hard".
enum Znamka { Znovu = 1, Tezko = 2, Dobre = 3 };

// FSRS-6's default weights w0 .. w20.
constexpr std::array<double, 21> w = {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                      0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                      1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
constexpr double kPozadovanaRetence = 0.9;
constexpr int kNejdelsiInterval = 36500;
constexpr double kMinStabilita = 0.001;
constexpr double kMaxStabilita = 36500;
constexpr std::array<int, 2> kKrokyUceni = {1, 10}; // minutes
constexpr std::array<int, 1> kKrokyZnovuuceni = {10};
constexpr int kMinutDne = 24 * 60;

// JavaScript's Math.round: halves go up, also below zero. The reference rounds its figures this way, and a
// different rule would put a due date a day apart now and then.
double ZaokrouhliJakoJs(double x) {
    const double dolu = std::floor(x);
    return x - dolu >= 0.5 ? dolu + 1 : dolu;
}

// The reference keeps every figure to 8 decimal places; so do we, or the differences would grow with the
// history.
double Na8Mist(double x) {
    return ZaokrouhliJakoJs(x * 1e8) / 1e8;
}

const double kRozpad = -w[20];
const double kFaktor = Na8Mist(std::exp(1.0 / kRozpad * std::log(0.9)) - 1);
const double kNasobekIntervalu = Na8Mist((std::pow(kPozadovanaRetence, 1.0 / kRozpad) - 1) / kFaktor);

CasMs DelenoDolu(CasMs a, CasMs b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// UTC calendar days from one answer to the next.
int DnyMezi(CasMs pred, CasMs po) {
    return static_cast<int>(DelenoDolu(po, kDenMs) - DelenoDolu(pred, kDenMs));
}

double Krivka(double dny, double stabilita) {
    return Na8Mist(std::pow(1 + kFaktor * dny / stabilita, kRozpad));
}

int Interval(double stabilita) {
    return std::min(std::max(1, static_cast<int>(ZaokrouhliJakoJs(stabilita * kNasobekIntervalu))),
                    kNejdelsiInterval);
}

double PocatecniObtiznost(int g) {
    return Na8Mist(w[4] - std::exp((g - 1) * w[5]) + 1);
}

double DalsiObtiznost(double d, int g) {
    const double zmena = -w[6] * (g - 3);
    const double tlumeno = Na8Mist(zmena * (10 - d) / 9); // changes less as it nears 10
    const double navrat = Na8Mist(w[7] * PocatecniObtiznost(4) + (1 - w[7]) * (d + tlumeno));
    return std::clamp(navrat, 1.0, 10.0);
}

double StabilitaPoVybaveni(double d, double s, double r, int g) {
    const double postih = g == Tezko ? w[15] : 1;
    return Na8Mist(std::clamp(
        s * (1 + std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) * (std::exp((1 - r) * w[10]) - 1) * postih),
        kMinStabilita, kMaxStabilita));
}

double StabilitaPoZapomenuti(double d, double s, double r) {
    const double poZapomenuti = Na8Mist(
        std::clamp(w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) * std::exp((1 - r) * w[14]),
                   kMinStabilita, kMaxStabilita));
    // The reference takes the smaller of this and what a lapse on the same day would leave.
    const double jakoTyzDen = Na8Mist(s / std::exp(w[17] * w[18]));
    return std::min(std::max(jakoTyzDen, kMinStabilita), poZapomenuti);
}

// A second answer on the same day.
double StabilitaTyzDen(double s, int g) {
    const double narust = std::pow(s, -w[19]) * std::exp(w[17] * (g - 3 + w[18]));
    const double omezeny = g >= Tezko ? std::max(narust, 1.0) : narust;
    return Na8Mist(std::clamp(s * omezeny, kMinStabilita, kMaxStabilita));
}

struct Pamet {
    double obtiznost, stabilita;
};

Pamet DalsiPamet(const StavPameti& stav, int dny, int g, std::optional<double> vybavitelnost = {}) {
    if (stav.obtiznost == 0 && stav.stabilita == 0)
        return {std::clamp(PocatecniObtiznost(g), 1.0, 10.0), std::max(w[g - 1], 0.1)};
    const double d = stav.obtiznost, s = stav.stabilita;
    const double r = vybavitelnost ? *vybavitelnost : Krivka(dny, s);
    double dalsiS;
    if (dny == 0)
        dalsiS = StabilitaTyzDen(s, g);
    else if (g == Znovu)
        dalsiS = StabilitaPoZapomenuti(d, s, r);
    else
        dalsiS = StabilitaPoVybaveni(d, s, r, g);
    return {DalsiObtiznost(d, g), dalsiS};
}

// The minutes of the next step and the step reached, or 0 minutes where the steps are done and the item
// goes to review.
struct Krok {
    int minut = 0;
    int krok = 0;
};

Krok DalsiKrok(const StavPameti& stav, int g) {
    const bool znovu = stav.faze == FazePameti::Znovuuceni || stav.faze == FazePameti::Opakovani;
    const std::span<const int> kroky = znovu ? std::span<const int>(kKrokyZnovuuceni) : kKrokyUceni;
    const int pocet = static_cast<int>(kroky.size());
    if (stav.krok >= pocet)
        return {};
    if (g == Znovu)
        return {stav.faze == FazePameti::Opakovani ? kroky[stav.krok] : kroky[0], 0};
    if (stav.faze != FazePameti::Opakovani && stav.krok + 1 < pocet)
        return {kroky[stav.krok + 1], stav.krok + 1};
    return {};
}

// Puts the item on its next learning step, or into review when the steps are done.
void NaplanujKrok(StavPameti& novy, const StavPameti& stav, int g, FazePameti faze, CasMs cas) {
    const Krok krok = DalsiKrok(stav, g);
    if (krok.minut > 0 && krok.minut < kMinutDne) {
        novy.faze = faze;
        novy.krok = krok.krok;
        novy.naplanovanoDni = 0;
        novy.termin = cas + krok.minut * kMinutaMs;
        return;
    }
    novy.faze = FazePameti::Opakovani;
    novy.krok = 0;
    novy.naplanovanoDni = Interval(novy.stabilita);
    novy.termin = cas + novy.naplanovanoDni * kDenMs;
}

} // namespace

StavPameti Zopakuj(const StavPameti& stav, CasMs cas, bool spravne) {
    const int g = spravne ? Dobre : Znovu;
    const int dny = stav.faze == FazePameti::Nova ? 0 : DnyMezi(stav.posledni, cas);
    StavPameti novy = stav;
    novy.posledni = cas;
    ++novy.opakovani;
    if (stav.faze != FazePameti::Opakovani) {
        const Pamet p = DalsiPamet(stav, dny, g);
        novy.obtiznost = p.obtiznost;
        novy.stabilita = p.stabilita;
        NaplanujKrok(novy, stav, g, stav.faze == FazePameti::Nova ? FazePameti::Uceni : stav.faze, cas);
        return novy;
    }
    const double r = Krivka(dny, stav.stabilita);
    const Pamet p = DalsiPamet(stav, dny, g, r);
    novy.obtiznost = p.obtiznost;
    novy.stabilita = p.stabilita;
    if (g == Znovu) {
        NaplanujKrok(novy, stav, g, FazePameti::Znovuuceni, cas);
        ++novy.vypadky;
        return novy;
    }
    // "Good" is kept at least a day beyond "Hard", whose interval is never the longer one.
    const int tezko = Interval(DalsiPamet(stav, dny, Tezko, r).stabilita);
    const int dobre = std::max(Interval(p.stabilita), std::min(tezko, Interval(p.stabilita)) + 1);
    novy.faze = FazePameti::Opakovani;
    novy.krok = 0;
    novy.naplanovanoDni = dobre;
    novy.termin = cas + dobre * kDenMs;
    return novy;
}

StavPameti PametZHistorie(std::vector<OdpovedPolozky> historie) {
    std::stable_sort(historie.begin(), historie.end(),
                     [](const OdpovedPolozky& a, const OdpovedPolozky& b) { return a.cas < b.cas; });
    StavPameti stav;
    for (const OdpovedPolozky& odpoved : historie)
        stav = Zopakuj(stav, odpoved.cas, odpoved.spravne);
    return stav;
}

double Vybavitelnost(const StavPameti& stav, CasMs cas) {
    if (stav.faze == FazePameti::Nova)
        return 0;
    const CasMs dny = std::max<CasMs>(DelenoDolu(cas - stav.posledni, kDenMs), 0);
    return Krivka(static_cast<double>(dny), stav.stabilita);
}

std::vector<int> NejvicePotrebne(const std::vector<StavPameti>& stavy, CasMs cas, int n) {
    std::vector<std::tuple<double, CasMs, int>> poradi;
    poradi.reserve(stavy.size());
    for (int i = 0; i < static_cast<int>(stavy.size()); ++i)
        if (stavy[i].faze != FazePameti::Nova)
            poradi.emplace_back(Vybavitelnost(stavy[i], cas), stavy[i].termin, i);
    const auto konec = poradi.begin() + std::min<std::ptrdiff_t>(std::max(n, 0), std::ssize(poradi));
    std::partial_sort(poradi.begin(), konec, poradi.end());
    std::vector<int> vybrane;
    vybrane.reserve(konec - poradi.begin());
    for (auto it = poradi.begin(); it != konec; ++it)
        vybrane.push_back(std::get<2>(*it));
    return vybrane;
}
