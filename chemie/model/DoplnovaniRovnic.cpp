/*
 * Runs the round in which hidden members of chemical equations are filled in from a pool of
 * formulas. zahaj must come first: it lays out the pool, stores the reactions with their keys and
 * starts the round; dalsiOtazka then draws a reaction and lists its hidden positions in skryta_. A
 * leading "?" marks a member as hidden, and removing it reveals the member. odpovez checks an
 * answer against the asked side, and after a mistake zapamatujSi writes in the correct formula and
 * moves on through pokracuj.
 */
#include "model/DoplnovaniRovnic.h"

#include "base/Collation.h"
#include "base/Cp1250.h"
#include "model/KliceOtazek.h"
#include "model/Nazvoslovi.h"
#include "model/PrevPis.h"

#include <algorithm>

std::vector<std::string> SestavNabidku(const std::vector<std::string>& odpovedi) {
    std::vector<std::string> serazene;
    // An answer equal to the placeholder is left out, so the pool holds "..." just once, at its
    // head.
    for (const std::string& o : odpovedi)
        if (!sameTextIgnoringCase(o, kNicNevybrano))
            serazene.push_back(o);
    sortCzech(serazene);
    // "..." heads the first column whatever the formulas begin with: it is what a new question selects.
    serazene.insert(serazene.begin(), kNicNevybrano);
    return serazene;
}

std::array<std::vector<std::string>, 3> RozdelDoSloupcu(std::vector<std::string> nabidka) {
    const std::size_t t = nabidka.size();
    const std::size_t doTretiho = t / 3;
    // Seven entries give q = 2 and runs of 2: column 2 takes entries 2 and 3, column 3 takes 4 and
    // 5, and column 1 keeps 0, 1 and 6, counted from 0. Eight entries give runs of 3 and columns
    // of 3, 3 and 2.
    const std::size_t presouvany = t / 3 + (t % 3) / 2;
    std::array<std::vector<std::string>, 3> sloupce;
    sloupce[1].assign(nabidka.begin() + static_cast<long>(presouvany),
                      nabidka.begin() + static_cast<long>(2 * presouvany));
    sloupce[2].assign(nabidka.begin() + static_cast<long>(2 * presouvany),
                      nabidka.begin() + static_cast<long>(2 * presouvany + doTretiho));
    // Both runs have been copied by now; what the erase leaves is the first column.
    nabidka.erase(nabidka.begin() + static_cast<long>(presouvany),
                  nabidka.begin() + static_cast<long>(2 * presouvany + doTretiho));
    sloupce[0] = std::move(nabidka);
    return sloupce;
}

int DoplnovaniRovnic::zahaj(DataReakci data, const Oblasti& oblasti, int obtiznost) {
    sloupce_ = RozdelDoSloupcu(SestavNabidku(data.odpovedi));
    reakce_ = std::move(data.reakce);
    // The keys are taken before the first question, because answering swaps and reveals members in
    // reakce_.
    klice_.clear();
    for (const Reakce& reakce : reakce_)
        klice_.push_back(KlicDoplnovani(reakce));
    aktualni_ = 0;
    // With no hidden positions listed, ptaneMisto returns 0 until a reaction is drawn.
    skryta_.clear();
    return zacni(reakce_, oblasti, obtiznost);
}

const std::string& DoplnovaniRovnic::klicOtazky() const {
    // Reactions are numbered from 1. Before the first draw aktualni_ is 0, the index wraps round
    // and at() throws.
    return klice_.at(static_cast<std::size_t>(aktualni_) - 1);
}

const ClenyRovnice<std::string>& DoplnovaniRovnic::cleny(int reakce) const {
    return reakce_.at(static_cast<std::size_t>(reakce) - 1).cleny;
}

ClenyRovnice<std::string>& DoplnovaniRovnic::aktualniCleny() {
    return reakce_.at(static_cast<std::size_t>(aktualni_) - 1).cleny;
}

int DoplnovaniRovnic::ptaneMisto() const {
    return faze_ == Faze::Konec || poradi_ >= skryta_.size() ? 0 : skryta_[poradi_];
}

void DoplnovaniRovnic::dalsiOtazka() {
    const int s = losuj();
    skryta_.clear();
    poradi_ = 0;
    // 0 means nothing was drawn; aktualni_ then stays on the last reaction, so strana can still
    // show it.
    if (s == 0)
        return;
    aktualni_ = s;
    const auto& cleny = aktualniCleny();
    for (int k = 1; k <= kMistClenu; ++k)
        if (cleny[static_cast<std::size_t>(k)].starts_with('?'))
            skryta_.push_back(k);
    // The counters start with one question for each reaction, so one with three hidden members
    // adds 2.
    const int navic = static_cast<int>(skryta_.size()) - 1;
    pocitadla_.otazek = Pocitadla::plus(pocitadla_.otazek, navic);
    pocitadla_.zbyva = Pocitadla::plus(pocitadla_.zbyva, navic);
}

std::string DoplnovaniRovnic::procSpatne(const std::string& odpoved) const {
    // The pool's formulas are converted and may carry a coefficient, which names no compound.
    const auto vzorec = [](const std::string& prevedeny) {
        const std::string znacky = ZnackyVzorce(prevedeny);
        // Drops a leading coefficient, so "2H2O" is looked up as "H2O". For text of digits alone
        // the search gives npos, and the min turns that into an empty result.
        return znacky.substr(std::min(znacky.size(), znacky.find_first_not_of("0123456789")));
    };
    const std::string zvoleny = vzorec(odpoved);
    // Relies on spravnaOdpoved_, which OverOdpoved sets, so the answer has to be checked first.
    const Pojmenovani hledany = NazevSloucheniny(vzorec(spravnaOdpoved_));
    if (zvoleny.empty() || !hledany.znamo || !NazevSloucheniny(zvoleny).znamo)
        return {};
    return ProcNeniVzorcem(hledany.text, zvoleny);
}

void DoplnovaniRovnic::odpovez(const std::string& odpoved) {
    if (faze_ != Faze::Ptani || odpoved == kNicNevybrano)
        return;
    zapocitej(OverOdpoved(odpoved));
}

bool DoplnovaniRovnic::OverOdpoved(const std::string& odpoved) {
    const int misto = ptaneMisto();
    if (misto == 0)
        return false;
    auto& cleny = aktualniCleny();
    std::string& ptany = cleny[static_cast<std::size_t>(misto)];
    // Copied before any swap, so after a wrong answer it holds the formula that belongs to the
    // asked place.
    spravnaOdpoved_ = ptany.substr(std::min<std::size_t>(1, ptany.size()));
    const int od = misto <= 4 ? 1 : 5;
    // Any member still hidden on the asked side may be named first: the two then change places.
    for (int k = od; k < od + 4; ++k) {
        std::string& clen = cleny[static_cast<std::size_t>(k)];
        if (clen.starts_with('?') && clen.substr(1) == odpoved) {
            // With "?A" asked and "?B" hidden on the same side, the answer "B" leaves "B" here and
            // "?A" in the other place, which is asked for later. Naming the asked member itself
            // swaps it with itself.
            std::swap(ptany, clen);
            ptany.erase(0, 1);
            return true;
        }
    }
    return false;
}

void DoplnovaniRovnic::zapamatujSi() {
    if (faze_ != Faze::Oprava)
        return;
    // Must come before pokracuj, which moves poradi_ on and so changes what ptaneMisto returns.
    // The stored text has no "?", so the member is now revealed.
    aktualniCleny()[static_cast<std::size_t>(ptaneMisto())] = spravnaOdpoved_.substr(0, kDelkaClenu);
    pokracuj();
}

void DoplnovaniRovnic::pokracuj() {
    // Adding 1 on the left avoids size() - 1, which would wrap round for an empty list.
    if (poradi_ + 1 < skryta_.size()) {
        ++poradi_;
        faze_ = Faze::Ptani;
    } else {
        dalsiOtazka();
    }
}

StranaRovnice DoplnovaniRovnic::strana(int prvni, int ptane, const std::string& vybrany) const {
    StranaRovnice s;
    if (aktualni_ < 1)
        return s;
    const auto& cleny = reakce_[static_cast<std::size_t>(aktualni_) - 1].cleny;
    for (int k = prvni; k < prvni + 4; ++k) {
        const std::string& clen = cleny[static_cast<std::size_t>(k)];
        // Tested before the "?" check, because the asked member is usually still hidden and would
        // otherwise show as "...".
        if (k == ptane)
            s.pridej(k, "", vybrany);
        else if (!clen.starts_with(kBezClenu))
            s.pridej(k, "", clen.starts_with('?') ? kNicNevybrano : clen);
    }
    return s;
}

RadekRekapitulace DoplnovaniRovnic::radekRekapitulace(const std::string& odpoved) const {
    // The position lies on one side only, so the correct formula is filled in once though both
    // calls receive it. The line has to be built before zapamatujSi moves on to another member.
    const int misto = ptaneMisto();
    return {{"Rovnice: "},
            {strana(1, misto, spravnaOdpoved_).text(), true},
            {" ---> "},
            {strana(5, misto, spravnaOdpoved_).text(), true},
            {toCp1250(QStringLiteral("  Vaše odpověď: "))},
            {odpoved, true}};
}
