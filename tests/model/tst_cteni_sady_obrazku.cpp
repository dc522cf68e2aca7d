// The reader of a picture set's names: the names of the pictures counted, cut to 40 characters, and the
// faults of a set file refused at their line.

#include "base/Cp1250.h"
#include "base/IoError.h"
#include "common/Soubory.h"
#include "model/Poznavacky.h"

#include <QTest>
#include <memory>

// Each run writes its own S.DAT into the folder made by init, and the reader opens it by its bare
// name, so slozka_ has to live until the read is over.
class TestCteniSadyObrazku : public QObject {
    Q_OBJECT

private slots:
    void init() { slozka_ = std::make_unique<TemporaryWorkingDir>(); }
    void cleanup() { slozka_.reset(); }

    void cteniSady();
    void odmitnutiSady_data();
    void odmitnutiSady();

private:
    std::unique_ptr<TemporaryWorkingDir> slozka_;
};

void TestCteniSadyObrazku::cteniSady() {
    // A record is a name, a number and a third line, and it counts when that third line is 10.
    // "Ne" ends in 3 and is passed over, so the sixth counted name is "Šest" and "Navíc" is left
    // unread in the result.
    slozka_->write(
        QStringLiteral("S.DAT"),
        textDat(QStringLiteral("Titulek\n6\nJedna\n1\n10\nNe\n0\n3\nDva\n2\n10\n%1\n3\n10\nČtyři\n4\n10\n"
                               "Pět\n5\n10\nŠest\n6\n10\nNavíc\n7\n10\n")
                    .arg(QString(45, QLatin1Char('x')))));
    QCOMPARE(
        NactiSaduObrazku("S.DAT"),
        (std::vector<std::string>{"Jedna", "Dva", std::string(40, 'x'), toCp1250(QStringLiteral("Čtyři")),
                                  toCp1250(QStringLiteral("Pět")), toCp1250(QStringLiteral("Šest"))}));
}

void TestCteniSadyObrazku::odmitnutiSady_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("zprava");
    QString sest;
    for (int k = 1; k <= 6; ++k)
        sest += QStringLiteral("Osoba\n0\n10\n");
    QTest::newRow("pět obrázků") << QStringLiteral("T\n5\n") + sest << "S.DAT, řádek 2:";
    QTest::newRow("501 obrázků") << QStringLiteral("T\n501\n") + sest << "S.DAT, řádek 2:";
    QTest::newRow("méně záznamů") << QStringLiteral("T\n7\n") + sest
                                  << "S.DAT, řádek 20: sada ohlašuje 7 obrázků";
    QTest::newRow("nepočítané chybí")
        << QStringLiteral("T\n6\n") + sest.replace(QStringLiteral("\n10\n"), QStringLiteral("\n9\n"))
        << "sada ohlašuje 6 obrázků";
    QTest::newRow("useknutý záznam") << QStringLiteral("T\n6\nOsoba\n0\n") << "S.DAT, řádek 4: soubor končí";
    QTest::newRow("počet není číslo") << QStringLiteral("T\nšest\n") << "S.DAT, řádek 2:";
    QTest::newRow("prázdné jméno") << QStringLiteral("T\n6\n\n0\n10\n") + sest
                                   << "S.DAT, řádek 3: na tomto řádku má být jméno obrázku, je prázdný";
}

void TestCteniSadyObrazku::odmitnutiSady() {
    QFETCH(QString, data);
    QFETCH(QString, zprava);
    slozka_->write(QStringLiteral("S.DAT"), textDat(data));
    try {
        // QFAIL is reached only when the read returns normally; a refusal jumps straight to the
        // catch.
        NactiSaduObrazku("S.DAT");
        QFAIL("the set was accepted");
    } catch (const IoError& chyba) {
        QVERIFY2(QString::fromUtf8(chyba.what()).contains(zprava), chyba.what());
    }
}

QTEST_APPLESS_MAIN(TestCteniSadyObrazku)
#include "tst_cteni_sady_obrazku.moc"
