// Keys of questions: taken from the content, the same whatever the order of the records in the file.

#include "DatovySoubor.h"
#include "model/KliceOtazek.h"

#include <QTest>
#include <algorithm>
#include <map>
#include <set>

namespace {

// Records of a data file as blocks of lines, written after the count lines in the order given.
using Bloky = std::vector<std::vector<std::string>>;

// The count lines in hlavicka are not derived from bloky, so the caller has to keep them in step
// with the number of records.
std::vector<std::string> Radky(const std::vector<std::string>& hlavicka, const Bloky& bloky) {
    std::vector<std::string> radky = hlavicka;
    for (const auto& blok : bloky)
        radky.insert(radky.end(), blok.begin(), blok.end());
    return radky;
}

// The blanks around "Fe" are deliberate input: they must not get into the key.
const Bloky kPrvky = {{"+++", "H", "vodík", "1", "1", "1"},
                      {"+++", "  Fe ", "železo", "26", "3", "1"},
                      {"+++", "Co", "kobalt", "27", "3", "2"},
                      {"+++", "Cu", "měď", "29", "3", "1"}};

// A record runs from its title through the left members, "-->" and the right members to "~", with
// three numbers behind it. A leading "?" marks a hidden member.
const Bloky kReakce = {{"Vodík z kovu a kyseliny", "Zn", "2HCl", "-->", "ZnCl2", "?H2", "~", "1", "1", "1"},
                       {"Rozklad vody", "2H2O", "-->", "?2H2", "?O2", "~", "2", "1", "1"},
                       {"Hoření uhlíku", "C", "O2", "-->", "?CO2", "~", "3", "2", "1"}};

// The keys that cti finds in a data file of these lines.
template <class Cti>
std::map<std::string, std::string> KliceVSouboru(const std::vector<std::string>& radky, Cti cti) {
    // soubor is a local object, so it outlives the call of cti, which reads the file through its
    // path.
    DatovySoubor soubor("DATA.DAT", radky);
    return cti(soubor.cesta());
}

} // namespace

// One test pins the exact text of a key for each kind of question, the other reads the same
// records in two orders and compares the keys. A change in how a key is put together shows in the
// first, a dependence on position in the second.
class TestKlice : public QObject {
    Q_OBJECT

private slots:
    void texty_data();
    void texty();
    void preskladanySoubor();
};

// What a key holds, kind by kind; blanks around and between words do not count.
void TestKlice::texty_data() {
    QTest::addColumn<std::string>("klic");
    QTest::addColumn<std::string>("ocekavany");
    // The second argument picks the prefix and the third, the direction, goes into the key. The
    // name "železo" does not, so correcting a name leaves the key as it was.
    QTest::newRow("značka prvku") << KlicNazvu({" Fe  ", cp("železo"), 3, 1}, 1, 1)
                                  << std::string("prvek:1:Fe");
    QTest::newRow("vzorec sloučeniny, opačný směr")
        << KlicNazvu({"H2SO4", cp("kyselina  sírová"), 4, 1}, 2, 2) << std::string("sloucenina:2:H2SO4");
    Reakce reakce;
    // The unused places must hold kBezClenu. Place 6 stays empty between the two right members,
    // and the key closes the gap without a stray plus sign.
    reakce.cleny.fill(kBezClenu);
    reakce.cleny[1] = "Zn";
    reakce.cleny[2] = "2HCl";
    reakce.cleny[5] = "ZnCl2";
    reakce.cleny[7] = "?H2";
    QTest::newRow("rovnice k doplnění")
        << KlicDoplnovani(reakce) << std::string("doplnovani:Zn + 2HCl --> ZnCl2 + ?H2");
    // The same equation gets a different key here: the prefix differs and no member carries "?".
    VyrovnavanaRovnice rovnice;
    rovnice.cleny = reakce.cleny;
    rovnice.cleny[7] = "H2";
    QTest::newRow("rovnice k vyrovnání")
        << KlicVyrovnavani(rovnice) << std::string("vyrovnavani:Zn + 2HCl --> ZnCl2 + H2");
    OtazkaTestu otazka;
    // Place 0 is unused and PocetRadku limits the lines taken, so two lines are joined by " / ".
    // The answer "Na" is not part of the key.
    otazka.Zadani = {"", cp("Jakou značku"), cp(" má sodík? "), ""};
    otazka.PocetRadku = 2;
    otazka.Odpovedi[1] = "Na";
    QTest::newRow("otázka testu") << KlicOtazkyTestu(otazka) << std::string("test:Jakou značku / má sodík?");
    // The terms go in as code page 1250 and the key comes out as UTF-8, as the expected literal
    // shows.
    QTest::newRow("dvojice") << KlicDvojice({cp("kyselina sírová"), "H2SO4"})
                             << std::string("dvojice:kyselina sírová = H2SO4");
    QTest::newRow("obrázek") << KlicObrazku(cp("Erlenmeyerova baňka "))
                             << std::string("obrazek:Erlenmeyerova baňka");
}

void TestKlice::texty() {
    QFETCH(std::string, klic);
    QFETCH(std::string, ocekavany);
    QCOMPARE(klic, ocekavany);
}

// A teacher reorders the records of a file: each record keeps its key, and no two records share one.
void TestKlice::preskladanySoubor() {
    auto klicePrvku = [](const std::string& cesta) {
        std::map<std::string, std::string> klice;
        // Each element is asked in both directions, and each direction has its own key, so four
        // records give eight entries.
        for (int smer : {1, 2})
            for (const ZaznamNazvu& z : NactiNazvy(cesta, kOblastiPrvku))
                klice[z.druhy + std::to_string(smer)] = KlicNazvu(z, 1, smer);
        return klice;
    };
    auto kliceReakci = [](const std::string& cesta) {
        std::map<std::string, std::string> klice;
        // The first left member identifies the record here, which works because "Zn", "2H2O" and
        // "C" all differ.
        for (const Reakce& r : NactiReakce(cesta).reakce)
            klice[r.cleny[1]] = KlicDoplnovani(r);
        return klice;
    };
    Bloky prvky = kPrvky, reakce = kReakce;
    const auto prvkyPred = KliceVSouboru(Radky({"4", "4"}, prvky), klicePrvku);
    const auto reakcePred = KliceVSouboru(Radky({"3", "3"}, reakce), kliceReakci);
    // Reversing four records and rotating three by one leaves no record at its old position, so a
    // key built from the position could not pass.
    std::reverse(prvky.begin(), prvky.end());
    std::rotate(reakce.begin(), reakce.begin() + 1, reakce.end());
    QCOMPARE(KliceVSouboru(Radky({"4", "4"}, prvky), klicePrvku), prvkyPred);
    QCOMPARE(KliceVSouboru(Radky({"3", "3"}, reakce), kliceReakci), reakcePred);

    // Two empty maps would also compare equal, so the sizes prove that the records were really
    // read: 4 elements in 2 directions, and 3 reactions.
    QCOMPARE(prvkyPred.size(), std::size_t{8});
    QCOMPARE(reakcePred.size(), std::size_t{3});
    std::set<std::string> ruzne;
    for (const auto& klice : {prvkyPred, reakcePred})
        for (const auto& [_, klic] : klice)
            ruzne.insert(klic);
    // Equal keys would merge in the set, so 8 + 3 = 11 shows that no two are the same, even
    // between elements and reactions.
    QCOMPARE(ruzne.size(), std::size_t{11});
}

QTEST_GUILESS_MAIN(TestKlice)
#include "tst_klice.moc"
