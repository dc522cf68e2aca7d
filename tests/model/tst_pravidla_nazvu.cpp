// The rules of the naming quiz, as tables on the rules alone.

#include "PismenaFazi.h"
#include "base/Cp1250.h"
#include "base/Random.h"
#include "model/Nazvy.h"
#include "model/PrevPis.h"

#include <QTest>
#include <set>

namespace {

std::string cp(const char* utf8) {
    return toCp1250(QString::fromUtf8(utf8));
}

// Two records share the name "sodík"; helium is above level 1; carbon and sulphuric acid stand in topic 2.
std::vector<ZaznamNazvu> zaznamy() {
    return {{"H", cp("vodík"), 1, 1},  {"He", "helium", 1, 3},   {"Na", cp("sodík"), 1, 1},
            {"Nb", cp("sodík"), 1, 1}, {"C", cp("uhlík"), 2, 1}, {"H2SO4", cp("kyselina sírová"), 2, 1}};
}

// The topics from a list of codes, as the topic dialog selects them.
std::function<bool(int)> oblasti(std::set<int> kody) {
    return [kody](int kod) { return kody.contains(kod); };
}

// The index of a text in the offer, -1 when it is not there.
int vOferte(const PravidlaNazvu& p, const std::string& text) {
    const auto& nabidka = p.Nabidka();
    const auto it = std::find(nabidka.begin(), nabidka.end(), text);
    return it == nabidka.end() ? -1 : static_cast<int>(it - nabidka.begin());
}

} // namespace

class TestPravidlaNazvu : public QObject {
    Q_OBJECT

private slots:
    void nabidkaAOtazky_data();
    void nabidkaAOtazky();
    void odpovedi_data();
    void odpovedi();
    void napsaneOdpovedi_data();
    void napsaneOdpovedi();
    void viceOtazekNezZaznamu();
    void otazkaCekaNaOdpoved();
    void faze_data();
    void faze();
    void procSpatne_data();
    void procSpatne();
};

using Texty = std::vector<std::string>;
Q_DECLARE_METATYPE(Texty)
Q_DECLARE_METATYPE(std::set<int>)

// What is offered and what may be asked, by topics, direction and level.
void TestPravidlaNazvu::nabidkaAOtazky_data() {
    QTest::addColumn<std::set<int>>("vybrane");
    QTest::addColumn<int>("smer");
    QTest::addColumn<int>("obtiznost");
    QTest::addColumn<Texty>("nabidka");
    QTest::addColumn<std::set<int>>("ptane"); // the records that may be asked
    QTest::newRow("prvky, úroveň 1") << std::set<int>{1} << 1 << 1
                                     << Texty{"helium", cp("sodík"), cp("sodík"), cp("vodík")}
                                     << std::set<int>{1, 3, 4};
    QTest::newRow("úroveň 3 přidá helium")
        << std::set<int>{1} << 1 << 3 << Texty{"helium", cp("sodík"), cp("sodík"), cp("vodík")}
        << std::set<int>{1, 2, 3, 4};
    QTest::newRow("opačný směr nabízí značky")
        << std::set<int>{2} << 2 << 1 << Texty{"C", "H2SO4"} << std::set<int>{5, 6};
    QTest::newRow("obě oblasti, české řazení")
        << std::set<int>{1, 2} << 1 << 1
        << Texty{"helium", cp("kyselina sírová"), cp("sodík"), cp("sodík"), cp("uhlík"), cp("vodík")}
        << std::set<int>{1, 3, 4, 5, 6};
    QTest::newRow("žádná oblast") << std::set<int>{} << 1 << 3 << Texty{} << std::set<int>{};
}

void TestPravidlaNazvu::nabidkaAOtazky() {
    QFETCH(std::set<int>, vybrane);
    QFETCH(int, smer);
    QFETCH(int, obtiznost);
    QFETCH(Texty, nabidka);
    QFETCH(std::set<int>, ptane);
    SeedRandom(3);
    PravidlaNazvu p(zaznamy(), smer, oblasti(vybrane), obtiznost);
    QCOMPARE(p.Nabidka(), nabidka);
    QCOMPARE(p.PocetMoznych(), static_cast<int>(ptane.size()));
    QCOMPARE(p.pocitadla().otazek, p.PocetMoznych());
    std::set<int> polozene;
    while (p.DalsiOtazka()) {
        QVERIFY(polozene.insert(p.AktualniOtazka()).second);
        const ZaznamNazvu z = zaznamy()[static_cast<std::size_t>(p.AktualniOtazka() - 1)];
        QCOMPARE(p.Otazka(), smer == 1 ? z.prvni : z.druhy);
        QVERIFY(p.Odpovez(0).verdikt != Verdikt::Zadny);
    }
    QCOMPARE(polozene, ptane);
    QVERIFY(p.Konec());
    QCOMPARE(p.pocitadla().zbyva, 0);
}

// The verdict compares the converted texts: either "sodík" is right for both sodium and niobium. A wrong
// answer counts, gives the correction in the chemical face and the recap line: the stored question and
// answer, then the choice, as a formula when formulas are asked for.
void TestPravidlaNazvu::odpovedi_data() {
    QTest::addColumn<int>("smer");
    QTest::addColumn<int>("zaznam"); // the record asked
    QTest::addColumn<QString>("volba");
    QTest::addColumn<int>("verdikt");
    QTest::addColumn<QString>("oprava");
    QTest::addColumn<QString>("radek");
    using V = Verdikt;
    QTest::newRow("správně") << 1 << 1 << "vodík" << int(V::Spravne) << ""
                             << "";
    QTest::newRow("stejný název, druhý záznam") << 1 << 3 << "sodík" << int(V::Spravne) << ""
                                                << "";
    QTest::newRow("stejný název, první záznam") << 1 << 4 << "sodík" << int(V::Spravne) << ""
                                                << "";
    QTest::newRow("špatně") << 1 << 1 << "helium" << int(V::Spatne) << "vodík"
                            << "H = vodík - určeno jako - |helium|";
    QTest::newRow("špatně, vzorcem") << 2 << 6 << "C" << int(V::Spatne) << toQString(PrevodPisma("H2SO4"))
                                     << "kyselina sírová = H2SO4 - určeno jako - |C*";
}

namespace {

// Rules that can ask only the given record: its topic alone is selected and the others are above the level.
PravidlaNazvu jenZaznam(int smer, int zaznam) {
    std::vector<ZaznamNazvu> data = zaznamy();
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i].uroven = static_cast<std::uint8_t>(static_cast<int>(i) + 1 == zaznam ? 1 : 3);
    return PravidlaNazvu(data, smer, oblasti({1, 2}), 1);
}

} // namespace

void TestPravidlaNazvu::odpovedi() {
    QFETCH(int, smer);
    QFETCH(int, zaznam);
    QFETCH(QString, volba);
    QFETCH(int, verdikt);
    QFETCH(QString, oprava);
    QFETCH(QString, radek);
    PravidlaNazvu p = jenZaznam(smer, zaznam);
    QVERIFY(p.DalsiOtazka());
    QCOMPARE(p.AktualniOtazka(), zaznam);
    const PravidlaNazvu::Odpoved o = p.Odpovez(vOferte(p, toCp1250(volba)));
    QCOMPARE(int(o.verdikt), verdikt);
    QCOMPARE(toQString(o.oprava), oprava);
    QString useky; // the pieces of the recap line, each ended by "|", or by "*" when it is a formula
    for (const UsekRadku& u : o.radek)
        useky += toQString(u.text) + (u.vzorec ? "*" : "|");
    QCOMPARE(useky, radek);
    QCOMPARE(p.pocitadla().chyb, verdikt == int(Verdikt::Spatne) ? 1 : 0);
    QCOMPARE(p.pocitadla().zbyva, 0);
}

// A wrong compound name or formula is explained where the naming engine knows why; an element is not.
void TestPravidlaNazvu::procSpatne_data() {
    QTest::addColumn<int>("smer");
    QTest::addColumn<QString>("volba");
    QTest::addColumn<QString>("proc");
    QTest::newRow("název") << 1 << "oxid železnatý"
                           << "v Fe₂O₃ má železo oxidační číslo III → železitý, ne železnatý";
    QTest::newRow("vzorec")
        << 2 << "FeO"
        << "FeO je oxid železnatý; v FeO má železo oxidační číslo II → železnatý, ne železitý";
    QTest::newRow("prvek") << 1 << "vodík"
                           << "";
}

void TestPravidlaNazvu::procSpatne() {
    QFETCH(int, smer);
    QFETCH(QString, volba);
    QFETCH(QString, proc);
    const std::vector<ZaznamNazvu> data = {
        {"Fe2O3", cp("oxid železitý"), 1, 1}, {"FeO", cp("oxid železnatý"), 1, 3}, {"Na", cp("vodík"), 1, 3}};
    PravidlaNazvu p(data, smer, oblasti({1}), 1);
    QVERIFY(p.DalsiOtazka());
    const PravidlaNazvu::Odpoved o = p.Odpovez(vOferte(p, toCp1250(volba)));
    QCOMPARE(int(o.verdikt), int(Verdikt::Spatne));
    QCOMPARE(QString::fromStdString(o.proc), proc);
    // Typed rather than chosen, the same answer has the same explanation.
    PravidlaNazvu napsane(data, smer, oblasti({1}), 1);
    QVERIFY(napsane.DalsiOtazka());
    QCOMPARE(QString::fromStdString(napsane.OdpovezNapsane(volba.toStdString()).proc), proc);
}

// A typed answer: a formula when formulas are asked for, a name otherwise; a typo is wrong and says so; the
// recap shows what was typed. A blank answer counts nothing.
void TestPravidlaNazvu::napsaneOdpovedi_data() {
    QTest::addColumn<int>("smer");
    QTest::addColumn<int>("zaznam");
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<int>("verdikt");
    QTest::addColumn<bool>("preklep");
    QTest::addColumn<QString>("radek");
    using V = Verdikt;
    QTest::newRow("vzorec s indexy") << 2 << 6 << "H₂SO₄" << int(V::Spravne) << false << "";
    QTest::newRow("název s velkým") << 1 << 1 << " Vodík" << int(V::Spravne) << false << "";
    QTest::newRow("překlep v názvu") << 1 << 5 << "uhlik" << int(V::Spatne) << true
                                     << "C = uhlík - určeno jako - |uhlik|";
    QTest::newRow("vzorec malými") << 2 << 6 << "h2so4" << int(V::Spatne) << false
                                   << "kyselina sírová = H2SO4 - určeno jako - |" +
                                          toQString(PrevodPisma("h2so4")) + "*";
    QTest::newRow("prázdná") << 1 << 1 << "  " << int(V::Zadny) << false << "";
}

void TestPravidlaNazvu::napsaneOdpovedi() {
    QFETCH(int, smer);
    QFETCH(int, zaznam);
    QFETCH(QString, napsano);
    QFETCH(int, verdikt);
    QFETCH(bool, preklep);
    QFETCH(QString, radek);
    PravidlaNazvu p = jenZaznam(smer, zaznam);
    QVERIFY(p.DalsiOtazka());
    QCOMPARE(p.AktualniOtazka(), zaznam);
    const PravidlaNazvu::Odpoved o = p.OdpovezNapsane(napsano.toStdString());
    QCOMPARE(int(o.verdikt), verdikt);
    QCOMPARE(o.preklep, preklep);
    QString useky;
    for (const UsekRadku& u : o.radek)
        useky += toQString(u.text) + (u.vzorec ? "*" : "|");
    QCOMPARE(useky, radek);
    QCOMPARE(p.pocitadla().chyb, verdikt == int(Verdikt::Spatne) ? 1 : 0);
    QCOMPARE(p.pocitadla().zbyva, verdikt == int(Verdikt::Zadny) ? 1 : 0);
}

// The pupil may not ask for more questions than there are records to ask; the round then asks each once and
// ends instead of looking for records that are not there.
void TestPravidlaNazvu::viceOtazekNezZaznamu() {
    for (std::uint32_t seed : {1u, 5u, 9u}) {
        SeedRandom(seed);
        PravidlaNazvu p(zaznamy(), 1, oblasti({1}), 1);
        p.NastavPocet(50);
        QCOMPARE(p.pocitadla().otazek, 3);
        std::set<int> polozene;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(p.DalsiOtazka());
            polozene.insert(p.AktualniOtazka());
            p.Odpovez(vOferte(p, "helium"));
        }
        QCOMPARE(polozene, (std::set<int>{1, 3, 4}));
        QVERIFY(!p.DalsiOtazka());
        QCOMPARE(p.pocitadla().chyb, 3);
    }
    PravidlaNazvu p(zaznamy(), 1, oblasti({1}), 1);
    p.NastavPocet(-4);
    QVERIFY(p.Konec());
    QVERIFY(!p.DalsiOtazka());
}

// "..." counts nothing; a question answered takes no second answer; drawing while a question waits for its
// answer keeps it.
void TestPravidlaNazvu::otazkaCekaNaOdpoved() {
    SeedRandom(4);
    PravidlaNazvu p(zaznamy(), 1, oblasti({1}), 1);
    p.NastavPocet(2);
    QCOMPARE(p.Odpovez(0).verdikt, Verdikt::Zadny); // nothing asked yet
    QVERIFY(p.DalsiOtazka());
    const int prvni = p.AktualniOtazka();
    QCOMPARE(p.Odpovez(-1).verdikt, Verdikt::Zadny);
    QCOMPARE(p.Odpovez(static_cast<int>(p.Nabidka().size())).verdikt, Verdikt::Zadny);
    QVERIFY(p.DalsiOtazka());
    QCOMPARE(p.AktualniOtazka(), prvni);
    QCOMPARE(p.pocitadla().zbyva, 2);
    QCOMPARE(p.Odpovez(vOferte(p, "helium")).verdikt, Verdikt::Spatne);
    QCOMPARE(p.Odpovez(vOferte(p, "helium")).verdikt, Verdikt::Zadny);
    QCOMPARE(p.pocitadla().zbyva, 1);
    QCOMPARE(p.pocitadla().chyb, 1);
    QVERIFY(p.DalsiOtazka());
    QVERIFY(p.AktualniOtazka() != prvni);
}

// Steps: d the next question (or the end), r the right answer, w a wrong one, n none ("..."), t the verdict's
// moment over. Only a question waiting takes an answer; a wrong one waits for its correction until its moment
// is over.
void TestPravidlaNazvu::faze_data() {
    QTest::addColumn<QString>("kroky");
    QTest::addColumn<QString>("faze");
    QTest::newRow("před první otázkou") << "n"
                                        << "KK";
    QTest::newRow("správně, další") << "drtd"
                                    << "KPSSP";
    QTest::newRow("špatně, oprava, další") << "dwtd"
                                           << "KPWOP";
    QTest::newRow("nic a odpověď jen jednou") << "dnwr"
                                              << "KPPWW";
    QTest::newRow("poslední správně") << "drdrd"
                                      << "KPSPSK";
    QTest::newRow("poslední špatně") << "drdwtd"
                                     << "KPSPWOK";
}

void TestPravidlaNazvu::faze() {
    QFETCH(QString, kroky);
    QFETCH(QString, faze);
    SeedRandom(4);
    PravidlaNazvu p(zaznamy(), 1, oblasti({1}), 1);
    p.NastavPocet(2);
    const auto krok = [&p](char k) {
        if (k == 'd')
            p.DalsiOtazka();
        else if (k == 't')
            p.PoVerdiktu();
        else if (k == 'n')
            p.Odpovez(-1);
        else
            p.Odpovez(vOferte(p, k == 'w'
                                     ? std::string("helium")
                                     : zaznamy()[static_cast<std::size_t>(p.AktualniOtazka() - 1)].druhy));
    };
    QCOMPARE(PrubehFazi(p, kroky, krok), faze);
}

QTEST_APPLESS_MAIN(TestPravidlaNazvu)
#include "tst_pravidla_nazvu.moc"
