// The rules of solving a crossword, without a window.
#include "DatovySoubor.h"
#include "base/IoError.h"
#include "model/Krizovky.h"

#include <QPoint>
#include <QTest>
#include <map>

namespace {

// Two crosswords; the first has lower-case letters in its solution and its secret word in column 2.
const std::vector<std::string> kDveKrizovky = {"2",    "***",   "Malá",  "3",         "ab.", ".čD",
                                               "EFG",  "První", "Druhá", "Třetí",     "2",   "***",
                                               "Úzká", "1",     "X",     "Jen jedna", "1"};

// Steps of the pupil, separated by blanks: a character typed ("a"), "BS" Backspace, "L", "R", "U", "D" the
// arrows, "E" Enter, "k:c,r" a click on cell (c, r). Returns whether the last step did anything.
bool proved(Lusteni& l, const QString& kroky) {
    // The capital tokens are taken by keys, so letters are typed in lower case here: "e" types a
    // letter while "E" is Enter, and "d" types while "D" is the arrow down.
    const std::map<QString, Lusteni::Smer> sipky = {{"L", Lusteni::Smer::Vlevo},
                                                    {"R", Lusteni::Smer::Vpravo},
                                                    {"U", Lusteni::Smer::Nahoru},
                                                    {"D", Lusteni::Smer::Dolu}};
    // An empty step list leaves this false.
    bool provedeno = false;
    // Blanks separate the steps and empty parts are dropped, so a space can't be written as a step
    // of its own; "_" stands for it.
    for (const QString& krok : kroky.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (krok == QLatin1String("BS"))
            provedeno = l.Smaz();
        else if (krok == QLatin1String("E"))
            provedeno = l.NaDalsiRadek();
        else if (sipky.count(krok))
            provedeno = l.Posun(sipky.at(krok));
        else if (krok.startsWith(QLatin1String("k:")))
            provedeno = l.Presun(krok.mid(2).section(',', 0, 0).toInt(), krok.mid(2).section(',', 1).toInt());
        else
            provedeno = l.Napis(krok == QLatin1String("_") ? ' ' : cp(krok.toUtf8().constData()).front());
    }
    // Results of the earlier steps are overwritten, so a refusal in the middle shows only in the
    // grid and the cursor.
    return provedeno;
}

// Copies the filled-in grid into one string a row, for comparison with a table. Rows are counted
// from 1, so index 0 of Vyplneno() is skipped.
QStringList mrizka(const Lusteni& l) {
    QStringList radky;
    for (int r = 1; r <= l.VyskaMrizky(); ++r)
        radky << toQString(l.Vyplneno()[r]);
    return radky;
}

} // namespace

// Each test writes its own data file and loads it into a fresh Lusteni, so no typing or solved
// state passes from one test or table row to the next.
class TestLusteni : public QObject {
    Q_OBJECT

private slots:
    // After loading, dots of the solution stand in the filled-in grid and letters are blank: the
    // solution row "ab." starts as two blanks and a dot. The cursor is at column 1, row 1, and
    // nothing counts as solved.
    void nacteni() {
        const DatovySoubor soubor("KRIZOVKY.DAT", kDveKrizovky);
        Lusteni l;
        l.Nacti(soubor.cesta(), 1);
        QCOMPARE(l.Nadpis(), cp("Malá"));
        QCOMPARE(l.PocetKrizovek(), 2);
        QCOMPARE(l.SirkaMrizky(), 3);
        QCOMPARE(l.TajenkaSloupec(), 2);
        QCOMPARE(l.Reseni()[2], cp(".ČD")); // in capitals
        QCOMPARE(mrizka(l), (QStringList{"  .", ".  ", "   "}));
        QCOMPARE(QPoint(l.KurzorX(), l.KurzorY()), QPoint(1, 1));
        QVERIFY(!l.Vyreseno());
    }

    // Each row starts with the cursor at (1, 1), column first. The cells that take a letter are
    // (1,1), (2,1), (2,2), (3,2) and the whole of row 3; (3,1) and (1,2) are dots. The traces
    // below rest on this shape.
    void kroky_data() {
        QTest::addColumn<QString>("kroky");
        QTest::addColumn<QStringList>("mrizka");
        QTest::addColumn<QPoint>("kurzor");
        QTest::addColumn<bool>("provedeno"); // by the last step
        QTest::newRow("malé písmeno velkým")
            << "ž" << QStringList{"Ž .", ".  ", "   "} << QPoint(2, 1) << true;
        QTest::newRow("znak bez velkého tak, jak je")
            << "1" << QStringList{"1 .", ".  ", "   "} << QPoint(2, 1) << true;
        // After "b" the next cell of row 1 is a dot and so is the first one of row 2, so the
        // cursor lands at (2, 2), the first cell of row 2 that takes a letter.
        QTest::newRow("konec řádku na začátek dalšího")
            << "a b" << QStringList{"AB.", ".  ", "   "} << QPoint(2, 2) << true;
        // (3, 3) is the last cell of the grid, so typing there wraps the cursor round to (1, 1).
        QTest::newRow("po posledním řádku první")
            << "k:3,3 x" << QStringList{"  .", ".  ", "  X"} << QPoint(1, 1) << true;
        // Typing a space doesn't blank a cell, and a dot can't be typed into one. Both leave the
        // cursor at (2, 1), where "a" had put it.
        QTest::newRow("tečka a mezera nic")
            << "a . _" << QStringList{"A .", ".  ", "   "} << QPoint(2, 1) << false;
        // The cursor has already moved on to (2, 2), the first letter cell of row 2. Backspace
        // doesn't reach back over the row's start, so the B above stays and the step reports
        // false.
        QTest::newRow("backspace maže vlevo")
            << "a b BS" << QStringList{"AB.", ".  ", "   "} << QPoint(2, 2) << false;
        // Within a row Backspace goes back one cell and blanks it: from (2, 1) to (1, 1), where
        // the A was.
        QTest::newRow("backspace v řádku")
            << "a BS" << QStringList{"  .", ".  ", "   "} << QPoint(1, 1) << true;
        // The second R meets the dot at (3, 1) and the L meets the one at (1, 2), so neither moves
        // the cursor. The first two D's of the three lead from row 1 to row 3; the last is against
        // the bottom edge, leaves the cursor at (2, 3) and still reports true.
        QTest::newRow("šipky jen na políčka")
            << "R R D L D D" << QStringList{"  .", ".  ", "   "} << QPoint(2, 3) << true;
        // As at the bottom edge, an arrow out of the grid moves nothing yet counts as done. A
        // click outside the grid, tested below, reports false instead.
        QTest::newRow("šipka nahoru mimo mřížku")
            << "U" << QStringList{"  .", ".  ", "   "} << QPoint(1, 1) << true;
        // Enter goes to the first letter cell of the next row and doesn't keep the column: (1, 1),
        // then (2, 2) past the dot, then (1, 3).
        QTest::newRow("Enter na další řádek")
            << "E E" << QStringList{"  .", ".  ", "   "} << QPoint(1, 3) << true;
        QTest::newRow("Enter z posledního na první")
            << "E E E" << QStringList{"  .", ".  ", "   "} << QPoint(1, 1) << true;
        QTest::newRow("klik na tečku nic")
            << "k:1,2" << QStringList{"  .", ".  ", "   "} << QPoint(1, 1) << false;
        // Columns are counted from 1, so 0 is already outside the grid.
        QTest::newRow("klik mimo mřížku nic")
            << "k:0,1" << QStringList{"  .", ".  ", "   "} << QPoint(1, 1) << false;
    }

    void kroky() {
        QFETCH(QString, kroky);
        QFETCH(QStringList, mrizka);
        QFETCH(QPoint, kurzor);
        QFETCH(bool, provedeno);
        const DatovySoubor soubor("KRIZOVKY.DAT", kDveKrizovky);
        Lusteni l;
        l.Nacti(soubor.cesta(), 1);
        // The steps change the crossword, so they must run before the grid and the cursor are
        // read.
        QCOMPARE(proved(l, kroky), provedeno);
        // The column fetched above is a local variable named mrizka and hides the helper function;
        // the leading :: reaches the function.
        QCOMPARE(::mrizka(l), mrizka);
        QCOMPARE(QPoint(l.KurzorX(), l.KurzorY()), kurzor);
    }

    // The check: a row typed full and wrong is emptied, a right one stays; solved once the secret column is
    // right in every row, whatever the rest holds.
    void kontrola_data() {
        QTest::addColumn<QString>("kroky");
        QTest::addColumn<QList<int>>("smazane");
        QTest::addColumn<QStringList>("mrizka");
        QTest::addColumn<bool>("vyreseno");
        // Row 3 of the solution is EFG; XYZ fills all of its cells and differs, so the row is
        // emptied and its number, counted from 1, is returned.
        QTest::newRow("špatný plný řádek")
            << "k:1,3 x y z" << QList<int>{3} << QStringList{"  .", ".  ", "   "} << false;
        // Row 3 is right, but column 2 is still blank in rows 1 and 2, so the crossword isn't
        // solved.
        QTest::newRow("správný plný řádek")
            << "k:1,3 e f g" << QList<int>{} << QStringList{"  .", ".  ", "EFG"} << false;
        // XY is wrong too, but the third cell is blank, so the row isn't judged yet.
        QTest::newRow("nedopsaný řádek zůstane")
            << "k:1,3 x y" << QList<int>{} << QStringList{"  .", ".  ", "XY "} << false;
        // Column 2 of the solution reads B, Č, F. The blanks beside them neither prevent solving
        // nor cause a row to be emptied.
        QTest::newRow("jen tajenka") << "k:2,1 b k:2,2 č k:2,3 f" << QList<int>{}
                                     << QStringList{" B.", ".Č ", " F "} << true;
        // Before the check column 2 is right in every row. Row 2 holds .ČX against .ČD, though,
        // and is full because its dot needs no letter. Emptying it takes the right Č away as well,
        // so the crossword doesn't end up solved.
        QTest::newRow("tajenka a špatný řádek")
            << "k:2,1 b k:2,2 č x k:1,3 e f g" << QList<int>{2} << QStringList{" B.", ".  ", "EFG"} << false;
    }

    void kontrola() {
        QFETCH(QString, kroky);
        QFETCH(QList<int>, smazane);
        QFETCH(QStringList, mrizka);
        QFETCH(bool, vyreseno);
        const DatovySoubor soubor("KRIZOVKY.DAT", kDveKrizovky);
        Lusteni l;
        l.Nacti(soubor.cesta(), 1);
        proved(l, kroky);
        // The check changes the grid and the solved flag besides returning the emptied rows, so
        // both are compared only after it.
        const std::vector<int> radky = l.Zkontroluj();
        QCOMPARE(QList<int>(radky.begin(), radky.end()), smazane);
        QCOMPARE(::mrizka(l), mrizka);
        QCOMPARE(l.Vyreseno(), vyreseno);
    }

    // Solved: the grid takes no typing and no keys, but a click still moves the cursor.
    void vyreseno() {
        const DatovySoubor soubor("KRIZOVKY.DAT", kDveKrizovky);
        Lusteni l;
        l.Nacti(soubor.cesta(), 1);
        // Filling in the solution doesn't by itself make the crossword solved; that comes with the
        // check, which here finds no row to empty.
        l.Vylustit();
        QVERIFY(!l.Vyreseno());
        QVERIFY(l.Zkontroluj().empty());
        QVERIFY(l.Vyreseno());
        // The auto drops any reference, so this is a copy of the grid to compare with after the
        // refused steps.
        const auto plna = l.Vyplneno();
        // One step of each kind that must be refused: a letter, Backspace, an arrow and Enter.
        for (const char* krok : {"q", "BS", "R", "E"})
            QVERIFY2(!proved(l, QString::fromLatin1(krok)), krok);
        QCOMPARE(l.Vyplneno(), plna);
        QVERIFY(proved(l, QStringLiteral("k:3,2")));
        QCOMPARE(QPoint(l.KurzorX(), l.KurzorY()), QPoint(3, 2));
    }

    // Another crossword is read whole before anything changes: a missing one leaves the one in play.
    void prepnutiNaChybejici() {
        const DatovySoubor soubor("KRIZOVKY.DAT", kDveKrizovky);
        Lusteni l;
        l.Nacti(soubor.cesta(), 1);
        proved(l, QStringLiteral("a"));
        // The file holds two crosswords, so number 3 is missing. The letter typed before must
        // survive the exception, together with the number of the crossword in play.
        QVERIFY_THROWS_EXCEPTION(IoError, l.Nacti(soubor.cesta(), 3));
        QCOMPARE(l.CisloKrizovky(), 1);
        QCOMPARE(mrizka(l), (QStringList{"A .", ".  ", "   "}));
        // A successful load replaces the grid and what was typed: the second crossword has a
        // single cell, which starts blank.
        l.Nacti(soubor.cesta(), 2);
        QCOMPARE(l.Nadpis(), cp("Úzká"));
        QCOMPARE(mrizka(l), QStringList{" "});
    }
};

// These tests run without any Qt application object.
QTEST_APPLESS_MAIN(TestLusteni)
#include "tst_lusteni.moc"
