/*
 * Runs table-driven Qt tests of the formula parser and of the functions that balance equations,
 * first on short literals and then on two shipped data files. The slots come in pairs: the one
 * ending in _data fills a table, and its partner runs once per row and fetches the columns by
 * name, so names and types must agree in both. A side of an equation is written as one string,
 * which Strana cuts into Clen values, and a composition is compared as the text that Popis makes
 * of it. The last test reads whole files record by record and gathers the errors of all reactions
 * before it fails.
 */
#include "base/DataFile.h"
#include "base/IoError.h"
#include "model/PrevPis.h"
#include "model/Vzorec.h"

#include <QTest>
#include <algorithm>

// Makes std::string known to Qt's meta-type system, through which addColumn and QFETCH pass the
// values of a row.
Q_DECLARE_METATYPE(std::string)

namespace {

const std::string kPuntik = "\x95"; // the bullet of code page 1250 that joins the water of a hydrate

// "Cu1 H10 O9 S1 q0": atoms in symbol order, then the charge.
std::string Popis(const Slozeni& s) {
    std::string text;
    // Counts of 1 are written out too, and the charge below even when it is 0, so a missing or
    // surplus entry always changes the text. An electron has no atoms and gives just "q-1".
    for (const auto& [znacka, pocet] : s.atomy)
        text += znacka + std::to_string(pocet) + " ";
    return text + "q" + std::to_string(s.naboj);
}

// "2H2 O2" -> members with their coefficients.
std::vector<Clen> Strana(const std::string& cleny) {
    std::vector<Clen> strana;
    std::size_t od = 0;
    // For "2H2 O2" the first space is at 3, which gives "2H2" and moves od to 4; no further space
    // is found, so "O2" runs to the end at 6 and od becomes 7, which ends the loop. An empty
    // string gives an empty side.
    while (od < cleny.size()) {
        std::size_t mezera = cleny.find(' ', od);
        if (mezera == std::string::npos)
            mezera = cleny.size();
        strana.push_back(OddelKoeficient(cleny.substr(od, mezera - od)));
        // Skips exactly one space. Two in a row would hand an empty member to OddelKoeficient.
        od = mezera + 1;
    }
    return strana;
}

} // namespace

// Has no fields, so one row leaves nothing behind for the next.
class TestVzorec : public QObject {
    Q_OBJECT

private slots:
    void slozeni_data();
    void slozeni();
    void odmitnuti_data();
    void odmitnuti();
    void koeficient_data();
    void koeficient();
    void vyrovnani_data();
    void vyrovnani();
    void nesoudelnost_data();
    void nesoudelnost();
    void jednoznacnost_data();
    void jednoznacnost();
    void dodanaData_data();
    void dodanaData();
};

void TestVzorec::slozeni_data() {
    QTest::addColumn<std::string>("clen");
    QTest::addColumn<std::string>("slozeni");
    QTest::newRow("voda") << std::string("H2O") << std::string("H2 O1 q0");
    // The coefficient multiplies each atom: 2 × 2 = 4 H and 2 × 1 = 2 O.
    QTest::newRow("koeficient násobí") << std::string("2H2O") << std::string("H4 O2 q0");
    QTest::newRow("víceciferný koeficient") << std::string("12NH3") << std::string("H36 N12 q0");
    QTest::newRow("víceciferné indexy") << std::string("C12H22O11") << std::string("C12 H22 O11 q0");
    // The same symbol at several places adds up: C 1 + 1, H 3 + 1, O 1 + 1.
    QTest::newRow("opakovaný prvek se sčítá") << std::string("CH3COOH") << std::string("C2 H4 O2 q0");
    QTest::newRow("závorka s násobkem") << std::string("(NH4)2SO4") << std::string("H8 N2 O4 S1 q0");
    // The 6 applies to the inner bracket only, so C and N get 6 while Fe stays at 1.
    QTest::newRow("vnořené závorky") << std::string("K4[Fe(CN)6]") << std::string("C6 Fe1 K4 N6 q0");
    // The number after the dot multiplies the water alone: H is 5 × 2 = 10, O is 4 + 5 × 1 = 9.
    QTest::newRow("hydrát za tečkou") << std::string("CuSO4.5H2O") << std::string("Cu1 H10 O9 S1 q0");
    // The bullet is joined on as a separate string because a hex escape takes in all hex digits
    // that follow: written in one literal, the 5 of "5H2O" would become part of the escape.
    QTest::newRow("hydrát za puntíkem") << "CuSO4" + kPuntik + "5H2O" << std::string("Cu1 H10 O9 S1 q0");
    // Both numbers act on the water: H is 2 × 10 × 2 = 40 and O is 2 × (3 + 10) = 26, while Na is
    // only 2 × 2 = 4.
    QTest::newRow("hydrát s koeficientem")
        << std::string("2Na2CO3.10H2O") << std::string("C2 H40 Na4 O26 q0");
    // A double "^^" introduces a charge, digits first and the sign last. A single "^", in the rows
    // further down, gives an oxidation number, which must leave the charge at 0.
    QTest::newRow("anion") << std::string("SO4^^2-") << std::string("O4 S1 q-2");
    QTest::newRow("kation bez číslice") << std::string("NH4^^+") << std::string("H4 N1 q1");
    // The charge is multiplied by the coefficient as the atoms are: 3 × 3 = 9.
    QTest::newRow("náboj krát koeficient") << std::string("3Fe^^3+") << std::string("Fe3 q9");
    QTest::newRow("náboj komplexu") << std::string("[Cu(NH3)4]^^2+") << std::string("Cu1 H12 N4 q2");
    QTest::newRow("oxidační číslo není náboj") << std::string("Fe^3") << std::string("Fe1 q0");
    QTest::newRow("záporné oxidační číslo") << std::string("O^-2") << std::string("O1 q0");
    // The electron is accepted both with and without "^^". It adds no atoms, only -1 of charge for
    // each one.
    QTest::newRow("elektron") << std::string("e-") << std::string("q-1");
    QTest::newRow("elektrony se značkou") << std::string("5e^^-") << std::string("q-5");
    // Case decides where a symbol ends: "Co" is one element, "CO" in the next row is two.
    QTest::newRow("kobalt") << std::string("Co") << std::string("Co1 q0");
    QTest::newRow("oxid uhelnatý") << std::string("CO") << std::string("C1 O1 q0");
    QTest::newRow("poslední prvek") << std::string("Og") << std::string("Og1 q0");
}

void TestVzorec::slozeni() {
    QFETCH(std::string, clen);
    QFETCH(std::string, slozeni);
    QCOMPARE(Popis(RozeberVzorec(clen)), slozeni);
}

void TestVzorec::odmitnuti_data() {
    QTest::addColumn<std::string>("clen");
    // A part of the expected message, not the whole of it, because the test searches with
    // contains. The wording around it can change freely.
    QTest::addColumn<QString>("duvod");
    QTest::newRow("prázdný") << std::string() << QString("prázdný člen");
    QTest::newRow("jen číslo") << std::string("2") << QString("jen číslo");
    QTest::newRow("neznámá značka") << std::string("XxO2") << QString("neznámá značka prvku \"Xx\"");
    QTest::newRow("deuterium není prvek") << std::string("D2O") << QString("neznámá značka prvku \"D\"");
    QTest::newRow("malé písmeno") << std::string("h2o") << QString("velkým písmenem");
    QTest::newRow("nulový index") << std::string("H0") << QString("nesmí být 0");
    QTest::newRow("index začíná nulou") << std::string("H02") << QString("nesmí být 0");
    QTest::newRow("nulový koeficient") << std::string("0H2") << QString("koeficient nesmí být 0");
    QTest::newRow("přehnaný index") << std::string("H1000") << QString("příliš velký");
    QTest::newRow("neuzavřená závorka") << std::string("Ca(OH2") << QString("chybí uzavírací závorka");
    QTest::newRow("nepárová závorka") << std::string("CaOH)2") << QString("nepárová závorka");
    // The kinds of bracket must match as well as their number: here "[" is closed by ")".
    QTest::newRow("záměna závorek") << std::string("Na[Al(OH)4)") << QString("nepárová závorka");
    QTest::newRow("prázdná závorka") << std::string("Na()") << QString("prázdná závorka");
    QTest::newRow("mezera") << std::string("H2 O") << QString("mezera");
    // A bare sign is not a charge. Ions need "^^" before it; the electron "e-" is the exception.
    QTest::newRow("plus bez značky") << std::string("Na+") << QString("nepovolený znak \"+\"");
    // The parser itself does not know the "?" of a hidden member, so dodanaData has to strip it
    // before it parses the line.
    QTest::newRow("otazník skrytého členu") << std::string("?H2") << QString("nepovolený znak \"?\"");
    QTest::newRow("hydrát bez vzorce") << std::string("CuSO4.") << QString("za tečkou hydrátu chybí vzorec");
    QTest::newRow("náboj bez znaménka") << std::string("SO4^^2") << QString("znaménkem");
    QTest::newRow("oxidační číslo 9") << std::string("Fe^9") << QString("0 až 8");
    QTest::newRow("něco za nábojem") << std::string("Fe^^3+Cl") << QString("patří na konec");
    QTest::newRow("něco za oxidačním číslem") << std::string("Fe^3Cl3") << QString("patří na konec");
    QTest::newRow("jen náboj") << std::string("^^+") << QString("nezačíná značkou prvku");
    // No single number is over 999, but multiplied out they give 999^4 = 996,005,996,001 atoms,
    // more than a 32-bit int holds. The check must therefore be on the product and not only on
    // each index.
    QTest::newRow("přetečení násobků")
        << std::string("((((H999)999)999)999)") << QString("příliš mnoho atomů H");
}

void TestVzorec::odmitnuti() {
    QFETCH(std::string, clen);
    QFETCH(QString, duvod);
    // Only an IoError counts as a refusal. An exception of another type leaves the slot uncaught
    // and fails the test.
    try {
        RozeberVzorec(clen);
        QFAIL("the formula was accepted");
    } catch (const IoError& e) {
        // The messages are UTF-8; they are decoded first so that the Czech fragments can match.
        const QString zprava = QString::fromUtf8(e.what());
        QVERIFY2(zprava.contains(duvod), qPrintable(zprava));
    }
}

void TestVzorec::koeficient_data() {
    QTest::addColumn<std::string>("clen");
    QTest::addColumn<int>("koeficient");
    QTest::addColumn<std::string>("vzorec");
    QTest::newRow("dvojka") << std::string("2H2O") << 2 << std::string("H2O");
    // A missing coefficient is reported as 1, never as 0, so callers can multiply by it without a
    // special case.
    QTest::newRow("bez koeficientu") << std::string("H2O") << 1 << std::string("H2O");
    QTest::newRow("dvojciferný") << std::string("12NH3") << 12 << std::string("NH3");
    QTest::newRow("před závorkou") << std::string("3Ca(OH)2") << 3 << std::string("Ca(OH)2");
    // Only the leading digits are cut off. Indices, brackets and the charge stay in the formula as
    // written.
    QTest::newRow("před hranatou závorkou")
        << std::string("2[Cu(NH3)4]^^2+") << 2 << std::string("[Cu(NH3)4]^^2+");
}

void TestVzorec::koeficient() {
    QFETCH(std::string, clen);
    QFETCH(int, koeficient);
    QFETCH(std::string, vzorec);
    const Clen c = OddelKoeficient(clen);
    QCOMPARE(c.koeficient, koeficient);
    QCOMPARE(c.vzorec, vzorec);
}

void TestVzorec::vyrovnani_data() {
    QTest::addColumn<std::string>("leva");
    QTest::addColumn<std::string>("prava");
    // The exact text expected from RozdilStran; empty means that the sides balance.
    QTest::addColumn<QString>("rozdil");
    QTest::newRow("syntéza vody") << std::string("2H2 O2") << std::string("2H2O") << QString();
    // Left H is 2 × 2 = 4 against 2, and left O is 2 against 1. Entries follow the order of the
    // symbols and are joined by "; ".
    QTest::newRow("chybí koeficient") << std::string("2H2 O2") << std::string("H2O")
                                      << QString("H: vlevo 4, vpravo 2; O: vlevo 2, vpravo 1");
    // An element that is missing on one side counts as 0 there. Zn and Cl agree, so the text
    // leaves them out.
    QTest::newRow("prvek jen vlevo") << std::string("Zn 2HCl") << std::string("ZnCl2")
                                     << QString("H: vlevo 2, vpravo 0");
    QTest::newRow("prvek jen vpravo")
        << std::string("Zn 2HCl") << std::string("ZnCl2 H2 O2") << QString("O: vlevo 0, vpravo 2");
    QTest::newRow("hydrát") << std::string("CuSO4 5H2O") << "CuSO4" + kPuntik + "5H2O" << QString();
    // The charges have to agree besides the atoms: -1 + 5 × 2 + 8 = 17 on the left, 2 + 5 × 3 = 17
    // on the right.
    QTest::newRow("iontová rovnice") << std::string("MnO4^^- 5Fe^^2+ 8H^^+")
                                     << std::string("Mn^^2+ 5Fe^^3+ 4H2O") << QString();
    QTest::newRow("náboj nesedí") << std::string("Fe^^3+") << std::string("Fe^^2+")
                                  << QString("náboj: vlevo 3, vpravo 2");
    QTest::newRow("elektron vyrovná náboj") << std::string("Fe^^3+ e-") << std::string("Fe^^2+") << QString();
    QTest::newRow("oxidační čísla se nepočítají")
        << std::string("Cu^2 O^-2") << std::string("CuO") << QString();
}

void TestVzorec::vyrovnani() {
    QFETCH(std::string, leva);
    QFETCH(std::string, prava);
    QFETCH(QString, rozdil);
    QCOMPARE(QString::fromUtf8(RozdilStran(Strana(leva), Strana(prava))), rozdil);
    // The yes-or-no function must agree with the text: balanced exactly when there is no
    // difference to report.
    QCOMPARE(JeVyrovnana(Strana(leva), Strana(prava)), rozdil.isEmpty());
}

void TestVzorec::nesoudelnost_data() {
    QTest::addColumn<QList<int>>("koeficienty");
    QTest::addColumn<bool>("nesoudelne");
    QTest::newRow("2 1 2") << QList<int>{2, 1, 2} << true;
    QTest::newRow("4 2 4") << QList<int>{4, 2, 4} << false;
    // Each pair shares a divisor (2, 3 or 5), but no number above 1 divides all three. A check by
    // pairs would wrongly refuse this row.
    QTest::newRow("po dvou soudělné, spolu ne") << QList<int>{6, 10, 15} << true;
    QTest::newRow("jediná jednička") << QList<int>{1} << true;
    QTest::newRow("jediná dvojka") << QList<int>{2} << false;
    // The greatest common divisor of 0 and 1 is 1, so the divisor alone would accept this row. A
    // coefficient that is not positive has to be refused separately, and so does an empty list.
    QTest::newRow("nula") << QList<int>{0, 1} << false;
    QTest::newRow("záporný") << QList<int>{-1, 2} << false;
    QTest::newRow("žádné") << QList<int>{} << false;
}

void TestVzorec::nesoudelnost() {
    QFETCH(QList<int>, koeficienty);
    QFETCH(bool, nesoudelne);
    QCOMPARE(NesoudelneKoeficienty(std::vector<int>(koeficienty.begin(), koeficienty.end())), nesoudelne);
}

void TestVzorec::jednoznacnost_data() {
    QTest::addColumn<std::string>("leva");
    QTest::addColumn<std::string>("prava");
    QTest::addColumn<bool>("jednoznacne");
    QTest::newRow("syntéza vody") << std::string("2H2 O2") << std::string("2H2O") << true;
    // Peroxide also decomposes alone, 2H2O2 --> O2 + 2H2O, and that can be added in any amount:
    // 2KMnO4 + 7H2O2 + 3H2SO4 with 6O2 and 10H2O on the right balances too.
    QTest::newRow("peroxid se rozkládá i sám")
        << std::string("2KMnO4 5H2O2 3H2SO4") << std::string("K2SO4 2MnSO4 5O2 8H2O") << false;
    // False covers both cases, more than one ratio and none at all.
    QTest::newRow("nelze vyrovnat") << std::string("H2") << std::string("O2") << false;
    // Without the charge the iron ions could be traded freely; the charge pins them down.
    QTest::newRow("rozhoduje náboj") << std::string("Cr2O7^^2- 6Fe^^2+ 14H^^+")
                                     << std::string("2Cr^^3+ 6Fe^^3+ 7H2O") << true;
    // Two independent reactions hidden in counts near a million: elimination in 64-bit integers overflowed
    // here and found one ratio only.
    QTest::newRow("velké počty, dvě nezávislé reakce")
        << std::string("(H999)352H806(O999)167O261(C999)33C389(N999)191N738 "
                       "(H999)451H341(O999)287O567(C999)47C855(N999)368N396 "
                       "(H999)365H765(O999)280O670(C999)44C984(N999)400N751")
        << std::string("(H999)131H593(O999)156O418(C999)11C831(N999)172N463 "
                       "(H999)338H217(O999)136O540(C999)47C527(N999)278N630")
        << false;
}

void TestVzorec::jednoznacnost() {
    QFETCH(std::string, leva);
    QFETCH(std::string, prava);
    QFETCH(bool, jednoznacne);
    QCOMPARE(JednoznacneVyrovnani(Strana(leva), Strana(prava)), jednoznacne);
}

// The shipped reactions and equations: each one must read as chemistry and balance as written.
void TestVzorec::dodanaData_data() {
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<bool>("skryte"); // members marked "?" to be found (the completion exercise)
    // The highest group number allowed in the file; groups count from 1.
    QTest::addColumn<int>("skupin");
    QTest::newRow("REAKCE.DAT") << QString("REAKCE.DAT") << true << 8;
    QTest::newRow("vyrov.dat") << QString("vyrov.dat") << false << 10;
}

void TestVzorec::dodanaData() {
    QFETCH(QString, soubor);
    QFETCH(bool, skryte);
    QFETCH(int, skupin);
    TextFile f(std::string(CHEMIE_SOURCE_DIR) + "/data/" + soubor.toStdString());
    // The file opens with two integers, of which only the second, the number of reactions, is used
    // here.
    f.readInt();
    const int pocet = f.readInt();
    // Stops at once on a misread header, before the count drives the loop.
    QVERIFY(pocet >= 1 && pocet <= 300);
    QStringList chyby;
    // A record is a title, the left members one to a line, "-->", the right members, "~" and three
    // integers. All of it must be read even when a member is bad, or the next record would start
    // at the wrong line.
    for (int j = 1; j <= pocet; ++j) {
        f.readLine(); // the title
        std::vector<Clen> strany[2];
        std::vector<int> koeficienty;
        int strana = 0;
        int skrytych = 0;
        QString chyba;
        for (;;) {
            // Without a closing "~" the place in the file is lost, so this ends the whole test
            // instead of being added to the list.
            QVERIFY2(!f.atEnd(), qPrintable(QString("reaction %1 has no end").arg(j)));
            std::string radek = f.readLine();
            if (radek == "-->") {
                strana = 1;
                continue;
            }
            if (radek == "~")
                break;
            // The limit applies to the text that PrevodPisma returns. It is checked before the "?"
            // is removed, so the mark is counted in.
            if (PrevodPisma(radek).size() > 20)
                chyba += "member over 20 characters; ";
            if (skryte && radek.starts_with('?')) {
                ++skrytych;
                radek.erase(0, 1);
                // The stored member keeps its "?" within 20 characters, so the formula has 19.
                if (PrevodPisma(radek).size() > 19)
                    chyba += "hidden member over 19 characters; ";
            }
            try {
                // The sides are kept apart for balancing, while koeficienty collects both, because
                // a common divisor matters only when it divides the whole equation.
                strany[strana].push_back(OddelKoeficient(radek));
                koeficienty.push_back(strany[strana].back().koeficient);
            } catch (const IoError& e) {
                chyba += QString::fromUtf8(e.what()) + "; ";
            }
        }
        f.readInt();
        const int skupina = f.readInt();
        const int uroven = f.readInt();
        if (strany[0].empty() || strany[0].size() > 4 || strany[1].empty() || strany[1].size() > 4)
            chyba += "1 to 4 members per side; ";
        if (skryte && (skrytych < 1 || skrytych > 3))
            chyba += "1 to 3 hidden members; ";
        if (skupina < 1 || skupina > skupin || uroven < 1 || uroven > 3)
            chyba += "group or level out of range; ";
        if (std::any_of(koeficienty.begin(), koeficienty.end(), [](int k) { return k > 16; }))
            chyba += "coefficient over 16; ";
        // A member that failed to parse is absent from its side and would show up as a false
        // imbalance, so the chemistry is checked only on a record with no errors so far.
        if (chyba.isEmpty()) {
            try {
                const std::string rozdil = RozdilStran(strany[0], strany[1]);
                if (!rozdil.empty())
                    chyba += "unbalanced: " + QString::fromUtf8(rozdil) + "; ";
                if (!NesoudelneKoeficienty(koeficienty))
                    chyba += "coefficients share a divisor; ";
                // A pupil who balances it right must not be told otherwise.
                if (!skryte && !JednoznacneVyrovnani(strany[0], strany[1]))
                    chyba += "balances in more than one ratio; ";
            } catch (const IoError& e) {
                chyba += QString::fromUtf8(e.what()) + "; ";
            }
        }
        // The line number is taken after the whole record has been read, so it leads to its end
        // and not to the faulty member.
        if (!chyba.isEmpty())
            chyby << QString("%1 (line %2): %3").arg(j).arg(f.lineNumber()).arg(chyba);
    }
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join("\n")));
}

// No application object is created, as these tests need no event loop.
QTEST_APPLESS_MAIN(TestVzorec)
#include "tst_vzorec.moc"
