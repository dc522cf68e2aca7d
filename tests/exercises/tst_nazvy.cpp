/*
 * Drives the quiz on element and compound names through its real windows, with small data files
 * written afresh for each test. Tests either open the exercise window directly or walk the menu
 * and its dialogs. They answer through the list or the edit field and compare the counters, panels
 * and recorded lines. Nested modal dialogs are served by handlers that must be registered before
 * the click or call that opens them. Timer1Timer() is called by hand to end a verdict, so no test
 * waits for the clock.
 */
#include "Sestava.h"
#include "base/Cp1250.h"
#include "base/IoError.h"
#include "base/Random.h"
#include "common/SouborNazvu.h"
#include "common/Testing.h"
#include "common/Zkouseni.h"
#include "exercises/Obs_zkum.h"
#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/Vol_obl.h"
#include "flow/pocotaze.h"
#include "model/PrevPis.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "shell/Hla_form.h"
#include "shell/Stav.h"
#include "text/Grafika.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <optional>

class TestNazvy : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void seznamOdpovediASmer2();
    void odpovediSeStejnymTextem();
    void tecky_a_zapamatujiSi();
    void psanaOdpoved();
    void celeZkouseniPresOkna();
    void opakovaniChyb();
    void zadnaOtazka();
    void chybejiciBanka();
    void escapeARamNezavrou();
    void nazevVBance_data();
    void nazevVBance();

private:
    TObsahZkumavekForm* zahaj(int druhDat, int smer, std::initializer_list<int> oblasti, int pocet);
    void zahajZMenu();
    int chybneASpravne();
    QString zvolAOdpovez(const QString& text);

    // Engaged by init() and emptied by cleanup(), so the files and collected error messages of one
    // test function never reach the next.
    std::optional<ProstrediOken> prostredi_;
};

void TestNazvy::init() {
    prostredi_.emplace();
    prostredi_->slozka.copyFromRuntime("BANKA.MAP");
    prostredi_->slozka.copyFromRuntime("CONFIG.CFG");
    // The tests rely on the record numbers in this file: 1 is vodík, 2 helium, 3 and 4 both sodík.
    prostredi_->slozka.write("PRVKY.DAT", SouborPrvku());
    // The two numbers are topic and level. H2SO4 is in topic 4 and NaCl in topic 1, both at level
    // 1, so choosing topics 1 and 4 makes both available at the difficulty set below.
    prostredi_->slozka.write(
        "SLOUC.DAT", SouborNazvu({{"H2SO4", "kyselina sírová", 4, 1}, {"NaCl", "chlorid sodný", 1, 1}}));
    Obtiznost = 1;
    // A fixed seed makes the drawing of questions repeatable. The tests still read
    // AktualniOtazka() instead of assuming which record comes first.
    SeedRandom(11);
    VytvorOkna();
}

void TestNazvy::cleanup() {
    // The exercise window belongs to the main window, made anew for each test function.
    const QString chyby = prostredi_->ukonci(Form1);
    for (QWidget* okno : QApplication::topLevelWidgets())
        delete okno;
    prostredi_.reset();
    // The check stands last because QVERIFY2 returns on failure; placed earlier, it would leave
    // the windows and the environment to the next test.
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby));
}

// Opens the exercise without the topic dialog. The examination is started first, then the window
// gets its kind of data and direction, and only then does ZahajZkouseni() run. Form1 is the
// window's parent, so the caller must not delete the returned pointer.
TObsahZkumavekForm* TestNazvy::zahaj(int druhDat, int smer, std::initializer_list<int> oblasti, int pocet) {
    zacniZkouseni(druhDat == 1 ? Spoustec::ZnackyPrvku : Spoustec::NazvySloucenin, Form1, oblasti, smer);
    auto* okno = new TObsahZkumavekForm(Form1);
    okno->DruhDat = druhDat;
    okno->Smer = smer;
    okno->show();
    // Registered before ZahajZkouseni(), which brings up the question count dialog; the handler
    // fills in the count and confirms it.
    onNextModal([pocet](QWidget* dialog) {
        auto* volba = dynamic_cast<TVolbaPoctuOtazekForm*>(dialog);
        // Inside a handler QVERIFY returns from the lambda only. The failure is recorded, but the
        // code that opened the dialog carries on.
        QVERIFY(volba);
        volba->ZobrazPocet(pocet);
        volba->BitBtn1->click();
    });
    okno->ZahajZkouseni();
    return okno;
}

QString TestNazvy::zvolAOdpovez(const QString& text) {
    auto* okno = ObsahZkumavekForm ? ObsahZkumavekForm.data() : nullptr;
    auto* list = Form1->findChild<QListWidget*>("ListBox_Odpoved");
    Q_UNUSED(okno);
    const auto nalezene = list->findItems(text, Qt::MatchExactly);
    if (nalezene.isEmpty())
        return QStringLiteral("nenalezeno");
    clickListItem(list, list->row(nalezene.first()));
    QTest::keyClick(list, Qt::Key_Return);
    return text;
}

// Direction 2 lists the converted formulas and asks the name in the flask; the list is sorted by the stored
// texts and starts with "...".
void TestNazvy::seznamOdpovediASmer2() {
    auto* okno = zahaj(2, 2, {1, 4}, 2);
    auto* list = okno->findChild<QListWidget*>("ListBox_Odpoved");
    QCOMPARE(listItems(list), (QStringList{"...", toQString(PrevodPisma("H2SO4")), "NaCl"}));
    // One record from topic 1 and one from topic 4, both at level 1, give the two questions.
    QCOMPARE(pocitadla().otazek, std::int16_t(2));
    QCOMPARE(okno->findChild<QLabel*>("Label_Odpoved")->text(), QStringLiteral("..."));
    QCOMPARE(list->currentRow(), 0);
}

// Both records named "sodík" are listed, and either item counts as right for both questions. Helium is listed
// but never asked at level 1, and carbon's topic is not selected.
void TestNazvy::odpovediSeStejnymTextem() {
    auto* okno = zahaj(1, 1, {1}, 3);
    auto* list = okno->findChild<QListWidget*>("ListBox_Odpoved");
    // The row numbers used below come from this order: helium is 1, the two sodík are 2 and 3,
    // vodík is 4.
    QCOMPARE(listItems(list), (QStringList{"...", "helium", "sodík", "sodík", "vodík"}));
    QCOMPARE(pocitadla().otazek, std::int16_t(3));
    for (int otazka = 0; otazka < 3; ++otazka) {
        const std::string spravne = okno->AktualniOtazka() == 1 ? "vodík" : "sodík";
        QVERIFY(okno->AktualniOtazka() != 2);
        // Sodium answers alternate between rows 2 and 3 by the question's position. If hydrogen
        // comes first, they use rows 3 and 2; if it comes second, both use row 2.
        const int radek = spravne == "vodík" ? 4 : 2 + otazka % 2;
        clickListItem(list, radek);
        // A single click only previews the choice in the label; Enter on the next line confirms
        // it.
        QCOMPARE(okno->findChild<QLabel*>("Label_Odpoved")->text(), QString::fromUtf8(spravne.c_str()));
        QTest::keyClick(list, Qt::Key_Return);
        okno->Timer1Timer();
    }
    QCOMPARE(pocitadla().chyb, std::int16_t(0));
    QCOMPARE(pocitadla().zbyva, std::int16_t(0));
    QVERIFY(!okno->findChild<QWidget*>("Panel_Ukonceni")->isHidden());
    QVERIFY(!list->isEnabled());
}

// "..." confirms nothing; a wrong answer is recorded, corrected, and "Zapamatuji si" waits for the verdict.
void TestNazvy::tecky_a_zapamatujiSi() {
    auto* okno = zahaj(1, 1, {1}, 2);
    auto* list = okno->findChild<QListWidget*>("ListBox_Odpoved");
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(pocitadla().zbyva, std::int16_t(2));

    const int otazka = okno->AktualniOtazka();
    clickListItem(list, 1, true); // "helium" is never right here
    QCOMPARE(pocitadla().zbyva, std::int16_t(1));
    QCOMPARE(pocitadla().chyb, std::int16_t(1));
    // Both arrays are indexed by record number. Records count from 1, so entry 0 is a filler.
    const std::string otazky[] = {"", "H", "He", "Na", "Nb"};
    const std::string jmena[] = {"", "vod\xEDk", "helium", "sod\xEDk", "sod\xEDk"};
    // The texts are in Windows-1250, as the examination records them. The literal is split after
    // \xE8 because the following "e" is a hexadecimal digit and would be read as part of the
    // escape. For record 1 the line reads "H = vodík - určeno jako - helium".
    const std::string ocekavany = otazky[otazka] + " = " + jmena[otazka] +
                                  " - ur\xE8"
                                  "eno jako - helium";
    QCOMPARE(radkyZkouseni(), std::vector<std::string>{ocekavany});
    QVERIFY(!list->isEnabled());
    QCOMPARE(okno->findChild<QLabel*>("Label4")->text(), toQString(jmena[otazka]));

    auto* zapamatuji = okno->findChild<QPushButton*>("BitBtn1");
    zapamatuji->click(); // "Špatně" still shows
    QVERIFY(!okno->findChild<QWidget*>("Panel_Oprava")->isHidden());
    QCOMPARE(okno->AktualniOtazka(), otazka);
    // Ending the verdict by hand is what lets the second click on the button count; the first one
    // left the correction panel and the question as they were.
    okno->Timer1Timer();
    QVERIFY(okno->findChild<QWidget*>("Panel_Spatne")->isHidden());
    zapamatuji->click();
    QVERIFY(okno->findChild<QWidget*>("Panel_Oprava")->isHidden());
    QVERIFY(okno->AktualniOtazka() != otazka);
    QVERIFY(list->isEnabled());
}

// "Psát odpověď": the list gives way to an edit; the label shows the typed formula converted; Enter answers.
// A right formula typed with Unicode subscripts counts; a one-letter typo shows "překlep?" and counts wrong.
void TestNazvy::psanaOdpoved() {
    auto* okno = zahaj(2, 2, {4, 1}, 2);
    auto* list = okno->findChild<QListWidget*>("ListBox_Odpoved");
    auto* edit = okno->findChild<QLineEdit*>("Edit_Odpoved");
    okno->findChild<QCheckBox*>("CheckBox_Psat")->click();
    QVERIFY(list->isHidden());
    QVERIFY(!edit->isHidden());

    const QString spravne[] = {"", "H₂SO₄", "NaCl"};
    const QString preklepy[] = {"", "H2S04", "NaCI"};
    // QTest types Latin-1 only; the subscripts come as an input method would put them in.
    edit->insert(spravne[okno->AktualniOtazka()]);
    const std::string vzorce[] = {"", "H2SO4", "NaCl"};
    QCOMPARE(okno->findChild<QLabel*>("Label_Odpoved")->text(),
             toQString(PrevodPisma(vzorce[okno->AktualniOtazka()])));
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!okno->findChild<QWidget*>("Panel_Spravne")->isHidden());
    QCOMPARE(pocitadla().zbyva, std::int16_t(1));
    QCOMPARE(pocitadla().chyb, std::int16_t(0));
    QVERIFY(edit->text().isEmpty());

    // Timer1Timer() is not called before this second answer: after a right one the field is
    // already empty and accepts input while the verdict is still showing.
    const int otazka = okno->AktualniOtazka();
    QTest::keyClicks(edit, preklepy[otazka]);
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!okno->findChild<QWidget*>("Panel_Preklep")->isHidden());
    QVERIFY(okno->findChild<QWidget*>("Panel_Spatne")->isHidden());
    QCOMPARE(pocitadla().chyb, std::int16_t(1));
    // A suspected typo ends the question like any wrong answer, so there is no second try in the
    // field.
    QVERIFY(!edit->isEnabled());
    QVERIFY(radkyZkouseni().front().ends_with(PrevodPisma(preklepy[otazka].toStdString())));
    okno->Timer1Timer();
    okno->findChild<QPushButton*>("BitBtn1")->click();
    QVERIFY(!okno->findChild<QWidget*>("Panel_Ukonceni")->isHidden());
}

// The whole road: the button, the topic dialog, the question count, answers, the evaluation window, the end,
// the recap and the menu again.
// From the menu: "Značky prvků", the first topic, names asked, two questions.
void TestNazvy::zahajZMenu() {
    // The count dialog opens from within the topic dialog, so its handler is registered inside
    // this one, just before the confirming click.
    onNextModal([](QWidget* w) {
        auto* dialog = dynamic_cast<TVolbaOblastiForm*>(w);
        QVERIFY(dialog);
        QVERIFY(!dialog->Panel_Prvky->isHidden());
        for (int i = 0; i < dialog->Prvky.size(); ++i)
            dialog->Prvky[i]->setChecked(i == 0);
        dialog->Prvky1_1->setChecked(true);
        onNextModal([](QWidget* d) {
            auto* volba = dynamic_cast<TVolbaPoctuOtazekForm*>(d);
            QVERIFY(volba);
            volba->ZobrazPocet(2);
            volba->BitBtn1->click();
        });
        dialog->BitBtn1->click();
    });
    Form1->findChild<QPushButton*>("BitBtn1")->click();
    // Without this check a button that opened no dialog would leave the handlers, and all their
    // checks, silently unrun.
    QVERIFY(modalHandled());
}

// The first question answered wrong (helium), the second right; returns the record asked first.
int TestNazvy::chybneASpravne() {
    auto* list = ObsahZkumavekForm->findChild<QListWidget*>("ListBox_Odpoved");
    const int chybna = ObsahZkumavekForm->AktualniOtazka();
    clickListItem(list, 1, true);
    ObsahZkumavekForm->Timer1Timer();
    ObsahZkumavekForm->findChild<QPushButton*>("BitBtn1")->click();
    const QString spravne = ObsahZkumavekForm->AktualniOtazka() == 1 ? "vodík" : "sodík";
    // For sodium two rows match; the first will do, because either counts as right.
    clickListItem(list, list->row(list->findItems(spravne, Qt::MatchExactly).first()), true);
    return chybna;
}

void TestNazvy::celeZkouseniPresOkna() {
    zahajZMenu();
    QVERIFY(ObsahZkumavekForm);
    QVERIFY(HodnoceniForm && HodnoceniForm->isVisible());
    QVERIFY(Form1->findChild<QWidget*>("Panel_Hlavni")->isHidden());
    QCOMPARE(ObsahZkumavekForm->windowTitle(), QStringLiteral("Značky prvků"));
    QCOMPARE(ObsahZkumavekForm->Label1->text(), QStringLiteral("Název prvku:"));
    QCOMPARE(pocitadla().otazek, std::int16_t(2));

    chybneASpravne();
    // One mistake in two questions gives a count of 1 and a share of 50%.
    QCOMPARE(HodnoceniForm->Label3->text(), QStringLiteral("1"));
    QCOMPARE(HodnoceniForm->Label4->text(), QStringLiteral("50%"));

    // The recap's text is copied out here, because the handler's dialog pointer is of no use after
    // the handler has finished.
    QStringList souhrn;
    onNextModal([&souhrn](QWidget* w) {
        auto* rekapitulace = dynamic_cast<TSeznamChybForm*>(w);
        QVERIFY(rekapitulace);
        souhrn = rekapitulace->Memo1->toPlainText().split('\n');
        rekapitulace->OKBitBtn->click();
    });
    HodnoceniForm->BitBtn1->click();
    QVERIFY(modalHandled());
    QVERIFY(souhrn.first().contains("helium"));
    QVERIFY(!ObsahZkumavekForm);
    // The evaluation window may only be hidden at this point, its deletion still waiting for the
    // event loop, so both states are accepted.
    QVERIFY(!HodnoceniForm || HodnoceniForm->isHidden());
    QVERIFY(!Form1->findChild<QWidget*>("Panel_Hlavni")->isHidden());
}

// "Zopakovat chyby" in the recap starts the same exercise on the same topics, with no dialog, and asks
// exactly the question answered wrong.
void TestNazvy::opakovaniChyb() {
    zahajZMenu();
    const int chybna = chybneASpravne();

    onNextModal([](QWidget* w) {
        auto* rekapitulace = dynamic_cast<TSeznamChybForm*>(w);
        QVERIFY(rekapitulace);
        QVERIFY(rekapitulace->BitBtn_Opakovat->isVisible());
        rekapitulace->BitBtn_Opakovat->click();
    });
    HodnoceniForm->BitBtn1->click();
    QVERIFY(modalHandled());
    QVERIFY(!ObsahZkumavekForm);
    QCoreApplication::processEvents(); // the repeat starts once the examination has ended

    QVERIFY(ObsahZkumavekForm);
    QVERIFY(HodnoceniForm && HodnoceniForm->isVisible());
    // Of the two original questions only the wrong one returns, and the counters start anew.
    QCOMPARE(pocitadla().otazek, std::int16_t(1));
    QCOMPARE(ObsahZkumavekForm->AktualniOtazka(), chybna);

    // With no mistake there is nothing to repeat.
    onNextModal([](QWidget* w) {
        auto* rekapitulace = dynamic_cast<TSeznamChybForm*>(w);
        QVERIFY(rekapitulace);
        QVERIFY(rekapitulace->BitBtn_Opakovat->isHidden());
        rekapitulace->OKBitBtn->click();
    });
    // Ends the repeat with its question unanswered, so no mistake has been recorded.
    HodnoceniForm->BitBtn1->click();
    QVERIFY(modalHandled());
}

void TestNazvy::zadnaOtazka() {
    // The only record is in topic 1 but at level 3, above the difficulty of 1 set in init(), so
    // even ticking every topic finds no question.
    prostredi_->slozka.write("PRVKY.DAT", SouborNazvu({{"He", "helium", 1, 3}}));
    QString zprava;
    onNextModal([&zprava](QWidget* w) {
        auto* dialog = dynamic_cast<TVolbaOblastiForm*>(w);
        QVERIFY(dialog);
        for (QCheckBox* box : dialog->Prvky)
            box->setChecked(true);
        // The message box comes where the count dialog would otherwise open; its text is copied
        // out for the comparison below.
        onNextModal([&zprava](QWidget* box) { zprava = qobject_cast<QMessageBox*>(box)->text(); });
        dialog->BitBtn1->click();
    });
    Form1->findChild<QPushButton*>("BitBtn1")->click();
    QVERIFY(modalHandled());
    QCOMPARE(zprava, QStringLiteral("Zvoleným tématům a stupni obtížnosti neodpovídá žádná otázka. "
                                    "Zaškrtněte další témata nebo zvolte vyšší stupeň."));
    QVERIFY(!ObsahZkumavekForm);
    QVERIFY(!HodnoceniForm);
    QVERIFY(!Form1->findChild<QWidget*>("Panel_Hlavni")->isHidden());
}

void TestNazvy::chybejiciBanka() {
    // The relative path works because the tests run with their own data folder as the working
    // directory.
    QFile::remove("BANKA.MAP");
    onNextModal([](QWidget* w) {
        auto* dialog = dynamic_cast<TVolbaOblastiForm*>(w);
        QVERIFY(dialog);
        dialog->BitBtn1->click();
    });
    Form1->findChild<QPushButton*>("BitBtn2")->click();
    QVERIFY(modalHandled());
    QCOMPARE(prostredi_->chyby.messages.size(), 1);
    QVERIFY2(prostredi_->chyby.messages[0].contains("BANKA.MAP"), qPrintable(prostredi_->chyby.messages[0]));
    // The expected message is taken out once checked, so that it does not remain among the
    // collected errors when cleanup() runs.
    prostredi_->chyby.messages.clear();
    QVERIFY(!ObsahZkumavekForm);
    QVERIFY(!HodnoceniForm);
    QVERIFY(!Form1->findChild<QWidget*>("Panel_Hlavni")->isHidden());
}

// Mid-examination neither Escape nor the window frame closes the quiz; the program still can.
void TestNazvy::escapeARamNezavrou() {
    auto* okno = zahaj(1, 1, {1}, 2);
    QTest::keyClick(okno->findChild<QListWidget*>("ListBox_Odpoved"), Qt::Key_Escape);
    QTest::keyClick(okno, Qt::Key_Escape);
    QCloseEvent zavreni; // as the window manager sends it
    // The event goes to the native window handle, not to the widget, which sets it apart from the
    // program's own okno->close() below.
    QCoreApplication::sendEvent(okno->windowHandle(), &zavreni);
    QVERIFY(okno->isVisible());
    okno->close();
    QVERIFY(!okno->isVisible());
}

void TestNazvy::nazevVBance_data() {
    QTest::addColumn<QString>("nazev");
    QTest::newRow("krátký") << QStringLiteral("voda");
    QTest::newRow("dlouhý") << QStringLiteral("hexahydrát chloridu kobaltnatého");
    QTest::newRow("plná délka") << QStringLiteral("pentahydrát síranu měďnatého a železnatý");
    // With no space in the name there is no word boundary at which to break the line.
    QTest::newRow("plná délka bez mezer") << QStringLiteral("tetrahydroxohlinitansodnýtetrahydroxohli");
    QTest::newRow("nejširší písmena") << QString(int(kDelkaTextuNazvu), QLatin1Char('W'));
}

// Whatever the length of the name asked, up to all the characters a record holds, it is written inside the
// flask's bulb: nothing of the flask's picture changes outside it.
void TestNazvy::nazevVBance() {
    QFETCH(QString, nazev);
    // Guards the data rows themselves: Windows-1250 takes one byte per character, so the size is
    // the length as stored, whereas UTF-8 would count accented letters twice.
    QVERIFY(toCp1250(nazev).size() <= kDelkaTextuNazvu);
    // Named so that the bytes behind constData() stay alive while the record is built from them.
    const QByteArray utf8 = nazev.toUtf8();
    prostredi_->slozka.write("SLOUC.DAT", SouborNazvu({{"X", utf8.constData(), 1, 1}}));
    auto* okno = zahaj(2, 2, {1}, 1);
    const QImage& obraz = okno->findChild<ImageControl*>("Image1")->picture();
    // A reference picture of the flask without a name, drawn at the same place on the same
    // background, so that any differing pixel belongs to the written name.
    QImage banka(obraz.size(), QImage::Format_RGB32);
    Canvas platno(banka);
    Obdelnik(platno, 0, 0, banka.width(), banka.height(), 7, 1, 7);
    KresliMapu(platno, "BANKA.MAP", 35, 12);
    int zmenenych = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (obraz.pixel(x, y) != banka.pixel(x, y)) {
                ++zmenenych;
                // The bulb is taken as a circle of radius 42 around (83.5, 107.5), and 0.5 moves
                // each pixel to its middle. Pixel (125, 107) lies exactly 42 away and passes;
                // (126, 107) lies 43 away and fails.
                QVERIFY2(std::hypot(x + 0.5 - 83.5, y + 0.5 - 107.5) <= 42,
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
    // Without a minimum of changed pixels, a flask with no name written in it would pass the loop
    // above.
    QVERIFY(zmenenych > 50);
}

// The generated .moc file is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TestNazvy)
#include "tst_nazvy.moc"
