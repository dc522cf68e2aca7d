// The installed program. This test runs from the bin folder of a fresh installation, so it finds its files as
// the installed chemie does: each case starts in an empty folder with an empty home folder, as a pupil starts
// Prvkovna from the desktop menu.
#include "Sestava.h"
#include "accessories/Oprog.h"
#include "base/DataFolders.h"
#include "base/IoError.h"
#include "base/Random.h"
#include "common/Testing.h"
#include "common/Zkouseni.h"
#include "exercises/Obs_zkum.h"
#include "flow/Hodnocen.h"
#include "flow/Vol_obl.h"
#include "flow/Znamstu.h"
#include "flow/pocotaze.h"
#include "model/SouboryRovnic.h"
#include "shell/Hla_form.h"
#include "shell/Stav.h"
#include "vysledky/ModulPrehledu.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

namespace {

QString sdilenaSlozka() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../share/prvkovna");
}

void zapis(const QString& cesta, const QByteArray& obsah) {
    QVERIFY(QDir().mkpath(QFileInfo(cesta).path()));
    QFile soubor(cesta);
    QVERIFY2(soubor.open(QIODevice::WriteOnly), qPrintable(cesta));
    soubor.write(obsah);
}

QByteArray precti(const QString& cesta) {
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("<chybí>");
}

// Whether the about box shows the release of verze.dat: its kind, number and date.
bool ukazujeVydani(const QString& druhCislo, const QString& datum) {
    TAboutBox okno;
    okno.FormShow();
    const bool ano = okno.Version->text().endsWith(QStringLiteral(" ; ") + druhCislo) &&
                     okno.Label1->text().endsWith(QStringLiteral(" ; ") + datum);
    if (!ano)
        qWarning() << okno.Version->text() << okno.Label1->text();
    return ano;
}

// Sets the grading dialog to 90, 70, 45, 20 and presses "&OK".
void ulozStupnici() {
    TZnamkovaciStupnice dialog;
    dialog.FormShow();
    const int hranice[4] = {90, 70, 45, 20};
    for (int i = 0; i < 4; ++i)
        dialog.ScrollBar[i]->setValue(hranice[i]);
    dialog.BitBtn1Click();
}

const QByteArray kUlozenaStupnice("\x5A\x00\x46\x00\x2D\x00\x14\x00", 8);

} // namespace

class TestInstalace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(isSystemShareFolder(sdilenaSlozka().toStdString())); }

    void init() {
        domov_ = std::make_unique<QTemporaryDir>();
        qputenv("HOME", domov_->path().toUtf8());
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        slozka_ = std::make_unique<TemporaryWorkingDir>();
        chyby_ = std::make_unique<ErrorRecorder>();
    }

    void cleanup() {
        delete Form1;
        for (QWidget* okno : QApplication::topLevelWidgets())
            delete okno;
        chyby_.reset();
        slozka_.reset();
        domov_.reset();
    }

    // The whole start and the first exercise through the buttons: the background, the font, the topic and
    // count dialogs, the quiz with its flask picture and the evaluation with its scale all read the installed
    // files, and no error box appears.
    void najdeSvaData() {
        SeedRandom(3);
        VytvorOkna();
        Form1->show();
        // The background's formulas are the first text in the chemical face.
        QCoreApplication::processEvents();
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Chemical font2")));
        onNextModal([](QWidget* dialog) {
            auto* oblasti = dynamic_cast<TVolbaOblastiForm*>(dialog);
            QVERIFY(oblasti);
            oblasti->Prvky[0]->setChecked(true);
            onNextModal([](QWidget* pocet) {
                QVERIFY(dynamic_cast<TVolbaPoctuOtazekForm*>(pocet));
                static_cast<TVolbaPoctuOtazekForm*>(pocet)->BitBtn1->click();
            });
            oblasti->BitBtn1->click();
        });
        Form1->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        QVERIFY(modalHandled());
        QCOMPARE(chyby_->messages, QStringList());
        QVERIFY(ObsahZkumavekForm && ObsahZkumavekForm->isVisible());
        QVERIFY(HodnoceniForm && HodnoceniForm->isVisible());
        QCOMPARE(HraniceZnamek[1], 95);
        QVERIFY(ukazujeVydani(QStringLiteral("Aktualizace č.4"), QStringLiteral("27.5.2006")));
    }

    // The results overview's library is found from the program's folder and opens with every symbol bound.
    void najdePrehled() {
        try {
            QVERIFY(NactiPrehled(SlozkyPrehledu()));
        } catch (const IoError& chyba) {
            QFAIL(chyba.what());
        }
    }

    void stupniceUzivatele_data() {
        QTest::addColumn<bool>("xdg");
        QTest::newRow("~/.config") << false;
        QTest::newRow("XDG_CONFIG_HOME") << true;
    }

    // "&OK" saves to the user's config folder, creating it; the shipped scale stays; the evaluation reads the
    // saved one back.
    void stupniceUzivatele() {
        QFETCH(bool, xdg);
        QString slozka = domov_->path() + QStringLiteral("/.config");
        if (xdg) {
            slozka = domov_->path() + QStringLiteral("/nastaveni");
            qputenv("XDG_CONFIG_HOME", slozka.toUtf8());
        }
        const QString dodana = sdilenaSlozka() + QStringLiteral("/CONFIG.CFG");
        const QByteArray puvodni = precti(dodana);
        ulozStupnici();
        QCOMPARE(chyby_->messages, QStringList());
        QCOMPARE(precti(slozka + QStringLiteral("/prvkovna/CONFIG.CFG")), kUlozenaStupnice);
        QCOMPARE(precti(dodana), puvodni);
        THodnoceniForm hodnoceni(new Zkouseni(*CviceniSpoustece(Spoustec::Testy)));
        hodnoceni.NactiStupnici();
        QCOMPARE(HraniceZnamek[1], 90);
        QCOMPARE(HraniceZnamek[4], 20);
    }

    // A teacher's own copy in the user's data folder takes the place of the shipped file, in any letter case;
    // a fault in it is reported with its whole path.
    void vlastniKopieUcitele() {
        const QString data = domov_->path() + QStringLiteral("/.local/share/prvkovna/");
        zapis(data + QStringLiteral("VERZE.DAT"), "Skolni\r\n7\r\n1.9.2026\r\n");
        QVERIFY(ukazujeVydani(QStringLiteral("Skolni č.7"), QStringLiteral("1.9.2026")));

        zapis(data + QStringLiteral("REAKCE.DAT"), "dva\r\n");
        const QString chyba = chybaCteni([] { NactiReakce(); });
        QVERIFY2(chyba.startsWith(QStringLiteral("Soubor %1REAKCE.DAT, řádek 1: ").arg(data)),
                 qPrintable(chyba));
    }

    // Started in a folder that holds the data, the installed program keeps to that folder: its files, not the
    // teacher's copies, and the scale saved there.
    void slozkovaInstalace() {
        for (const QString& jmeno : QDir(sdilenaSlozka()).entryList(QDir::Files))
            if (jmeno != QLatin1String(kSystemInstallationMarker))
                QVERIFY(QFile::copy(sdilenaSlozka() + QLatin1Char('/') + jmeno,
                                    slozka_->path() + QLatin1Char('/') + jmeno));
        slozka_->write(QStringLiteral("verze.dat"), "Slozka\r\n9\r\n2.2.2027\r\n");
        zapis(domov_->path() + QStringLiteral("/.local/share/prvkovna/verze.dat"),
              "Skolni\r\n7\r\n1.9.2026\r\n");
        QVERIFY(ukazujeVydani(QStringLiteral("Slozka č.9"), QStringLiteral("2.2.2027")));
        ulozStupnici();
        QCOMPARE(chyby_->messages, QStringList());
        QCOMPARE(precti(slozka_->path() + QStringLiteral("/CONFIG.CFG")), kUlozenaStupnice);
        QVERIFY(!QFile::exists(domov_->path() + QStringLiteral("/.config")));
    }

private:
    std::unique_ptr<QTemporaryDir> domov_;
    std::unique_ptr<TemporaryWorkingDir> slozka_;
    std::unique_ptr<ErrorRecorder> chyby_;
};

QTEST_MAIN(TestInstalace)
#include "tst_instalace.moc"
