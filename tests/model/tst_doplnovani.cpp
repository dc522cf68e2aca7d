#include "model/DoplnovaniRovnic.h"
#include "model/PrevPis.h"

#include <QTest>
#include <algorithm>

Q_DECLARE_METATYPE(std::string)

namespace {

// A reaction as the reader keeps it, from members in markup: the left ones from position 1, the right ones
// from position 5.
Reakce reakce(const std::vector<std::string>& leva, const std::vector<std::string>& prava, int skupina = 1) {
    Reakce r;
    r.cleny.fill(kBezClenu);
    for (std::size_t i = 0; i < leva.size(); ++i)
        r.cleny[1 + i] = PrevodPisma(leva[i]);
    for (std::size_t i = 0; i < prava.size(); ++i)
        r.cleny[5 + i] = PrevodPisma(prava[i]);
    r.skupina = skupina;
    r.uroven = 1;
    return r;
}

// The reactions with the pool of their hidden formulas, as the reader gives them.
DataReakci data(const std::vector<Reakce>& reakce) {
    DataReakci d{reakce, {}};
    for (const Reakce& r : reakce)
        for (const std::string& c : r.cleny)
            if (c.starts_with('?') &&
                std::find(d.odpovedi.begin(), d.odpovedi.end(), c.substr(1)) == d.odpovedi.end())
                d.odpovedi.push_back(c.substr(1));
    return d;
}

// Rules over the reactions of group 1 among those given, with the first reaction drawn.
DoplnovaniRovnic zahajene(const std::vector<Reakce>& reakce, int pocet) {
    DoplnovaniRovnic p;
    Oblasti oblasti{};
    oblasti[1] = 1;
    p.zahaj(data(reakce), oblasti, 1);
    p.zvolPocet(pocet);
    p.dalsiOtazka();
    return p;
}

// Zn and 2HCl hidden on the left, H2 on the right.
const Reakce kZinek = reakce({"?Zn", "?2HCl"}, {"ZnCl2", "?H2"});

std::string pis(const char* markup) {
    return PrevodPisma(markup);
}

} // namespace

class TestDoplnovani : public QObject {
    Q_OBJECT

private slots:
    void odpovedi_data();
    void odpovedi();
    void nicNevybranoNicNemeni();
    void opravaStojiNaMiste();
    void procSpatne();
    void dvaSkryteClenyJsouDveOtazky();
    void nahled();
    void sloupce();
};

void TestDoplnovani::odpovedi_data() {
    QTest::addColumn<QStringList>("odpovedi");
    QTest::addColumn<QString>("verdikty");
    QTest::addColumn<std::string>("leva");
    QTest::newRow("v pořadí") << QStringList{"Zn", "2HCl", "H2"} << "+++" << std::string("Zn + 2HCl");
    // The members hidden on one side may be named in any order: they change places.
    QTest::newRow("výměna na jedné straně")
        << QStringList{"2HCl", "Zn", "H2"} << "+++" << std::string("2HCl + Zn");
    // A formula hidden only on the other side is wrong; the correction puts the right one in place.
    QTest::newRow("vzorec z druhé strany")
        << QStringList{"H2", "2HCl", "H2"} << "-++" << std::string("Zn + 2HCl");
    QTest::newRow("velikost písmen platí")
        << QStringList{"zn", "2HCL", "H2"} << "--+" << std::string("Zn + 2HCl");
    QTest::newRow("vše špatně") << QStringList{"H2", "H2", "Zn"} << "---" << std::string("Zn + 2HCl");
}

void TestDoplnovani::odpovedi() {
    QFETCH(QStringList, odpovedi);
    QFETCH(QString, verdikty);
    QFETCH(std::string, leva);
    DoplnovaniRovnic p = zahajene({kZinek}, 1);
    QCOMPARE(p.pocitadla().otazek, std::int16_t{3});
    const QList<int> mista{1, 2, 6};
    for (int i = 0; i < odpovedi.size(); ++i) {
        QCOMPARE(p.ptaneMisto(), mista[i]);
        p.odpovez(pis(odpovedi[i].toLatin1().constData()));
        const bool spravne = verdikty[i] == '+';
        QCOMPARE(p.faze(), spravne ? Faze::Spravne : Faze::Spatne);
        p.poVerdiktu();
        if (!spravne) {
            QCOMPARE(p.faze(), Faze::Oprava);
            p.zapamatujSi();
        }
    }
    QCOMPARE(p.faze(), Faze::Konec);
    QCOMPARE(p.ptaneMisto(), 0);
    QCOMPARE(p.strana(1, 0, kNicNevybrano).text(), leva);
    QCOMPARE(p.strana(5, 0, kNicNevybrano).text(), pis("ZnCl2 + H2"));
    QCOMPARE(p.pocitadla().zbyva, std::int16_t{0});
    QCOMPARE(int(p.pocitadla().chyb), int(verdikty.count('-')));
}

void TestDoplnovani::nicNevybranoNicNemeni() {
    DoplnovaniRovnic p = zahajene({kZinek}, 1);
    p.odpovez(kNicNevybrano);
    QCOMPARE(p.faze(), Faze::Ptani);
    QCOMPARE(p.pocitadla().zbyva, std::int16_t{3});
    QCOMPARE(p.pocitadla().chyb, std::int16_t{0});
    // Nor does anything count outside the question: a second confirmation during the verdict.
    p.odpovez("Zn");
    p.odpovez("Zn");
    QCOMPARE(p.pocitadla().zbyva, std::int16_t{2});
}

void TestDoplnovani::opravaStojiNaMiste() {
    DoplnovaniRovnic p = zahajene({kZinek}, 1);
    p.odpovez(pis("H2"));
    QCOMPARE(p.spravnaOdpoved(), std::string("Zn"));
    QCOMPARE(p.cleny(1)[1], std::string("?Zn"));
    // "Zapamatuji si" only once the verdict has been shown.
    p.zapamatujSi();
    QCOMPARE(p.faze(), Faze::Spatne);
    p.poVerdiktu();
    p.zapamatujSi();
    QCOMPARE(p.cleny(1)[1], std::string("Zn"));
    QCOMPARE(p.faze(), Faze::Ptani);
    QCOMPARE(p.ptaneMisto(), 2);
}

// A wrong formula is explained where the naming engine knows both compounds.
void TestDoplnovani::procSpatne() {
    DoplnovaniRovnic p = zahajene({reakce({"4Fe", "3O2"}, {"?2Fe2O3"})}, 1);
    p.odpovez(pis("2FeO"));
    QCOMPARE(QString::fromStdString(p.procSpatne(pis("2FeO"))),
             QString("FeO je oxid železnatý; v FeO má železo oxidační číslo II → železnatý, ne železitý"));
    QCOMPARE(p.procSpatne(pis("H2")), std::string()); // an element is no compound
    QCOMPARE(p.procSpatne(pis("SO4^^2-")), std::string());
}

// A reaction with two hidden members raises both counters by one when drawn; answered, it has cost one
// question more than before the draw.
void TestDoplnovani::dvaSkryteClenyJsouDveOtazky() {
    DoplnovaniRovnic p = zahajene({reakce({"2H2", "?O2"}, {"?2H2O"}), reakce({"?C", "O2"}, {"CO2"}, 2)}, 1);
    QCOMPARE(p.aktualniReakce(), 1);
    QCOMPARE(p.pocetSkrytych(), 2);
    QCOMPARE(p.pocitadla().otazek, std::int16_t{2});
    QCOMPARE(p.pocitadla().zbyva, std::int16_t{2});
    for (const char* vzorec : {"O2", "2H2O"}) {
        p.odpovez(pis(vzorec));
        QCOMPARE(p.faze(), Faze::Spravne);
        p.poVerdiktu();
    }
    QCOMPARE(p.pocitadla().zbyva, std::int16_t{0});
    // The reaction of group 2 is never asked.
    QCOMPARE(p.faze(), Faze::Konec);
    QCOMPARE(p.aktualniReakce(), 1);
}

// The asked member shows the entry chosen in the columns, and the windows learn where it stands.
void TestDoplnovani::nahled() {
    DoplnovaniRovnic p = zahajene({kZinek}, 1);
    const StranaRovnice leva = p.strana(1, 1, "Zn");
    QCOMPARE(leva.text(), std::string("Zn + ..."));
    QCOMPARE(leva.zacatekClenu(1), std::size_t{0});
    QCOMPARE(leva.zacatekClenu(2), std::size_t{5});
    const StranaRovnice prava = p.strana(5, 6, pis("H2"));
    QCOMPARE(prava.text(), pis("ZnCl2 + H2"));
    QCOMPARE(prava.zacatekClenu(6), pis("ZnCl2 + ").size());
    QCOMPARE(p.strana(5, 1, "Zn").zacatekClenu(1), StranaRovnice::npos);
}

// The pool in its columns: every hidden formula once, "..." at the top of the first column.
void TestDoplnovani::sloupce() {
    DoplnovaniRovnic p = zahajene({kZinek, reakce({"?Zn", "Cl2"}, {"?ZnCl2"})}, 1);
    QCOMPARE(p.sloupce()[0], (std::vector<std::string>{"...", "2HCl"}));
    QCOMPARE(p.sloupce()[1], (std::vector<std::string>{pis("H2"), "Zn"}));
    QCOMPARE(p.sloupce()[2], (std::vector<std::string>{pis("ZnCl2")}));
}

QTEST_GUILESS_MAIN(TestDoplnovani)
#include "tst_doplnovani.moc"
