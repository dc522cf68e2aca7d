// The examination object without windows: the table of examinations, counters and grade, answers and lines,
// and what its record names as examined, for each kind.
#include "Pomocnik.h"
#include "Sestava.h"
#include "flow/ZaznamZkouseni.h"
#include "flow/Zkouseni.h"

#include <QSignalSpy>
#include <QTest>
#include <set>

// Drives an examination object through its calls and checks its counters, signals and texts with
// no window open. Apart from the table test, which walks the launchers, a test builds its own
// Zkouseni from the row that CviceniSpoustece finds for a launcher. Signals are counted by
// QSignalSpy, which must be attached before the calls it should see. The _data slots supply rows
// that the slot of the same name reads with QFETCH.
class TestZkouseni : public QObject {
    Q_OBJECT

private slots:
    // Every launcher that starts an examination has its row, and every row its launcher.
    void kazdySpoustecMaRadek() {
        // ZapojCasti may change the global record, so a copy is taken first and put back straight
        // after, before a check can fail and leave the slot early.
        const ZaznamZkouseni predtim = Zaznam();
        ZapojCasti();
        Zaznam() = predtim;
        const std::vector<Spoustec> spoustece = SpousteceZkouseni();
        QVERIFY(!spoustece.empty());
        for (Spoustec id : spoustece)
            QVERIFY2(CviceniSpoustece(id), qPrintable(QString::number(static_cast<int>(id))));
        std::set<Spoustec> zaregistrovane(spoustece.begin(), spoustece.end());
        std::set<std::int16_t> druhy;
        for (const PopisCviceni& radek : TabulkaCviceni()) {
            QVERIFY2(zaregistrovane.count(radek.spoustec), radek.nazev);
            druhy.insert(radek.druh);
            QCOMPARE(radek.volba == Volba::Oblasti, radek.panel != PanelOblasti::Zadny);
            QCOMPARE(radek.volba == Volba::Zadna, radek.titulekVolby == nullptr);
        }
        // Rows of the same kind count once in the set, so its size is the number of different
        // kinds and must equal the value of ZkouseniProcvicovani.
        QCOMPARE(druhy.size(), std::size_t(ZkouseniProcvicovani));
    }

    // The rows assume the bounds 95, 80, 50 and 30 set in the test. With 8 asked and 1 wrong, 7 /
    // 8 is 87.5 %, rounded to 88, grade 2. Ended early, 10 - 5 = 5 are answered and 1 is wrong, so
    // 4 / 5 gives 80 %, still grade 2 because a bound belongs to the better grade.
    void pocitadlaAZnamka_data() {
        QTest::addColumn<int>("otazek");
        QTest::addColumn<int>("zbyva");
        QTest::addColumn<int>("chyb");
        QTest::addColumn<int>("uspesnost"); // -1: none while nothing is answered
        QTest::addColumn<int>("znamka");
        QTest::newRow("nic nezodpovězeno") << 10 << 10 << 0 << -1 << 0;
        QTest::newRow("7 z 8") << 8 << 0 << 1 << 88 << 2;
        QTest::newRow("předčasně ukončeno") << 10 << 5 << 1 << 80 << 2;
        QTest::newRow("vše chybně") << 4 << 0 << 4 << 0 << 5;
    }

    // The grade is computed once, when the counters or the scale change, and the change is told.
    void pocitadlaAZnamka() {
        QFETCH(int, otazek);
        QFETCH(int, zbyva);
        QFETCH(int, chyb);
        QFETCH(int, uspesnost);
        QFETCH(int, znamka);
        Zkouseni zkouseni(*CviceniSpoustece(Spoustec::Testy));
        QSignalSpy zmeny(&zkouseni, &Zkouseni::zmenaPocitadel);
        zkouseni.nastavStupnici({95, 80, 50, 30});
        zkouseni.nastavPocitadla({static_cast<std::int16_t>(otazek), static_cast<std::int16_t>(zbyva),
                                  static_cast<std::int16_t>(chyb)});
        // One signal comes from the scale and one from the counters, also in the row where nothing
        // is answered.
        QCOMPARE(zmeny.count(), 2);
        QCOMPARE(zkouseni.pocitadla().otazek, otazek);
        QCOMPARE(zkouseni.hodnoceni().has_value(), uspesnost >= 0);
        if (uspesnost >= 0) {
            QCOMPARE(zkouseni.hodnoceni()->uspesnost, uspesnost);
            QCOMPARE(zkouseni.hodnoceni()->znamka, znamka);
        }
    }

    // Each answer tells its key and verdict; a wrong one leaves its line and its question to repeat, once.
    void odpovediAChyby() {
        Zkouseni zkouseni(*CviceniSpoustece(Spoustec::ZnackyPrvku));
        QSignalSpy odpovedi(&zkouseni, &Zkouseni::odpovezeno);
        zkouseni.polozOtazku();
        zkouseni.odpoved("prvek:1:Na", Verdikt::Spravne);
        // No verdict means no signal: three calls give two records in the spy.
        zkouseni.odpoved("prvek:1:K", Verdikt::Zadny);
        zkouseni.odpoved("prvek:1:Fe", Verdikt::Spatne);
        zkouseni.chyba({{cp("Fe = železo - určeno jako - ")}, {"Zn", true}}, 26);
        // Question 26 is already waiting to be repeated, so this adds a line only. The next call
        // has no question number and also leaves just its text.
        zkouseni.chyba({{"Fe"}}, 26);
        zkouseni.chyba({{"x"}});
        QCOMPARE(odpovedi.count(), 2);
        QCOMPARE(odpovedi[0][0].toString(), QStringLiteral("prvek:1:Na"));
        QCOMPARE(odpovedi[0][1].toBool(), true);
        QCOMPARE(odpovedi[1][0].toString(), QStringLiteral("prvek:1:Fe"));
        QCOMPARE(odpovedi[1][1].toBool(), false);
        QVERIFY(odpovedi[1][2].toLongLong() >= 0);
        QCOMPARE(zkouseni.textyRadku(),
                 (std::vector<std::string>{cp("Fe = železo - určeno jako - Zn"), "Fe", "x"}));
        QCOMPARE(zkouseni.chybneOtazky(), std::vector<int>{26});
    }

    void obsah_data() {
        QTest::addColumn<int>("spoustec");
        QTest::addColumn<QString>("obsah");
        QTest::newRow("značky prvků") << int(Spoustec::ZnackyPrvku) << "s-prvky, p-prvky";
        QTest::newRow("doplňování rovnic") << int(Spoustec::DoplnovaniRovnic) << "s-prvky, p-prvky";
        QTest::newRow("vyrovnávání") << int(Spoustec::VyrovnavaniRovnic) << "";
        QTest::newRow("spojovačky") << int(Spoustec::Spojovacky) << "Sada 2";
        QTest::newRow("testy") << int(Spoustec::Testy) << "Sada 2";
        QTest::newRow("poznávačky") << int(Spoustec::Poznavacky) << "Sada 2";
        QTest::newRow("procvičování") << int(Spoustec::Procvicovani) << "s-prvky, p-prvky";
    }

    // What the record names as examined follows the kind's choice, never a window.
    void obsah() {
        QFETCH(int, spoustec);
        QFETCH(QString, obsah);
        Zkouseni zkouseni(*CviceniSpoustece(static_cast<Spoustec>(spoustec)));
        // Areas and a set are both given whatever the kind, so the text shows which one the kind
        // picks; VyrovnavaniRovnic names neither.
        zkouseni.nastavOblasti({0, 1, 2}, 1, {QStringLiteral("s-prvky"), QStringLiteral("p-prvky")});
        zkouseni.nastavSadu(2, QStringLiteral("Sada 2"));
        QCOMPARE(zkouseni.obsah(), obsah);
        QCOMPARE(zkouseni.nazev(),
                 QString::fromUtf8(CviceniSpoustece(static_cast<Spoustec>(spoustec))->nazev));
    }
};

QObject* novyTestZkouseni() {
    return new TestZkouseni;
}

#include "tst_zkouseni.moc"
