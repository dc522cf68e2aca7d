// The rules of picture identification, as tables on the rules alone: the draw of six pictures, the verdict
// on a click, the counters and the recap.

#include "PismenaFazi.h"
#include "base/Cp1250.h"
#include "base/Random.h"
#include "model/Poznavacky.h"

#include <QTest>
#include <set>

namespace {

std::vector<std::string> jmena(int pocet) {
    std::vector<std::string> vysledek;
    for (int k = 1; k <= pocet; ++k)
        vysledek.push_back("Osoba " + std::to_string(k));
    return vysledek;
}

} // namespace

class TestPravidlaPoznavacek : public QObject {
    Q_OBJECT

private slots:
    void losSeSestiObrazky();
    void losKazdyObrazekJednou();
    void odpovedi_data();
    void odpovedi();
    void celeKolo();
    void opakovaniChyb();
    void faze_data();
    void faze();
};

void TestPravidlaPoznavacek::losSeSestiObrazky() {
    std::array<std::uint8_t, kMaxObrazkuSady + 1> pouzito{};
    for (int otazka = 1; otazka <= 6; ++otazka) {
        const OtazkaObrazku o = VylosujOtazku(6, pouzito);
        QCOMPARE(o.vybrane[static_cast<std::size_t>(o.slot)], o.obrazek);
        QCOMPARE(std::set<int>(o.vybrane.begin() + 1, o.vybrane.end()), (std::set<int>{1, 2, 3, 4, 5, 6}));
    }
    QVERIFY_THROWS_EXCEPTION(std::logic_error, VylosujOtazku(6, pouzito));
}

void TestPravidlaPoznavacek::losKazdyObrazekJednou() {
    for (std::uint32_t seed : {1u, 2u, 3u, 77u}) {
        SeedRandom(seed);
        const int pocet = 9;
        std::array<std::uint8_t, kMaxObrazkuSady + 1> pouzito{};
        std::set<int> polozene;
        for (int otazka = 1; otazka <= pocet; ++otazka) {
            const int zbyva = pocet - otazka + 1;
            int jediny = 0;
            if (zbyva == 1)
                for (int k = 1; k <= pocet; ++k)
                    if (!pouzito[static_cast<std::size_t>(k)])
                        jediny = k;
            const OtazkaObrazku o = VylosujOtazku(pocet, pouzito);
            if (zbyva == 1)
                QCOMPARE(o.obrazek, jediny);
            QVERIFY(polozene.insert(o.obrazek).second);
            QVERIFY(o.slot >= 1 && o.slot <= 6);
            const std::set<int> sest(o.vybrane.begin() + 1, o.vybrane.end());
            QCOMPARE(sest.size(), std::size_t(6));
            QVERIFY(*sest.begin() >= 1 && *sest.rbegin() <= pocet);
        }
        QCOMPARE(polozene.size(), std::size_t(pocet));
    }
}

// A click on the slot asked is right; on another slot it is wrong and goes to the recap as the name asked,
// then the name clicked; a click outside the six slots counts nothing.
void TestPravidlaPoznavacek::odpovedi_data() {
    QTest::addColumn<int>("posun"); // the slot clicked, counted on from the slot asked; 6 and more: none
    QTest::addColumn<int>("verdikt");
    using V = Verdikt;
    QTest::newRow("správně") << 0 << int(V::Spravne);
    QTest::newRow("vedlejší obrázek") << 1 << int(V::Spatne);
    QTest::newRow("poslední obrázek") << 5 << int(V::Spatne);
    QTest::newRow("mimo obrázky") << 6 << int(V::Zadny);
}

void TestPravidlaPoznavacek::odpovedi() {
    QFETCH(int, posun);
    QFETCH(int, verdikt);
    SeedRandom(12);
    PravidlaPoznavacek p(jmena(8));
    const OtazkaObrazku otazka = p.Vylosuj();
    QVERIFY(!p.Pouzito()[static_cast<std::size_t>(otazka.obrazek)]); // drawn, not yet asked
    QCOMPARE(p.Odpovez(otazka.slot).verdikt, Verdikt::Zadny);
    p.Poloz(otazka);
    QVERIFY(p.Pouzito()[static_cast<std::size_t>(otazka.obrazek)]);

    const int slot = posun >= 6 ? 7 : (otazka.slot - 1 + posun) % 6 + 1;
    const PravidlaPoznavacek::Odpoved o = p.Odpovez(slot);
    QCOMPARE(int(o.verdikt), verdikt);
    const bool spatne = verdikt == int(Verdikt::Spatne);
    QCOMPARE(p.pocitadla().zbyva, verdikt == int(Verdikt::Zadny) ? 8 : 7);
    QCOMPARE(p.pocitadla().chyb, spatne ? 1 : 0);
    if (spatne) {
        QCOMPARE(o.radek.size(), std::size_t(1));
        QCOMPARE(toQString(o.radek[0].text), QStringLiteral("Osoba %1 - zaměněno za - Osoba %2")
                                                 .arg(otazka.obrazek)
                                                 .arg(otazka.vybrane[static_cast<std::size_t>(slot)]));
        QVERIFY(!o.radek[0].vzorec);
    } else {
        QVERIFY(o.radek.empty());
    }
    // One question, one answer.
    if (o.verdikt != Verdikt::Zadny)
        QCOMPARE(p.Odpovez(otazka.slot).verdikt, Verdikt::Zadny);
}

// Every picture of the set is asked once; the round ends with the last answer.
void TestPravidlaPoznavacek::celeKolo() {
    SeedRandom(5);
    PravidlaPoznavacek p(jmena(7));
    QCOMPARE(p.pocitadla().otazek, 7);
    std::set<int> polozene;
    while (!p.Konec()) {
        const OtazkaObrazku otazka = p.Vylosuj();
        p.Poloz(otazka);
        QVERIFY(polozene.insert(otazka.obrazek).second);
        QCOMPARE(p.Jmeno(otazka.obrazek), "Osoba " + std::to_string(otazka.obrazek));
        p.Odpovez(polozene.size() % 2 ? otazka.slot : otazka.slot % 6 + 1);
    }
    QCOMPARE(polozene.size(), std::size_t(7));
    QCOMPARE(p.pocitadla().zbyva, 0);
    QCOMPARE(p.pocitadla().chyb, 3);
}

// A repeat asks only the pictures it names, while all the pictures of the set still appear among the six.
void TestPravidlaPoznavacek::opakovaniChyb() {
    SeedRandom(9);
    PravidlaPoznavacek p(jmena(8));
    p.OmezNa({7, 2});
    QCOMPARE(p.pocitadla().otazek, 2);
    std::set<int> polozene, ukazane;
    while (!p.Konec()) {
        const OtazkaObrazku otazka = p.Vylosuj();
        p.Poloz(otazka);
        polozene.insert(otazka.obrazek);
        ukazane.insert(otazka.vybrane.begin() + 1, otazka.vybrane.end());
        p.Odpovez(otazka.slot);
    }
    QCOMPARE(polozene, (std::set<int>{2, 7}));
    QCOMPARE(p.pocitadla().chyb, 0);
    QVERIFY(ukazane.size() > 2);
}

// Steps: d the next question drawn and put, r the right slot clicked, w a wrong one, t the verdict's moment
// over, z the correction taken in. The correction may be taken in while the verdict is still shown; the last
// answer ends the round once nothing waits for the pupil.
void TestPravidlaPoznavacek::faze_data() {
    QTest::addColumn<QString>("kroky");
    QTest::addColumn<QString>("faze");
    QTest::newRow("před první otázkou") << "r"
                                        << "KK";
    QTest::newRow("správně, další") << "drtd"
                                    << "KPSSP";
    QTest::newRow("špatně, hned zapamatovat") << "dwzd"
                                              << "KPWWP";
    QTest::newRow("špatně, oprava, zapamatovat") << "dwtzd"
                                                 << "KPWOOP";
    QTest::newRow("odpověď jen jednou") << "dwr"
                                        << "KPWW";
    QTest::newRow("zapamatovat jen opravu") << "drz"
                                            << "KPSS";
    QTest::newRow("poslední správně") << "drdr"
                                      << "KPSPK";
    QTest::newRow("poslední špatně") << "drdwtz"
                                     << "KPSPWOK";
}

void TestPravidlaPoznavacek::faze() {
    QFETCH(QString, kroky);
    QFETCH(QString, faze);
    SeedRandom(7);
    PravidlaPoznavacek p(jmena(8));
    p.OmezNa({2, 5});
    const auto krok = [&p](char k) {
        if (k == 'd')
            p.Poloz(p.Vylosuj());
        else if (k == 't')
            p.PoVerdiktu();
        else if (k == 'z')
            p.ZapamatujSi();
        else
            p.Odpovez(k == 'r' ? p.Otazka().slot : p.Otazka().slot % 6 + 1);
    };
    QCOMPARE(PrubehFazi(p, kroky, krok), faze);
}

QTEST_APPLESS_MAIN(TestPravidlaPoznavacek)
#include "tst_pravidla_poznavacek.moc"
