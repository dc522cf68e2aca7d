// The rules of the multiple-choice tests, without a window.
#include "DatovySoubor.h"
#include "PismenaFazi.h"
#include "base/IoError.h"
#include "base/Random.h"
#include "model/Testy.h"

#include <QTest>
#include <set>
#include <stdexcept>

namespace {

// One test of n questions "Otázka i": the correct answer "s<i>" and two wrong ones.
std::vector<std::string> testOtazek(int n) {
    std::vector<std::string> radky{"2", "Očíslovaný", "Druhý", "***", std::to_string(n)};
    for (int i = 1; i <= n; ++i)
        radky.insert(radky.end(), {"+++", "Otázka " + std::to_string(i), "~s" + std::to_string(i),
                                   "*a" + std::to_string(i), "*b" + std::to_string(i)});
    radky.insert(radky.end(), {"***", "1", "+++", "Jediná", "~ano", "*ne", "+++"});
    return radky;
}

// The question on screen, by its number.
int cisloOtazky(const Testovani& t) {
    const std::string& zadani = t.Otazka().Zadani[1];
    return std::stoi(zadani.substr(zadani.rfind(' ') + 1));
}

} // namespace

class TestTestovani : public QObject {
    Q_OBJECT

private slots:
    void zahajeni() {
        const DatovySoubor soubor("TESTY.DAT", testOtazek(4));
        Testovani t;
        t.Zahaj(soubor.cesta(), 2);
        QCOMPARE(t.NazevTestu(), cp("Druhý"));
        QCOMPARE(t.pocitadla().otazek, 1);
        QCOMPARE(t.pocitadla().zbyva, 1);
        QCOMPARE(t.pocitadla().chyb, 0);
        t.DalsiOtazka();
        QCOMPARE(t.Otazka().Zadani[1], cp("Jediná"));
        QCOMPARE(t.Otazka().PocetOdpovedi, 2);

        t.Zahaj(soubor.cesta(), 1);
        QCOMPARE(t.NazevTestu(), cp("Očíslovaný"));
        QCOMPARE(t.pocitadla().otazek, 4);
        QCOMPARE(t.pocitadla().zbyva, 4);
        QVERIFY(!t.Vycerpano());
    }

    // A round restricted to some questions asks those and no other; a number the test does not have is not
    // asked; NactiOtazkyTestu gives the questions in the file's order.
    void omezeni() {
        const DatovySoubor soubor("TESTY.DAT", testOtazek(6));
        QCOMPARE(NactiOtazkyTestu(soubor.cesta(), 1)[4].Zadani[1], cp("Otázka 5"));
        SeedRandom(5);
        Testovani t;
        t.Zahaj(soubor.cesta(), 1);
        t.OmezNa({5, 2, 9});
        QCOMPARE(t.pocitadla().otazek, 2);
        QCOMPARE(t.pocitadla().zbyva, 2);
        std::set<int> polozene;
        while (t.DalsiOtazka()) {
            polozene.insert(cisloOtazky(t));
            t.Odpovez(t.PoziceSpravne());
            t.PoVerdiktu();
        }
        QCOMPARE(polozene, (std::set<int>{2, 5}));
        QCOMPARE(t.faze(), Faze::Konec);
    }

    // Right and wrong alike lower the questions left; a wrong answer counts a mistake and brings the correct
    // answer, which stands in the display place PoziceSpravne.
    void odpovedi_data() {
        QTest::addColumn<QList<bool>>("spravne"); // one answer a question
        QTest::addColumn<int>("zbyva");
        QTest::addColumn<int>("chyb");
        QTest::newRow("správně") << QList<bool>{true} << 4 << 0;
        QTest::newRow("špatně") << QList<bool>{false} << 4 << 1;
        QTest::newRow("střídavě") << QList<bool>{true, false, false, true} << 1 << 2;
        QTest::newRow("všechny") << QList<bool>{false, true, true, true, false} << 0 << 2;
    }

    void odpovedi() {
        QFETCH(QList<bool>, spravne);
        QFETCH(int, zbyva);
        QFETCH(int, chyb);
        const DatovySoubor soubor("TESTY.DAT", testOtazek(5));
        SeedRandom(3);
        Testovani t;
        t.Zahaj(soubor.cesta(), 1);
        for (bool odpoved : spravne) {
            t.DalsiOtazka();
            const int i = cisloOtazky(t);
            QCOMPARE(t.Oprava(), "s" + std::to_string(i));
            QCOMPARE(t.Mista()[static_cast<std::size_t>(t.PoziceSpravne())], t.Oprava());
            const int misto = odpoved ? t.PoziceSpravne() : t.PoziceSpravne() % 3 + 1;
            QCOMPARE(t.Odpovez(misto), odpoved ? Verdikt::Spravne : Verdikt::Spatne);
        }
        QCOMPARE(t.pocitadla().otazek, 5);
        QCOMPARE(t.pocitadla().zbyva, zbyva);
        QCOMPARE(t.pocitadla().chyb, chyb);
        QCOMPARE(t.Vycerpano(), zbyva == 0);
    }

    // Steps: d the next question (or the end), r the right answer, w a wrong one, t the verdict's moment
    // over. Only a question waiting takes an answer; a wrong one waits for its correction until its moment is
    // over.
    void faze_data() {
        QTest::addColumn<QString>("kroky");
        QTest::addColumn<QString>("faze");
        QTest::newRow("před první otázkou") << ""
                                            << "K";
        QTest::newRow("správně, další") << "drtd"
                                        << "KPSSP";
        QTest::newRow("špatně, oprava, další") << "dwtd"
                                               << "KPWOP";
        QTest::newRow("odpověď jen jednou") << "dwr"
                                            << "KPWW";
        QTest::newRow("poslední správně") << "drdrd"
                                          << "KPSPSK";
        QTest::newRow("poslední špatně") << "drdwtd"
                                         << "KPSPWOK";
    }

    void faze() {
        QFETCH(QString, kroky);
        QFETCH(QString, faze);
        const DatovySoubor soubor("TESTY.DAT", testOtazek(2));
        SeedRandom(5);
        Testovani t;
        t.Zahaj(soubor.cesta(), 1);
        QCOMPARE(PrubehFazi(t, kroky,
                            [&t](char krok) {
                                if (krok == 'd')
                                    t.DalsiOtazka();
                                else if (krok == 't')
                                    t.PoVerdiktu();
                                else
                                    t.Odpovez(krok == 'r' ? t.PoziceSpravne() : t.PoziceSpravne() % 3 + 1);
                            }),
                 faze);
    }

    // Every question once, in an order that depends on the draw; once all are answered, no answer is taken.
    void kazdaOtazkaJednou() {
        const DatovySoubor soubor("TESTY.DAT", testOtazek(7));
        std::set<std::vector<int>> poradi;
        for (std::uint32_t semeno : {1u, 2u, 3u, 4u}) {
            SeedRandom(semeno);
            Testovani t;
            t.Zahaj(soubor.cesta(), 1);
            std::vector<int> otazky;
            while (!t.Vycerpano()) {
                t.DalsiOtazka();
                otazky.push_back(cisloOtazky(t));
                t.Odpovez(1);
            }
            QCOMPARE(std::set<int>(otazky.begin(), otazky.end()), (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
            poradi.insert(otazky);
            QVERIFY_THROWS_EXCEPTION(std::logic_error, t.Odpovez(1));
            QCOMPARE(t.pocitadla().zbyva, 0);
        }
        QVERIFY(poradi.size() > 1);
    }

    // The whole test is checked before anything changes: a broken file leaves the test in play as it was.
    void vadnySouborNechaTest() {
        const DatovySoubor soubor("TESTY.DAT", testOtazek(3));
        Testovani t;
        t.Zahaj(soubor.cesta(), 1);
        t.DalsiOtazka();
        t.Odpovez(t.PoziceSpravne() == 1 ? 2 : 1);
        const std::string oprava = t.Oprava();

        std::vector<std::string> radky = testOtazek(3);
        radky[4] = "4"; // more questions promised than the test holds
        soubor.prepis(radky);
        QVERIFY_THROWS_EXCEPTION(IoError, t.Zahaj(soubor.cesta(), 1));
        QVERIFY_THROWS_EXCEPTION(IoError, t.Zahaj(soubor.cesta(), 3));
        QCOMPARE(t.pocitadla().otazek, 3);
        QCOMPARE(t.pocitadla().zbyva, 2);
        QCOMPARE(t.pocitadla().chyb, 1);
        QCOMPARE(t.Oprava(), oprava);
    }
};

QTEST_APPLESS_MAIN(TestTestovani)
#include "tst_testovani.moc"
