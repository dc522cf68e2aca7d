// Decoding the picture formats into lines, without drawing them: what each run and record becomes, where a
// series finds its picture, and which faults of a file are refused.

#include "base/IoError.h"
#include "common/BajtyObrazku.h"
#include "model/Obrazky.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

namespace {

// The lines as "colour:x1,y1>x2,y2", joined by blanks.
QString popis(const std::vector<CaraObrazku>& cary) {
    QStringList texty;
    for (const CaraObrazku& c : cary)
        texty << QStringLiteral("%1:%2,%3>%4,%5").arg(c.barva).arg(c.x1).arg(c.y1).arg(c.x2).arg(c.y2);
    return texty.join(' ');
}

using Soubory = std::vector<std::pair<std::string, std::string>>;

} // namespace

Q_DECLARE_METATYPE(Soubory)

class TestCteniObrazku : public QObject {
    Q_OBJECT

private slots:
    void cteni_data();
    void cteni();
};

void TestCteniObrazku::cteni_data() {
    QTest::addColumn<Soubory>("soubory");
    QTest::addColumn<int>("n"); // -1: the picture file A.MAP, else picture n of the series S#
    QTest::addColumn<QString>("cary");
    QTest::addColumn<QString>("chyba"); // a part of the IoError message, or empty

    // Runs: a run of n pixels is the line over them with the last left out, so a run of 1 colours nothing;
    // the row ends where the run reaches the right edge; a colour outside the palette moves on unseen.
    QTest::newRow("běhy") << Soubory{{"A.MAP", slova({32001, 2, 5, 6, 99, 12, 1, 9, 3, 17, 1, -1, 1, 16, 2})}}
                          << -1 << "12:2,5>2,5 9:3,5>5,5 16:4,6>5,6"
                          << "";
    QTest::newRow("lichý počet slov")
        << Soubory{{"A.MAP", slova({32001, 0, 0, 9, 0, 3, 4, 5})}} << -1 << "3:0,0>3,0"
        << "";
    QTest::newRow("hlavička bez běhů") << Soubory{{"A.MAP", slova({32001, 0, 0, 9, 0})}} << -1 << ""
                                       << "";
    QTest::newRow("zkrácená hlavička") << Soubory{{"A.MAP", slova({32001, 0})}} << -1 << ""
                                       << "A.MAP";
    QTest::newRow("chybějící soubor") << Soubory{} << -1 << ""
                                      << "A.MAP";

    // Line records start one pixel left of their stored start; a record cut short is no record.
    QTest::newRow("čáry") << Soubory{{"A.MAP", slova({12, 3, 0, 6, 0, 20, 1, 1, 2, 2, 5, -4, 7, 8, 9, 1})}}
                          << -1 << "12:2,0>6,0 5:-5,7>8,9"
                          << "";
    QTest::newRow("prázdný soubor") << Soubory{{"A.MAP", ""}} << -1 << ""
                                    << "A.MAP";

    // Series: pictures are counted across the files; a file that only counts is not read further, so its
    // index may be anything.
    const std::string a1 = bajty({12, 2, 0, 4, 0}),
                      a2 = bajty({9, 1, 1, 3, 1, 99, 0, 0, 0, 0, 16, 6, 1, 6, 1});
    const Soubory s{{"S#1.SMP", serie({a1, a2})}, {"S#2.SMP", serie({"", a1})}};
    QTest::newRow("první obrázek") << s << 1 << "12:1,0>4,0"
                                   << "";
    QTest::newRow("druhý obrázek") << s << 2 << "9:0,1>3,1 16:5,1>6,1"
                                   << "";
    QTest::newRow("obrázek délky 0") << s << 3 << ""
                                     << "";
    QTest::newRow("obrázek z druhého souboru") << s << 4 << "12:1,0>4,0"
                                               << "";
    QTest::newRow("za posledním obrázkem") << s << 5 << ""
                                           << "S#3.SMP";
    QTest::newRow("obrázek 0") << s << 0 << ""
                               << "";
    QTest::newRow("přeskočený soubor se jen počítá")
        << Soubory{{"S#1.SMP", bajty({1, 200})}, {"S#2.SMP", serie({a1})}} << 2 << "12:1,0>4,0"
        << "";
    QTest::newRow("zkrácený seznam délek") << Soubory{{"S#1.SMP", bajty({2, 5, 0, 5})}} << 1 << ""
                                           << "S#1.SMP";
    QTest::newRow("délka, která není násobkem 5")
        << Soubory{{"S#1.SMP", bajty({1, 7, 0}) + a1 + a1}} << 1 << "12:1,0>4,0"
        << "";
    QTest::newRow("obrázek delší než soubor")
        << Soubory{{"S#1.SMP", bajty({1, 50, 0}) + a1 + a1 + "\x0c"}} << 1 << "12:1,0>4,0 12:1,0>4,0"
        << "";
}

void TestCteniObrazku::cteni() {
    QFETCH(Soubory, soubory);
    QFETCH(int, n);
    QFETCH(QString, cary);
    QFETCH(QString, chyba);
    QTemporaryDir slozka;
    const QString predtim = QDir::currentPath();
    QDir::setCurrent(slozka.path());
    for (const auto& [jmeno, obsah] : soubory)
        std::ofstream(jmeno, std::ios::binary) << obsah;
    std::vector<CaraObrazku> precteno;
    QString zprava;
    try {
        const auto prijmi = [&precteno](const CaraObrazku& c) { precteno.push_back(c); };
        if (n < 0)
            CtiMapu("A.MAP", prijmi);
        else
            CtiObrazekSerie("S#", n, prijmi);
    } catch (const IoError& e) {
        zprava = QString::fromUtf8(e.what());
    }
    QDir::setCurrent(predtim);
    QCOMPARE(popis(precteno), cary);
    if (chyba.isEmpty())
        QCOMPARE(zprava, QString());
    else
        QVERIFY2(zprava.contains(chyba), qPrintable(zprava));
}

QTEST_APPLESS_MAIN(TestCteniObrazku)
#include "tst_cteni_obrazku.moc"
