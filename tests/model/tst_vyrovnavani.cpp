#include "base/Cp1250.h"
#include "model/PrevPis.h"
#include "model/VyrovnavaniRovnic.h"

#include <QTest>

namespace {

// The water synthesis as the reader keeps it: 2H2 + O2 --> 2H2O.
VyrovnavanaRovnice voda() {
    VyrovnavanaRovnice r;
    r.cleny.fill(kBezClenu);
    r.koeficienty.fill(-1);
    r.cleny[1] = PrevodPisma("H2");
    r.cleny[2] = PrevodPisma("O2");
    r.cleny[5] = PrevodPisma("H2O");
    r.koeficienty[1] = 2;
    r.koeficienty[2] = 1;
    r.koeficienty[5] = 2;
    r.skupina = 1;
    r.uroven = 1;
    return r;
}

// Rules over the equations, all of group 1 and level 1, with the first one drawn.
VyrovnavaniRovnic zahajene(int rovnic, int pocet) {
    VyrovnavaniRovnic p;
    Oblasti oblasti{};
    oblasti[1] = 1;
    p.zahaj(std::vector<VyrovnavanaRovnice>(static_cast<std::size_t>(rovnic), voda()), oblasti, 1);
    p.zvolPocet(pocet);
    p.dalsiOtazka();
    return p;
}

// Chooses the coefficients of members 1, 2 and 5.
void zvol(VyrovnavaniRovnic& p, const QList<int>& koeficienty) {
    const int cleny[] = {1, 2, 5};
    for (int i = 0; i < 3; ++i)
        p.zvol(cleny[i], koeficienty[i]);
}

std::string pis(const char* markup) {
    return PrevodPisma(markup);
}

} // namespace

class TestVyrovnavani : public QObject {
    Q_OBJECT

private slots:
    void verdikt_data();
    void verdikt();
    void radekRekapitulace();
    void strany();
    void poPosledniOtazce();
};

void TestVyrovnavani::verdikt_data() {
    QTest::addColumn<QList<int>>("zvolene");
    QTest::addColumn<bool>("prijato");
    QTest::addColumn<bool>("spravne");
    QTest::addColumn<QList<int>>("zelene");
    QTest::newRow("uložené koeficienty") << QList<int>{2, 1, 2} << true << true << QList<int>{1, 2, 5};
    // A multiple balances the equation too, but it is not what is stored.
    QTest::newRow("násobek") << QList<int>{4, 2, 4} << true << false << QList<int>{};
    QTest::newRow("správné zezelenají") << QList<int>{2, 2, 2} << true << false << QList<int>{1, 5};
    QTest::newRow("otazník") << QList<int>{2, 0, 2} << false << false << QList<int>{1, 5};
}

void TestVyrovnavani::verdikt() {
    QFETCH(QList<int>, zvolene);
    QFETCH(bool, prijato);
    QFETCH(bool, spravne);
    QFETCH(QList<int>, zelene);
    VyrovnavaniRovnic p = zahajene(1, 1);
    zvol(p, zvolene);
    QCOMPARE(p.vyhodnot(), prijato);
    for (int k = 1; k <= kMistClenu; ++k)
        QCOMPARE(p.spravnyKoeficient(k), zelene.contains(k));
    if (!prijato) {
        // Refused: nothing is counted and the question still waits.
        QCOMPARE(p.faze(), Faze::Ptani);
        QCOMPARE(p.pocitadla().zbyva, std::int16_t{1});
        QCOMPARE(p.pocitadla().chyb, std::int16_t{0});
        return;
    }
    QCOMPARE(p.faze(), spravne ? Faze::Spravne : Faze::Spatne);
    QCOMPARE(p.pocitadla().zbyva, std::int16_t{0});
    QCOMPARE(int(p.pocitadla().chyb), spravne ? 0 : 1);
    // A second confirmation during the verdict counts nothing.
    QVERIFY(!p.vyhodnot());
    QCOMPARE(p.pocitadla().zbyva, std::int16_t{0});
}

// The correct equation with every coefficient written ("1" too), then the pupil's as chosen.
void TestVyrovnavani::radekRekapitulace() {
    VyrovnavaniRovnic p = zahajene(1, 1);
    zvol(p, {4, 2, 4});
    QVERIFY(p.vyhodnot());
    std::string radek;
    std::string vzorce;
    for (const UsekRadku& u : p.radekRekapitulace()) {
        radek += u.text;
        if (u.vzorec)
            vzorce += u.text + "|";
    }
    QCOMPARE(radek, "Rovnice: " + pis("2H2 + 1O2") + " ---> " + pis("2H2O") +
                        toCp1250(QStringLiteral("  Vaše odpověď: ")) + pis("4H2 + 2O2") + " ---> " +
                        pis("4H2O"));
    QCOMPARE(vzorce, pis("2H2 + 1O2") + "|" + pis("2H2O") + "|" + pis("4H2 + 2O2") + "|" + pis("4H2O") + "|");
}

// Before any choice each coefficient reads "?", directly in front of its formula; the windows place the
// coefficient labels and lists by where members and formulas begin.
void TestVyrovnavani::strany() {
    VyrovnavaniRovnic p = zahajene(1, 1);
    const StranaRovnice leva = p.strana(1);
    QCOMPARE(leva.text(), pis("?H2 + ?O2"));
    QCOMPARE(leva.zacatekClenu(2), pis("?H2 + ").size());
    QCOMPARE(leva.zacatekVzorce(2), pis("?H2 + ?").size());
    QCOMPARE(leva.zacatekClenu(5), StranaRovnice::npos);
    p.zvol(5, 12);
    QCOMPARE(p.strana(5).text(), pis("12H2O"));
    QCOMPARE(p.strana(5).zacatekVzorce(5), std::size_t{2});
    QCOMPARE(p.spravnaStrana(1), pis("2H2 + 1O2"));
}

// After the last question no answer is taken and no choice changes the equation left in view.
void TestVyrovnavani::poPosledniOtazce() {
    VyrovnavaniRovnic p = zahajene(3, 2);
    for (int otazka = 0; otazka < 2; ++otazka) {
        QCOMPARE(p.faze(), Faze::Ptani);
        zvol(p, {2, 1, 2});
        QVERIFY(p.vyhodnot());
        p.poVerdiktu();
    }
    QCOMPARE(p.faze(), Faze::Konec);
    p.zvol(1, 5);
    QVERIFY(!p.vyhodnot());
    QCOMPARE(p.pocitadla().zbyva, std::int16_t{0});
    QCOMPARE(p.strana(1).text(), pis("2H2 + 1O2"));
}

QTEST_GUILESS_MAIN(TestVyrovnavani)
#include "tst_vyrovnavani.moc"
