#include "model/Nazvy.h"

#include "base/Collation.h"
#include "base/Cp1250.h"
#include "base/DataFile.h"
#include "base/Random.h"
#include "model/Nazvoslovi.h"
#include "model/Obtiznost.h"
#include "model/PrevPis.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::string oriznuty(std::string text) {
    if (text.size() > kDelkaTextuNazvu)
        text.resize(kDelkaTextuNazvu);
    return text;
}

} // namespace

std::vector<ZaznamNazvu> NactiNazvy(const std::string& soubor, int oblasti) {
    TextFile file(soubor);
    file.readInt();
    const int pocet = file.readInt(0, kMaxZaznamuNazvu, "počet záznamů");
    std::vector<ZaznamNazvu> zaznamy(static_cast<std::size_t>(pocet));
    for (auto& zaznam : zaznamy) {
        const std::string oddelovac = file.readTextLine("oddělovač záznamu \"+++\"");
        if (!oddelovac.starts_with("+++"))
            file.fail("očekáván oddělovač záznamu \"+++\", nalezeno \"" + cp1250ToUtf8(oddelovac) + "\"");
        zaznam.prvni = oriznuty(file.readTextLine("značka nebo vzorec"));
        zaznam.druhy = oriznuty(file.readTextLine("název"));
        file.readInt();
        zaznam.skupina = static_cast<std::uint8_t>(file.readInt(1, oblasti, "číslo oblasti"));
        zaznam.uroven = static_cast<std::uint8_t>(file.readInt(1, kNejvyssiUroven, "obtížnost"));
    }
    return zaznamy;
}

PravidlaNazvu::PravidlaNazvu(const std::vector<ZaznamNazvu>& zaznamy, int smer,
                             const std::function<bool(int)>& vybrana, int obtiznost)
    : smer_(smer) {
    for (const ZaznamNazvu& z : zaznamy) {
        Polozka p{smer == 1 ? z.prvni : z.druhy, smer == 1 ? z.druhy : z.prvni};
        if (vybrana(z.skupina)) {
            nabidka_.push_back(p.odpoved);
            p.ptat = z.uroven <= obtiznost;
            moznych_ += p.ptat;
        }
        polozky_.push_back(std::move(p));
    }
    sortCzech(nabidka_);
    otazek_ = zbyva_ = moznych_;
}

void PravidlaNazvu::NastavPocet(int pocet) {
    otazek_ = zbyva_ = std::clamp(pocet, 0, moznych_);
}

void PravidlaNazvu::OmezNa(const std::vector<int>& zaznamy) {
    moznych_ = 0;
    for (std::size_t i = 0; i < polozky_.size(); ++i) {
        Polozka& polozka = polozky_[i];
        polozka.ptat = polozka.ptat &&
                       std::find(zaznamy.begin(), zaznamy.end(), static_cast<int>(i) + 1) != zaznamy.end();
        moznych_ += polozka.ptat;
    }
    NastavPocet(moznych_);
}

bool PravidlaNazvu::DalsiOtazka() {
    if (Konec())
        return false;
    if (ceka_)
        return true;
    const int i = NahodneZbyvajiciMisto(static_cast<int>(polozky_.size()), zbyva_, [this](int j) {
        return polozky_[static_cast<std::size_t>(j - 1)].ptat;
    });
    if (i == 0)
        throw std::logic_error("no record is left to ask");
    polozky_[static_cast<std::size_t>(i - 1)].ptat = false;
    aktualni_ = i;
    ceka_ = true;
    return true;
}

const std::string& PravidlaNazvu::Otazka() const {
    static const std::string zadna;
    return aktualni_ == 0 ? zadna : polozky_[static_cast<std::size_t>(aktualni_ - 1)].otazka;
}

// The answer is right when it reads as the record's own answer once converted: two records with the same
// answer text are told apart by nobody, so either counts for both.
PravidlaNazvu::Odpoved PravidlaNazvu::Odpovez(int volba) {
    if (!ceka_ || volba < 0 || volba >= static_cast<int>(nabidka_.size()))
        return {};
    ceka_ = false;
    --zbyva_;
    const Polozka& p = polozky_[static_cast<std::size_t>(aktualni_ - 1)];
    const std::string spravne = PrevodPisma(p.odpoved);
    const std::string zvoleno = PrevodPisma(nabidka_[static_cast<std::size_t>(volba)]);
    if (zvoleno == spravne)
        return {Verdikt::Spravne, {}, {}};
    ++chyb_;
    static const std::string urceno = toCp1250(QStringLiteral(" - určeno jako - "));
    const std::string& text = nabidka_[static_cast<std::size_t>(volba)];
    const std::string proc = smer_ == 1 ? ProcNeniNazvem(p.otazka, text) : ProcNeniVzorcem(p.otazka, text);
    // The offer holds converted formulas when formulas are asked for, names otherwise.
    return {Verdikt::Spatne, spravne, proc, {{p.otazka + " = " + p.odpoved + urceno}, {zvoleno, smer_ == 2}}};
}
