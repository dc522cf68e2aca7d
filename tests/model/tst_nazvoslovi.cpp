// The naming engine: every compound of SLOUC.DAT both ways, names outside it of every kind, what it refuses,
// and the one-line explanations of a wrong answer.

#include "base/Cp1250.h"
#include "model/Nazvoslovi.h"
#include "model/Nazvy.h"

#include <QTest>

namespace {

// The tables below are QStrings; the engine takes names and formulas as code page 1250 bytes.
std::string cp(const QString& s) {
    return toCp1250(s);
}

} // namespace

// The engine answers with a Pojmenovani: when znamo is set, text holds the result in code page
// 1250; otherwise duvod gives the reason, in UTF-8. The tests convert the two accordingly.
class TestNazvoslovi : public QObject {
    Q_OBJECT

private slots:
    void dodaneSloucheniny();
    void obeStrany_data();
    void obeStrany();
    void odmitne_data();
    void odmitne();
    void vysvetleni_data();
    void vysvetleni();
};

// SLOUC.DAT both ways: the engine's name of each formula is the stored name, and the stored name gives a
// formula of the same compound. Coverage is printed; every entry is covered today.
void TestNazvoslovi::dodaneSloucheniny() {
    // In each record prvni is the formula and druhy the name.
    const auto zaznamy = NactiNazvy(CHEMIE_SOURCE_DIR "/data/SLOUC.DAT", kOblastiSloucenin);
    int nazvu = 0, vzorcu = 0;
    QStringList nepokryte;
    for (const ZaznamNazvu& z : zaznamy) {
        const Pojmenovani n = NazevSloucheniny(z.prvni);
        const Pojmenovani v = VzorecSloucheniny(z.druhy);
        // An answer the engine gives must be exactly the stored name. A refusal doesn't fail here;
        // it just isn't counted and is judged by the share at the end.
        if (n.znamo) {
            QCOMPARE(toQString(n.text), toQString(z.druhy));
            ++nazvu;
        }
        // The formula found isn't compared as text. It is enough that the stored name belongs to
        // the stored formula, and the engine's own formula is shown only if that fails.
        if (v.znamo) {
            QVERIFY2(NazevOdpovidaVzorci(z.druhy, z.prvni), qPrintable(toQString(v.text)));
            ++vzorcu;
        }
        // A record missed in either direction is listed once, with the reasons of both directions
        // joined.
        if (!n.znamo || !v.znamo)
            nepokryte << toQString(z.prvni) + ": " + QString::fromStdString(n.duvod + v.duvod);
    }
    qInfo("SLOUC.DAT: formula -> name %d of %d, name -> formula %d of %d", nazvu, int(zaznamy.size()), vzorcu,
          int(zaznamy.size()));
    // Printed before the limits are checked, so that the list is there when one of them fails.
    for (const QString& n : nepokryte)
        qInfo("  not covered: %s", qPrintable(n));
    // At least 95 % in each direction, in whole numbers without division: of 200 records 190 pass,
    // as 19000 >= 19000, and 189 don't.
    QVERIFY(nazvu * 100 >= 95 * static_cast<int>(zaznamy.size()));
    QVERIFY(vzorcu * 100 >= 95 * static_cast<int>(zaznamy.size()));
}

// Rows must hold both ways to the letter: the formula gives this name and the name gives this very
// formula.
void TestNazvoslovi::obeStrany_data() {
    QTest::addColumn<QString>("vzorec");
    QTest::addColumn<QString>("nazev");
    // Five chlorines of -I make phosphorus V. Number V has two endings, -ečný here and -ičný for
    // bromine below, so the ending depends on the element as well as on the number.
    QTest::newRow("-ečný") << "PCl5"
                           << "chlorid fosforečný";
    // Three oxygens take 6, sodium gives 1, so bromine is V.
    QTest::newRow("-ičný") << "NaBrO3"
                           << "bromičnan sodný";
    // Two anions of charge 1- make the copper II, měďnatý; within the anion chlorine is V, from 6
    // less 1.
    QTest::newRow("-ečnan") << "Cu(ClO3)2"
                            << "chlorečnan měďnatý";
    QTest::newRow("-ičelý") << "OsO4"
                            << "oxid osmičelý";
    // Read as an oxide this would make sodium II. As a peroxide the pair of oxygens carries 2-
    // together and sodium keeps its I.
    QTest::newRow("peroxid sodný") << "Na2O2"
                                   << "peroxid sodný";
    QTest::newRow("peroxid barnatý") << "BaO2"
                                     << "peroxid barnatý";
    // The same shape as BaO2 above, but manganese does have the number IV, so the two oxygens are
    // read as oxide.
    QTest::newRow("oxid, ne peroxid") << "MnO2"
                                      << "oxid manganičitý";
    // Hydrogen stands second here and counts as -I, so calcium is II.
    QTest::newRow("hydrid") << "CaH2"
                            << "hydrid vápenatý";
    QTest::newRow("nitrid") << "Li3N"
                            << "nitrid lithný";
    QTest::newRow("rtuť(I) v páru") << "Hg2SO4"
                                    << "síran rtuťný";
    // The hydrogen belongs to the anion, which leaves it a charge of 1-, so magnesium needs two of
    // them.
    QTest::newRow("hydrogensůl") << "Mg(HSO4)2"
                                 << "hydrogensíran hořečnatý";
    QTest::newRow("dihydrogensůl") << "Mg(H2PO4)2"
                                   << "dihydrogenfosforečnan hořečnatý";
    QTest::newRow("hydrogensulfid") << "Ca(HS)2"
                                    << "hydrogensulfid vápenatý";
    QTest::newRow("manganan") << "K2MnO4"
                              << "manganan draselný";
    // Seven oxygens take 14, two potassiums give 2, and the remaining 12 fall on two sulphurs: VI
    // each, hence -síran with di- before it.
    QTest::newRow("disíran") << "K2S2O7"
                             << "disíran draselný";
    // 12 less 2 leaves 10 for two phosphorus atoms, V each. H5P3O10 below also comes to V, but its
    // name goes without a count of hydrogens, while here the count is part of the name.
    QTest::newRow("kyselina dihydrogendifosforečná") << "H2P2O6"
                                                     << "kyselina dihydrogendifosforečná";
    QTest::newRow("kyselina trifosforečná") << "H5P3O10"
                                            << "kyselina trifosforečná";
    QTest::newRow("kyselina hydrogenfosforečná") << "HPO3"
                                                 << "kyselina hydrogenfosforečná";
    QTest::newRow("kyselina hexahydrogentellurová") << "H6TeO6"
                                                    << "kyselina hexahydrogentellurová";
    // Without oxygen the acid takes the ending -ovodíková instead of one by oxidation number.
    QTest::newRow("kyselina selenovodíková") << "H2Se"
                                             << "kyselina selenovodíková";
    // In a hydrate the name of the salt is in the genitive, so the engine has to decline it one
    // way and undo that the other way. A missing coefficient before the water reads as one, mono-.
    QTest::newRow("monohydrát") << "MnSO4•H2O"
                                << "monohydrát síranu manganatého";
    QTest::newRow("heptahydrát") << "FeSO4•7H2O"
                                 << "heptahydrát síranu železnatého";
    QTest::newRow("hydrát hydrogensoli") << "Na2HPO4•12H2O"
                                         << "dodekahydrát hydrogenfosforečnanu sodného";
    // Two sulphates carry 4-; ammonium gives 1, which leaves iron III.
    QTest::newRow("podvojná sůl") << "NH4Fe(SO4)2"
                                  << "síran amonno-železitý";
    // Three sodiums make the complex 3-. Six cyanides carry 6-, so iron is III, and its ending
    // -itan belongs to the anion.
    QTest::newRow("komplex") << "Na3[Fe(CN)6]"
                             << "hexakyanoželezitan sodný";
}

void TestNazvoslovi::obeStrany() {
    QFETCH(QString, vzorec);
    QFETCH(QString, nazev);
    const Pojmenovani n = NazevSloucheniny(cp(vzorec));
    // Checked before the text, so that a refusal is reported with the engine's own reason.
    QVERIFY2(n.znamo, n.duvod.c_str());
    QCOMPARE(toQString(n.text), nazev);
    const Pojmenovani v = VzorecSloucheniny(cp(nazev));
    QVERIFY2(v.znamo, v.duvod.c_str());
    QCOMPARE(toQString(v.text), vzorec);
}

// duvod is a piece that the reason must contain, not the whole of it; jeVzorec says which of the
// two directions is tried.
void TestNazvoslovi::odmitne_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("jeVzorec");
    QTest::addColumn<QString>("duvod");
    QTest::newRow("amoniak") << "NH3" << true << "tabulka prvků nezná";
    QTest::newRow("methan") << "CH4" << true << "tabulka prvků nezná";
    // Four oxygens take 8, which three irons can't share in whole numbers.
    QTest::newRow("smíšený oxid") << "Fe3O4" << true << "tabulka prvků nezná";
    // The balance leaves 4 for two sulphurs, II each, and that is what gets refused.
    QTest::newRow("thiosíran") << "Na2S2O3" << true << "tabulka prvků nezná";
    QTest::newRow("ion") << "SO4^^2-" << true << "ion";
    // Fluorine would leave oxygen as the positive part, which isn't accepted as a cation.
    QTest::newRow("neznámý kation") << "OF2" << true << "není kation";
    // The ending is well formed, for IV, but iron has no such number in the table. In the next row
    // no element matches the word at all.
    QTest::newRow("neexistující číslo") << "oxid železičitý" << false << "„železičitý“ tabulka prvků nezná";
    QTest::newRow("nesmysl") << "chlorid pepřitý" << false << "„pepřitý“";
    // A hydrate has three words too and is accepted above; here the extra word is a second cation.
    QTest::newRow("tři slova") << "oxid železnatý železitý" << false << "dvě slova";
    QTest::newRow("kyselina kovu") << "kyselina sodná" << false << "„sodná“ názvosloví nezná";
}

void TestNazvoslovi::odmitne() {
    QFETCH(QString, text);
    QFETCH(bool, jeVzorec);
    QFETCH(QString, duvod);
    // The formulas in this table are plain ASCII, so their UTF-8 and code page 1250 bytes are the
    // same. The names have Czech letters and need cp().
    const Pojmenovani p = jeVzorec ? NazevSloucheniny(text.toStdString()) : VzorecSloucheniny(cp(text));
    QVERIFY2(!p.znamo, qPrintable(toQString(p.text)));
    QVERIFY2(QString::fromStdString(p.duvod).contains(duvod), p.duvod.c_str());
}

// The sentences are compared whole. Formulas come in with plain digits and appear in the sentence
// with subscripts.
void TestNazvoslovi::vysvetleni_data() {
    QTest::addColumn<QString>("vzorec");
    QTest::addColumn<QString>("spatne");
    QTest::addColumn<QString>("proc");
    // Three oxygens take 6, shared by two irons: III. The wrong name says II.
    QTest::newRow("oxidační číslo kationtu")
        << "Fe2O3"
        << "oxid železnatý"
        << "v Fe₂O₃ má železo oxidační číslo III → železitý, ne železnatý";
    // Sodium is right, so the sentence speaks of the sulphur: 8 less 2 makes VI, while siřičitan
    // stands for IV.
    QTest::newRow("oxidační číslo aniontu") << "Na2SO4"
                                            << "siřičitan sodný"
                                            << "v Na₂SO₄ má síra oxidační číslo VI → síran, ne siřičitan";
    // Both metals are II here, so the difference lies in the element and not in its number.
    QTest::newRow("jiný kov") << "CuO"
                              << "oxid zinečnatý"
                              << "v CuO je měď (měďnatý), ne zinek (zinečnatý)";
    QTest::newRow("vodíky")
        << "NaH2PO4"
        << "hydrogenfosforečnan sodný"
        << "NaH₂PO₄ má v aniontu 2 vodíky → dihydrogenfosforečnan, ne hydrogenfosforečnan";
    QTest::newRow("jiný anion") << "FeS"
                                << "oxid železnatý"
                                << "FeS je sulfid, ne oxid";
    // Only the water differs, five molecules against three. The bullet of the input becomes a
    // middle dot in the sentence.
    QTest::newRow("voda") << "CuSO4•5H2O"
                          << "trihydrát síranu měďnatého"
                          << "CuSO₄·5H₂O má 5 molekul vody → pentahydrát, ne trihydrát";
    // The engine can't name NH3, so there is nothing to explain and the result is empty.
    QTest::newRow("neznámé") << "NH3"
                             << "oxid železnatý"
                             << "";
}

void TestNazvoslovi::vysvetleni() {
    QFETCH(QString, vzorec);
    QFETCH(QString, spatne);
    QFETCH(QString, proc);
    QCOMPARE(QString::fromStdString(ProcNeniNazvem(cp(vzorec), cp(spatne))), proc);
}

QTEST_GUILESS_MAIN(TestNazvoslovi)
#include "tst_nazvoslovi.moc"
