// Who is practising: the choice of the pupil and the main window's line that shows them and opens it.
#include "base/Cp1250.h"
#include "common/Testing.h"
#include "flow/VolbaZaka.h"
#include "model/Zaci.h"
#include "platform/Guard.h"
#include "shell/Hla_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

class TestVolbaZaka : public QObject {
    Q_OBJECT

private slots:
    // The program's pupils live in the account's config folder: here a folder of the test's own.
    void initTestCase() {
        QVERIFY(konfigurace_.isValid());
        qputenv("XDG_CONFIG_HOME", konfigurace_.path().toLocal8Bit());
    }

    void init() { zaci_.emplace(slozka_.filePath(QStringLiteral("zaci-%1.conf").arg(++cislo_))); }

    void cleanup() { QVERIFY2(ZadnaChybovaHlaska(), qPrintable(errors_.messages.join("|"))); }

    // Chosen in the list, a pupil fills the edits; Enter in the list sets them.
    void zvolZeSeznamu() {
        zaci_->pridej({{"Petr", "Šťastný", "8.B"}, {"Adam", "Čermák", "8.A"}, {"Eva", "Cibulková", "8.A"}});
        TVolbaZakaForm volba(*zaci_);
        volba.show();
        QCOMPARE(listItems(volba.ListBox_Zaci),
                 (QStringList{"Cibulková Eva, 8.A", "Čermák Adam, 8.A", "Šťastný Petr, 8.B"}));
        QVERIFY(volba.EditJmeno->text().isEmpty());
        clickListItem(volba.ListBox_Zaci, 1);
        QCOMPARE(volba.EditPrijmeni->text(), QStringLiteral("Čermák"));
        QCOMPARE(volba.EditTrida->text(), QStringLiteral("8.A"));
        QTest::keyClick(volba.ListBox_Zaci, Qt::Key_Return);
        QCOMPARE(volba.result(), int(QDialog::Accepted));
        QCOMPARE(zaci_->zak(), (Zak{"Adam", "Čermák", "8.A"}));

        // Opened again, the pupil set is chosen in the list and in the edits.
        TVolbaZakaForm znovu(*zaci_);
        QCOMPARE(znovu.ListBox_Zaci->currentRow(), 1);
        QCOMPARE(znovu.EditJmeno->text(), QStringLiteral("Adam"));
    }

    // A pupil not in the list types their name; Enter sets it, and they are in the list the next time.
    void napisNoveho() {
        TVolbaZakaForm volba(*zaci_);
        QCOMPARE(volba.ListBox_Zaci->count(), 0);
        volba.EditJmeno->insert(QStringLiteral("Řehoř"));
        volba.EditPrijmeni->insert(QStringLiteral(" Žďárský"));
        volba.EditTrida->insert(QStringLiteral("9.C"));
        volba.show();
        QTest::keyClick(volba.EditTrida, Qt::Key_Return);
        QCOMPARE(volba.result(), int(QDialog::Accepted));
        QCOMPARE(zaci_->zak(), (Zak{"Řehoř", "Žďárský", "9.C"}));
        QCOMPARE(listItems(TVolbaZakaForm(*zaci_).ListBox_Zaci), QStringList{"Žďárský Řehoř, 9.C"});
    }

    // A name that cannot be kept is reported; the dialog stays open and nothing is set.
    void neuplneJmeno() {
        TVolbaZakaForm volba(*zaci_);
        volba.show();
        volba.EditJmeno->insert(QStringLiteral("Jana"));
        volba.BitBtn_OK->click();
        QCOMPARE(errors_.messages, QStringList{"Žáka nelze nastavit: chybí příjmení."});
        errors_.messages.clear();
        QVERIFY(volba.isVisible());
        QVERIFY(!zaci_->zak());
    }

    // A teacher's class list adds its pupils to the list; a broken one adds nobody and says where it is
    // broken.
    void importSeznamu() {
        zaci_->pridej({{"Jana", "Nováková", "8.A"}});
        TVolbaZakaForm volba(*zaci_);
        const QString dobry = slozka_.filePath("8A.csv");
        zapis(dobry,
              toCp1250(QStringLiteral("Jméno;Příjmení;Třída\r\nJana;Nováková;8.A\r\nOta;Černý;8.A\r\n")));
        volba.Importuj(dobry);
        QCOMPARE(errors_.messages, QStringList{"Seznam třídy je načten (2 žáci), nových v seznamu: 1."});
        errors_.messages.clear();
        QCOMPARE(listItems(volba.ListBox_Zaci), (QStringList{"Černý Ota, 8.A", "Nováková Jana, 8.A"}));

        const QString vadny = slozka_.filePath("8B.csv");
        zapis(vadny, "Petr;Svoboda;8.B\nKarel;Dvořák\n");
        runGuarded([&] { volba.Importuj(vadny); });
        QCOMPARE(errors_.messages,
                 QStringList{"Seznam třídy nebyl načten, nikdo z něj nepřibyl.\nSoubor " + vadny +
                             ", řádek 2: řádek má mít tři části oddělené středníkem (jméno;příjmení;třída), "
                             "má 2 části."});
        errors_.messages.clear();
        QCOMPARE(volba.ListBox_Zaci->count(), 2);
        QCOMPARE(zaci_->znami().size(), std::size_t(2));
    }

    // The main window names who is practising: the login name until a pupil is set, then the pupil; "Změnit"
    // (Alt+M) opens the choice, and the line goes with the buttons during an examination.
    void radekHlavnihoOkna() {
        TForm1 okno(QSize(640, 480));
        auto* radek = okno.findChild<QLabel*>("Label_Zak");
        QVERIFY(radek);
        QCOMPARE(radek->text(), QStringLiteral("Žák: ") + PrihlasovaciJmeno());
        QCOMPARE(okno.findChild<QWidget*>("Panel_Zak")->geometry(), QRect(156, 59, 329, 33));

        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        onNextModal([](QWidget* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("VolbaZakaForm"));
            auto* volba = static_cast<TVolbaZakaForm*>(dialog);
            volba->EditJmeno->insert(QStringLiteral("Jana"));
            volba->EditPrijmeni->insert(QStringLiteral("Nováková"));
            volba->EditTrida->insert(QStringLiteral("8.A"));
            volba->BitBtn_OK->click();
        });
        QTest::keyClick(&okno, Qt::Key_M, Qt::AltModifier);
        // A mnemonic presses the button at once and clicks it as Qt's press animation ends.
        QTRY_VERIFY(modalHandled());
        QCOMPARE(radek->text(), QStringLiteral("Žák: Jana Nováková, 8.A"));
        // Remembered for the account: the next start reads the same pupil.
        QCOMPARE(ZaciUctu(ZaciUctu::VychoziSoubor()).zak(), (Zak{"Jana", "Nováková", "8.A"}));
        QVERIFY(ZaciUctu::VychoziSoubor().startsWith(konfigurace_.path() + "/prvkovna/"));

        okno.SkryjMenu();
        QVERIFY(!radek->isVisible());
        okno.ZobrazMenu();
        QVERIFY(radek->isVisible());
    }

    // A name too long for the line is cut, and shown whole as its tooltip.
    void dlouheJmeno() {
        TForm1 okno(QSize(640, 480));
        auto* radek = okno.findChild<QLabel*>("Label_Zak");
        const Zak dlouhy{QString(kDelkaJmena, QLatin1Char('M')), QStringLiteral("Nováková"), "8.A"};
        ZaciProgramu().nastav(dlouhy);
        QCOMPARE(radek->toolTip(), QStringLiteral("Žák: ") + dlouhy.popis());
        QVERIFY(radek->text().endsWith(QChar(0x2026)));
        QVERIFY(radek->fontMetrics().horizontalAdvance(radek->text()) <= radek->width());
    }

private:
    static void zapis(const QString& cesta, const std::string& obsah) {
        QFile soubor(cesta);
        QVERIFY(soubor.open(QIODevice::WriteOnly));
        soubor.write(obsah.data(), static_cast<qint64>(obsah.size()));
    }

    QTemporaryDir konfigurace_;
    QTemporaryDir slozka_;
    int cislo_ = 0;
    std::optional<ZaciUctu> zaci_;
    ErrorRecorder errors_;
};

QTEST_MAIN(TestVolbaZaka)
#include "tst_volba_zaka.moc"
