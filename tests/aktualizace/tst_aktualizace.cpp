#include "NeseneSoubory.h"
#include "Soubory.h"
#include "VlozeneZdroje.h"
#include "Zdroje.h"
#include "Zprava.h"
#include "chem_upgr.h"
#include "seldir.h"

#include "base/DataFolders.h"
#include "base/IoError.h"
#include "common/Testing.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

using aktualizace::TForm1;
using aktualizace::TSelectDirForm;
using aktualizace::Zdroje;

namespace {

const QString kNerozpoznano = QStringLiteral(
    "Program nerozpoznal v zadaném adresáři předchozí instalaci. Upgrade nemůže pokračovat. Ujistěte se, zda "
    "jste zadali správnou cestu k předchozí instalaci programu.");
const QString kUspech = QStringLiteral("AKTUALIZACE PROBĚHLA VPOŘÁDKU");
const QString kNeuspech = QStringLiteral(
    "BĚHEM AKTUALIZACE DOŠLO K PROBLÉMŮM, pravděpodobně bylo špatně detekováno nebo zvoleno umístění "
    "programů. Aktualizace se neprovedla: všechny soubory v adresáři zůstaly tak, jak byly před ní. "
    "Pokuste se o aktualizaci ještě jednou.");

// The records of the manifest the updater carries, as its lines stand; the build adds the KONTROLA lines
// before the end marker.
const QByteArray kZaznamy = "CHEM\r\nchemical_zal\r\nchemical.zal\r\n\r\n"
                            "CHEM\r\nchemie_exe\r\nchemie.exe\r\n\r\n"
                            "CHEM\r\nprehled_so\r\nprvkovna-prehled.so\r\n\r\n"
                            "CHEM\r\nverze_dat\r\nverze.dat\r\n";
const QByteArray kManifest = kZaznamy + "***\r\n";
// Stand-ins for the files of that manifest.
const QMap<QString, QByteArray> kMaleNesene{{QStringLiteral("chemical_zal"), "font"},
                                            {QStringLiteral("chemie_exe"), "program"},
                                            {QStringLiteral("prehled_so"), "knihovna"},
                                            {QStringLiteral("verze_dat"), "verze"}};

// The main program or the overview's library as the build strips it for the updater to carry.
QByteArray bezLadicichUdaju(const QString& program) {
    QTemporaryDir slozka;
    const QString oloupany = slozka.filePath(QStringLiteral("chemie"));
    if (QProcess::execute(QStringLiteral(CHEMIE_STRIP),
                          {QStringLiteral("--strip-all"), QStringLiteral("-o"), oloupany, program}) != 0)
        return "<strip selhal>";
    return prectiSoubor(oloupany);
}

// Records the updater's message boxes while it lives.
class MessageRecorder {
public:
    MessageRecorder()
        : previous_(aktualizace::setMessageHandler([this](const QString& text) { messages << text; })) {}
    ~MessageRecorder() { aktualizace::setMessageHandler(previous_); }
    QStringList messages;

private:
    aktualizace::MessageHandler previous_;
};

// Every file below a folder, by its path relative to the folder, with its content.
QMap<QString, QByteArray> soubory(const QString& koren) {
    QMap<QString, QByteArray> nalezene;
    QDirIterator projdi(koren, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (projdi.hasNext()) {
        const QString cesta = projdi.next();
        nalezene.insert(QDir(koren).relativeFilePath(cesta), prectiSoubor(cesta));
    }
    return nalezene;
}

// A folder of resources that the test gives the updater, and an earlier installation to bring up to date.
struct Sestava {
    NeseneSoubory nesene;
    QTemporaryDir instalace;
    MessageRecorder zpravy;
    ErrorRecorder chyby;
    std::unique_ptr<TForm1> form;

    // The resources are packed as the build packs them, and their KONTROLA lines go before the manifest's.
    Sestava(const QByteArray& manifest, const QMap<QString, QByteArray>& zdroj) : nesene(zdroj) {
        zapisSoubor(nesene.slozka.filePath(QStringLiteral("chemakt_dat")), nesene.manifest(manifest));
        zapisSoubor(instalace.filePath(QStringLiteral("SPOJOVAN.DAT")), QByteArray(3001, 'x'));
    }

    // The form on the screen with the installation's folder typed in, its opening advice acknowledged.
    TForm1& otevri(Zdroje odkud) {
        form = std::make_unique<TForm1>(std::move(odkud));
        form->show();
        QCoreApplication::processEvents();
        zpravy.messages.clear();
        edit()->setText(instalace.path());
        return *form;
    }
    TForm1& otevri() { return otevri(nesene.zdroje()); }

    QLineEdit* edit() const { return form->findChild<QLineEdit*>(QStringLiteral("Edit1")); }
    void aktualizovat() const {
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    }
    // The message boxes, then what went to the error box.
    QStringList hlaseni() const {
        QStringList vse = zpravy.messages;
        for (const QString& chyba : chyby.messages)
            vse << QStringLiteral("chyba: ") + chyba;
        return vse;
    }
    QMap<QString, QByteArray> zapsane() const {
        auto vse = soubory(instalace.path());
        vse.remove(QStringLiteral("SPOJOVAN.DAT"));
        return vse;
    }
};

} // namespace

class TestAktualizace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(aktualizace::zaregistrujVlozeneZdroje()); }

    // The updater carries the manifest, the font, the main program and the overview's library stripped of
    // their debugging data and the version file, each a zstd frame found under any case of its name, and the
    // manifest gives the size and SHA-256 of each; brought to an installation, they arrive byte for byte, the
    // program executable.
    void neseneSoubory() {
        const QByteArray verze = "Aktualizace\r\n4\r\n27.5.2006\r\n";
        QCOMPARE(prectiSoubor(QStringLiteral(CHEMIE_SOURCE_DIR "/data/verze.dat")), verze);
        const QByteArray font = prectiSoubor(QStringLiteral(CHEMICAL_FONT_FILE));
        const QByteArray program = bezLadicichUdaju(QStringLiteral(CHEMIE_PROGRAM));
        const QByteArray knihovna = bezLadicichUdaju(QStringLiteral(CHEMIE_PREHLED));
        QVERIFY(font.size() > 1000 && program.size() > 100000);
        QVERIFY(program.size() < QFileInfo(QStringLiteral(CHEMIE_PROGRAM)).size());
        QVERIFY(!program.contains(".debug_info"));
        const Zdroje vlozene;
        QCOMPARE(vlozene.nacti(QStringLiteral("chemakt_dat")),
                 kZaznamy + radekKontroly(QStringLiteral("chemical_zal"), font) +
                     radekKontroly(QStringLiteral("chemie_exe"), program) +
                     radekKontroly(QStringLiteral("prehled_so"), knihovna) +
                     radekKontroly(QStringLiteral("verze_dat"), verze) + "***\r\n");
        for (const char* zdroj : {"Chemical_Zal", "CHEMIE_EXE", "Prehled_SO", "verze_dat"})
            QVERIFY(vlozene.nacti(QString::fromLatin1(zdroj)).startsWith("\x28\xB5\x2F\xFD"));

        Sestava sestava(kManifest, kMaleNesene);
        sestava.otevri(Zdroje());
        sestava.aktualizovat();
        QCOMPARE(sestava.hlaseni(), QStringList{kUspech});
        const QMap<QString, QByteArray> ocekavane{{QStringLiteral("chemical.zal"), font},
                                                  {QStringLiteral("chemie"), program},
                                                  {QStringLiteral("prvkovna-prehled.so"), knihovna},
                                                  {QStringLiteral("verze.dat"), verze}};
        QCOMPARE(sestava.zapsane(), ocekavane);
        QVERIFY(QFileInfo(sestava.instalace.filePath(QStringLiteral("chemie"))).isExecutable());
        QVERIFY(!sestava.form->isVisible()); // the updater ends
    }

    // Files of the installation are matched without regard to case and replaced whole; the program gets
    // the platform's name and may be run by whoever may read it; nothing else is left in the folder.
    void prepisujeStareSoubory() {
        Sestava sestava(kManifest, {{QStringLiteral("chemical_zal"), "font"},
                                    {QStringLiteral("chemie_exe"), "program"},
                                    {QStringLiteral("prehled_so"), "knihovna"},
                                    {QStringLiteral("verze_dat"), "verze"}});
        const QString program = sestava.instalace.filePath(QStringLiteral("chemie"));
        zapisSoubor(program, "stary program, delsi nez novy");
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        zapisSoubor(sestava.instalace.filePath(QStringLiteral("VERZE.DAT")), "stara verze");
        sestava.otevri();
        sestava.aktualizovat();
        QCOMPARE(sestava.hlaseni(), QStringList{kUspech});
        const QMap<QString, QByteArray> ocekavane{{QStringLiteral("VERZE.DAT"), "verze"},
                                                  {QStringLiteral("chemical.zal"), "font"},
                                                  {QStringLiteral("chemie"), "program"},
                                                  {QStringLiteral("prvkovna-prehled.so"), "knihovna"}};
        QCOMPARE(sestava.zapsane(), ocekavane);
        QCOMPARE(QFile::permissions(program) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        QVERIFY(QDir(sestava.instalace.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }

    void rozpoznani_data() {
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<int>("velikost"); // -1: a folder of that name
        QTest::addColumn<bool>("koncoveLomitko");
        QTest::addColumn<bool>("rozpoznana");
        QTest::newRow("3000 bytes") << "spojovan.dat" << 3000 << false << false;
        QTest::newRow("3001 bytes") << "spojovan.dat" << 3001 << false << true;
        QTest::newRow("name in capitals") << "SPOJOVAN.DAT" << 3001 << false << true;
        QTest::newRow("name in mixed case") << "Spojovan.Dat" << 5000 << false << true;
        QTest::newRow("no such file") << "spojovan.txt" << 5000 << false << false;
        QTest::newRow("a folder of that name") << "spojovan.dat" << -1 << false << false;
        QTest::newRow("doubled separator") << "spojovan.dat" << 3001 << true << true;
    }

    // An earlier installation is one whose matching-pairs file is larger than 3000 bytes; without one the
    // refusal stands, nothing is written and the form stays for another try.
    void rozpoznani() {
        QFETCH(QString, jmeno);
        QFETCH(int, velikost);
        QFETCH(bool, koncoveLomitko);
        QFETCH(bool, rozpoznana);
        Sestava sestava("CHEM\r\na\r\na.dat\r\n***\r\n", {{QStringLiteral("a"), "AAA"}});
        QVERIFY(QFile::remove(sestava.instalace.filePath(QStringLiteral("SPOJOVAN.DAT"))));
        if (velikost < 0)
            QVERIFY(QDir(sestava.instalace.path()).mkdir(jmeno));
        else
            zapisSoubor(sestava.instalace.filePath(jmeno), QByteArray(velikost, 'x'));
        sestava.otevri();
        if (koncoveLomitko)
            sestava.edit()->setText(sestava.instalace.path() + QLatin1Char('/'));
        sestava.aktualizovat();
        if (rozpoznana) {
            QCOMPARE(sestava.hlaseni(), QStringList{kUspech});
            QCOMPARE(prectiSoubor(sestava.instalace.filePath(QStringLiteral("a.dat"))), QByteArray("AAA"));
        } else {
            QCOMPARE(sestava.hlaseni(), QStringList{kNerozpoznano});
            QVERIFY(!QFile::exists(sestava.instalace.filePath(QStringLiteral("a.dat"))));
            QVERIFY(sestava.form->isVisible());
        }
    }

    void odmitneSystemovouInstalaci_data() {
        QTest::addColumn<QString>("znacka");
        QTest::addColumn<bool>("jinePismo"); // the folder typed in capitals
        const QString znacka = QString::fromLatin1(kSystemInstallationMarker);
        QTest::newRow("as installed") << znacka << false;
        QTest::newRow("marker in capitals") << znacka.toUpper() << false;
        QTest::newRow("folder typed in capitals") << znacka << true;
    }

    // The share folder of a system installation holds every data file, but it is the package manager's:
    // the updater refuses it however it is typed and writes nothing.
    void odmitneSystemovouInstalaci() {
        QFETCH(QString, znacka);
        QFETCH(bool, jinePismo);
        Sestava sestava("CHEM\r\na\r\na.dat\r\n***\r\n", {{QStringLiteral("a"), "AAA"}});
        zapisSoubor(sestava.instalace.filePath(znacka), "");
        sestava.otevri();
        if (jinePismo)
            sestava.edit()->setText(sestava.instalace.path().toUpper());
        sestava.aktualizovat();
        const QStringList hlaseni = sestava.hlaseni();
        QCOMPARE(hlaseni.size(), 1);
        QVERIFY2(hlaseni[0].contains(QStringLiteral("správce balíčků")), qPrintable(hlaseni[0]));
        QCOMPARE(sestava.zapsane().keys(), QStringList{znacka});
        QVERIFY(sestava.form->isVisible());
    }

    // A matching-pairs file that cannot be measured is an error of its own: the error box, no installation.
    void nectitelneSpojovacky() {
        Sestava sestava("CHEM\r\na\r\na.dat\r\n***\r\n", {{QStringLiteral("a"), "AAA"}});
        // A file that nobody may read, root included: the kernel's write-only switch of the page cache. A
        // file without permissions would not do, as root reads it all the same.
        const QString nectitelny = QStringLiteral("/proc/sys/vm/drop_caches");
        if (!QFileInfo(nectitelny).isFile())
            QSKIP("this system has no write-only kernel file");
        const QString spojovacky = sestava.instalace.filePath(QStringLiteral("SPOJOVAN.DAT"));
        QVERIFY(QFile::remove(spojovacky));
        QVERIFY(QFile::link(nectitelny, spojovacky));
        QVERIFY(!QFile(spojovacky).open(QIODevice::ReadOnly));
        sestava.otevri();
        sestava.aktualizovat();
        const QStringList hlaseni = sestava.hlaseni();
        QCOMPARE(hlaseni.size(), 1);
        QVERIFY2(hlaseni[0].startsWith(QStringLiteral("chyba: ")) && hlaseni[0].contains(spojovacky),
                 qPrintable(hlaseni[0]));
        QVERIFY(sestava.zapsane().isEmpty());
    }

    void manifest_data() {
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<QStringList>("soubory"); // written, each with the content of its resource
        QTest::newRow("comments and empty lines")
            << QByteArray("; the font\r\n\r\nCHEM\r\n;\r\na\r\n\r\na.dat\r\n***\r\n") << QStringList{"a.dat"};
        QTest::newRow("no end marker ends at the last line")
            << QByteArray("CHEM\r\na\r\na.dat\r\nCHEM\r\nb\r\nb.dat") << QStringList{"a.dat", "b.dat"};
        QTest::newRow("nothing is read after the end marker")
            << QByteArray("CHEM\r\na\r\na.dat\r\n***\r\nCHEM\r\nb\r\nb.dat\r\n") << QStringList{"a.dat"};
        QTest::newRow("line ends of either kind")
            << QByteArray("CHEM\na\na.dat\rCHEM\r\nb\nb.dat\n") << QStringList{"a.dat", "b.dat"};
        QTest::newRow("DIR: makes the folder and waits for a record")
            << QByteArray("DIR:sub\r\nCHEM\r\na\r\nsub\\a.dat\r\nDIR:sub\r\nDIR:prazdna\r\n***\r\n")
            << QStringList{"sub/a.dat", "prazdna/"};
    }

    // The walk through the manifest's lines: records of "CHEM", a resource and a file name, comments,
    // folders and the end.
    void manifest() {
        QFETCH(QByteArray, manifest);
        QFETCH(QStringList, soubory);
        const QMap<QString, QByteArray> zdroje{{QStringLiteral("a"), "AAA"}, {QStringLiteral("b"), "BBB"}};
        Sestava sestava(manifest, zdroje);
        sestava.otevri();
        sestava.aktualizovat();
        QCOMPARE(sestava.hlaseni(), QStringList{kUspech});
        QMap<QString, QByteArray> ocekavane;
        for (const QString& soubor : soubory) {
            if (soubor.endsWith(QLatin1Char('/')))
                QVERIFY2(QFileInfo(sestava.instalace.filePath(soubor)).isDir(), qPrintable(soubor));
            else
                ocekavane.insert(soubor, zdroje.value(QFileInfo(soubor).baseName()));
        }
        QCOMPARE(sestava.zapsane(), ocekavane);
    }

    // A folder of another case answers to a "DIR:" line and to the file names below it.
    void slozkaJinehoPisma() {
        Sestava sestava("DIR:sub\r\nCHEM\r\na\r\nsub\\a.dat\r\n", {{QStringLiteral("a"), "AAA"}});
        QVERIFY(QDir(sestava.instalace.path()).mkdir(QStringLiteral("SUB")));
        sestava.otevri();
        sestava.aktualizovat();
        QCOMPARE(sestava.hlaseni(), QStringList{kUspech});
        QCOMPARE(sestava.zapsane().keys(), QStringList{QStringLiteral("SUB/a.dat")});
    }

    // A target that cannot be written stops the update: it is announced with the reason, and the end says
    // that nothing changed, which holds to the byte.
    void nezapisovatelnyCil() {
        Sestava sestava(
            "CHEM\r\na\r\na.dat\r\nCHEM\r\nb\r\nb.dat\r\nCHEM\r\nc\r\nc.dat\r\n***\r\n",
            {{QStringLiteral("a"), "AAA"}, {QStringLiteral("b"), "BBB"}, {QStringLiteral("c"), "CCC"}});
        zapisSoubor(sestava.instalace.filePath(QStringLiteral("a.dat")), "staré");
        QVERIFY(QDir(sestava.instalace.path()).mkpath(QStringLiteral("b.dat/uvnitr")));
        const auto pred = stavSlozky(sestava.instalace.path());
        sestava.otevri();
        sestava.aktualizovat();
        const QString cil = sestava.instalace.path() + QStringLiteral("/b.dat");
        QCOMPARE(
            sestava.hlaseni(),
            (QStringList{QStringLiteral("Problém se: %1 (na místě souboru je složka)").arg(cil), kNeuspech}));
        QCOMPARE(stavSlozky(sestava.instalace.path()), pred);
        QVERIFY(!sestava.form->isVisible());
    }

    // A resource that is not carried, or one that is damaged, stops the update before anything is written:
    // the error box names it, neither final message comes, and the form stays open.
    void chybnyZdroj_data() {
        QTest::addColumn<QByteArray>("ramec"); // of the resource b; empty: not carried
        QTest::addColumn<QString>("zprava");
        QTest::newRow("not carried") << QByteArray()
                                     << QStringLiteral("Zdroj b nebyl v programu aktualizace nalezen.");
        QByteArray poskozeny = aktualizace::zabal(QByteArray(10000, 'b'));
        poskozeny.replace(poskozeny.size() / 2, 4, "\0\0\0\0");
        QTest::newRow("damaged") << poskozeny
                                 << QStringLiteral("Soubor b.dat, který program aktualizace nese "
                                                   "(zdroj b), je poškozen: ");
    }

    void chybnyZdroj() {
        QFETCH(QByteArray, ramec);
        QFETCH(QString, zprava);
        Sestava sestava("CHEM\r\na\r\na.dat\r\nCHEM\r\nb\r\nb.dat\r\n***\r\n",
                        {{QStringLiteral("a"), "AAA"}, {QStringLiteral("b"), QByteArray(10000, 'b')}});
        const QString zdroj = sestava.nesene.slozka.filePath(QStringLiteral("b"));
        if (ramec.isEmpty())
            QVERIFY(QFile::remove(zdroj));
        else
            zapisSoubor(zdroj, ramec);
        sestava.otevri();
        sestava.aktualizovat();
        const QStringList hlaseni = sestava.hlaseni();
        QCOMPARE(hlaseni.size(), 1);
        QVERIFY2(hlaseni[0].startsWith(QStringLiteral("chyba: ") + zprava), qPrintable(hlaseni[0]));
        QVERIFY(sestava.zapsane().isEmpty());
        QVERIFY(sestava.form->isVisible());
    }

    // A manifest that would write outside the folder is refused as the updater reads it, before its form
    // opens.
    void odmitnutyManifest() {
        Sestava sestava("CHEM\r\na\r\n..\\a.dat\r\n***\r\n", {{QStringLiteral("a"), "AAA"}});
        try {
            TForm1 form{sestava.nesene.zdroje()};
            QFAIL("the manifest was accepted");
        } catch (const IoError& chyba) {
            QVERIFY2(QString::fromUtf8(chyba.what()).contains(QStringLiteral("„..\\a.dat“")), chyba.what());
        }
    }

    // The form: the advice on showing, then the focus on "Aktualizovat"; the typical places fill the edit
    // box; "Zrušit" ends without writing.
    void formular() {
        Sestava sestava(kManifest, kMaleNesene);
        MessageRecorder zpravy;
        TForm1 form{sestava.nesene.zdroje()};
        form.show();
        QCoreApplication::processEvents();
        QCOMPARE(zpravy.messages,
                 QStringList{QStringLiteral("Před provedením této aktualizace doporučujeme "
                                            "pozavírat všechny ostatní aplikace a restartovat "
                                            "počítač.")});
        QCOMPARE(form.focusWidget(), form.findChild<QPushButton*>(QStringLiteral("Button1")));
        QCOMPARE(form.radkyManifestu().size(), 20);

        auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        auto* misto1 = form.findChild<QRadioButton*>(QStringLiteral("RadioButton1"));
        auto* misto2 = form.findChild<QRadioButton*>(QStringLiteral("RadioButton2"));
        QVERIFY(misto1->isChecked());
        QCOMPARE(edit->text(), misto1->text());
        QTest::mouseClick(misto2, Qt::LeftButton, {}, QPoint(8, misto2->height() / 2));
        QCOMPARE(edit->text(), misto2->text());
        QVERIFY(misto1->text() != misto2->text());
        QTest::mouseClick(misto1, Qt::LeftButton, {}, QPoint(8, misto1->height() / 2));
        QCOMPARE(edit->text(), misto1->text());

        edit->setText(sestava.instalace.path());
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QCOMPARE(zpravy.messages.size(), 1);
        QVERIFY(sestava.zapsane().isEmpty());
    }

    // Browsing: the dialog opens at the current folder, a double click opens a folder (a subfolder or one of
    // the parents above), OK hands the open folder to the edit box, "Zrušit" leaves the box alone.
    void prochazeni() {
        TemporaryWorkingDir slozka;
        const QString zacatek = QDir::currentPath();
        QVERIFY(QDir().mkpath(QStringLiteral("beta/gama")));
        QVERIFY(QDir().mkdir(QStringLiteral("alfa")));
        Sestava sestava(kManifest, kMaleNesene);
        sestava.otevri();
        auto* edit = sestava.edit();
        auto* prochazet = sestava.form->findChild<QToolButton*>(QStringLiteral("SpeedButton1"));

        auto radek = [](QListWidget* seznam, const QString& text) {
            for (int i = 0; i < seznam->count(); ++i)
                if (seznam->item(i)->text() == text)
                    return i;
            return -1;
        };
        QStringList videno;
        onNextModal([&](QWidget* okno) {
            auto* dialog = dynamic_cast<TSelectDirForm*>(okno);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Zvolte adresář s programem Prvkovna"));
            auto* seznam = dialog->findChild<QListWidget*>(QStringLiteral("DirectoryListBox1"));
            QCOMPARE(dialog->otevrenyAdresar(), zacatek);
            // Below the open folder its subfolders, in order.
            const int alfa = radek(seznam, QStringLiteral("alfa"));
            QVERIFY(alfa > 0);
            QCOMPARE(seznam->item(alfa + 1)->text(), QStringLiteral("beta"));
            QCOMPARE(alfa + 2, seznam->count());
            clickListItem(seznam, alfa + 1, true);
            clickListItem(seznam, radek(seznam, QStringLiteral("gama")), true);
            QCOMPARE(dialog->otevrenyAdresar(), zacatek + QStringLiteral("/beta/gama"));
            clickListItem(seznam, radek(seznam, QStringLiteral("beta")), true);
            videno << dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text();
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        });
        QTest::mouseClick(prochazet, Qt::LeftButton);
        QVERIFY(modalHandled());
        QCOMPARE(edit->text(), zacatek + QStringLiteral("/beta"));
        QCOMPARE(videno, QStringList{zacatek + QStringLiteral("/beta")});

        onNextModal([&](QWidget* okno) {
            auto* seznam = okno->findChild<QListWidget*>(QStringLiteral("DirectoryListBox1"));
            clickListItem(seznam, radek(seznam, QStringLiteral("alfa")), true);
            QTest::mouseClick(okno->findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
        });
        QTest::mouseClick(prochazet, Qt::LeftButton);
        QVERIFY(modalHandled());
        QCOMPARE(edit->text(), zacatek + QStringLiteral("/beta"));
    }

    // The drive box: the root and the home folder; choosing one shows that drive from its top.
    void disky() {
        TSelectDirForm dialog;
        auto* disky = dialog.findChild<QComboBox*>(QStringLiteral("DriveComboBox1"));
        auto* seznam = dialog.findChild<QListWidget*>(QStringLiteral("DirectoryListBox1"));
        QCOMPARE(disky->itemText(0), QStringLiteral("/"));
        for (int i = disky->count() - 1; i >= 0; --i) {
            disky->setCurrentIndex(i);
            emit disky->activated(i);
            QCOMPARE(dialog.otevrenyAdresar(), disky->itemText(i));
            QCOMPARE(seznam->item(0)->text(), disky->itemText(i));
            QCOMPARE(seznam->currentRow(), 0);
        }
        QCOMPARE(disky->count(), QDir::homePath() == QLatin1String("/") ? 1 : 2);
    }
};

QTEST_MAIN(TestAktualizace)
#include "tst_aktualizace.moc"
