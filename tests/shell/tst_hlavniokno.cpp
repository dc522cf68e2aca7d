/*
 * Tests the main window TForm1 from outside: windows are built on the stack, their widgets are
 * found by object name, and the tests compare geometry, visibility, texts and the results of
 * clicks. Part of the state lies outside the window: PosunX, PosunY, Obtiznost, the launchers set
 * with ZaregistrujSpoustec and the window HlavniOkno() returns. It outlives a single window, so
 * tests set or check it themselves. Where a click opens a modal dialog, its handler has to be
 * registered with onNextModal beforehand, because the click does not return until the dialog
 * closes.
 */
#include "Sestava.h"
#include "common/Testing.h"
#include "shell/Hla_form.h"
#include "shell/Pozadi.h"
#include "shell/Stav.h"

#include <QAction>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <stdexcept>

class TestHlavniOkno : public QObject {
    Q_OBJECT

private slots:
    void posunNavrhovePlochy_data();
    void posunNavrhovePlochy();
    void plochaSleduje();
    void ovladaciPrvkySPopisy_data();
    void ovladaciPrvkySPopisy();
    void skryjAZobrazMenu();
    void obtiznost();
    void konecProgramu_data();
    void konecProgramu();
    void tlacitkaSpousteji_data();
    void tlacitkaSpousteji();
    void spoustecSelze();
    void nabidkaNejnovejsihoOkna();

private:
    // Lives as long as the test object, so messages carry over between test functions unless
    // cleared. A test that provokes an error has to remove it, as tlacitkaSpousteji requires an
    // empty list.
    ErrorRecorder errors_;
};

// The expected shift is half of what the client area exceeds 640x480 by, on each axis: 1024x700
// gives (384 / 2, 220 / 2) = (192, 110).
void TestHlavniOkno::posunNavrhovePlochy_data() {
    QTest::addColumn<QSize>("klient");
    QTest::addColumn<QPoint>("posun");
    QTest::newRow("návrhová plocha") << QSize(640, 480) << QPoint(0, 0);
    QTest::newRow("větší") << QSize(1024, 700) << QPoint(192, 110);
    // The excess is 641 and 321, so integer division gives 320 and 160, and the odd pixel stays on
    // the right and at the bottom.
    QTest::newRow("lichý přebytek") << QSize(1281, 801) << QPoint(320, 160);
    // A smaller client area gives a negative shift, (-40 / 2, -80 / 2), which expects Panel_Hlavni
    // at (136, 60) instead of (156, 100).
    QTest::newRow("menší") << QSize(600, 400) << QPoint(-20, -40);
    QTest::newRow("menší, lichý schodek") << QSize(639, 479) << QPoint(0, 0); // div truncates toward zero
}

// The window is not shown here, so the constructor alone has to set the shift and place the
// panels. Both panels move by the same offset from their design positions.
void TestHlavniOkno::posunNavrhovePlochy() {
    QFETCH(QSize, klient);
    QFETCH(QPoint, posun);
    TForm1 okno(klient);
    QCOMPARE(QPoint(PosunX, PosunY), posun);
    QCOMPARE(okno.findChild<QWidget*>("Image1")->size(), klient);
    QCOMPARE(okno.findChild<QWidget*>("Panel_Hlavni")->pos(), QPoint(156, 100) + posun);
    QCOMPARE(okno.findChild<QWidget*>("Panel_VolbaObtiznosti")->pos(), QPoint(231, 333) + posun);
}

// The window manager decides the size of the maximised window; the design area follows its client area.
void TestHlavniOkno::plochaSleduje() {
    TForm1 okno;
    okno.show();
    okno.resize(1001, 701);
    // Lets pending layout and resize events arrive before the sizes are read.
    QCoreApplication::processEvents();
    // The client size is read, not assumed: a menu bar above the central widget would leave less
    // than 701 in height.
    const QSize klient = okno.centralWidget()->size();
    // Confirms that the resize took effect; otherwise the checks below could pass on the initial
    // size.
    QCOMPARE(okno.width(), 1001);
    const QPoint posun((klient.width() - 640) / 2, (klient.height() - 480) / 2);
    QCOMPARE(QPoint(PosunX, PosunY), posun);
    QCOMPARE(okno.Image1->size(), klient);
    // The background is scattered anew in the new size.
    QCOMPARE(int(okno.Image1->Vzorce().size()), PocetVzorcuPozadi(klient.width(), klient.height()));
    QCOMPARE(okno.findChild<QWidget*>("Panel_Hlavni")->pos(), QPoint(156, 100) + posun);
}

// The rectangles are relative to the parent panel: two columns at x = 16 and 168, with rows 40
// pixels apart starting at y = 12.
void TestHlavniOkno::ovladaciPrvkySPopisy_data() {
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QString>("popis");
    QTest::addColumn<QRect>("misto");
    QTest::newRow("1") << "BitBtn1"
                       << "Značky prvků" << QRect(16, 12, 145, 33);
    QTest::newRow("2") << "BitBtn2"
                       << "Názvy sloučenin" << QRect(16, 52, 145, 33);
    QTest::newRow("11") << "BitBtn11"
                        << "Doplňování rovnic" << QRect(16, 92, 145, 33);
    QTest::newRow("3") << "BitBtn3"
                       << "Vyrovnávání rovnic" << QRect(168, 12, 145, 33);
    QTest::newRow("7") << "BitBtn7"
                       << "Spojovačky" << QRect(168, 52, 145, 33);
    QTest::newRow("8") << "BitBtn8"
                       << "Poznávačky vědců" << QRect(168, 92, 145, 33);
    QTest::newRow("testy") << "BitBtn_Testy"
                           << "Testy" << QRect(16, 132, 145, 33);
    QTest::newRow("křížovky") << "BitBtn_Krizovky"
                              << "Křížovky" << QRect(168, 132, 145, 33);
    QTest::newRow("procvičování") << "BitBtn_Procvicovani"
                                  << "Procvičování" << QRect(16, 172, 145, 33);
    QTest::newRow("konec") << "BitBtn_Konec"
                           << "Konec programu" << QRect(168, 172, 145, 33);
}

void TestHlavniOkno::ovladaciPrvkySPopisy() {
    QFETCH(QString, jmeno);
    QFETCH(QString, popis);
    QFETCH(QRect, misto);
    TForm1 okno(QSize(640, 480));
    auto* tlacitko = okno.findChild<QPushButton*>(jmeno);
    // Stops the test on a missing or renamed button before the pointer is used.
    QVERIFY(tlacitko);
    QCOMPARE(tlacitko->text(), popis);
    QCOMPARE(tlacitko->geometry(), misto);
    QCOMPARE(tlacitko->parentWidget()->objectName(), QStringLiteral("Panel_Hlavni"));
    QCOMPARE(okno.windowTitle(), QStringLiteral("Prvkovna"));
    QCOMPARE(okno.findChild<QAction*>("ZnStupnice1")->text(), QStringLiteral("&Známkovací stupnice"));
    QCOMPARE(okno.findChild<QAction*>("Hudba1")->text(), QStringLiteral("&Hudba"));
    QCOMPARE(okno.findChild<QAction*>("Oprogramu1")->text(), QStringLiteral("&O programu"));
}

void TestHlavniOkno::skryjAZobrazMenu() {
    TForm1 okno(QSize(640, 480));
    // A child of a hidden window reports isVisible() as false, so without show() the checks for
    // hidden panels would prove nothing.
    okno.show();
    auto* hlavni = okno.findChild<QWidget*>("Panel_Hlavni");
    auto* obtiznost = okno.findChild<QWidget*>("Panel_VolbaObtiznosti");
    auto* stupnice = okno.findChild<QAction*>("ZnStupnice1");
    QVERIFY(hlavni->isVisible() && obtiznost->isVisible() && stupnice->isVisible());
    okno.SkryjMenu();
    QVERIFY(!hlavni->isVisible() && !obtiznost->isVisible() && !stupnice->isVisible());
    // SkryjMenu leaves this action in place while it hides ZnStupnice1, so the menu is reduced and
    // not removed.
    QVERIFY(okno.findChild<QAction*>("Hudba1")->isVisible());
    okno.ZobrazMenu();
    QVERIFY(hlavni->isVisible() && obtiznost->isVisible() && stupnice->isVisible());
}

void TestHlavniOkno::obtiznost() {
    // A value that none of the radio buttons checked here sets, so the 1 found below must come
    // from building and showing the window.
    Obtiznost = 0;
    TForm1 okno(QSize(640, 480));
    okno.show();
    QCOMPARE(Obtiznost, 1);
    QVERIFY(okno.findChild<QRadioButton*>("Obtiznost_ZS")->isChecked());
    QTest::mouseClick(okno.findChild<QRadioButton*>("Obtiznost_TH"), Qt::LeftButton);
    QCOMPARE(Obtiznost, 3);
    // Done while the choice is 3 and not the initial 1, so that a reset on hiding or showing would
    // be noticed.
    okno.SkryjMenu();
    okno.ZobrazMenu();
    QCOMPARE(Obtiznost, 3);
    QTest::mouseClick(okno.findChild<QRadioButton*>("Obtiznost_MG"), Qt::LeftButton);
    QCOMPARE(Obtiznost, 2);
}

void TestHlavniOkno::konecProgramu_data() {
    QTest::addColumn<bool>("ramem");
    QTest::newRow("Konec programu") << false;
    QTest::newRow("zavírací tlačítko rámu, Alt+F4") << true;
}

// Both ways of closing have to ask the same question. One window goes through No and then Yes,
// which also shows that a refusal leaves it able to ask again.
void TestHlavniOkno::konecProgramu() {
    QFETCH(bool, ramem);
    TForm1 okno(QSize(640, 480));
    okno.show();
    auto* tlacitko = okno.findChild<QPushButton*>("BitBtn_Konec");
    auto konec = [&] {
        if (ramem)
            zavriRamem(&okno);
        else
            QTest::mouseClick(tlacitko, Qt::LeftButton);
    };
    QString otazka;
    onNextModal([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        otazka = box->text();
        QCOMPARE(box->icon(), QMessageBox::Question);
        box->button(QMessageBox::No)->click();
    });
    konec();
    QVERIFY(modalHandled());
    QCOMPARE(otazka, QStringLiteral("Přejete si ukončit program?"));
    QVERIFY(okno.isVisible());
    QVERIFY(okno.findChild<QWidget*>("Panel_Hlavni")->isVisible());

    onNextModal(
        [](QWidget* dialog) { qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::Yes)->click(); });
    konec();
    QVERIFY(modalHandled());
    QVERIFY(!okno.isVisible());
}

void TestHlavniOkno::tlacitkaSpousteji_data() {
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<int>("spoustec");
    // The enumerator travels as int, which a test data column can hold without a metatype declared
    // for Spoustec. The object name doubles as the row name.
    const auto radek = [](const char* jmeno, Spoustec spoustec) {
        QTest::newRow(jmeno) << QString::fromLatin1(jmeno) << static_cast<int>(spoustec);
    };
    radek("BitBtn1", Spoustec::ZnackyPrvku);
    radek("BitBtn2", Spoustec::NazvySloucenin);
    radek("BitBtn11", Spoustec::DoplnovaniRovnic);
    radek("BitBtn3", Spoustec::VyrovnavaniRovnic);
    radek("BitBtn7", Spoustec::Spojovacky);
    radek("BitBtn8", Spoustec::Poznavacky);
    radek("BitBtn_Testy", Spoustec::Testy);
    radek("BitBtn_Krizovky", Spoustec::Krizovky);
    radek("BitBtn_Procvicovani", Spoustec::Procvicovani);
    radek("ZnStupnice1", Spoustec::ZnamkovaciStupnice);
    radek("Hudba1", Spoustec::Hudba);
    radek("Oprogramu1", Spoustec::OProgramu);
    radek("Napoveda1", Spoustec::Napoveda);
    radek("Vysledky1", Spoustec::Vysledky);
}

// Each button and menu command runs its own launcher from the table, and nothing else.
void TestHlavniOkno::tlacitkaSpousteji() {
    QFETCH(QString, jmeno);
    QFETCH(int, spoustec);
    TForm1 okno(QSize(640, 480));
    okno.show();
    QList<int> spusteno;
    // Replaces the launchers with ones that note their number. The loop relies on the enumerators
    // running from 0 without gaps up to Vysledky; one added after it would not be covered.
    for (int id = 0; id <= static_cast<int>(Spoustec::Vysledky); ++id)
        ZaregistrujSpoustec(static_cast<Spoustec>(id), [&spusteno, id] { spusteno << id; });
    // The name may belong to a button or a menu action; a null result from the button search
    // selects the action.
    if (auto* tlacitko = okno.findChild<QPushButton*>(jmeno))
        QTest::mouseClick(tlacitko, Qt::LeftButton);
    else
        okno.findChild<QAction*>(jmeno)->trigger();
    // Stands before the checks because a failed QCOMPARE returns from the function at once and
    // would skip it. The recording lambdas refer to the local list spusteno.
    ZapojCasti();
    // Comparing the whole list also catches a second launcher or the same one run twice.
    QCOMPARE(spusteno, QList<int>{spoustec});
    QVERIFY(errors_.messages.isEmpty());
}

// A launcher that fails closes what it had opened, brings the menu back and reports the error.
void TestHlavniOkno::spoustecSelze() {
    TForm1 okno(QSize(640, 480));
    okno.show();
    // QPointer turns null when the dialog is destroyed, so the check below tells deletion from
    // mere hiding.
    QPointer<QWidget> otevrene;
    // Hides the menu and opens a dialog before throwing, so there is something to undo on both
    // counts.
    ZaregistrujSpoustec(Spoustec::Testy, [&] {
        SkryjNabidku();
        otevrene = new QDialog(HlavniOkno());
        otevrene->show();
        throw std::runtime_error("Soubor TESTY.DAT nelze otevřít.");
    });
    QTest::mouseClick(okno.findChild<QPushButton*>("BitBtn_Testy"), Qt::LeftButton);
    ZapojCasti();
    QVERIFY(!otevrene);
    QVERIFY(okno.findChild<QWidget*>("Panel_Hlavni")->isVisible());
    // Also proves that the launcher ran, since otevrene would be null without it too.
    QCOMPARE(errors_.messages, QStringList{QStringLiteral("Soubor TESTY.DAT nelze otevřít.")});
    errors_.messages.clear();
}

// The windows below reach the main window made last that still lives, and nothing once it is gone.
void TestHlavniOkno::nabidkaNejnovejsihoOkna() {
    // Holds only if no main window from an earlier test is still alive.
    QCOMPARE(HlavniOkno(), nullptr);
    {
        TForm1 prvni(QSize(640, 480));
        prvni.show();
        QCOMPARE(HlavniOkno(), &prvni);
        {
            TForm1 druhe(QSize(640, 480));
            druhe.show();
            QCOMPARE(HlavniOkno(), &druhe);
            // Acts on the newer window alone; the older one keeps its menu although it is visible
            // too.
            SkryjNabidku();
            QVERIFY(!druhe.findChild<QWidget*>("Panel_Hlavni")->isVisible());
            QVERIFY(prvni.findChild<QWidget*>("Panel_Hlavni")->isVisible());
        }
        // The inner scope has destroyed druhe, so the older window has to be the current one
        // again.
        QCOMPARE(HlavniOkno(), &prvni);
        SkryjNabidku();
        QVERIFY(!prvni.findChild<QWidget*>("Panel_Hlavni")->isVisible());
        ZobrazNabidku();
        QVERIFY(prvni.findChild<QWidget*>("Panel_Hlavni")->isVisible());
    }
    QCOMPARE(HlavniOkno(), nullptr);
    ZobrazNabidku(); // nothing to show, and no fault
}

// Generates main, which runs the private slots as tests. The class with Q_OBJECT is declared in a
// .cpp, so its moc output has to be included here as well.
QTEST_MAIN(TestHlavniOkno)
#include "tst_hlavniokno.moc"
