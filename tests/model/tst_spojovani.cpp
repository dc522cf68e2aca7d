// The rules of the matching pairs, without a window: clicks by the terms the buttons show.
#include "DatovySoubor.h"
#include "PismenaFazi.h"
#include "base/IoError.h"
#include "base/Random.h"
#include "model/KliceOtazek.h"
#include "model/Spojovacky.h"

#include <QTest>

namespace {

// Ten pairs L1-P1 .. L10-P10, or the given ones.
DvojiceSady sada(std::vector<DvojicePojmu> dvojice = {}) {
    DvojiceSady sada;
    for (int i = 1; i <= kDvojicVSade; ++i)
        sada[i] = i <= static_cast<int>(dvojice.size())
                      ? dvojice[static_cast<std::size_t>(i) - 1]
                      : DvojicePojmu{"L" + std::to_string(i), "P" + std::to_string(i)};
    return sada;
}

// The button of a term: "L3" the left button that shows L3, "P3" the right one that shows P3.
int tlacitko(const Spojovani& s, const std::string& pojem) {
    const bool levy = pojem[0] == 'L';
    const TextySloupce& sloupec = levy ? s.LeveTexty() : s.PraveTexty();
    for (int k = 1; k <= kDvojicVSade; ++k)
        if (sloupec[k] == pojem)
            return levy ? k : kDvojicVSade + k;
    return 0;
}

Potvrzeni klikni(Spojovani& s, const QStringList& kliky) {
    Potvrzeni posledni;
    for (const QString& pojem : kliky)
        posledni = s.Stiskni(tlacitko(s, pojem.toStdString()));
    return posledni;
}

} // namespace

class TestSpojovani : public QObject {
    Q_OBJECT

private slots:
    void init() { SeedRandom(5); }

    void kliky_data() {
        QTest::addColumn<QStringList>("kliky");
        QTest::addColumn<int>("verdikt"); // of the last click
        QTest::addColumn<QString>("radekChyby");
        QTest::addColumn<QList<int>>("pocitadla"); // questions, left, wrong
        QTest::addColumn<QString>("vybrano");      // the terms still selected, left then right
        const auto zadny = static_cast<int>(Verdikt::Zadny), spravne = static_cast<int>(Verdikt::Spravne),
                   spatne = static_cast<int>(Verdikt::Spatne);
        QTest::newRow("výběr vlevo") << QStringList{"L1"} << zadny << "" << QList<int>{10, 10, 0} << "L1";
        QTest::newRow("znovu týž bez pravého")
            << QStringList{"L1", "L1"} << zadny << "" << QList<int>{10, 10, 0} << "L1";
        QTest::newRow("druhý výběr nahradí první")
            << QStringList{"L3", "L7"} << zadny << "" << QList<int>{10, 10, 0} << "L7";
        QTest::newRow("dvojklik vpravo potvrdí poslední levý")
            << QStringList{"L3", "L7", "P3", "P3"} << spatne << "L7 - chybně spojeno s - P3 - místo s - P7"
            << QList<int>{11, 10, 1} << "";
        QTest::newRow("zprava doleva")
            << QStringList{"P4", "L4", "L4"} << spravne << "" << QList<int>{10, 9, 0} << "";
        QTest::newRow("oba vybrané, znovu levý")
            << QStringList{"L2", "P2", "L2"} << spravne << "" << QList<int>{10, 9, 0} << "";
        QTest::newRow("oba vybrané, znovu pravý")
            << QStringList{"L2", "P5", "P5"} << spatne << "L2 - chybně spojeno s - P5 - místo s - P2"
            << QList<int>{11, 10, 1} << "";
        QTest::newRow("spojený pojem už nejde vybrat")
            << QStringList{"L2", "P2", "P2", "L2"} << zadny << "" << QList<int>{10, 9, 0} << "";
    }

    void kliky() {
        QFETCH(QStringList, kliky);
        QFETCH(int, verdikt);
        QFETCH(QString, radekChyby);
        QFETCH(QList<int>, pocitadla);
        QFETCH(QString, vybrano);
        Spojovani s;
        s.Zahaj(sada());
        const Potvrzeni p = klikni(s, kliky);
        QCOMPARE(static_cast<int>(p.verdikt), verdikt);
        QCOMPARE(p.radekChyby, cp(radekChyby.toUtf8().constData()));
        QCOMPARE((QList<int>{s.pocitadla().otazek, s.pocitadla().zbyva, s.pocitadla().chyb}), pocitadla);
        QString vybrane;
        if (s.VybranyLevy())
            vybrane += QString::fromStdString(s.LeveTexty()[s.VybranyLevy()]);
        if (s.VybranyPravy())
            vybrane += QString::fromStdString(s.PraveTexty()[s.VybranyPravy()]);
        QCOMPARE(vybrane, vybrano);
        if (p.verdikt != Verdikt::Zadny) {
            // The pair confirmed is that of the terms clicked last in each column.
            const auto posledni = [&kliky](QChar sloupec) {
                for (auto i = kliky.size(); i-- > 0;)
                    if (kliky[i].front() == sloupec)
                        return kliky[i].toStdString();
                return std::string();
            };
            QCOMPARE(s.LeveTexty()[p.levy], posledni('L'));
            QCOMPARE(s.PraveTexty()[p.pravy], posledni('P'));
            QCOMPARE(s.Spojeny(p.levy) && s.Spojeny(kDvojicVSade + p.pravy), p.verdikt == Verdikt::Spravne);
        }
        QVERIFY(!s.Konec());
    }

    // A round of some pairs: the left terms of the others leave the board and take no click, all ten right
    // terms stay to choose from, a pair number the set does not have counts nothing, and the chosen pairs
    // matched end the round.
    void omezeni() {
        Spojovani s;
        s.Zahaj(sada());
        s.OmezNa({3, 7, 12});
        QCOMPARE((QList<int>{s.pocitadla().otazek, s.pocitadla().zbyva, s.pocitadla().chyb}),
                 (QList<int>{2, 2, 0}));
        for (int k = 1; k <= kDvojicVSade; ++k) {
            const std::string& levy = s.LeveTexty()[k];
            QCOMPARE(s.Spojeny(k), levy != "L3" && levy != "L7");
            QVERIFY(!s.Spojeny(kDvojicVSade + k));
        }
        QCOMPARE(static_cast<int>(klikni(s, {"L1", "P1", "P1"}).verdikt), static_cast<int>(Verdikt::Zadny));
        const Potvrzeni spatne = klikni(s, {"L3", "P5", "P5"});
        QCOMPARE(spatne.klic, KlicDvojice({"L3", "P3"}));
        QCOMPARE(static_cast<int>(klikni(s, {"L3", "P3", "P3"}).verdikt), static_cast<int>(Verdikt::Spravne));
        QVERIFY(!s.Konec());
        klikni(s, {"L7", "P7", "P7"});
        QVERIFY(s.Konec());
        QCOMPARE((QList<int>{s.pocitadla().otazek, s.pocitadla().zbyva, s.pocitadla().chyb}),
                 (QList<int>{3, 0, 1}));
    }

    // Steps: 1 .. 9 and 0 the pair of that number matched, w a wrong pair, v a term selected, t the verdict's
    // moment over. The board takes pairs while a verdict is shown; the tenth pair ends the round at once.
    void faze_data() {
        QTest::addColumn<QString>("kroky");
        QTest::addColumn<QString>("faze");
        QTest::newRow("správně, chvíle verdiktu") << "1t"
                                                  << "PSP";
        QTest::newRow("špatně bez opravy") << "wtv"
                                           << "PWPP";
        QTest::newRow("výběr verdikt nemění") << "1v2"
                                              << "PSSS";
        QTest::newRow("poslední dvojice") << "123456789t0t"
                                          << "PSSSSSSSSSPKK";
    }

    void faze() {
        QFETCH(QString, kroky);
        QFETCH(QString, faze);
        Spojovani s;
        QCOMPARE(s.faze(), Faze::Konec); // no set laid out
        s.Zahaj(sada());
        const auto krok = [&s](char k) {
            if (k == 't') {
                s.PoVerdiktu();
                return;
            }
            const QString cislo = QString::number(k == '0' ? 10 : k - '0');
            klikni(s, k == 'v'   ? QStringList{"L10"}
                      : k == 'w' ? QStringList{"L10", "P9", "P9"}
                                 : QStringList{"L" + cislo, "P" + cislo, "P" + cislo});
        };
        QCOMPARE(PrubehFazi(s, kroky, krok), faze);
    }

    // Ten wrong pairs and ten right ones: twenty questions, ten wrong, and the round is over.
    void celeKolo() {
        Spojovani s;
        s.Zahaj(sada());
        for (int i = 1; i <= kDvojicVSade; ++i) {
            const std::string levy = "L" + std::to_string(i), jiny = "P" + std::to_string(i % 10 + 1);
            QCOMPARE(klikni(s, {QString::fromStdString(levy), QString::fromStdString(jiny),
                                QString::fromStdString(jiny)})
                         .verdikt,
                     Verdikt::Spatne);
        }
        for (int i = 1; i <= kDvojicVSade; ++i) {
            QVERIFY(!s.Konec());
            const QString cislo = QString::number(i);
            QCOMPARE(klikni(s, {"L" + cislo, "P" + cislo, "P" + cislo}).verdikt, Verdikt::Spravne);
        }
        QVERIFY(s.Konec());
        QCOMPARE(s.pocitadla().otazek, 20);
        QCOMPARE(s.pocitadla().zbyva, 0);
        QCOMPARE(s.pocitadla().chyb, 10);
    }

    // A term that stands twice: either button matches either partner, and a wrong pair names the partner of
    // the first such pair in file order.
    void opakovanyPojem() {
        Spojovani s;
        s.Zahaj(sada({{"L1", "P1"}, {"L1", "P2"}}));
        int prvni = 0, druhy = 0;
        for (int k = 1; k <= kDvojicVSade; ++k)
            if (s.LeveTexty()[k] == "L1")
                (prvni ? druhy : prvni) = k;
        QVERIFY(prvni && druhy);
        s.Stiskni(prvni);
        QCOMPARE(klikni(s, {"P5", "P5"}).radekChyby, cp("L1 - chybně spojeno s - P5 - místo s - P1"));
        s.Stiskni(prvni);
        QCOMPARE(klikni(s, {"P2", "P2"}).verdikt, Verdikt::Spravne);
        s.Stiskni(druhy);
        QCOMPARE(klikni(s, {"P1", "P1"}).verdikt, Verdikt::Spravne);
        QCOMPARE(s.pocitadla().zbyva, 8);
    }

    // A set is read whole before anything changes: a broken one leaves the round in play as it was.
    void vadnaSadaNechaKolo() {
        std::vector<std::string> radky{"1", "Sada", "Sada"};
        for (int i = 1; i <= kDvojicVSade; ++i) {
            radky.push_back("L" + std::to_string(i));
            radky.push_back("P" + std::to_string(i));
        }
        const DatovySoubor soubor("SPOJOVAN.DAT", radky);
        Spojovani s;
        // Before a set is laid out the board takes no click and nothing has ended.
        s.Stiskni(1);
        QCOMPARE(s.Stiskni(11).verdikt, Verdikt::Zadny);
        QVERIFY(!s.Konec());
        s.Zahaj(soubor.cesta(), 1);
        QCOMPARE(s.Dvojice(), sada());
        klikni(s, {"L1", "P1", "P1", "L2"});
        const TextySloupce leve = s.LeveTexty();

        radky.pop_back();
        soubor.prepis(radky);
        QVERIFY_THROWS_EXCEPTION(IoError, s.Zahaj(soubor.cesta(), 1));
        QVERIFY_THROWS_EXCEPTION(IoError, s.Zahaj(soubor.cesta() + ".chybi", 1));
        QCOMPARE(s.LeveTexty(), leve);
        QCOMPARE(s.pocitadla().zbyva, 9);
        QCOMPARE(s.LeveTexty()[s.VybranyLevy()], std::string("L2"));
    }
};

QTEST_APPLESS_MAIN(TestSpojovani)
#include "tst_spojovani.moc"
