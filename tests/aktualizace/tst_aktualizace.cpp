#include "Soubory.h"
#include "VlozeneZdroje.h"
#include "Zdroje.h"
#include "Zprava.h"
#include "chem_upgr.h"
#include "seldir.h"

#include "base/DataFolders.h"
#include "common/Testing.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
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
    "programů. Pokuste se o aktualizaci ještě jednou.");

// The manifest the updater carries, as its lines stand.
const QByteArray kManifest = "CHEM\r\nchemical_zal\r\nchemical.zal\r\n\r\n"
                             "CHEM\r\nchemie_exe\r\nchemie.exe\r\n\r\n"
                             "CHEM\r\nverze_dat\r\nverze.dat\r\n***\r\n";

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

void zapis(const QString& cesta, const QByteArray& obsah) {
    QFile soubor(cesta);
    QVERIFY2(soubor.open(QIODevice::WriteOnly), qPrintable(cesta));
    soubor.write(obsah);
}

QByteArray precti(const QString& cesta) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return "<nelze číst: " + cesta.toUtf8() + ">";
    return soubor.readAll();
}

// Every file below a folder, by its path relative to the folder, with its content.
QMap<QString, QByteArray> soubory(const QString& koren) {
    QMap<QString, QByteArray> nalezene;
    QDirIterator projdi(koren, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (projdi.hasNext()) {
        const QString cesta = projdi.next();
        nalezene.insert(QDir(koren).relativeFilePath(cesta), precti(cesta));
    }
    return nalezene;
}

// A folder of resources that the test gives the updater, and an earlier installation to bring up to date.
struct Sestava {
    QTemporaryDir zdroje;
    QTemporaryDir instalace;
    MessageRecorder zpravy;
    ErrorRecorder chyby;
    std::unique_ptr<TForm1> form;

    Sestava(const QByteArray& manifest, const QMap<QString, QByteArray>& zdroj) {
        zapis(zdroje.filePath(QStringLiteral("chemakt_dat")), manifest);
        for (auto i = zdroj.begin(); i != zdroj.end(); ++i)
            zapis(zdroje.filePath(i.key()), i.value());
        zapis(instalace.filePath(QStringLiteral("SPOJOVAN.DAT")), QByteArray(3001, 'x'));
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
    TForm1& otevri() { return otevri(Zdroje(zdroje.path())); }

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

    // The updater carries the manifest, the font, the main program and the version file, found under any
    // case of their names; brought to an installation, they arrive byte for byte, the program executable.
    void neseneSoubory() {
        const Zdroje vlozene;
        QCOMPARE(vlozene.nacti(QStringLiteral("chemakt_dat")), kManifest);
        QCOMPARE(kManifest.size(), 101);
        const QByteArray verze = "Aktualizace\r\n4\r\n27.5.2006\r\n";
        QCOMPARE(vlozene.nacti(QStringLiteral("VERZE_DAT")), verze);
        QCOMPARE(precti(QStringLiteral(CHEMIE_SOURCE_DIR "/data/verze.dat")), verze);
        const QByteArray font = precti(QStringLiteral(CHEMICAL_FONT_FILE));
        const QByteArray program = precti(QStringLiteral(CHEMIE_PROGRAM));
        QVERIFY(font.size() > 1000 && program.size() > 100000);
        QCOMPARE(vlozene.nacti(QStringLiteral("Chemical_Zal")), font);
        QCOMPARE(vlozene.nacti(QStringLiteral("CHEMIE_EXE")), program);

        Sestava sestava(kManifest, {});
        sestava.otevri(Zdroje());
        sestava.aktualizovat();
        QCOMPARE(sestava.hlaseni(), QStringList{kUspech});
        const QMap<QString, QByteArray> ocekavane{{QStringLiteral("chemical.zal"), font},
                                                  {QStringLiteral("chemie"), program},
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
                                    {QStringLiteral("verze_dat"), "verze"}});
        const QString program = sestava.instalace.filePath(QStringLiteral("chemie"));
        zapis(program, "stary program, delsi nez novy");
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        zapis(sestava.instalace.filePath(QStringLiteral("VERZE.DAT")), "stara verze");
        sestava.otevri();
        sestava.aktualizovat();
        QCOMPARE(sestava.hlaseni(), QStringList{kUspech});
        const QMap<QString, QByteArray> ocekavane{{QStringLiteral("VERZE.DAT"), "verze"},
                                                  {QStringLiteral("chemical.zal"), "font"},
                                                  {QStringLiteral("chemie"), "program"}};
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
            zapis(sestava.instalace.filePath(jmeno), QByteArray(velikost, 'x'));
        sestava.otevri();
        if (koncoveLomitko)
            sestava.edit()->setText(sestava.instalace.path() + QLatin1Char('/'));
        sestava.aktualizovat();
        if (rozpoznana) {
            QCOMPARE(sestava.hlaseni(), QStringList{kUspech});
            QCOMPARE(precti(sestava.instalace.filePath(QStringLiteral("a.dat"))), QByteArray("AAA"));
        } else {
            QCOMPARE(sestava.hlaseni(), QStringList{kNerozpoznano});
            QVERIFY(!QFile::exists(sestava.instalace.filePath(QStringLiteral("a.dat"))));
            QVERIFY(sestava.form->isVisible());
        }
    }

    // The share folder of a system installation holds every data file, but it is the package manager's:
    // the updater refuses it and writes nothing.
    void odmitneSystemovouInstalaci() {
        Sestava sestava("CHEM\r\na\r\na.dat\r\n***\r\n", {{QStringLiteral("a"), "AAA"}});
        zapis(sestava.instalace.filePath(QString::fromLatin1(kSystemInstallationMarker)), "");
        sestava.otevri();
        sestava.aktualizovat();
        const QStringList hlaseni = sestava.hlaseni();
        QCOMPARE(hlaseni.size(), 1);
        QVERIFY2(hlaseni[0].contains(QStringLiteral("správce balíčků")), qPrintable(hlaseni[0]));
        QVERIFY(!QFile::exists(sestava.instalace.filePath(QStringLiteral("a.dat"))));
        QVERIFY(sestava.form->isVisible());
    }

    // A matching-pairs file that cannot be measured is an error of its own: the error box, no installation.
    void nectitelneSpojovacky() {
        Sestava sestava("CHEM\r\na\r\na.dat\r\n***\r\n", {{QStringLiteral("a"), "AAA"}});
        const QString spojovacky = sestava.instalace.filePath(QStringLiteral("SPOJOVAN.DAT"));
        QVERIFY(QFile::setPermissions(spojovacky, {}));
        if (QFile cteni(spojovacky); cteni.open(QIODevice::ReadOnly))
            QSKIP("this user may read any file");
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

    // Targets that cannot be written: the first is announced, later records are still written, and the end
    // reports problems. What stood at a failed target stays as it was.
    void nezapisovatelneCile() {
        Sestava sestava(
            "CHEM\r\na\r\na.dat\r\nCHEM\r\nb\r\nchybi\\b.dat\r\nCHEM\r\nc\r\nc.dat\r\n***\r\n",
            {{QStringLiteral("a"), "AAA"}, {QStringLiteral("b"), "BBB"}, {QStringLiteral("c"), "CCC"}});
        QVERIFY(QDir(sestava.instalace.path()).mkpath(QStringLiteral("a.dat/uvnitr")));
        sestava.otevri();
        sestava.aktualizovat();
        const QString prvni = sestava.instalace.path() + QStringLiteral("/a.dat");
        QCOMPARE(sestava.hlaseni(), (QStringList{QStringLiteral("Problém se: ") + prvni, kNeuspech}));
        QCOMPARE(sestava.zapsane().keys(), QStringList{QStringLiteral("c.dat")});
        QVERIFY(QFileInfo(prvni + QStringLiteral("/uvnitr")).isDir());
        QVERIFY(!sestava.form->isVisible());
    }

    // A resource that is not carried stops the walk at its record: the error box names it, what was written
    // stays, nothing later is written, neither final message comes, and the form stays open.
    void chybejiciZdroj() {
        Sestava sestava("CHEM\r\na\r\na.dat\r\nCHEM\r\nzzz\r\nz.dat\r\nCHEM\r\nb\r\nb.dat\r\n***\r\n",
                        {{QStringLiteral("a"), "AAA"}, {QStringLiteral("b"), "BBB"}});
        sestava.otevri();
        sestava.aktualizovat();
        const QStringList hlaseni = sestava.hlaseni();
        QCOMPARE(hlaseni.size(), 1);
        QVERIFY2(hlaseni[0].startsWith(QStringLiteral("chyba: ")) &&
                     hlaseni[0].contains(QStringLiteral("zzz")),
                 qPrintable(hlaseni[0]));
        QCOMPARE(sestava.zapsane().keys(), QStringList{QStringLiteral("a.dat")});
        QVERIFY(sestava.form->isVisible());
    }

    // The form: the advice on showing, then the focus on "Aktualizovat"; the typical places fill the edit
    // box; "Zrušit" ends without writing.
    void formular() {
        Sestava sestava(kManifest, {});
        MessageRecorder zpravy;
        TForm1 form{Zdroje(sestava.zdroje.path())};
        form.show();
        QCoreApplication::processEvents();
        QCOMPARE(zpravy.messages,
                 QStringList{QStringLiteral("Před provedením této aktualizace doporučujeme "
                                            "pozavírat všechny ostatní aplikace a restartovat "
                                            "počítač.")});
        QCOMPARE(form.focusWidget(), form.findChild<QPushButton*>(QStringLiteral("Button1")));
        QCOMPARE(form.radkyManifestu().size(), 12);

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
    // the parents above), OK hands the open folder to the edit box, Storno leaves the box alone.
    void prochazeni() {
        TemporaryWorkingDir slozka;
        const QString zacatek = QDir::currentPath();
        QVERIFY(QDir().mkpath(QStringLiteral("beta/gama")));
        QVERIFY(QDir().mkdir(QStringLiteral("alfa")));
        Sestava sestava(kManifest, {});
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
