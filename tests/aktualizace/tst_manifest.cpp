// The updater's rules without its form: the manifest's records, recognising an installation, and the walk
// that writes the carried files.
#include "Instalace.h"
#include "Manifest.h"
#include "NeseneSoubory.h"

#include "base/DataFolders.h"
#include "base/IoError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using aktualizace::Krok;
using aktualizace::Manifest;
using aktualizace::NalezenaInstalace;

namespace {

// A step as a table writes it: "dir PATH", "file RESOURCE > PATH", "program RESOURCE > PATH".
QString popis(const Krok& krok) {
    // A folder step carries no resource into the text, so its kind is asked first; only then does
    // the program flag choose between the other two words. The path is the whole one that the step
    // holds, with the installation's folder in front.
    if (krok.druh == Krok::Druh::Slozka)
        return QStringLiteral("dir ") + krok.cesta;
    return (krok.program ? QStringLiteral("program ") : QStringLiteral("file ")) + krok.zdroj +
           QStringLiteral(" > ") + krok.cesta;
}

// The order of the steps is kept, so comparing two such lists checks the sequence of the walk as
// well as what it asks for.
QStringList popisy(const std::vector<Krok>& kroky) {
    QStringList vysledek;
    for (const Krok& krok : kroky)
        vysledek << popis(krok);
    return vysledek;
}

// Every file below a folder, hidden ones too, by its path from there, in order.
QStringList souboryPod(const QString& koren) {
    QStringList soubory;
    // The filter names files alone, so an empty folder does not show in the result. A test that
    // must notice a folder left behind compares stavSlozky as well.
    QDirIterator projdi(koren, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (projdi.hasNext())
        soubory << QDir(koren).relativeFilePath(projdi.next());
    // The iterator promises no order. Sorting by character code puts capitals first, so the
    // expected lists read "B", "blok", "sub/a.dat".
    soubory.sort();
    return soubory;
}

// The KONTROLA lines of the resources that the tables below name; what they hold does not matter there.
QByteArray kontrolyTabulek() {
    QByteArray kontroly;
    for (const char* zdroj : {"a", "b", "p", "chemical_zal", "chemie_exe", "verze_dat", "DIR:a"})
        kontroly += radekKontroly(QString::fromLatin1(zdroj), zdroj);
    return kontroly;
}

} // namespace

// Qt Test runs the private slots one after another, and a slot ending in _data fills the table for
// the slot it is named after. The tests of the manifest touch no disk, as "/inst" is only text to
// them; the others build temporary folders of their own, so no test needs what another left.
class TestManifest : public QObject {
    Q_OBJECT

private slots:
    // The column radku counts the lines of the row's own text, comments, blanks and the end marker
    // included. The first row has three records of three lines, two blank lines and the marker: 9
    // + 2 + 1 = 12.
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
        // The lines after the marker are still kept among the lines, so the count is 7, while the
        // steps stop at the fourth line and b is not asked for.
        QTest::newRow("nothing is read after the end marker")
            << QByteArray("CHEM\r\na\r\na.dat\r\n***\r\nCHEM\r\nb\r\nb.dat\r\n") << "/inst" << 7
            << QStringList{"file a > /inst/a.dat"};
        // A lone CR, a lone LF and the pair CR LF each end one line, and the last line counts
        // without any ending. Taking the pair for two ends would give 7 lines here, not 6.
        QTest::newRow("line ends of either kind, no end marker")
            << QByteArray("CHEM\na\na.dat\rCHEM\r\nb\nb.dat") << "/inst" << 6
            << QStringList{"file a > /inst/a.dat", "file b > /inst/b.dat"};
        // The second record has its resource but no file name when the text ends. It is dropped
        // without an error, and the finished record before it still counts.
        QTest::newRow("an unfinished record asks for nothing")
            << QByteArray("CHEM\r\na\r\na.dat\r\nCHEM\r\nb\r\n") << "/inst" << 5
            << QStringList{"file a > /inst/a.dat"};
        // The backslash of the manifest becomes a slash in the path. "x\y" is a single step for
        // the deepest folder; no separate step asks for "x".
        QTest::newRow("DIR: asks for a folder and opens no record")
            << QByteArray("DIR:sub\r\nCHEM\r\na\r\nsub\\a.dat\r\nDIR:x\\y\r\n") << "/inst" << 5
            << QStringList{"dir /inst/sub", "file a > /inst/sub/a.dat", "dir /inst/x/y"};
        // The place in the record decides, not the look of the line: right after "CHEM" comes the
        // resource, so the prefix is not taken for a folder there.
        QTest::newRow("DIR: inside a record is a name") << QByteArray("CHEM\r\nDIR:a\r\na.dat\r\n") << "/inst"
                                                        << 3 << QStringList{"file DIR:a > /inst/a.dat"};
        // The longest name that passes. The table of refused manifests holds its neighbour of 256
        // bytes, so the two rows fix the limit from both sides.
        QTest::newRow("a name of 255 bytes")
            << QByteArray("CHEM\r\na\r\n" + QByteArray(255, 'n') + "\r\n") << "/inst" << 3
            << QStringList{"file a > /inst/" + QString(255, QLatin1Char('n'))};
        // Asking for a folder again does no harm, so both steps stay, each in its own spelling.
        // Two files of one name are refused instead.
        QTest::newRow("one name twice as a folder") << QByteArray("DIR:sub\r\nDIR:SUB\r\n") << "/inst" << 2
                                                    << QStringList{"dir /inst/sub", "dir /inst/SUB"};
        // The ending is cut off whatever its case and the rest of the name keeps its capitals, so
        // PROGRAM.EXE becomes PROGRAM and is marked as a program.
        QTest::newRow("a program in capitals") << QByteArray("CHEM\r\np\r\nPROGRAM.EXE\r\n") << "/inst" << 3
                                               << QStringList{"program p > /inst/PROGRAM"};
        // The folder and the name are joined by a slash without looking at how the folder ends.
        // The doubled separator means the same place to the system, so the steps leave it as it
        // is.
        QTest::newRow("a folder ending with its separator doubles it")
            << QByteArray("CHEM\r\na\r\na.dat\r\n") << "/inst/" << 3 << QStringList{"file a > /inst//a.dat"};
        // The manifest is read in the Windows code page for Central Europe, where the byte 9A is
        // "š". Read as UTF-8 or Latin-1, the name would come out wrong.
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
        // The KONTROLA lines go in front here because some rows have an end marker, and lines put
        // behind it would not be read. They add one line per line end to the expected count, while
        // the steps must show no trace of them.
        const QByteArray kontroly = kontrolyTabulek();
        const Manifest m(kontroly + manifest);
        QCOMPARE(m.radky().size(), radku + kontroly.count('\n'));
        QCOMPARE(popisy(m.kroky(slozka)), kroky);
    }

    void odmitnutyManifest_data() {
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<int>("radek");
        QTest::addColumn<QString>("duvod"); // a part of the message
        const QString mimo = QStringLiteral("jen z teček a mezer");
        const QString absolutni = QStringLiteral("je absolutní");
        const QString disk = QStringLiteral("dvojtečku (písmeno disku)");
        const QString prazdna = QStringLiteral("prázdnou část");
        const QString znovu = QStringLiteral("už manifest jednou zapisuje (řádek 3)");
        const QString soubor = QStringLiteral("je soubor (řádek 3), a nemůže proto být složkou");
        QTest::newRow("..\\") << QByteArray("CHEM\na\n..\\a.dat\n") << 3 << mimo;
        QTest::newRow("../") << QByteArray("CHEM\na\n../a.dat\n") << 3 << mimo;
        QTest::newRow(".. deeper down") << QByteArray("CHEM\na\nsub\\..\\..\\a.dat\n") << 3 << mimo;
        QTest::newRow(".. alone") << QByteArray("CHEM\na\n..\n") << 3 << mimo;
        // This path would lead back to the installation's own folder, yet it is refused too: the
        // parts are judged as they are written, and the path is not worked out first.
        QTest::newRow(".. at the end") << QByteArray("CHEM\na\nsub/..\n") << 3 << mimo;
        // Blanks beside the dots do not hide them. A part made of nothing but dots and blanks is
        // refused, be it "..", ".. " or "...".
        QTest::newRow(".. with a blank") << QByteArray("CHEM\na\n.. \\a.dat\n") << 3 << mimo;
        QTest::newRow("...") << QByteArray("CHEM\na\n...\\a.dat\n") << 3 << mimo;
        QTest::newRow(". alone") << QByteArray("CHEM\na\n.\n") << 3 << mimo;
        QTest::newRow("DIR:..") << QByteArray("DIR:..\\venku\n") << 1 << mimo;
        // The program's ending is cut off first and nothing remains, so the complaint is about a
        // missing name, although the line itself is not empty.
        QTest::newRow("a program named .exe")
            << QByteArray("CHEM\na\n.exe\n") << 3 << QStringLiteral("chybí název");
        QTest::newRow("absolute with a slash") << QByteArray("CHEM\na\n/etc/a.dat\n") << 3 << absolutni;
        QTest::newRow("absolute with a backslash") << QByteArray("CHEM\na\n\\a.dat\n") << 3 << absolutni;
        // Two separators at the start could also pass for an empty part; the message has to call
        // the path absolute, so that reason comes first.
        QTest::newRow("a network share") << QByteArray("CHEM\na\n\\\\server\\a.dat\n") << 3 << absolutni;
        QTest::newRow("DIR: absolute") << QByteArray("DIR:/tmp/venku\n") << 1 << absolutni;
        QTest::newRow("drive letter") << QByteArray("CHEM\na\nC:\\a.dat\n") << 3 << disk;
        // Without a separator the path is still bound to a drive, so the colon alone is enough for
        // the refusal.
        QTest::newRow("drive letter without a separator") << QByteArray("CHEM\na\nc:a.dat\n") << 3 << disk;
        QTest::newRow("DIR: a drive") << QByteArray("DIR:D:\\\n") << 1 << disk;
        QTest::newRow("DIR: empty") << QByteArray("DIR:\n") << 1 << QStringLiteral("chybí název");
        QTest::newRow("doubled separator") << QByteArray("CHEM\na\nsub\\\\a.dat\n") << 3 << prazdna;
        // The text after the last separator is a part as well, and here it is empty. The line
        // therefore cannot serve as a roundabout way of asking for a folder.
        QTest::newRow("separator at the end") << QByteArray("CHEM\na\nsub\\\n") << 3 << prazdna;
        QTest::newRow("a control character")
            << QByteArray("CHEM\na\na\tb.dat\n") << 3 << QStringLiteral("řídicí znak");
        QTest::newRow("a name of 256 bytes") << QByteArray("CHEM\na\n" + QByteArray(256, 'n') + "\n") << 3
                                             << QStringLiteral("je delší než 255 bajtů");
        // The length is taken as the name will stand on disk. The 128 letters are one byte each in
        // the manifest but two each in UTF-8, so 128 characters make 256 bytes.
        QTest::newRow("a name of 256 bytes in UTF-8")
            << QByteArray("CHEM\na\nsub\\" + QByteArray(128, '\x9a') + "\n") << 3
            << QStringLiteral("je delší než 255 bajtů");
        QTest::newRow("one file twice") << QByteArray("CHEM\na\na.dat\nCHEM\nb\na.dat\n") << 6 << znovu;
        // Names are compared without regard to case, as the files of an installation are.
        // Otherwise both records would end up writing the same file.
        QTest::newRow("one file in another case")
            << QByteArray("CHEM\na\na.dat\nCHEM\nb\nA.DAT\n") << 6 << znovu;
        QTest::newRow("one file with the other separator")
            << QByteArray("CHEM\na\nsub\\a.dat\nCHEM\nb\nSUB/a.dat\n") << 6
            << QStringLiteral("už manifest jednou zapisuje");
        // What counts is the name that is written, not the one in the manifest: chemie.exe has
        // already become chemie when the second record asks for it.
        QTest::newRow("a program and its name here")
            << QByteArray("CHEM\np\nchemie.exe\nCHEM\nb\nchemie\n") << 6 << znovu;
        QTest::newRow("a file where a folder is asked for")
            << QByteArray("CHEM\na\na.dat\nDIR:A.dat\n") << 4 << soubor;
        QTest::newRow("a file as the folder of another")
            << QByteArray("CHEM\na\nsub\nCHEM\nb\nsub\\b.dat\n") << 6 << soubor;
        // Only "CHEM" starts a record afresh: any other line goes on from the last file, which cannot be a
        // folder, and before the first "CHEM" there is no folder to go on from.
        QTest::newRow("a record without CHEM goes on below the last file")
            << QByteArray("CHEM\na\na.dat\nX\nb\nb.dat\n") << 6 << soubor;
        QTest::newRow("a record without CHEM at the start")
            << QByteArray("X\na\na.dat\n") << 3 << QStringLiteral("nezačíná řádkem CHEM");
        QTest::newRow("a resource without KONTROLA")
            << QByteArray("CHEM\nbez\nbez.dat\n") << 3 << QStringLiteral("zdroj bez nemá řádek KONTROLA");
        QTest::newRow("KONTROLA twice") << QByteArray("KONTROLA:a 1 " + QByteArray(64, '0') + "\n") << 2
                                        << QStringLiteral("už má řádek KONTROLA");
        // A SHA-256 is written as 64 hexadecimal digits, so 63 do not fit the form of the line.
        QTest::newRow("KONTROLA with a short hash")
            << QByteArray("KONTROLA:x 1 " + QByteArray(63, '0') + "\n") << 1 << QStringLiteral("má mít tvar");
        QTest::newRow("KONTROLA with a negative size")
            << QByteArray("KONTROLA:x -1 " + QByteArray(64, '0') + "\n") << 1
            << QStringLiteral("má mít tvar");
        // The line has the right form and its number can be read, so the size is refused for
        // itself, with a message of its own.
        QTest::newRow("KONTROLA of a huge size")
            << QByteArray("KONTROLA:x 999999999999 " + QByteArray(64, '0') + "\n") << 1
            << QStringLiteral("nesmyslně velká");
    }

    // A manifest that would write outside the installation's folder, or write one file twice, or one that
    // cannot be checked, is refused as it is read, at the line at fault.
    void odmitnutyManifest() {
        QFETCH(QByteArray, manifest);
        QFETCH(int, radek);
        QFETCH(QString, duvod);
        // The KONTROLA lines at the end keep the line numbers of the table.
        const QByteArray kontroly = kontrolyTabulek();
        try {
            Manifest m(manifest + kontroly);
            QFAIL(qPrintable(QStringLiteral("accepted: ") +
                             popisy(m.kroky(QStringLiteral("/inst"))).join(", ")));
        } catch (const IoError& chyba) {
            const QString zprava = QString::fromUtf8(chyba.what());
            // The message must begin with the file and the line. A refusal for the right reason at
            // the wrong line fails the test too.
            QVERIFY2(zprava.startsWith(QStringLiteral("Soubor chemakt_dat (manifest programu aktualizace), "
                                                      "řádek %1: ")
                                           .arg(radek)),
                     qPrintable(zprava));
            QVERIFY2(zprava.contains(duvod), qPrintable(zprava));
        }
    }

    // The rows at 3000 and 3001 bytes fix the limit: the file has to be larger than 3000. In the
    // rows with a marker the pairs file would be large enough or is missing altogether, and the
    // answer is the system installation in both cases, so the marker outweighs the pairs file.
    void rozpoznani_data() {
        QTest::addColumn<QString>("jmeno"); // of the matching-pairs file; a "/" at its end makes it a folder
        QTest::addColumn<int>("velikost");
        QTest::addColumn<QString>("znacka"); // the marker of a system installation, if any
        QTest::addColumn<bool>("jinePismo"); // the folder typed in capitals
        QTest::addColumn<NalezenaInstalace>("nalezena");
        const QString znacka = QString::fromLatin1(kSystemInstallationMarker);
        QTest::newRow("3000 bytes") << "spojovan.dat" << 3000 << QString() << false
                                    << NalezenaInstalace::Zadna;
        QTest::newRow("3001 bytes") << "spojovan.dat" << 3001 << QString() << false
                                    << NalezenaInstalace::Slozkova;
        QTest::newRow("any case") << "SpojOvan.DAT" << 3001 << QString() << false
                                  << NalezenaInstalace::Slozkova;
        QTest::newRow("no such file")
            << "spojovan.txt" << 5000 << QString() << false << NalezenaInstalace::Zadna;
        QTest::newRow("a folder of that name")
            << "spojovan.dat/" << 0 << QString() << false << NalezenaInstalace::Zadna;
        QTest::newRow("folder typed in another case")
            << "spojovan.dat" << 3001 << QString() << true << NalezenaInstalace::Slozkova;
        QTest::newRow("system installation")
            << "SPOJOVAN.DAT" << 5000 << znacka << false << NalezenaInstalace::Systemova;
        QTest::newRow("system installation, marker in capitals")
            << "SPOJOVAN.DAT" << 5000 << znacka.toUpper() << false << NalezenaInstalace::Systemova;
        QTest::newRow("system installation typed in another case")
            << "SPOJOVAN.DAT" << 5000 << znacka << true << NalezenaInstalace::Systemova;
        QTest::newRow("system installation without the matching pairs")
            << "nic.dat" << 5000 << znacka << true << NalezenaInstalace::Systemova;
    }

    void rozpoznani() {
        QFETCH(QString, jmeno);
        QFETCH(int, velikost);
        QFETCH(QString, znacka);
        QFETCH(bool, jinePismo);
        QFETCH(NalezenaInstalace, nalezena);
        QTemporaryDir koren;
        // The installation lies one level below the temporary folder so that its name is known.
        // Only this last part is then typed in capitals, and the random name above it stays as it
        // is on disk.
        const QString slozka = koren.filePath(QStringLiteral("Prvkovna"));
        QVERIFY(QDir().mkdir(slozka));
        if (jmeno.endsWith(QLatin1Char('/')))
            QVERIFY(QDir(slozka).mkdir(jmeno));
        else
            zapisSoubor(QDir(slozka).filePath(jmeno), QByteArray(velikost, 'x'));
        // The marker is written empty: its presence decides, not its content.
        if (!znacka.isEmpty())
            zapisSoubor(QDir(slozka).filePath(znacka), {});
        const QString zadana = jinePismo ? koren.filePath(QStringLiteral("PRVKOVNA")) : slozka;
        QCOMPARE(aktualizace::rozpoznejInstalaci(zadana), nalezena);
        // Whatever case was typed, the folder comes back spelled as it is on disk. The later steps
        // need that spelling, since file names here differ by case.
        QCOMPARE(aktualizace::slozkaNaDisku(zadana), slozka);
    }

    // dpkg -S ends with 0 when some package owns the path and with 1 when none does. In the second
    // case the pairs file decides, as it would without dpkg.
    void balickovaSlozka_data() {
        QTest::addColumn<int>("odpoved"); // dpkg's exit code
        QTest::addColumn<NalezenaInstalace>("nalezena");
        QTest::newRow("a package's folder") << 0 << NalezenaInstalace::Systemova;
        QTest::newRow("no package's folder") << 1 << NalezenaInstalace::Slozkova;
    }

    // A folder that the package manager counts as a package's is refused. dpkg is asked about the folder as
    // it is on disk, its wildcards escaped; here a stand-in on the PATH answers and notes what it was asked.
    void balickovaSlozka() {
        QFETCH(int, odpoved);
        QFETCH(NalezenaInstalace, nalezena);
        QTemporaryDir nastroje;
        QTemporaryDir koren;
        const QString dotazy = nastroje.filePath(QStringLiteral("dotazy"));
        const QString dpkg = nastroje.filePath(QStringLiteral("dpkg"));
        // The script appends every argument on a line of its own. A second question, or an
        // argument too many, would therefore show in the file when it is compared at the end.
        zapisSoubor(dpkg, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\nexit %2\n")
                              .arg(dotazy)
                              .arg(odpoved)
                              .toUtf8());
        // Without the right to execute, the search of the PATH would pass the script over.
        QVERIFY(QFile::setPermissions(dpkg, QFile::ReadOwner | QFile::ExeOwner));
        // The name is made of characters that dpkg -S takes for a pattern. Left as they are, "[1]"
        // would stand for the single character "1" and the folder would not be found under its own
        // name.
        const QString slozka = koren.filePath(QStringLiteral("Prvkovna*?[1]"));
        QVERIFY(QDir().mkdir(slozka));
        zapisSoubor(QDir(slozka).filePath(QStringLiteral("SPOJOVAN.DAT")), QByteArray(3001, 'x'));
        const QByteArray cesta = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(nastroje.path()) + ':' + cesta);
        const NalezenaInstalace vysledek =
            aktualizace::rozpoznejInstalaci(koren.filePath(QStringLiteral("prvkovna*?[1]")));
        qputenv("PATH", cesta);
        QCOMPARE(vysledek, nalezena);
        // The question spells the folder with the capital P it has on disk, although it was typed
        // with a small one, and gives the path above it with symbolic links resolved. Each of the
        // four special characters has one backslash before it; the literal here doubles them.
        QCOMPARE(prectiSoubor(dotazy), "-S\n" +
                                           QFile::encodeName(QFileInfo(koren.path()).canonicalFilePath()) +
                                           "/Prvkovna\\*\\?\\[1\\]\n");
    }

    // The file "blok" lies in the folder beforehand, so it belongs to both lists. In the first row
    // "B.EXE" arrives as "B".
    void instalace_data() {
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<QString>("nezdar"); // relative to the installation; empty: all written
        QTest::addColumn<QStringList>("zapsane");
        QTest::newRow("all written") << QByteArray("DIR:sub\nCHEM\na\nsub\\a.dat\nCHEM\nb\nB.EXE\n")
                                     << QString() << QStringList{"B", "blok", "sub/a.dat"};
        // "blok" stands in the way of the file below it: nothing is written, the folder made goes again.
        QTest::newRow("a file that cannot be written changes nothing")
            << QByteArray("DIR:nova\nCHEM\na\nnova\\a.dat\nCHEM\nb\nblok\\b.dat\nCHEM\nc\nc.dat\n")
            << QStringLiteral("blok/b.dat") << QStringList{"blok"};
    }

    // The walk on a real folder: what it writes, or where it fails.
    void instalace() {
        QFETCH(QByteArray, manifest);
        QFETCH(QString, nezdar);
        QFETCH(QStringList, zapsane);
        const NeseneSoubory nesene({{"a", "A"}, {"b", "B"}, {"c", "C"}});
        QTemporaryDir cil;
        zapisSoubor(cil.filePath(QStringLiteral("blok")), "stojí v cestě");
        // A target that cannot be written is returned as a result holding its path; a result
        // without a value means that all was written. Faults of the carried files come as an
        // exception instead, as the tests below expect.
        const auto vysledek =
            aktualizace::instaluj(Manifest(nesene.manifest(manifest)).kroky(cil.path()), nesene.zdroje());
        QCOMPARE(vysledek ? QDir(cil.path()).relativeFilePath(vysledek->cesta) : QString(), nezdar);
        QCOMPARE(souboryPod(cil.path()), zapsane);
        if (vysledek) {
            QVERIFY(vysledek->nevraceno.isEmpty());
            QCOMPARE(stavSlozky(cil.path()).keys(), zapsane); // the folder made is gone
        } else {
            QVERIFY(QFileInfo(cil.filePath(QStringLiteral("B"))).isExecutable());
        }
        // The file in the way is neither replaced nor moved aside, whichever way the walk ended.
        QCOMPARE(prectiSoubor(cil.filePath(QStringLiteral("blok"))), QByteArray("stojí v cestě"));
    }

    // A resource that is not carried stops the update before anything is written.
    void chybejiciZdroj() {
        const NeseneSoubory nesene({{"a", "A"}});
        QTemporaryDir cil;
        // The missing resource has a KONTROLA line of its own, otherwise the manifest would be
        // refused while being read and the walk would not be reached. It stands in the second
        // record, so an empty folder at the end shows that "a" was not written before "zzz" was
        // looked for.
        const Manifest manifest(nesene.manifest("KONTROLA:zzz 1 " + QByteArray(64, '0') +
                                                "\nCHEM\na\na.dat\nCHEM\nzzz\nz.dat\n"));
        try {
            aktualizace::instaluj(manifest.kroky(cil.path()), nesene.zdroje());
            QFAIL("the update went on without a resource that is not carried");
        } catch (const IoError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("zzz")), e.what());
        }
        QVERIFY(stavSlozky(cil.path()).isEmpty());
    }

    // The rows damage the frame in ways that different checks catch: its start, its length, its
    // own checksum, what follows it and, last, the size and SHA-256 from the manifest. Where the
    // reason depends on how the decompression breaks down, the row asks for no particular wording.
    void poskozenyNeseny_data() {
        QTest::addColumn<QString>("poskozeni");
        QTest::addColumn<QString>("duvod");
        const QString soucet = QStringLiteral("nesouhlasí s kontrolním součtem, který nese");
        QTest::newRow("64 zero bytes in the middle") << "uprostřed" << QString();
        QTest::newRow("its first byte") << "začátek" << QStringLiteral("nezačíná rámcem zstd");
        QTest::newRow("its last byte") << "konec" << soucet;
        QTest::newRow("one byte short") << "bez bajtu" << QStringLiteral("je zkrácen");
        QTest::newRow("half of it") << "polovina" << QString();
        QTest::newRow("its header only") << "hlavička" << QString();
        QTest::newRow("a frame without a checksum")
            << "bez součtu" << QStringLiteral("nenese kontrolní součet");
        QTest::newRow("a second frame after it") << "další rámec" << QStringLiteral("následují další data");
        QTest::newRow("another content of the same size")
            << "jiný obsah" << QStringLiteral("SHA-256 nesouhlasí s manifestem");
        QTest::newRow("another size in the manifest")
            << "jiná velikost" << QStringLiteral("má mít 200001 bajtů, jeho rámec zstd jich ohlašuje 200000");
    }

    // A carried file that is not what the manifest says it is stops the update before anything is written,
    // with a message that names it; the installation stays as it was, to the byte.
    void poskozenyNeseny() {
        QFETCH(QString, poskozeni);
        QFETCH(QString, duvod);
        QByteArray program;
        // The numbers jump about (0, 7919, 15838 and so on) so that the text does not shrink to
        // almost nothing and the middle of the frame holds real data. Cutting it to exactly 200000
        // bytes gives the size that the last row looks for in the KONTROLA line.
        for (int i = 0; program.size() < 200000; ++i)
            program += "radek " + QByteArray::number(i * 7919 % 100003) + '\n';
        program.truncate(200000);
        const NeseneSoubory nesene({{"font", "nový font"}, {"program", program}});
        const QString ramec = nesene.slozka.filePath(QStringLiteral("program"));
        QByteArray bajty = prectiSoubor(ramec);
        // A copy of the lines made for the undamaged files. Damage done to the frame below does
        // not reach them, and one row changes the size here and leaves the frame alone.
        QByteArray kontroly = nesene.kontroly;
        if (poskozeni == QStringLiteral("uprostřed"))
            bajty.replace(bajty.size() / 2, 64, QByteArray(64, '\0'));
        else if (poskozeni == QStringLiteral("začátek"))
            bajty[0] = char(bajty[0] ^ 0x01);
        else if (poskozeni == QStringLiteral("konec"))
            bajty[bajty.size() - 1] = char(bajty[bajty.size() - 1] ^ 0x01);
        else if (poskozeni == QStringLiteral("bez bajtu"))
            bajty.chop(1);
        else if (poskozeni == QStringLiteral("polovina"))
            bajty.truncate(bajty.size() / 2);
        else if (poskozeni == QStringLiteral("hlavička"))
            bajty.truncate(6);
        else if (poskozeni == QStringLiteral("bez součtu"))
            bajty[4] = char(bajty[4] & ~0x04);
        else if (poskozeni == QStringLiteral("další rámec"))
            bajty += aktualizace::zabal("navíc");
        else if (poskozeni == QStringLiteral("jiný obsah"))
            bajty = aktualizace::zabal(QByteArray(program).replace("radek 7", "radek 8"));
        else if (poskozeni == QStringLiteral("jiná velikost"))
            kontroly.replace("program 200000", "program 200001");
        // The font keeps its good frame and comes first in the manifest. An update that checked
        // each file only just before writing it would have replaced the font by the time it met
        // the damage.
        zapisSoubor(ramec, bajty);

        QTemporaryDir cil;
        zapisSoubor(cil.filePath(QStringLiteral("chemie")), "starý program");
        zapisSoubor(cil.filePath(QStringLiteral("chemical.zal")), "starý font");
        const auto pred = stavSlozky(cil.path());
        // The lines come from the local copy, not from nesene.manifest, or the changed size would
        // be lost.
        const Manifest manifest(kontroly + "CHEM\nfont\nchemical.zal\nCHEM\nprogram\nchemie.exe\n");
        try {
            aktualizace::instaluj(manifest.kroky(cil.path()), nesene.zdroje());
            QFAIL("a damaged file was installed");
        } catch (const IoError& e) {
            const QString zprava = QString::fromUtf8(e.what());
            // The message gives the name the file was to have on disk, "chemie" and not
            // "chemie.exe", together with the resource it came from.
            QVERIFY2(zprava.startsWith(QStringLiteral("Soubor chemie, který program aktualizace nese (zdroj "
                                                      "program), je poškozen: ")),
                     e.what());
            QVERIFY2(zprava.contains(duvod), e.what());
            QVERIFY2(zprava.contains(QStringLiteral("v adresáři se nic nezměnilo")), e.what());
        }
        QCOMPARE(stavSlozky(cil.path()), pred);
    }

    // The update fails after each of its steps in turn: every time the installation is as it was before, to
    // the byte, and nothing is reported left changed. Once no step fails, it is whole: the version file came
    // last, the program replaced keeps its permissions and may be run, and nothing of the walk is left
    // behind.
    void selhaniPoKazdemKroku() {
        const NeseneSoubory nesene({{"font", "nový font"},
                                    {"program", "nový program"},
                                    {"verze", "verze 5"},
                                    {"pod", "v podsložce"}});
        // The version file is second in the manifest on purpose: the steps below show it moved
        // behind all the others, both in writing and in renaming.
        const Manifest manifest(nesene.manifest("DIR:sub\nCHEM\nfont\nchemical.zal\nCHEM\nverze\nverze.dat\n"
                                                "CHEM\nprogram\nchemie.exe\nCHEM\npod\nsub\\x.dat\n"));
        // Twelve steps: one folder, four new files written beside the old, then seven renames. A
        // file that already exists takes two of them, the old one put aside and the new one put in
        // its place; sub/x.dat is new and takes one. The version file keeps the capitals it has on
        // disk.
        const QStringList vsechnyKroky{
            "sub",                                                    // the folder made
            "chemical.zal", "chemie",       "sub/x.dat", "VERZE.DAT", // the new files written beside
            "chemical.zal", "chemical.zal", "chemie",    "chemie",    // each old file kept, the new renamed
            "sub/x.dat",    "VERZE.DAT",    "VERZE.DAT"};
        // Rounds 1 to 12 fail after the step of that number. In round 13 the count of steps no
        // longer gets that far, so the update runs to its end. Each round has a fresh folder, as a
        // failed one must be compared with its own beginning.
        for (int selze = 1; selze <= vsechnyKroky.size() + 1; ++selze) {
            QTemporaryDir cil;
            zapisSoubor(cil.filePath(QStringLiteral("chemical.zal")), "starý font");
            zapisSoubor(cil.filePath(QStringLiteral("chemie")), "starý program");
            QVERIFY(QFile::setPermissions(cil.filePath(QStringLiteral("chemie")),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
            zapisSoubor(cil.filePath(QStringLiteral("VERZE.DAT")), "verze 4");
            const auto pred = stavSlozky(cil.path());
            QStringList kroky;
            // The function passed in is called after a step with the path it dealt with. An
            // IoError thrown from it is treated as the failure of that step: it comes back in the
            // result and does not leave instaluj.
            const auto nezdar =
                aktualizace::instaluj(manifest.kroky(cil.path()), nesene.zdroje(), [&](const QString& cesta) {
                    kroky << QDir(cil.path()).relativeFilePath(cesta);
                    if (kroky.size() == selze)
                        throw IoError("vnucená chyba");
                });
            if (selze <= vsechnyKroky.size()) {
                QVERIFY2(nezdar, qPrintable(QString::number(selze)));
                QCOMPARE(nezdar->duvod, QStringLiteral("vnucená chyba"));
                // The list counts from 0 and the rounds from 1: round 3 must blame the item at
                // index 2, "chemie".
                QCOMPARE(QDir(cil.path()).relativeFilePath(nezdar->cesta), vsechnyKroky[selze - 1]);
                QCOMPARE(nezdar->nevraceno, QStringList());
                QCOMPARE(stavSlozky(cil.path()), pred);
                continue;
            }
            QVERIFY(!nezdar);
            QCOMPARE(kroky, vsechnyKroky);
            QMap<QString, QByteArray> obsahy;
            const QMap<QString, QByteArray> stav = stavSlozky(cil.path());
            // stavSlozky puts something of its own before the content, parted from it by a blank.
            // Cutting at the first blank leaves blanks inside the content alone, so "verze 5"
            // stays whole.
            for (auto polozka = stav.begin(); polozka != stav.end(); ++polozka)
                obsahy.insert(polozka.key(), polozka.value().mid(polozka.value().indexOf(' ') + 1));
            const QMap<QString, QByteArray> po{{"VERZE.DAT", "verze 5"},
                                               {"chemical.zal", "nový font"},
                                               {"chemie", "nový program"},
                                               {"sub", "složka"},
                                               {"sub/x.dat", "v podsložce"}};
            QCOMPARE(obsahy, po);
            // The old program could be read by its owner and group and run by nobody. Whoever may
            // read it may now run it as well, and no one else gains a right. The User bits are
            // masked out because Qt derives them from whoever runs the test.
            QCOMPARE(QFile::permissions(cil.filePath(QStringLiteral("chemie"))) &
                         ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                         QFile::ExeGroup);
        }
    }

    // What cannot be put back is said, not passed over: here the kept old program is lost before a later
    // step fails.
    void ztracenaUschova() {
        // There is no folder to make and no old version file, so the steps are five: both new
        // files written beside (1, 2), the old program put aside (3), the new one in its place
        // (4), the version file in its place (5).
        const NeseneSoubory nesene({{"program", "nový program"}, {"verze", "verze 5"}});
        const Manifest manifest(nesene.manifest("CHEM\nprogram\nchemie.exe\nCHEM\nverze\nverze.dat\n"));
        QTemporaryDir cil;
        zapisSoubor(cil.filePath(QStringLiteral("chemie")), "starý program");
        int krok = 0;
        const auto nezdar =
            aktualizace::instaluj(manifest.kroky(cil.path()), nesene.zdroje(), [&](const QString&) {
                // The old program is deleted from its place of keeping just after step 4, and step
                // 5 then fails. Going back, the walk finds nothing to restore it from. Hidden
                // files are listed too, so that a kept file with a hidden name is found.
                if (++krok == 4) { // the new program is in place
                    for (const QString& uschovany :
                         QDir(cil.path())
                             .entryList({QStringLiteral("*.puvodni")}, QDir::Files | QDir::Hidden))
                        QVERIFY(QFile::remove(cil.filePath(uschovany)));
                } else if (krok == 5) {
                    throw IoError("vnucená chyba");
                }
            });
        QVERIFY(nezdar);
        QCOMPARE(nezdar->nevraceno.size(), 1);
        const QString zacatek = QStringLiteral("Soubor %1 je už nový a původní se nepodařilo vrátit")
                                    .arg(cil.filePath(QStringLiteral("chemie")));
        QVERIFY2(nezdar->nevraceno[0].startsWith(zacatek), qPrintable(nezdar->nevraceno[0]));
        // The new program stays, since removing it would leave no program at all. Everything else
        // the walk made is gone, the version file included.
        QCOMPARE(stavSlozky(cil.path()).keys(), QStringList{QStringLiteral("chemie")});
    }

    // A program that is running while it is replaced goes on undisturbed with the file it was started from:
    // the new one is renamed over it, not written into it.
    void bezicProgramNahrazen() {
        QTemporaryDir cil;
        const QString program = cil.filePath(QStringLiteral("chemie"));
        // A copy of cat serves as the running program: started without arguments it waits for
        // input, so it is sure to be still running while it is replaced.
        QVERIFY(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("cat")), program));
        const QByteArray stary = prectiSoubor(program);
        QProcess bezici;
        bezici.start(program, {});
        QVERIFY(bezici.waitForStarted());
        const NeseneSoubory nesene({{"program", "#!/bin/sh\necho nový\n"}});
        const auto nezdar = aktualizace::instaluj(
            Manifest(nesene.manifest("CHEM\nprogram\nchemie.exe\n")).kroky(cil.path()), nesene.zdroje());
        QVERIFY(!nezdar);
        QCOMPARE(prectiSoubor(program), QByteArray("#!/bin/sh\necho nový\n"));
        // On Linux this entry leads to the very file the process was started from, even when its
        // name already belongs to another. The old bytes here prove that the running file was not
        // written into.
        QCOMPARE(prectiSoubor(QStringLiteral("/proc/%1/exe").arg(bezici.processId())), stary);
        bezici.write("ještě běží\n");
        // Closing the input is what lets cat end; without it the wait below would run out.
        bezici.closeWriteChannel();
        QVERIFY(bezici.waitForFinished());
        QCOMPARE(bezici.exitStatus(), QProcess::NormalExit);
        QCOMPARE(bezici.exitCode(), 0);
        // The text was sent after the replacement, so its return shows that the old program was
        // still working then.
        QCOMPARE(bezici.readAllStandardOutput(), QByteArray("ještě běží\n"));
    }
};

// Nothing here opens a window, so the tests run on a plain QCoreApplication and need no display.
QTEST_GUILESS_MAIN(TestManifest)
#include "tst_manifest.moc"
