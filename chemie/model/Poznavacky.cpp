/*
 * Reads the picture names of a set file and keeps the state of one round of questions on them.
 * Vylosuj proposes a question without changing the round, Poloz marks its picture used and opens
 * it for an answer, and Odpovez judges the click and counts it. A wrong answer then passes through
 * PoVerdiktu and ZapamatujSi before the round can end. The phase faze_ decides which calls have an
 * effect, and pocitadla_.zbyva decides when the round is over.
 */
#include "model/Poznavacky.h"

#include "base/Cp1250.h"
#include "base/DataFile.h"
#include "base/Pocty.h"
#include "base/Random.h"
#include "model/KliceOtazek.h"
#include "model/Obrazky.h"

#include <QString>
#include <algorithm>

#include <stdexcept>

namespace {

std::string obrazku(int n) {
    return PocetSlovem(n, "obrázek", "obrázky", "obrázků");
}

} // namespace

std::vector<std::string> NactiSaduObrazku(const std::string& jmeno, const std::string& serie) {
    TextFile soubor(jmeno);
    soubor.readLine(); // the title of the set
    const int pocet = soubor.readInt();
    if (pocet < kMinObrazkuSady || pocet > kMaxObrazkuSady)
        soubor.fail("sada musí mít " + std::to_string(kMinObrazkuSady) + " až " +
                    std::to_string(kMaxObrazkuSady) + " obrázků, má " + std::to_string(pocet));
    if (!serie.empty()) {
        const int celych = PocetObrazkuSerie(serie, pocet);
        if (celych < pocet)
            soubor.fail("sada ohlašuje " + obrazku(pocet) + ", ale soubory obrázků " + serie + "1.SMP, " +
                        serie + "2.SMP… obsahují jen " +
                        PocetSlovem(celych, "celý obrázek", "celé obrázky", "celých obrázků"));
    }
    std::vector<std::string> jmena;
    jmena.reserve(static_cast<std::size_t>(pocet));
    // The loop counts accepted names, not records read: a record whose third line is not 10 is
    // skipped and takes no picture number. The file may therefore hold more records than pocet,
    // and reading stops as soon as enough are found.
    while (static_cast<int>(jmena.size()) < pocet) {
        if (soubor.atEnd())
            soubor.fail("sada ohlašuje " + obrazku(pocet) + ", ale soubor popisuje jen " +
                        std::to_string(jmena.size()));
        std::string jmenoObrazku = soubor.readTextLine("jméno obrázku").substr(0, kDelkaJmenaObrazku);
        soubor.readInt();
        if (soubor.readInt() == 10)
            jmena.push_back(std::move(jmenoObrazku));
    }
    return jmena;
}

OtazkaObrazku VylosujOtazku(int pocet, std::array<std::uint8_t, kMaxObrazkuSady + 1>& pouzito) {
    OtazkaObrazku otazka;
    // Place 0 means that no free picture was found, which is why pictures are numbered from 1.
    const int i = NahodneVolneMisto(pocet, [&](int j) { return pouzito[static_cast<std::size_t>(j)] == 0; });
    if (i == 0)
        throw std::logic_error("Na všechny obrázky sady už byla otázka položena.");
    pouzito[static_cast<std::size_t>(i)] = 1;
    otazka.obrazek = i;
    otazka.slot = Random(6) + 1;
    otazka.vybrane[static_cast<std::size_t>(otazka.slot)] = i;
    for (std::size_t j = 1; j <= 6; ++j) {
        if (static_cast<int>(j) == otazka.slot)
            continue;
        // Slots not filled yet hold 0, which equals no picture number, so they exclude nothing.
        // The asked picture is already in its slot and cannot come up again as a companion. Six
        // different pictures are needed, hence the lower limit on the size of a set.
        otazka.vybrane[j] = NahodneVolneMisto(pocet, [&](int obrazek) {
            for (std::size_t k = 1; k <= 6; ++k)
                if (k != j && otazka.vybrane[k] == obrazek)
                    return false;
            return true;
        });
    }
    return otazka;
}

PravidlaPoznavacek::PravidlaPoznavacek(std::vector<std::string> jmena) : jmena_(std::move(jmena)) {
    pocitadla_.otazek = pocitadla_.zbyva = static_cast<std::int16_t>(jmena_.size());
}

void PravidlaPoznavacek::OmezNa(const std::vector<int>& obrazky) {
    // The number NechJen returns replaces both counts set by the constructor; the wrong answers
    // and the phase stay as they are.
    pocitadla_.zbyva = NechJen(pouzito_, static_cast<int>(jmena_.size()), obrazky);
    pocitadla_.otazek = pocitadla_.zbyva;
}

std::string PravidlaPoznavacek::KlicOtazky() const {
    return otazka_.obrazek == 0 ? std::string() : KlicObrazku(Jmeno(otazka_.obrazek));
}

OtazkaObrazku PravidlaPoznavacek::Vylosuj() const {
    // The draw marks its picture in this copy only, so pouzito_ changes no sooner than in Poloz.
    auto pouzito = pouzito_;
    return VylosujOtazku(static_cast<int>(jmena_.size()), pouzito);
}

void PravidlaPoznavacek::Poloz(const OtazkaObrazku& otazka) {
    pouzito_[static_cast<std::size_t>(otazka.obrazek)] = 1;
    otazka_ = otazka;
    faze_ = Faze::Ptani;
}

PravidlaPoznavacek::Odpoved PravidlaPoznavacek::Odpovez(int slot) {
    // The phase leaves Ptani with the first valid click, so a second click on the same question
    // counts nothing.
    if (faze_ != Faze::Ptani || slot < 1 || slot > 6)
        return {};
    // Counted down before Konec() is asked, so a right answer to the last picture ends the round
    // at once. A wrong one stays in Spatne even with nothing left, so that the correction can be
    // read.
    --pocitadla_.zbyva;
    if (slot == otazka_.slot) {
        faze_ = Konec() ? Faze::Konec : Faze::Spravne;
        return {Verdikt::Spravne, {}};
    }
    ++pocitadla_.chyb;
    faze_ = Faze::Spatne;
    static const std::string zamena = toCp1250(QStringLiteral(" - zaměněno za - "));
    return {Verdikt::Spatne,
            {{Jmeno(otazka_.obrazek) + zamena + Jmeno(otazka_.vybrane[static_cast<std::size_t>(slot)])}}};
}

void PravidlaPoznavacek::PoVerdiktu() {
    // Does nothing in other phases, for example when ZapamatujSi has already ended the round.
    if (faze_ == Faze::Spatne)
        faze_ = Faze::Oprava;
}

void PravidlaPoznavacek::ZapamatujSi() {
    // With pictures left the phase is not changed here; the next Poloz sets it to Ptani.
    if ((faze_ == Faze::Spatne || faze_ == Faze::Oprava) && Konec())
        faze_ = Faze::Konec;
}
