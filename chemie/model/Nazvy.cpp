/*
 * Reads pairs of texts from a data file and runs one quiz round over them. The constructor turns
 * each record into question and answer by direction, keeps the records in file order so that
 * positions match record numbers, and builds the sorted offer. DalsiOtazka clears a record's ptat
 * flag as it draws it, while the count of questions left falls only when Odpovez or OdpovezNapsane
 * judges an answer. Both hand wrong answers to Chyba, and faze_ decides which calls take effect.
 */
#include "model/Nazvy.h"

#include "base/Collation.h"
#include "base/Cp1250.h"
#include "base/DataFile.h"
#include "base/Random.h"
#include "model/KliceOtazek.h"
#include "model/NapsanaOdpoved.h"
#include "model/Nazvoslovi.h"
#include "model/Obtiznost.h"
#include "model/PrevPis.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::string_view bezMezerOkolo(std::string_view text) {
    const std::size_t zacatek = text.find_first_not_of(" \t");
    if (zacatek == std::string_view::npos)
        return {};
    return text.substr(zacatek, text.find_last_not_of(" \t") - zacatek + 1);
}

// The texts are in code page 1250, one byte to a character, so cutting at a byte count never
// splits a letter.
std::string oriznuty(std::string text) {
    if (text.size() > kDelkaTextuNazvu)
        text.resize(kDelkaTextuNazvu);
    return text;
}

} // namespace

std::vector<ZaznamNazvu> NactiNazvy(const std::string& soubor, int oblasti) {
    TextFile file(soubor);
    // This number, and the one after each record's second text, are read only to step past them.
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
        // A record outside the chosen topics is still stored below with ptat false, because
        // aktualni_ and OmezNa find records by position. One above the level is offered but not
        // asked: with obtiznost 1, a level 2 record adds to nabidka_ and not to moznych_.
        if (vybrana(z.skupina)) {
            nabidka_.push_back(p.odpoved);
            p.ptat = z.uroven <= obtiznost;
            moznych_ += p.ptat;
        }
        polozky_.push_back(std::move(p));
    }
    sortCzech(nabidka_);
    NastavPocet(moznych_);
}

// The clamp keeps a new round's count within what the ptat flags can supply: asking for 50
// questions of 12 possible records gives 12.
void PravidlaNazvu::NastavPocet(int pocet) {
    pocitadla_.otazek = static_cast<std::int16_t>(std::clamp(pocet, 0, moznych_));
    pocitadla_.zbyva = pocitadla_.otazek;
}

// Flags are only cleared here, so a listed record that its topic or level ruled out stays out. The
// loop runs over the records, not the list, so repeats and unknown numbers add nothing: {3, 3,
// 900} with record 3 available gives one question.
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
    // A waiting question is still counted in zbyva, so this test does not cut off the last one; it
    // closes the round once that one is answered.
    if (Konec()) {
        faze_ = Faze::Konec;
        return false;
    }
    if (faze_ == Faze::Ptani)
        return true;
    const int i = NahodneZbyvajiciMisto(static_cast<int>(polozky_.size()), pocitadla_.zbyva, [this](int j) {
        return polozky_[static_cast<std::size_t>(j - 1)].ptat;
    });
    if (i == 0)
        throw std::logic_error("Na všechny vybrané záznamy už byla otázka položena.");
    polozky_[static_cast<std::size_t>(i - 1)].ptat = false;
    aktualni_ = i;
    faze_ = Faze::Ptani;
    return true;
}

// The result is a reference, so the empty text given before the first draw must be a static that
// outlives the call.
const std::string& PravidlaNazvu::Otazka() const {
    static const std::string zadna;
    return aktualni_ == 0 ? zadna : polozky_[static_cast<std::size_t>(aktualni_ - 1)].otazka;
}

std::string PravidlaNazvu::KlicOtazky(int druhDat) const {
    if (aktualni_ == 0)
        return {};
    const Polozka& p = polozky_[static_cast<std::size_t>(aktualni_ - 1)];
    // The key is built on the record's first text in either direction; with smer 2 that text sits
    // in odpoved.
    return KlicNazvu({smer_ == 1 ? p.otazka : p.odpoved, {}, 0, 0}, druhDat, smer_);
}

// The answer is right when it reads as the record's own answer once converted: two records with the same
// answer text are told apart by nobody, so either counts for both.
namespace {

PravidlaNazvu::Odpoved spravne() {
    PravidlaNazvu::Odpoved odpoved;
    odpoved.verdikt = Verdikt::Spravne;
    return odpoved;
}

} // namespace

PravidlaNazvu::Odpoved PravidlaNazvu::Odpovez(int volba) {
    // An ignored call returns before anything changes, so -1 leaves the question waiting.
    if (faze_ != Faze::Ptani || volba < 0 || volba >= static_cast<int>(nabidka_.size()))
        return {};
    // Set as if the answer were right; Chyba overwrites it with Spatne.
    faze_ = Faze::Spravne;
    --pocitadla_.zbyva;
    const Polozka& p = polozky_[static_cast<std::size_t>(aktualni_ - 1)];
    const std::string zvoleno = PrevodPisma(nabidka_[static_cast<std::size_t>(volba)]);
    if (zvoleno == PrevodPisma(p.odpoved))
        return spravne();
    // The offer holds converted formulas when formulas are asked for, names otherwise.
    return Chyba(p, zvoleno, nabidka_[static_cast<std::size_t>(volba)]);
}

PravidlaNazvu::Odpoved PravidlaNazvu::OdpovezNapsane(std::string_view napsano) {
    if (faze_ != Faze::Ptani || napsano.find_first_not_of(" \t") == std::string_view::npos)
        return {};
    faze_ = Faze::Spravne;
    --pocitadla_.zbyva;
    const Polozka& p = polozky_[static_cast<std::size_t>(aktualni_ - 1)];
    const bool vzorec = smer_ == 2;
    const ShodaOdpovedi shoda =
        vzorec ? PorovnejVzorec(napsano, p.odpoved, nabidka_) : PorovnejNazev(napsano, p.odpoved, nabidka_);
    if (shoda == ShodaOdpovedi::Spravne)
        return spravne();
    // An answer that code page 1250 cannot hold leaves zapis empty. It is still counted as wrong,
    // but Chyba then asks for no explanation.
    std::string nepreveditelne;
    const std::string zapis = utf8ToCp1250(bezMezerOkolo(napsano), nepreveditelne).value_or(std::string());
    Odpoved odpoved = Chyba(p, NapsaneKZobrazeni(napsano, vzorec), zapis);
    // Chyba has already counted the mistake; a near miss only carries this extra mark.
    odpoved.preklep = shoda == ShodaOdpovedi::Preklep;
    return odpoved;
}

PravidlaNazvu::Odpoved PravidlaNazvu::Chyba(const Polozka& p, const std::string& dano,
                                            const std::string& zapis) {
    ++pocitadla_.chyb;
    faze_ = Faze::Spatne;
    static const std::string urceno = toCp1250(QStringLiteral(" - určeno jako - "));
    // Why, where the naming engine knows: a compound's name against its formula, or the other way round.
    const std::string proc = zapis.empty() ? std::string()
                             : smer_ == 1  ? ProcNeniNazvem(p.otazka, zapis)
                                           : ProcNeniVzorcem(p.otazka, zapis);
    // For Fe2O3 answered "oxid železnatý" with smer 1, the recap reads "Fe2O3 = oxid železitý -
    // určeno jako - oxid železnatý".
    return {Verdikt::Spatne,
            PrevodPisma(p.odpoved),
            proc,
            {{p.otazka + " = " + p.odpoved + urceno}, {dano, smer_ == 2}}};
}

// After a right answer the phase stays Spravne, from which DalsiOtazka draws at once.
void PravidlaNazvu::PoVerdiktu() {
    if (faze_ == Faze::Spatne)
        faze_ = Faze::Oprava;
}
