// The readers of the equation files: the reactions to complete (REAKCE.DAT) and the equations to balance
// (vyrov.dat), the shipped ones, and the faults of a file refused at their line.

#include "base/IoError.h"
#include "common/Soubory.h"
#include "model/SouboryRovnic.h"

#include <QTest>
#include <algorithm>
#include <map>
#include <memory>
#include <set>

// Covers the two readers of one record layout: a name, the members of the left side, "-->", the
// members of the right side, "~" and three numbers. Faulty texts from the data tables are written
// into a temporary working folder, which init renews for each row, and the IoError raised must
// contain the expected line and reason. KoeficientClenu, which splits a number off the front of a
// member, is tested on its own. The shipped files are read from the source tree and checked for
// enough content in their groups and levels.
class TestCteniRovnic : public QObject {
    Q_OBJECT

private slots:
    void init() { slozka_ = std::make_unique<TemporaryWorkingDir>(); }
    void cleanup() { slozka_.reset(); }

    void odmitnutiReakci_data();
    void odmitnutiReakci();
    void dodaneReakce();

    void koeficient_data();
    void koeficient();
    void odmitnutiVyrovnavani_data();
    void odmitnutiVyrovnavani();
    void dodaneVyrovnavani();

private:
    std::unique_ptr<TemporaryWorkingDir> slozka_;
};

void TestCteniRovnic::odmitnutiReakci_data() {
    QTest::addColumn<std::string>("data");
    QTest::addColumn<QString>("zprava");
    // Together with konec it frames one record, so a row writes only the members and the arrow
    // between them.
    const std::string hlava = "1\r\n1\r\nNazev\r\n";
    const std::string konec = "~\r\n1\r\n1\r\n1\r\n";
    QTest::newRow("víc než 300 reakcí")
        << std::string("301\r\n301\r\n") << "R.DAT, řádek 2: počet záznamů musí být 0 až 300, nalezeno 301";
    QTest::newRow("záporný počet") << std::string("1\r\n-1\r\n") << "R.DAT, řádek 2: počet záznamů";
    QTest::newRow("pět členů vlevo") << hlava + "?H2\r\nA\r\nB\r\nC\r\nD\r\n-->\r\nE\r\n" + konec
                                     << "R.DAT, řádek 8: levá strana má víc než 4 členy";
    QTest::newRow("pět členů vpravo") << hlava + "?H2\r\n-->\r\nA\r\nB\r\nC\r\nD\r\nE\r\n" + konec
                                      << "R.DAT, řádek 10: pravá strana má víc než 4 členy";
    QTest::newRow("nic vlevo") << hlava + "-->\r\n?H2\r\n" + konec
                               << "R.DAT, řádek 4: levá strana nemá žádný člen";
    QTest::newRow("nic vpravo") << hlava + "?H2\r\n-->\r\n" + konec
                                << "R.DAT, řádek 6: pravá strana nemá žádný člen";
    QTest::newRow("bez šipky") << hlava + "?H2\r\nO2\r\n" + konec
                               << "R.DAT, řádek 6: záznam nemá řádek \"-->\"";
    QTest::newRow("dvě šipky") << hlava + "?H2\r\n-->\r\nO2\r\n-->\r\nH\r\n" + konec
                               << "R.DAT, řádek 7: druhý řádek \"-->\"";
    // No single member is at fault here, so the error points at the line with the name, 3.
    QTest::newRow("bez skrytého členu")
        << hlava + "H2\r\n-->\r\nH\r\n" + konec << "R.DAT, řádek 3: reakce \"Nazev\" nemá žádný skrytý člen";
    QTest::newRow("konec před ~") << hlava + "?H2\r\n-->\r\nH\r\n"
                                  << "R.DAT, řádek 6: soubor končí uprostřed záznamu 1, chybí řádek \"~\"";
    QTest::newRow("konec před číslem") << hlava + "?H2\r\n-->\r\nH\r\n~\r\n1\r\n2\r\n"
                                       << "R.DAT, řádek 9: soubor končí, očekáváno celé číslo";
    QTest::newRow("méně záznamů") << std::string("2\r\n2\r\nA\r\n?H2\r\n-->\r\nH\r\n") + konec
                                  << "R.DAT, řádek 10: soubor končí, chybí záznam 2 z 2";
    QTest::newRow("skupina není číslo") << hlava + "?H2\r\n-->\r\nH\r\n~\r\n1\r\nplyny\r\n1\r\n"
                                        << "R.DAT, řádek 9: očekáváno celé číslo";
    const std::string reakce = blokReakce("A", {"?H2"}, {"H"}, 1, 1);
    QTest::newRow("prázdný člen")
        << hlava + "?H2\r\n\r\n-->\r\nH\r\n" + konec
        << "R.DAT, řádek 5: očekáván člen rovnice, \"-->\" nebo \"~\", nalezen prázdný";
    QTest::newRow("prázdný řádek mezi záznamy")
        << "2\r\n2\r\n" + reakce + "\r\n" + reakce
        << "R.DAT, řádek 11: na tomto řádku má být název záznamu 2, je prázdný";
    QTest::newRow("mezera za šipkou")
        << hlava + "?H2\r\n--> \r\nH\r\n" + konec << "R.DAT, řádek 5: oddělovač \"-->\" má za sebou mezery";
    QTest::newRow("mezera za ~") << hlava + "?H2\r\n-->\r\nH\r\n~ \r\n1\r\n1\r\n1\r\n"
                                 << "R.DAT, řádek 7: oddělovač \"~\" má za sebou mezery";
    QTest::newRow("chybí ~") << hlava + "?H2\r\n-->\r\nH\r\n1\r\n1\r\n1\r\n"
                             << "R.DAT, řádek 7: očekáván člen pravé strany nebo \"~\", nalezeno číslo \"1\"";
    QTest::newRow("člen s #") << hlava + "?H2\r\n#O2\r\n-->\r\nH\r\n" + konec
                              << "R.DAT, řádek 5: člen nesmí začínat znakem \"#\"";
    QTest::newRow("? bez vzorce") << hlava + "?\r\n-->\r\nH\r\n" + konec
                                  << "R.DAT, řádek 4: za \"?\" chybí skrytý vzorec";
    // The question mark counts: the formula has 20 characters, with "?" it is 21, one more than
    // fits. A hidden formula may therefore have 19.
    QTest::newRow("skrytý vzorec přes 19 znaků") << hlava + "?Ca3(PO4)2Ca3(PO4)2Ca\r\n-->\r\nH\r\n" + konec
                                                 << "R.DAT, řádek 4: skrytý vzorec \"?Ca3(PO4)2Ca3(PO4)2Ca\" "
                                                    "má po převodu 21 znak, vejde se nejvýše 20";
    QTest::newRow("skupina 9") << "1\r\n1\r\n" + blokReakce("A", {"?H2"}, {"H"}, 9, 1)
                               << "R.DAT, řádek 9: číslo skupiny musí být 1 až 8, nalezeno 9";
    // Cut to eight bits, 257 would be 1 and pass as a valid group; the check has to see the whole
    // number.
    QTest::newRow("skupina 257") << "1\r\n1\r\n" + blokReakce("A", {"?H2"}, {"H"}, 257, 1)
                                 << "R.DAT, řádek 9: číslo skupiny musí být 1 až 8, nalezeno 257";
    QTest::newRow("úroveň 4") << "1\r\n1\r\n" + blokReakce("A", {"?H2"}, {"H"}, 1, 4)
                              << "R.DAT, řádek 10: obtížnost musí být 1 až 3, nalezeno 4";
    QTest::newRow("víc záznamů, než slibuje řádek 2")
        << "1\r\n1\r\n" + reakce + reakce << "R.DAT, řádek 11: za posledním ze 1 záznamů";
    QTest::newRow("prázdný soubor") << std::string() << "Soubor R.DAT: soubor je prázdný.";
}

void TestCteniRovnic::odmitnutiReakci() {
    QFETCH(std::string, data);
    QFETCH(QString, zprava);
    slozka_->write("R.DAT", data);
    // Only IoError is caught; if the reader returns instead, QFAIL ends the test with a failure.
    try {
        NactiReakce("R.DAT");
        QFAIL("the file was accepted");
    } catch (const IoError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(zprava), e.what());
    }
}

// The shipped reactions as the exercise reads them: enough of them in every group, each hiding one to three
// members that can all be answered.
void TestCteniRovnic::dodaneReakce() {
    // The path is put together at compile time from the source folder, so the temporary working
    // folder plays no part here.
    const DataReakci data = NactiReakce(CHEMIE_SOURCE_DIR "/data/REAKCE.DAT");
    QVERIFY(data.reakce.size() >= 80);
    std::map<int, int> skupiny;
    std::set<int> urovne;
    for (const Reakce& r : data.reakce) {
        // The first access to a group creates its entry with 0, so a group without reactions is
        // missing from the map and does not appear with a zero.
        ++skupiny[r.skupina];
        urovne.insert(r.uroven);
        const auto skryte = std::count_if(r.cleny.begin(), r.cleny.end(),
                                          [](const std::string& c) { return c.starts_with('?'); });
        QVERIFY(skryte >= 1 && skryte <= 3);
        // The pool holds formulas without the question mark, so it is taken off before the search.
        // A hidden formula missing from the pool could not be matched by any answer there.
        for (const std::string& c : r.cleny)
            if (c.starts_with('?'))
                QVERIFY2(std::find(data.odpovedi.begin(), data.odpovedi.end(), c.substr(1)) !=
                             data.odpovedi.end(),
                         "a hidden member matches no pool entry");
    }
    // Eight different groups, each found to lie from 1 to 8 in the loop below, means that none is
    // missing.
    QCOMPARE(skupiny.size(), std::size_t{8});
    for (const auto& [skupina, pocet] : skupiny) {
        QVERIFY(skupina >= 1 && skupina <= 8);
        QVERIFY2(pocet >= 8, qPrintable(QString("group %1 has %2 reactions").arg(skupina).arg(pocet)));
    }
    QCOMPARE(urovne, (std::set<int>{1, 2, 3}));
}

// The coefficient is the run of digits at the front; later digits stay in the formula, so 2H2O
// gives 2 and H2O.
void TestCteniRovnic::koeficient_data() {
    QTest::addColumn<std::string>("radek");
    QTest::addColumn<int>("koeficient");
    QTest::addColumn<std::string>("vzorec");
    QTest::newRow("2H2O") << std::string("2H2O") << 2 << std::string("H2O");
    QTest::newRow("H2O") << std::string("H2O") << 1 << std::string("H2O");
    QTest::newRow("12NH3") << std::string("12NH3") << 12 << std::string("NH3");
    QTest::newRow("před závorkou") << std::string("3Ca(OH)2") << 3 << std::string("Ca(OH)2");
    // No digits means 1, even when there is no formula either.
    QTest::newRow("prázdný") << std::string() << 1 << std::string();
    // An explicit zero stays 0 and does not fall back to 1, so the reader can refuse it, as a row
    // of odmitnutiVyrovnavani_data expects.
    QTest::newRow("nula") << std::string("0H2") << 0 << std::string("H2");
    // Twenty digits do not overflow: the result stops at 9999, far above the 16 that the reader
    // allows, while the digits are still removed from the formula.
    QTest::newRow("dlouhé číslo") << std::string("99999999999999999999O2") << 9999 << std::string("O2");
}

void TestCteniRovnic::koeficient() {
    QFETCH(std::string, radek);
    QFETCH(int, koeficient);
    QFETCH(std::string, vzorec);
    std::string zbytek;
    // The call fills zbytek with the rest of the member, so it has to come before the comparison
    // of the formula.
    QCOMPARE(KoeficientClenu(radek, zbytek), koeficient);
    QCOMPARE(zbytek, vzorec);
}

// The layout is that of the reactions, but members carry coefficients from 1 to 16 and the groups
// go up to 10.
void TestCteniRovnic::odmitnutiVyrovnavani_data() {
    QTest::addColumn<std::string>("data");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("17") << souborReakci({blokReakce("a", {"2H2", "O2"}, {"2H2O"}, 1, 1),
                                         blokReakce("b", {"17O2"}, {"O2"}, 1, 1)})
                        << "v.dat, řádek 13: koeficient členu \"17O2\" musí být 1 až 16";
    QTest::newRow("0") << souborReakci({blokReakce("a", {"H2"}, {"0H2"}, 1, 1)})
                       << "v.dat, řádek 6: koeficient členu \"0H2\" musí být 1 až 16";
    // This is 2 to the power of 32 plus 2. Wrapped to 32 bits it would become 2, a coefficient
    // that is allowed.
    QTest::newRow("přetečení") << souborReakci({blokReakce("a", {"H2"}, {"4294967298H2"}, 1, 1)})
                               << "v.dat, řádek 6: koeficient členu \"4294967298H2\"";
    QTest::newRow("pět vpravo") << souborReakci({blokReakce("a", {"H2"}, {"A", "B", "C", "D", "E"}, 1, 1)})
                                << "v.dat, řádek 10: pravá strana má víc než 4 členy";
    QTest::newRow("jen koeficient") << souborReakci({blokReakce("a", {"2H2", "3"}, {"2H2O"}, 1, 1)})
                                    << "v.dat, řádek 5: člen \"3\" má jen koeficient, chybí vzorec";
    QTest::newRow("skupina 11") << souborReakci({blokReakce("a", {"H2"}, {"H2"}, 11, 1)})
                                << "v.dat, řádek 9: číslo skupiny musí být 1 až 10, nalezeno 11";
    // The leading 2 is split off first and does not count: the formula alone has 21 characters,
    // one over the limit.
    QTest::newRow("vzorec přes 20 znaků")
        << souborReakci({blokReakce("a", {"2Ca3(PO4)2Ca3(PO4)2CaO"}, {"H2"}, 1, 1)})
        << "v.dat, řádek 4: vzorec \"Ca3(PO4)2Ca3(PO4)2CaO\" má po převodu 21 znak";
}

void TestCteniRovnic::odmitnutiVyrovnavani() {
    QFETCH(std::string, data);
    QFETCH(QString, zprava);
    slozka_->write("v.dat", data);
    try {
        NactiVyrovnavani("v.dat");
        QFAIL("the file was accepted");
    } catch (const IoError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(zprava), e.what());
    }
}

// The shipped equations as the exercise reads them: enough of them over the ten groups and three levels.
void TestCteniRovnic::dodaneVyrovnavani() {
    // The function reads the shipped file by its full path and returns the equations alone, with
    // no pool of answers as the reactions have.
    const auto rovnice = NactiVyrovnavani(CHEMIE_SOURCE_DIR "/data/vyrov.dat");
    QVERIFY(rovnice.size() >= 100);
    std::set<int> skupiny;
    std::set<int> urovne;
    for (const auto& r : rovnice) {
        skupiny.insert(r.skupina);
        urovne.insert(r.uroven);
    }
    // Comparing whole sets fails both when a group is missing and when one outside 1 to 10 turns
    // up.
    QCOMPARE(skupiny, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QCOMPARE(urovne, (std::set<int>{1, 2, 3}));
}

QTEST_APPLESS_MAIN(TestCteniRovnic)
#include "tst_cteni_rovnic.moc"
