/*
 * Reads sets of ten term pairs from a text file and runs one matching round over them. The reader
 * checks the whole file and hands over one set; its pairs are then scattered over two columns,
 * where an empty string means a free place. Clicks select a place in each column until a repeated
 * click confirms the pair, which is judged by its texts, not by its places. A set must be laid out
 * before a round can be narrowed to some of its pairs, and narrowing has to come before play
 * because it rebuilds the left marks and the counters.
 */
#include "model/Spojovacky.h"

#include "base/Cp1250.h"
#include "base/DataFile.h"
#include "base/Random.h"
#include "model/KliceOtazek.h"
#include "model/Sady.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::string cislo(long long n) {
    return std::to_string(n);
}

} // namespace

std::vector<SadaDvojic> NactiSpojovacky(const std::string& jmeno) {
    TextFile soubor(jmeno);
    const int sad = soubor.readInt(1, kNejviceSad, "počet sad");
    std::vector<SadaDvojic> sady(static_cast<std::size_t>(sad));
    for (int s = 1; s <= sad; ++s)
        sady[static_cast<std::size_t>(s) - 1].nazev = soubor.readTextLine("název sady " + cislo(s));
    for (int s = 1; s <= sad; ++s) {
        SadaDvojic& sada = sady[static_cast<std::size_t>(s) - 1];
        const std::string nadpis = soubor.readTextLine("nadpis sady " + cislo(s));
        // Compared in full, before any cutting: a line lost in one set shifts the next heading and
        // is caught here.
        if (nadpis != sada.nazev)
            soubor.fail("očekáván nadpis sady " + cislo(s) + " \"" + cp1250ToUtf8(sada.nazev) +
                        "\", jak jej uvádí začátek souboru, nalezeno \"" + cp1250ToUtf8(nadpis) + "\"");
        for (int i = 1; i <= kDvojicVSade; ++i) {
            const std::string ktera = cislo(i) + ". dvojice sady " + cislo(s);
            sada.dvojice[i].Levy = soubor.readTextLine("levý pojem " + ktera).substr(0, kDelkaPojmu);
            sada.dvojice[i].Pravy = soubor.readTextLine("pravý pojem " + ktera).substr(0, kDelkaPojmu);
        }
    }
    // Trailing lines that are empty or hold only spaces are accepted; anything else refuses the
    // file.
    while (!soubor.atEnd())
        if (soubor.readLine().find_first_not_of(' ') != std::string::npos)
            soubor.fail("za poslední sadou následuje další text, počet sad na řádku 1 je " + cislo(sad));
    return sady;
}

DvojiceSady NactiSaduDvojic(const std::string& jmeno, int cisloSady) {
    // The whole file is checked first, so a fault in another set also refuses this one.
    const std::vector<SadaDvojic> sady = NactiSpojovacky(jmeno);
    if (cisloSady < 1 || cisloSady > static_cast<int>(sady.size()))
        failAtLine(jmeno, 1,
                   "sada " + cislo(cisloSady) + " v souboru není, počet sad je " +
                       cislo(static_cast<long long>(sady.size())));
    return sady[static_cast<std::size_t>(cisloSady) - 1].dvojice;
}

void UlozNaVolneMisto(TextySloupce& sloupec, const std::string& pojem) {
    const int misto = NahodneVolneMisto(kDvojicVSade, [&](int i) { return sloupec[i].empty(); });
    if (misto == 0)
        throw std::logic_error("Sloupec pojmů je už plný.");
    sloupec[misto] = pojem;
}

void RozmistiDvojice(const DvojiceSady& dvojice, TextySloupce& leve, TextySloupce& prave) {
    // Both columns must be emptied first: places still filled from the previous round would count
    // as taken, and the first term placed would throw.
    leve.fill({});
    prave.fill({});
    for (int i = 1; i <= kDvojicVSade; ++i) {
        UlozNaVolneMisto(leve, dvojice[i].Levy);
        UlozNaVolneMisto(prave, dvojice[i].Pravy);
    }
}

void Spojovani::Zahaj(const std::string& soubor, int cisloSady) {
    Zahaj(NactiSaduDvojic(soubor, cisloSady));
}

void Spojovani::Zahaj(const DvojiceSady& dvojice) {
    zahajeno_ = true;
    dvojice_ = dvojice;
    RozmistiDvojice(dvojice_, leve_, prave_);
    vybranyLevy_ = 0;
    vybranyPravy_ = 0;
    spojene_.fill(false);
    pocitadla_ = {kDvojicVSade, kDvojicVSade, 0};
    faze_ = Faze::Ptani;
}

void Spojovani::OmezNa(const std::vector<int>& dvojice) {
    std::array<bool, kDvojicVSade + 1> zustava{}; // by left place
    std::int16_t zbyva = 0;
    for (int i = 1; i <= kDvojicVSade; ++i) {
        if (std::find(dvojice.begin(), dvojice.end(), i) == dvojice.end())
            continue;
        // A term that stands twice keeps one place for each of its pairs.
        for (int misto = 1; misto <= kDvojicVSade; ++misto)
            if (!zustava[misto] && leve_[misto] == dvojice_[i].Levy) {
                zustava[misto] = true;
                // Counts places kept, not list entries: the list 3, 3, 12 leaves one pair, since a
                // repeated number is met once and 12 is never looked up.
                ++zbyva;
                break;
            }
    }
    // Only tags 1 to 10 are rewritten; the marks of the right column stay as they were.
    for (int misto = 1; misto <= kDvojicVSade; ++misto)
        spojene_[misto] = !zustava[misto];
    pocitadla_ = {zbyva, zbyva, 0};
    // An empty list ends the round at once.
    faze_ = zbyva == 0 ? Faze::Konec : Faze::Ptani;
}

void Spojovani::PoVerdiktu() {
    // Only a verdict gives way to asking; a finished round stays finished.
    if (faze_ == Faze::Spravne || faze_ == Faze::Spatne)
        faze_ = Faze::Ptani;
}

Potvrzeni Spojovani::Stiskni(int tag) {
    if (tag < 1 || tag > 2 * kDvojicVSade)
        throw std::logic_error("Tlačítko pojmu " + cislo(tag) + " neexistuje.");
    if (!zahajeno_ || spojene_[tag])
        return {};
    const bool levy = tag <= kDvojicVSade;
    // Tag 14 is place 4 of the right column.
    const int misto = levy ? tag : tag - kDvojicVSade;
    int& vybrany = levy ? vybranyLevy_ : vybranyPravy_;
    const int protejsi = levy ? vybranyPravy_ : vybranyLevy_;
    // With left 3 selected, the first click on tag 14 only selects right 4; a second click on 14,
    // or another on 3, confirms the pair. Clicking a different term in the same column just moves
    // the selection.
    if (misto != vybrany || protejsi == 0) {
        vybrany = misto;
        return {};
    }
    return Potvrd();
}

Potvrzeni Spojovani::Potvrd() {
    Potvrzeni p;
    p.levy = vybranyLevy_;
    p.pravy = vybranyPravy_;
    // Cleared for either verdict, so the next pair starts with no selection; the places are
    // already kept in p.
    vybranyLevy_ = 0;
    vybranyPravy_ = 0;
    const std::string& levy = leve_[p.levy];
    const std::string& pravy = prave_[p.pravy];
    // Any pair of the set with these two texts counts, so a term that stands twice is harmless.
    bool spravne = false;
    for (int i = 1; i <= kDvojicVSade; ++i)
        spravne = spravne || (dvojice_[i].Levy == levy && dvojice_[i].Pravy == pravy);
    if (spravne) {
        p.verdikt = Verdikt::Spravne;
        p.klic = KlicDvojice({levy, pravy});
        pocitadla_.zbyva = Pocitadla::plus(pocitadla_.zbyva, -1);
        spojene_[p.levy] = spojene_[kDvojicVSade + p.pravy] = true;
        // The last pair goes straight to the end, so PoVerdiktu cannot reopen the round.
        faze_ = pocitadla_.zbyva == 0 ? Faze::Konec : Faze::Spravne;
        return p;
    }
    std::string partner; // of the first pair in file order with this left term
    for (int i = 1; i <= kDvojicVSade; ++i)
        if (dvojice_[i].Levy == levy) {
            partner = dvojice_[i].Pravy;
            break;
        }
    // Converted once, to the code page of the raw terms they are joined with.
    static const std::string chybne = toCp1250(QStringLiteral(" - chybně spojeno s - "));
    static const std::string misto = toCp1250(QStringLiteral(" - místo s - "));
    p.verdikt = Verdikt::Spatne;
    p.radekChyby = levy + chybne + pravy + misto + partner;
    p.klic = KlicDvojice({levy, partner});
    // The number left is not touched and the pair stays on the board: a first mistake in a full
    // round gives 11 questions, 1 mistake and still 10 left.
    pocitadla_.otazek = Pocitadla::plus(pocitadla_.otazek, 1);
    pocitadla_.chyb = Pocitadla::plus(pocitadla_.chyb, 1);
    faze_ = Faze::Spatne;
    return p;
}
