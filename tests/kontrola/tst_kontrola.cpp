// The checker's verdict on a grading scale agrees with the grading itself: the grade it says nobody gets is
// one that no success rate earns.
#include "Kontrola.h"
#include "model/Hodnoceni.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <set>
#include <sstream>

// Ties the checker's message to the real grading. Each row gives four thresholds and the message
// expected for them, empty where the scale is in order. The test writes the thresholds as a
// CONFIG.CFG in a temporary folder, lets ZkontrolujSoubor read it, and compares the error count
// and the text. For a faulty scale it then grades the rates from 0 to 100 % with the same
// thresholds and requires that the grade named in the message is missing from the results.
class TestKontrola : public QObject {
    Q_OBJECT

private slots:
    void znamkaKterouNikdoNedostane_data() {
        QTest::addColumn<QList<int>>("hranice");
        QTest::addColumn<QString>("hlaseni");
        QTest::newRow("doporučená") << QList<int>{95, 80, 50, 30} << QString();
        QTest::newRow("1 = 2")
            << QList<int>{90, 90, 50, 30}
            << "hranice známky 2 je stejná jako hranice známky 1 (90 %), známku 2 by nikdo "
               "nedostal";
        QTest::newRow("2 = 3")
            << QList<int>{95, 80, 80, 30}
            << "hranice známky 3 je stejná jako hranice známky 2 (80 %), známku 3 by nikdo "
               "nedostal";
        QTest::newRow("3 = 4")
            << QList<int>{95, 80, 50, 50}
            << "hranice známky 4 je stejná jako hranice známky 3 (50 %), známku 4 by nikdo "
               "nedostal";
    }

    void znamkaKterouNikdoNedostane() {
        QFETCH(QList<int>, hranice);
        QFETCH(QString, hlaseni);
        QTemporaryDir slozka;
        const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("CONFIG.CFG"));
        QByteArray bajty;
        // Each threshold is a 16-bit word, low byte first: 90 becomes the bytes 5A 00, so the file
        // is eight bytes long.
        for (int h : hranice)
            bajty += char(h & 0xFF), bajty += char(h >> 8);
        QFile soubor(cesta);
        QVERIFY(soubor.open(QIODevice::WriteOnly));
        soubor.write(bajty);
        // The checker opens the file by its path, so the bytes must be out of the buffer before it
        // runs.
        soubor.close();

        std::ostringstream vystup;
        const int chyb = ZkontrolujSoubor(cesta.toStdString(), *DruhPodleJmena("CONFIG.CFG"), vystup);
        const QString text = QString::fromStdString(vystup.str());
        QCOMPARE(chyb, hlaseni.isEmpty() ? 0 : 1);
        if (hlaseni.isEmpty())
            return;
        QVERIFY2(text.contains(hlaseni), qPrintable(text));

        // The grade named is the one the grading never gives, at any rate from 0 to 100 %.
        Stupnice stupnice{};
        for (int i = 0; i < 4; ++i)
            stupnice[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(hranice[i]);
        std::set<int> dane;
        // Out of 100, one answer is one per cent, so whole-number thresholds are met exactly and
        // none is stepped over.
        for (int spravne = 0; spravne <= 100; ++spravne)
            dane.insert(Ohodnot(100, 0, 100 - spravne, stupnice)->znamka);
        // Without a match the captured text is empty and toInt gives 0, which the range check
        // below turns into a failure.
        const int nikdo =
            QRegularExpression(QStringLiteral("známku (\\d) by nikdo")).match(text).captured(1).toInt();
        QVERIFY(nikdo >= 1 && nikdo <= 4);
        QVERIFY2(!dane.contains(nikdo), qPrintable(QString::number(nikdo)));
    }
};

QTEST_APPLESS_MAIN(TestKontrola)
#include "tst_kontrola.moc"
