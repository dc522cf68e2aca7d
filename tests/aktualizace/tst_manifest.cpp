// The updater's rules without its form: the manifest's records, recognising an installation, and the walk
// that writes the carried files.
#include "Instalace.h"
#include "Manifest.h"

#include "base/DataFolders.h"
#include "base/IoError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using aktualizace::Krok;
using aktualizace::Manifest;
using aktualizace::NalezenaInstalace;

namespace {

// A step as a table writes it: "dir PATH", "file RESOURCE > PATH", "program RESOURCE > PATH".
QString popis(const Krok& krok) {
    if (krok.druh == Krok::Druh::Slozka)
        return QStringLiteral("dir ") + krok.cesta;
    return (krok.program ? QStringLiteral("program ") : QStringLiteral("file ")) + krok.zdroj +
           QStringLiteral(" > ") + krok.cesta;
}

QStringList popisy(const std::vector<Krok>& kroky) {
    QStringList vysledek;
    for (const Krok& krok : kroky)
        vysledek << popis(krok);
    return vysledek;
}

void zapis(const QString& cesta, const QByteArray& obsah) {
    QFile soubor(cesta);
    QVERIFY2(soubor.open(QIODevice::WriteOnly), qPrintable(cesta));
    soubor.write(obsah);
}

// Every file below a folder, by its path from there, in order.
QStringList souboryPod(const QString& koren) {
    QStringList soubory;
    QDirIterator projdi(koren, QDir::Files, QDirIterator::Subdirectories);
    while (projdi.hasNext())
        soubory << QDir(koren).relativeFilePath(projdi.next());
    soubory.sort();
    return soubory;
}

QByteArray precti(const QString& cesta) {
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("<nelze číst>");
}

} // namespace

class TestManifest : public QObject {
    Q_OBJECT

private slots:
    void kroky_data() {
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<QString>("slozka");
        QTest::addColumn<int>("radku");
        QTest::addColumn<QStringList>("kroky");
        QTest::newRow("the carried manifest")
            << QByteArray(
                   "CHEM\r\nchemical_zal\r\nchemical.zal\r\n\r\nCHEM\r\nchemie_exe\r\nchemie.exe\r\n\r\n"
                   "CHEM\r\nverze_dat\r\nverze.dat\r\n***\r\n")
            << "/inst" << 12
            << QStringList{"file chemical_zal > /inst/chemical.zal", "program chemie_exe > /inst/chemie",
                           "file verze_dat > /inst/verze.dat"};
        QTest::newRow("comments and empty lines are skipped inside a record too")
            << QByteArray("; font\r\n\r\nCHEM\r\n;\r\na\r\n\r\na.dat\r\n") << "/inst" << 7
            << QStringList{"file a > /inst/a.dat"};
        QTest::newRow("nothing is read after the end marker")
            << QByteArray("CHEM\r\na\r\na.dat\r\n***\r\nCHEM\r\nb\r\nb.dat\r\n") << "/inst" << 7
            << QStringList{"file a > /inst/a.dat"};
        QTest::newRow("line ends of either kind, no end marker")
            << QByteArray("CHEM\na\na.dat\rCHEM\r\nb\nb.dat") << "/inst" << 6
            << QStringList{"file a > /inst/a.dat", "file b > /inst/b.dat"};
        QTest::newRow("an unfinished record asks for nothing")
            << QByteArray("CHEM\r\na\r\na.dat\r\nCHEM\r\nb\r\n") << "/inst" << 5
            << QStringList{"file a > /inst/a.dat"};
        QTest::newRow("DIR: asks for a folder and opens no record")
            << QByteArray("DIR:sub\r\nCHEM\r\na\r\nsub\\a.dat\r\nDIR:x\\y\r\n") << "/inst" << 5
            << QStringList{"dir /inst/sub", "file a > /inst/sub/a.dat", "dir /inst/x/y"};
        QTest::newRow("DIR: inside a record is a name") << QByteArray("CHEM\r\nDIR:a\r\na.dat\r\n") << "/inst"
                                                        << 3 << QStringList{"file DIR:a > /inst/a.dat"};
        // Only "CHEM" starts a record afresh; any other line goes on from the last target and resource.
        QTest::newRow("a record without CHEM goes on from the last one")
            << QByteArray("CHEM\r\na\r\na.dat\r\nX\r\nb\r\nb.dat\r\n") << "/inst" << 6
            << QStringList{"file a > /inst/a.dat", "file ab > /inst/a.dat/b.dat"};
        QTest::newRow("a program in capitals") << QByteArray("CHEM\r\np\r\nPROGRAM.EXE\r\n") << "/inst" << 3
                                               << QStringList{"program p > /inst/PROGRAM"};
        QTest::newRow("a folder ending with its separator doubles it")
            << QByteArray("CHEM\r\na\r\na.dat\r\n") << "/inst/" << 3 << QStringList{"file a > /inst//a.dat"};
        QTest::newRow("code page 1250")
            << QByteArray("CHEM\r\na\r\n\x9A"
                          "kola.dat\r\n")
            << "/inst" << 3 << QStringList{QStringLiteral("file a > /inst/škola.dat")};
        QTest::newRow("empty") << QByteArray() << "/inst" << 0 << QStringList{};
    }

    void kroky() {
        QFETCH(QByteArray, manifest);
        QFETCH(QString, slozka);
        QFETCH(int, radku);
        QFETCH(QStringList, kroky);
        const Manifest m(manifest);
        QCOMPARE(m.radky().size(), radku);
        QCOMPARE(popisy(m.kroky(slozka)), kroky);
    }

    void rozpoznani_data() {
        QTest::addColumn<QString>("jmeno"); // of the matching-pairs file; a "/" at its end makes it a folder
        QTest::addColumn<int>("velikost");
        QTest::addColumn<bool>("systemova");
        QTest::addColumn<NalezenaInstalace>("nalezena");
        QTest::newRow("3000 bytes") << "spojovan.dat" << 3000 << false << NalezenaInstalace::Zadna;
        QTest::newRow("3001 bytes") << "spojovan.dat" << 3001 << false << NalezenaInstalace::Slozkova;
        QTest::newRow("any case") << "SpojOvan.DAT" << 3001 << false << NalezenaInstalace::Slozkova;
        QTest::newRow("no such file") << "spojovan.txt" << 5000 << false << NalezenaInstalace::Zadna;
        QTest::newRow("a folder of that name") << "spojovan.dat/" << 0 << false << NalezenaInstalace::Zadna;
        QTest::newRow("system installation")
            << "SPOJOVAN.DAT" << 5000 << true << NalezenaInstalace::Systemova;
    }

    void rozpoznani() {
        QFETCH(QString, jmeno);
        QFETCH(int, velikost);
        QFETCH(bool, systemova);
        QFETCH(NalezenaInstalace, nalezena);
        QTemporaryDir slozka;
        if (jmeno.endsWith(QLatin1Char('/')))
            QVERIFY(QDir(slozka.path()).mkdir(jmeno));
        else
            zapis(slozka.filePath(jmeno), QByteArray(velikost, 'x'));
        if (systemova)
            zapis(slozka.filePath(QString::fromLatin1(kSystemInstallationMarker)), {});
        QCOMPARE(aktualizace::rozpoznejInstalaci(slozka.path()), nalezena);
    }

    void instalace_data() {
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("ohlasene"); // relative to the installation
        QTest::addColumn<QStringList>("zapsane");
        QTest::newRow("all written") << QByteArray("DIR:sub\nCHEM\na\nsub\\a.dat\nCHEM\nb\nB.EXE\n") << true
                                     << QStringList{} << QStringList{"B", "blok", "sub/a.dat"};
        // "blok" stands in the way of the file below it and of the folder made over it.
        QTest::newRow("only the first failure is announced, the walk goes on")
            << QByteArray("CHEM\na\nblok\\a.dat\nDIR:blok\nCHEM\nb\nblok\\b.dat\nCHEM\nc\nc.dat\n") << false
            << QStringList{"blok/a.dat"} << QStringList{"blok", "c.dat"};
    }

    // The walk on a real folder: what it writes, and which failure it announces.
    void instalace() {
        QFETCH(QByteArray, manifest);
        QFETCH(bool, ok);
        QFETCH(QStringList, ohlasene);
        QFETCH(QStringList, zapsane);
        QTemporaryDir zdroje;
        QTemporaryDir cil;
        for (const char* jmeno : {"a", "b", "c"})
            zapis(zdroje.filePath(QString::fromLatin1(jmeno)), QByteArray(jmeno).toUpper());
        zapis(cil.filePath(QStringLiteral("blok")), "stojí v cestě");
        QStringList nezdary;
        const auto ohlas = [&](const QString& cesta) { nezdary << QDir(cil.path()).relativeFilePath(cesta); };
        QCOMPARE(aktualizace::instaluj(Manifest(manifest).kroky(cil.path()),
                                       aktualizace::Zdroje(zdroje.path()), ohlas),
                 ok);
        QCOMPARE(nezdary, ohlasene);
        QCOMPARE(souboryPod(cil.path()), zapsane);
        if (ok)
            QVERIFY(QFileInfo(cil.filePath(QStringLiteral("B"))).isExecutable());
        QCOMPARE(precti(cil.filePath(QStringLiteral("blok"))), QByteArray("stojí v cestě"));
    }

    // A resource that is not carried stops the walk at its record; what was written before stays.
    void chybejiciZdroj() {
        QTemporaryDir zdroje;
        QTemporaryDir cil;
        zapis(zdroje.filePath(QStringLiteral("a")), "A");
        const Manifest manifest("CHEM\na\na.dat\nCHEM\nzzz\nz.dat\nCHEM\na\nb.dat\n");
        QStringList nezdary;
        try {
            aktualizace::instaluj(manifest.kroky(cil.path()), aktualizace::Zdroje(zdroje.path()),
                                  [&](const QString& cesta) { nezdary << cesta; });
            QFAIL("the walk went past a resource that is not carried");
        } catch (const IoError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("zzz")), e.what());
        }
        QVERIFY(nezdary.isEmpty());
        QCOMPARE(QDir(cil.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.dat")});
    }
};

QTEST_GUILESS_MAIN(TestManifest)
#include "tst_manifest.moc"
