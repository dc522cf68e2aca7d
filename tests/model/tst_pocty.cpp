// A count and its noun: the form follows the last word of the number as it is read aloud, and 11 to 14 take
// the form of 5.
#include "base/Pocty.h"

#include <QTest>

// Qt Test pairs the two slots by the _data suffix and runs tvary once for each row.
class TestPocty : public QObject {
    Q_OBJECT

private slots:
    // 21, 22 and 25 take the forms of 1, 2 and 5, while 111 ends in 1 yet takes the form of 5, so
    // the last digit alone cannot decide.
    void tvary_data() {
        QTest::addColumn<int>("pocet");
        QTest::addColumn<QString>("krizovky");
        QTest::addColumn<QString>("obrazky");
        const std::pair<int, const char*> radky[] = {
            {0, "0 křížovek|0 celých obrázků"},    {1, "1 křížovka|1 celý obrázek"},
            {2, "2 křížovky|2 celé obrázky"},      {4, "4 křížovky|4 celé obrázky"},
            {5, "5 křížovek|5 celých obrázků"},    {11, "11 křížovek|11 celých obrázků"},
            {12, "12 křížovek|12 celých obrázků"}, {14, "14 křížovek|14 celých obrázků"},
            {21, "21 křížovka|21 celý obrázek"},   {22, "22 křížovky|22 celé obrázky"},
            {25, "25 křížovek|25 celých obrázků"}, {111, "111 křížovek|111 celých obrázků"},
        };
        // Each text needs its "|", since oba[1] is read without a size check.
        for (const auto& [pocet, tvary] : radky) {
            const QStringList oba = QString::fromUtf8(tvary).split(QLatin1Char('|'));
            QTest::addRow("%d", pocet) << pocet << oba[0] << oba[1];
        }
    }

    // The forms are passed in the order for 1, 2 and 5; the second noun changes its adjective too.
    void tvary() {
        QFETCH(int, pocet);
        QFETCH(QString, krizovky);
        QFETCH(QString, obrazky);
        QCOMPARE(QString::fromStdString(PocetSlovem(pocet, "křížovka", "křížovky", "křížovek")), krizovky);
        QCOMPARE(QString::fromStdString(PocetSlovem(pocet, "celý obrázek", "celé obrázky", "celých obrázků")),
                 obrazky);
    }
};

// No application object is created, so the tests here must not need one.
QTEST_APPLESS_MAIN(TestPocty)
#include "tst_pocty.moc"
