// Typed answers of the naming quiz: formulas by their converted form with letter case counting, names
// without it, typos close to the answer told apart and counted wrong.

#include "DatovySoubor.h"
#include "model/NapsanaOdpoved.h"

#include <QTest>

// Lets the enum be kept in a QVariant, which the test table columns and QFETCH use. It has to
// stand at global scope, before the first use of the type in a column.
Q_DECLARE_METATYPE(ShodaOdpovedi)

class TestNapsaneOdpovedi : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its table by name: vzorce() runs once for each row that
    // vzorce_data() adds. Renaming one of a pair means renaming the other.
    void vzorce_data();
    void vzorce();
    void nazvy_data();
    void nazvy();
    void vzdalenost_data();
    void vzdalenost();
};

namespace {

// The other answers the quiz offers beside the right one.
const std::vector<std::string> kNabidka = {
    "H2SO3", "HNO3", "Co", "CO", "SO4^^2-", cp("kyselina siřičitá"), cp("oxid dusný"), cp("oxid dusnatý")};

} // namespace

// Each row gives the text as typed, the right answer in its stored form and the verdict. The other
// offered answers are the same for all rows, kNabidka.
void TestNapsaneOdpovedi::vzorce_data() {
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<QString>("spravne");
    QTest::addColumn<ShodaOdpovedi>("shoda");
    const auto spravne = ShodaOdpovedi::Spravne, preklep = ShodaOdpovedi::Preklep,
               spatne = ShodaOdpovedi::Spatne;
    QTest::newRow("číslice") << "H2SO4"
                             << "H2SO4" << spravne;
    // Subscript digits become plain ones, so H₂SO₄ is compared as H2SO4.
    QTest::newRow("dolní indexy Unicode") << "H₂SO₄"
                                          << "H2SO4" << spravne;
    QTest::newRow("mezery okolo") << "  H2SO4 "
                                  << "H2SO4" << spravne;
    // The subscript 4 turns into a plain digit, while the superscript run ²⁻ turns into the ^^2-
    // of the stored form.
    QTest::newRow("náboj horními indexy") << "SO₄²⁻"
                                          << "SO4^^2-" << spravne;
    QTest::newRow("náboj ve značkování") << "SO4^^2-"
                                         << "SO4^^2-" << spravne;
    QTest::newRow("oxidační číslo ve značkování") << "Fe^3"
                                                  << "Fe^3" << spravne;
    QTest::newRow("koeficient hydrátu zůstává") << "CuSO4.5H2O"
                                                << "CuSO4.5H2O" << spravne;
    // Three letters differ in case alone. In a formula each of them counts as a difference, so the
    // answer is wrong.
    QTest::newRow("malá písmena") << "h2so4"
                                  << "H2SO4" << spatne;
    QTest::newRow("Co není CO") << "Co"
                                << "CO" << spatne;
    // Cu isn't in kNabidka, so the list of offered answers can't be what refuses it. One differing
    // letter isn't enough for a typo in a formula this short.
    QTest::newRow("jiný prvek není překlep") << "Cu"
                                             << "Co" << spatne;
    // One character replaced, the letter O by a zero, in a formula of five.
    QTest::newRow("nula místo O") << "H2S04"
                                  << "H2SO4" << preklep;
    // Swapped neighbours count as one error; as two replacements they would be as far off as H3SO3
    // below, which is wrong.
    QTest::newRow("přehozené sousední") << "H2OS4"
                                        << "H2SO4" << preklep;
    // Only one digit differs, as in a typo, but H2SO3 is itself one of the offered answers, so the
    // pupil has chosen another compound.
    QTest::newRow("jiná odpověď nabídky není překlep") << "H2SO3"
                                                       << "H2SO4" << spatne;
    // Both digits are wrong, 3 for 2 and 3 for 4, and two errors in five characters are too many.
    QTest::newRow("dva překlepy v krátkém") << "H3SO3"
                                            << "H2SO4" << spatne;
    // The tick has no code in code page 1250. It makes the whole answer wrong, although it is just
    // one extra character.
    QTest::newRow("znak mimo kódovou stránku") << "H2SO4✓"
                                               << "H2SO4" << spatne;
    QTest::newRow("prázdná") << ""
                             << "H2SO4" << spatne;
}

void TestNapsaneOdpovedi::vzorce() {
    QFETCH(QString, napsano);
    QFETCH(QString, spravne);
    QFETCH(ShodaOdpovedi, shoda);
    // The typed text goes in as UTF-8 and the right answer as code page 1250, so the two arguments
    // must not be swapped.
    QCOMPARE(PorovnejVzorec(napsano.toStdString(), toCp1250(spravne), kNabidka), shoda);
}

void TestNapsaneOdpovedi::nazvy_data() {
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<QString>("spravne");
    QTest::addColumn<ShodaOdpovedi>("shoda");
    const auto spravne = ShodaOdpovedi::Spravne, preklep = ShodaOdpovedi::Preklep,
               spatne = ShodaOdpovedi::Spatne;
    QTest::newRow("malými") << "kyselina sírová"
                            << "kyselina sírová" << spravne;
    QTest::newRow("s velkými") << "Kyselina Sírová"
                               << "kyselina sírová" << spravne;
    // Folding of case has to cover letters with diacritics too, not just ASCII.
    QTest::newRow("velká s háčky a čárkami") << "ŽELEZO Č"
                                             << "železo č" << spravne;
    // Blanks at both ends are dropped and a run of them between words counts as one.
    QTest::newRow("mezery okolo a mezi slovy") << "  kyselina   sírová "
                                               << "kyselina sírová" << spravne;
    QTest::newRow("chybějící čárka") << "kyselina sirová"
                                     << "kyselina sírová" << preklep;
    QTest::newRow("jedno písmeno") << "uhlik"
                                   << "uhlík" << preklep;
    // Two accents are missing, in sirova for sírová. In a name of fifteen letters two errors still
    // pass as a typo.
    QTest::newRow("dvě chyby v dlouhém") << "kyselina sirova"
                                         << "kyselina sírová" << preklep;
    // Also two errors, i for í and the extra exclamation mark, but in a name of five letters. The
    // number of errors allowed grows with the length.
    QTest::newRow("dvě chyby v krátkém") << "uhlik!"
                                         << "uhlík" << spatne;
    // The two names differ only by the inserted "at", but the typed one is among the offered
    // answers and so is wrong, not a typo.
    QTest::newRow("jiná sloučenina nabídky") << "oxid dusnatý"
                                             << "oxid dusný" << spatne;
    QTest::newRow("úplně jiný název") << "kyselina siřičitá"
                                      << "kyselina sírová" << spatne;
    // Four edits apart: two letters replaced and two added.
    QTest::newRow("krátký bez překlepů") << "cín"
                                         << "zinek" << spatne;
}

void TestNapsaneOdpovedi::nazvy() {
    QFETCH(QString, napsano);
    QFETCH(QString, spravne);
    QFETCH(ShodaOdpovedi, shoda);
    QCOMPARE(PorovnejNazev(napsano.toStdString(), toCp1250(spravne), kNabidka), shoda);
}

void TestNapsaneOdpovedi::vzdalenost_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("vzdalenost");
    QTest::newRow("stejné") << "sodík"
                            << "sodík" << 0;
    QTest::newRow("prázdná") << ""
                             << "ab" << 2;
    // One swap, not two replacements.
    QTest::newRow("přehozená dvojice") << "abc"
                                       << "acb" << 1;
    // Two letters replaced, k by s and e by i, and a g added at the end.
    QTest::newRow("kitten") << "kitten"
                            << "sitting" << 3;
    // Swapping "ca" to "ac" and putting b between would take 2 steps, but letters of a swapped
    // pair may not be edited again, so the distance is 3.
    QTest::newRow("přehozená dvojice se neupravuje") << "ca"
                                                     << "abc" << 3;
}

void TestNapsaneOdpovedi::vzdalenost() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, vzdalenost);
    // The distance counts bytes, and in code page 1250 a Czech letter is one byte. In UTF-8 it
    // would be two, and one wrong accent could count more than once.
    QCOMPARE(VzdalenostPreklepu(toCp1250(a), toCp1250(b)), vzdalenost);
}

QTEST_GUILESS_MAIN(TestNapsaneOdpovedi)
#include "tst_napsane_odpovedi.moc"
