// The grade of an examination from its counters and the scale, without a window.
#include "model/Hodnoceni.h"

#include <QTest>

class TestHodnoceni : public QObject {
    Q_OBJECT

private slots:
    void ohodnot_data() {
        QTest::addColumn<int>("otazek");
        QTest::addColumn<int>("zbyva");
        QTest::addColumn<int>("chyb");
        QTest::addColumn<Stupnice>("stupnice");
        QTest::addColumn<bool>("hodnoceno");
        QTest::addColumn<int>("uspesnost");
        QTest::addColumn<int>("znamka");
        const Stupnice doporucena = kDoporucenaStupnice;
        // The rate is rounded half to even: 12.5 -> 12, 37.5 -> 38, 62.5 -> 62, 87.5 -> 88.
        QTest::newRow("1 z 8") << 8 << 0 << 7 << doporucena << true << 12 << 5;
        QTest::newRow("3 z 8") << 8 << 0 << 5 << doporucena << true << 38 << 4;
        QTest::newRow("5 z 8, 2 zbývají") << 10 << 2 << 3 << doporucena << true << 62 << 3;
        QTest::newRow("7 z 8") << 8 << 0 << 1 << doporucena << true << 88 << 2;
        // A bound reached exactly gives its grade; one percent below gives the next.
        QTest::newRow("přesně 95") << 20 << 0 << 1 << doporucena << true << 95 << 1;
        QTest::newRow("přesně 80") << 10 << 0 << 2 << doporucena << true << 80 << 2;
        QTest::newRow("79") << 100 << 0 << 21 << doporucena << true << 79 << 3;
        QTest::newRow("přesně 50") << 2 << 0 << 1 << doporucena << true << 50 << 3;
        QTest::newRow("přesně 30") << 10 << 0 << 7 << doporucena << true << 30 << 4;
        QTest::newRow("29") << 100 << 0 << 71 << doporucena << true << 29 << 5;
        QTest::newRow("vše chybně") << 4 << 0 << 4 << doporucena << true << 0 << 5;
        QTest::newRow("bez chyby") << 3 << 0 << 0 << doporucena << true << 100 << 1;
        // 2 of 3: 66.67 rounds up, 1 of 3: 33.33 down.
        QTest::newRow("2 ze 3") << 3 << 0 << 1 << doporucena << true << 67 << 3;
        QTest::newRow("1 ze 3") << 3 << 0 << 2 << doporucena << true << 33 << 4;
        // The teacher's own scale decides, whatever its bounds.
        QTest::newRow("přísná stupnice") << 10 << 0 << 1 << Stupnice{100, 95, 90, 85} << true << 90 << 3;
        QTest::newRow("stupnice samých nul") << 4 << 0 << 4 << Stupnice{0, 0, 0, 0} << true << 0 << 1;
        QTest::newRow("stupnice nad 100 %")
            << 3 << 0 << 0 << Stupnice{101, 101, 101, 101} << true << 100 << 5;
        // More wrong answers than answers (counters that wrapped) give a negative rate, graded as such.
        QTest::newRow("záporná úspěšnost") << 5 << 3 << 3 << doporucena << true << -50 << 5;
        QTest::newRow("záporná hranice") << 5 << 3 << 3 << Stupnice{-60, -60, -60, -60} << true << -50 << 1;
        // Nothing answered yet: no rate and no grade, never a division by zero.
        QTest::newRow("nic nezodpovězeno") << 10 << 10 << 0 << doporucena << false << 0 << 0;
        QTest::newRow("žádná otázka") << 0 << 0 << 0 << doporucena << false << 0 << 0;
        QTest::newRow("záporný počet otázek") << -1 << 0 << 0 << doporucena << false << 0 << 0;
        QTest::newRow("zbývá víc, než bylo") << 5 << 7 << 0 << doporucena << false << 0 << 0;
    }

    void ohodnot() {
        QFETCH(int, otazek);
        QFETCH(int, zbyva);
        QFETCH(int, chyb);
        QFETCH(Stupnice, stupnice);
        QFETCH(bool, hodnoceno);
        QFETCH(int, uspesnost);
        QFETCH(int, znamka);
        const std::optional<Hodnoceni> hodnoceni = Ohodnot(otazek, zbyva, chyb, stupnice);
        QCOMPARE(hodnoceni.has_value(), hodnoceno);
        if (hodnoceni) {
            QCOMPARE(hodnoceni->uspesnost, static_cast<long long>(uspesnost));
            QCOMPARE(hodnoceni->znamka, znamka);
        }
    }
};

QTEST_APPLESS_MAIN(TestHodnoceni)
#include "tst_hodnoceni.moc"
