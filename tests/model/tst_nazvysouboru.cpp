// File names are matched without regard to case, by the data files' readers and by the updater alike.
#include "base/DataFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestNazvySouboru : public QObject {
    Q_OBJECT

private slots:
    // Names go in as raw bytes, because some of the rows aren't valid UTF-8 and wouldn't survive a
    // QString.
    void stejneJmeno_data() {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("stejne");
        QTest::newRow("ASCII") << QByteArray("spojovan.dat") << QByteArray("SPOJOVAN.DAT") << true;
        // A common beginning isn't enough.
        QTest::newRow("another name") << QByteArray("spojovan.dat") << QByteArray("spojovan.da") << false;
        // In UTF-8 ě and Ě are pairs of bytes outside ASCII, so folding only A to Z wouldn't match
        // them.
        QTest::newRow("Czech letters in UTF-8") << QByteArray("vědci.dat") << QByteArray("VĚDCI.DAT") << true;
        // Only case is ignored; the háček still counts.
        QTest::newRow("another Czech letter") << QByteArray("vědci.dat") << QByteArray("VEDCI.DAT") << false;
        // Bytes that are no UTF-8 (code page 1250 "ě" and "é") are told apart, not folded together.
        QTest::newRow("other bytes") << QByteArray("v\xEC"
                                                   "dci")
                                     << QByteArray("v\xE9"
                                                   "dci")
                                     << false;
        // The literals are split after the escape because \x takes in every hexadecimal digit that
        // follows, and the d and c of "dci" are such digits.
        QTest::newRow("other bytes, ASCII folded") << QByteArray("v\xEC"
                                                                 "dci")
                                                   << QByteArray("V\xEC"
                                                                 "DCI")
                                                   << true;
    }

    void stejneJmeno() {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, stejne);
        QCOMPARE(sameFileNameIgnoringCase(a.toStdString(), b.toStdString()), stejne);
        // The comparison must not depend on which name comes first.
        QCOMPARE(sameFileNameIgnoringCase(b.toStdString(), a.toStdString()), stejne);
    }

    void cesta_data() {
        QTest::addColumn<QString>("hledana"); // below the test's folder
        QTest::addColumn<QString>("nalezena");
        QTest::newRow("as written") << "Data/PRVKY.DAT"
                                    << "Data/PRVKY.DAT";
        // The folder and the file are each corrected to the name on disk.
        QTest::newRow("every part in another case") << "data/prvky.dat"
                                                    << "Data/PRVKY.DAT";
        // Three files match when case is ignored; the one spelled exactly so is taken.
        QTest::newRow("the exact name wins") << "Data/Slouc.dat"
                                             << "Data/Slouc.dat";
        // None of the three is spelled this way. Capitals sort before small letters, so SLOUC.DAT
        // comes first, ahead of Slouc.dat and slouc.dat.
        QTest::newRow("else the first in order") << "Data/SLOUC.Dat"
                                                 << "Data/SLOUC.DAT";
        // The existing folder is still corrected; only the missing last part stays as written.
        QTest::newRow("a file yet to be made keeps its name") << "data/Nova.dat"
                                                              << "Data/Nova.dat";
        // From the first missing part on, the rest stays as written. The prvky.dat here isn't
        // turned into PRVKY.DAT, which lies in Data and not in Data/nova.
        QTest::newRow("a folder yet to be made too") << "DATA/nova/prvky.dat"
                                                     << "Data/nova/prvky.dat";
        QTest::newRow("a doubled separator stays") << "data//prvky.dat"
                                                   << "Data//PRVKY.DAT";
        QTest::newRow("a final separator stays") << "data/"
                                                 << "Data/";
    }

    // The folder's parts are matched one by one against what exists.
    void cesta() {
        QFETCH(QString, hledana);
        QFETCH(QString, nalezena);
        // A new folder for every row, deleted with its contents when the row ends.
        QTemporaryDir koren;
        QVERIFY(QDir(koren.path()).mkdir(QStringLiteral("Data")));
        // The last three differ only in case, so on a case-sensitive file system they are three
        // separate files.
        for (const char* jmeno : {"Data/PRVKY.DAT", "Data/SLOUC.DAT", "Data/Slouc.dat", "Data/slouc.dat"}) {
            QFile soubor(koren.filePath(QString::fromLatin1(jmeno)));
            QVERIFY(soubor.open(QIODevice::WriteOnly));
        }
        // The path to the temporary folder is expected back unchanged, so only what follows it may
        // be corrected.
        const std::string zacatek = koren.path().toStdString() + "/";
        QCOMPARE(QString::fromStdString(matchPathIgnoringCase(zacatek + hledana.toStdString())),
                 QString::fromStdString(zacatek) + nalezena);
        // Within one folder the lookup of a data file's name is the same.
        const QString list = nalezena.section(QLatin1Char('/'), -1);
        // Only rows that end in an existing file go on: "Data/" leaves an empty name, and Nova.dat
        // and nova/prvky.dat were never made. The result of the lookup is used straight away
        // below, so the file has to be there.
        if (!list.isEmpty() && QFile::exists(koren.filePath(nalezena)))
            QCOMPARE(
                QString::fromStdString(
                    findIgnoringCase(zacatek + "Data", hledana.section(QLatin1Char('/'), -1).toStdString())
                        ->filename()
                        .string()),
                list);
    }
};

QTEST_GUILESS_MAIN(TestNazvySouboru)
#include "tst_nazvysouboru.moc"
