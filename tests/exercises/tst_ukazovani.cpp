/*
 * Plays the picture-recognition exercise with simulated clicks and keys and compares window,
 * counters and recap with what the pupil should see. Before a test a temporary folder, a fixed
 * random seed and a running examination are set up, and the window is then opened either by the
 * fixture helper or through the main menu. Fixture pictures carry their number in the row of their
 * line, so pixels can be checked against the drawn numbers, the names and the prompt. An answer
 * immediately brings on the next question, hence what belongs to the current one must be read
 * before the click. Timer handlers are called directly instead of waiting.
 */
#include "base/Cp1250.h"
#include "base/IoError.h"
#include "base/Random.h"
#include "common/Testing.h"
#include "common/Zkouseni.h"
#include "exercises/Ukazovan.h"
#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/Nabidkat.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "shell/Hla_form.h"
#include "shell/Stav.h"
#include "text/Grafika.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <set>

namespace {

// Names, set names and recap lines are held by the exercise as CP1250 bytes, so an expected
// QString is converted here before it is compared with them.
std::string cp(const QString& text) {
    return toCp1250(text);
}

// Picture k of the fixture series is one black line across row 10 k, so a picture tells its number.
std::string obrazekSerie(int k) {
    // Picture 3 becomes 0, 10, 30, 90, 30: its line runs from x 10 to x 90 in row 30. That span
    // covers column 50, which cisloObrazku probes, and numbers up to 9 stay inside the 100-pixel
    // picture.
    return {'\0', 10, static_cast<char>(10 * k), 90, static_cast<char>(10 * k)};
}

// A series file holding pictures od .. do.
std::string souborSerie(int od, int po) {
    // The count byte comes first, then a two-byte length per picture, then the records in the same
    // order. Pictures 5 to 6 give 1 + 2 * 2 + 2 * 5 = 15 bytes. When od is one above po, the file
    // is a single zero byte.
    std::string bajty(1, static_cast<char>(po - od + 1));
    for (int k = od; k <= po; ++k)
        bajty += std::string("\x05\x00", 2); // five bytes: one line record
    for (int k = od; k <= po; ++k)
        bajty += obrazekSerie(k);
    return bajty;
}

// The set "SADA" of P pictures named "Osoba 1" .. "Osoba P", with a record that does not count after the
// first one, over two series files.
void zapisSadu(const TemporaryWorkingDir& slozka, int pocet) {
    QString text = QStringLiteral("Zkušební sada\n%1\n").arg(pocet);
    for (int k = 1; k <= pocet; ++k) {
        text += QStringLiteral("Osoba %1\n%2\n10\n").arg(k).arg(1800 + k);
        if (k == 1)
            text += QStringLiteral("Nepočítaná osoba\n1900\n7\n");
    }
    slozka.write(QStringLiteral("SADA.DAT"), textDat(text));
    // Pictures 1 to 4 go to the first file and the rest to the second, so 7 splits into 1..4 and
    // 5..7. Tests that damage or remove SADA#2.SMP count on four whole pictures being left.
    const int prvniSoubor = std::min(4, pocet);
    slozka.write(QStringLiteral("SADA#1.SMP"), souborSerie(1, prvniSoubor));
    slozka.write(QStringLiteral("SADA#2.SMP"), souborSerie(prvniSoubor + 1, pocet));
}

// A shipped picture set: its set file and every file of its series.
void kopirujSadu(const TemporaryWorkingDir& slozka, const QString& sada) {
    // The series files are found by pattern in the runtime folder, so the helper does not need to
    // know how many a set has.
    slozka.copyFromRuntime(sada + QStringLiteral(".DAT"));
    for (const QString& soubor :
         QDir(QStringLiteral(CHEMIE_RUNTIME_DIR)).entryList({sada + QStringLiteral("#*.SMP")}))
        slozka.copyFromRuntime(soubor);
}

// Chooses picture set k (1-based) in the set menu when it opens.
void zvolSaduObrazku(int k) {
    // The menu is modal and holds up the click that opens it, so the callers register this handler
    // before they click. The check for three rows guards the mapping from k to a row, where k 1 is
    // row 0.
    onNextModal([k](QWidget* dialog) {
        auto* volba = dynamic_cast<TNabidkaTestuForm*>(dialog);
        QVERIFY(volba);
        QCOMPARE(volba->ListBox1->count(), 3);
        volba->ListBox1->setCurrentRow(k - 1);
        QTest::mouseClick(volba->BitBtn1, Qt::LeftButton);
    });
}

// The number of the fixture picture an image shows, 0 when none.
int cisloObrazku(ImageControl* obrazek) {
    // Column 50 is probed in rows 10, 20 up to 90. A second black row turns the result into -1,
    // and it stays there: lines in rows 30 and 60 give 3, then -1. A picture drawn over an
    // unerased older one therefore matches no expected number.
    int cislo = 0;
    for (int k = 1; k <= 9; ++k)
        if (obrazek->picture().pixel(50, 10 * k) == Colors::Black.rgb())
            cislo = cislo ? -1 : k;
    return cislo;
}

// Must agree with the names zapisSadu writes into the set file.
QString jmeno(int k) {
    return QStringLiteral("Osoba %1").arg(k);
}

// Closes every recap that opens with its own "&Zavřít", counting them and keeping the lines each showed.
class ZaviracRekapitulace {
public:
    // The recap is modal, so the test's own code stands still while it is open; the timer still
    // fires in the dialog's event loop and can press the button. Create this object before the
    // click that ends the examination. The timer is a member, so the callback that captures this
    // stops with it.
    ZaviracRekapitulace() {
        casovac_.setInterval(5);
        QObject::connect(&casovac_, &QTimer::timeout, [this] {
            // The recap form exists from init on, long before it is shown, so its existence is not
            // enough: it must also be the active modal window before it is counted and closed.
            TSeznamChybForm* rekapitulace = SeznamChybForm;
            if (!rekapitulace || QApplication::activeModalWidget() != rekapitulace)
                return;
            ++pocet;
            // The lines are copied before the click, because the form is expected to be empty once
            // the recap has closed. Clearing first means radky holds the latest recap, while pocet
            // adds up over the object's life.
            radky.clear();
            for (const std::string& radek : rekapitulace->Radky())
                radky << toQString(radek);
            rekapitulace->OKBitBtn->click();
        });
        casovac_.start();
    }
    int pocet = 0;
    QStringList radky;

private:
    QTimer casovac_;
};

} // namespace

// A failure inside the helper ends the test, as it would in the test's own body.
#define OVER_OTAZKU()                                                                                        \
    do {                                                                                                     \
        overOtazku();                                                                                        \
        if (QTest::currentTestFailed())                                                                      \
            return;                                                                                          \
    } while (false)

// Qt Test runs init and cleanup around each test function and around each row of a data-driven
// one, so files, counters and windows do not carry over between rows.
class TestUkazovani : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void celaSerie_data();
    void celaSerie();
    void dodanaSada_data();
    void dodanaSada();

    void zahajeni();
    void spravnaOdpoved();
    void spatnaOdpoved_data();
    void spatnaOdpoved();
    void celeZkouseniAKonec();
    void konecZOknaHodnoceni();
    void chybejiciObrazek();
    void kresbaSeNezdari();
    void klavesnice();

    void spoustec_data();
    void spoustec();
    void spoustecZpet();
    void spoustecOdmitneSadu();

private:
    TUkazovaniForm* noveOkno(int pocet);
    // Widgets are looked up by object name, which has to match the form. Image1 to Image6 are the
    // six answer slots, and Image7 shows the right picture in the correction.
    ImageControl* obrazek(int k) { return okno_->findChild<ImageControl*>(QStringLiteral("Image%1").arg(k)); }
    QWidget* prvek(const char* jmeno) { return okno_->findChild<QWidget*>(QString::fromLatin1(jmeno)); }
    QString text(const char* jmeno) { return okno_->findChild<QLabel*>(QString::fromLatin1(jmeno))->text(); }
    // Moves the focus from the picture that has it to picture cil with arrow keys.
    void jdiNa(int cil);
    // Checks that the six images show the drawn pictures and the prompt names the one asked.
    void overOtazku();

    // Held as an optional so that init can build a new environment and cleanup can destroy it at a
    // chosen moment, while the test object itself lives on.
    std::optional<ProstrediOken> prostredi_;
    // Turns null when the window is destroyed, which is how the tests confirm that ending the
    // examination really removed it.
    QPointer<TUkazovaniForm> okno_;
};

// The environment comes first because the configuration is written into its folder. The fixed seed
// makes the draws repeatable, and an examination must be running before noveOkno registers a
// window with it.
void TestUkazovani::init() {
    prostredi_.emplace();
    // The explicit length 8 is needed because the bytes contain zeros; without it the string would
    // end after the first byte. The values are grade limits: 71 % in celeZkouseniAKonec lies below
    // 80 and above 50 and gives grade 3.
    prostredi_->slozka.write(QStringLiteral("CONFIG.CFG"),
                             std::string("\x5F\0\x50\0\x32\0\x1E\0", 8)); // 95 80 50 30
    SeedRandom(8);
    SeznamChybForm = new TSeznamChybForm();
    zacniZkouseni(Spoustec::Poznavacky);
}

// The verdict comes last because a failing QVERIFY2 returns at once, and the environment would
// then not be torn down before the next test.
void TestUkazovani::cleanup() {
    const QString chyby = prostredi_->ukonci(okno_, {SeznamChybForm});
    prostredi_.reset();
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby));
}

// Give it 6 to 9 pictures: a question fills six slots, and cisloObrazku recognizes numbers up to
// 9. The files must exist and NazevSady must be set before ZahajZkouseni, which loads the set and
// draws the first question.
TUkazovaniForm* TestUkazovani::noveOkno(int pocet) {
    zapisSadu(prostredi_->slozka, pocet);
    okno_ = new TUkazovaniForm(nullptr);
    ZaregistrujOknoZkouseni(*BeziciZkouseni(), okno_);
    okno_->NazevSady = "SADA";
    okno_->ZahajZkouseni();
    okno_->show();
    return okno_;
}

// Vybrane and Jmena are indexed from 1 by slot. Vybrane holds picture numbers and SpravnyObrazek
// is a slot, so the name asked for is reached in two steps: slot, then picture number, then name.
void TestUkazovani::overOtazku() {
    for (int j = 1; j <= 6; ++j) {
        QVERIFY(obrazek(j)->isVisible());
        QCOMPARE(cisloObrazku(obrazek(j)), okno_->Vybrane[j]);
        QCOMPARE(toQString(okno_->Jmena[j]), jmeno(okno_->Vybrane[j]));
    }
    QCOMPARE(text("Label2"), QStringLiteral("Na kterém obrázku je"));
    QCOMPARE(text("Label1"), jmeno(okno_->Vybrane[okno_->SpravnyObrazek]));
    // The picture frame: silver inside a red border.
    QCOMPARE(obrazek(1)->picture().pixel(1, 50), Colors::Red.rgb());
    // Row 5 lies above row 10, the highest row a fixture line can take, so the background shows
    // there whichever picture was drawn.
    QCOMPARE(obrazek(1)->picture().pixel(50, 5), Colors::Silver.rgb());
}

// The series must hold every picture the set promises, whole; the set file is refused at its count.
void TestUkazovani::celaSerie_data() {
    // Each row varies the second series file of a six-picture set. The column celych is the number
    // of pictures that can still be read whole, the four of the first file included.
    QTest::addColumn<bool>("druhySoubor");
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<int>("celych");
    const std::string posledni = souborSerie(5, 6);
    QTest::newRow("celá") << true << QByteArray::fromStdString(posledni) << 6;
    QTest::newRow("druhý soubor chybí") << false << QByteArray() << 4;
    QTest::newRow("prázdný soubor") << true << QByteArray() << 4;
    // The file announces two pictures but ends in the middle of the first length, so neither of
    // them counts and the four from the first file remain.
    QTest::newRow("useknutý seznam délek") << true << QByteArray("\x02\x05", 2) << 4;
    // Cutting 3 of the 15 bytes leaves picture 5 whole and two bytes of picture 6, which makes 4 +
    // 1 = 5.
    QTest::newRow("poslední za koncem souboru")
        << true << QByteArray::fromStdString(posledni.substr(0, posledni.size() - 3)) << 5;
}

void TestUkazovani::celaSerie() {
    QFETCH(bool, druhySoubor);
    QFETCH(QByteArray, obsah);
    QFETCH(int, celych);
    zapisSadu(prostredi_->slozka, 6);
    // zapisSadu has already written a sound second file; it is removed so that the row without one
    // really runs without it.
    QFile::remove(prostredi_->slozka.path() + QStringLiteral("/SADA#2.SMP"));
    if (druhySoubor)
        prostredi_->slozka.write(QStringLiteral("SADA#2.SMP"), obsah.toStdString());
    QCOMPARE(PocetObrazkuSerie("SADA#", 6), celych);
    // The count is capped by what was asked for. Three pictures fit in the first file, so the
    // result is 3 in every row, whatever happened to the second file.
    QCOMPARE(PocetObrazkuSerie("SADA#", 3), std::min(celych, 3));
    const QString chyba = chybaCteni([] { NactiSaduObrazku("SADA.DAT", "SADA#"); });
    if (celych == 6)
        QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    else
        QVERIFY2(chyba.startsWith(QStringLiteral("Soubor SADA.DAT, řádek 2: sada ohlašuje 6 obrázků")) &&
                     chyba.contains(QStringLiteral("jen %1 cel").arg(celych)),
                 qPrintable(chyba));
}

void TestUkazovani::dodanaSada_data() {
    // The counts are lower bounds, so pictures can be added to a shipped set without changing the
    // test.
    QTest::addColumn<QString>("sada");
    QTest::addColumn<int>("nejmene");
    QTest::newRow("vědci") << QStringLiteral("VEDCI") << 30;
    QTest::newRow("výstražné symboly") << QStringLiteral("SYMBOLY") << 9;
    QTest::newRow("laboratorní pomůcky") << QStringLiteral("POMUCKY") << 15;
}

void TestUkazovani::dodanaSada() {
    QFETCH(QString, sada);
    QFETCH(int, nejmene);
    kopirujSadu(prostredi_->slozka, sada);
    const std::vector<std::string> jmena = NactiSaduObrazku(cp(sada) + ".DAT", cp(sada) + "#");
    QVERIFY(static_cast<int>(jmena.size()) >= nejmene);
    // A std::set drops duplicates, so equal sizes prove that no name occurs twice. With a repeated
    // name, two pictures would fit the same prompt.
    QCOMPARE(std::set<std::string>(jmena.begin(), jmena.end()).size(), jmena.size());
    // Every picture of the set is in the series and draws something of its own.
    QImage prazdny(100, 100, QImage::Format_RGB32);
    prazdny.fill(Colors::Silver);
    QSet<QByteArray> obrazky;
    // Pictures are numbered from 1 and the names are stored from 0, hence n - 1 below. Each
    // picture is drawn on its own silver copy, so one that leaves the copy unchanged is reported
    // by name.
    for (int n = 1; n <= static_cast<int>(jmena.size()); ++n) {
        QImage obraz = prazdny.copy();
        Canvas platno(obraz);
        KresliSMP(platno, 0, 0, cp(sada) + "#", n);
        QVERIFY2(obraz != prazdny, jmena[static_cast<std::size_t>(n - 1)].c_str());
        // The raw pixels serve as the key. RGB32 takes four bytes a pixel, so a 100-pixel row has
        // no padding, and two entries merge only when the pictures are identical throughout.
        obrazky.insert(QByteArray(reinterpret_cast<const char*>(obraz.constBits()), obraz.sizeInBytes()));
    }
    QCOMPARE(obrazky.size(), static_cast<qsizetype>(jmena.size()));
}

void TestUkazovani::zahajeni() {
    // The counters are deliberately filled with other values, so the later 7, 7 and 0 prove that
    // starting resets them and does not merely find them at zero.
    BeziciZkouseni()->nastavPocitadla({9, 9, 3});
    noveOkno(7);
    QCOMPARE(okno_->windowTitle(), QStringLiteral("Osobnosti vědy a techniky"));
    QCOMPARE(pocitadla().otazek, 7);
    QCOMPARE(pocitadla().zbyva, 7);
    QCOMPARE(pocitadla().chyb, 0);
    OVER_OTAZKU();
    QCOMPARE(HodnoceniForm->Label1->text(), QStringLiteral("7"));
    for (const char* skryty : {"Panel_Spatne", "Panel_Spravne", "Panel_Inf", "Panel_Ne", "Panel_OznamKonec"})
        QVERIFY2(!prvek(skryty)->isVisible(), skryty);
    QCOMPARE(prvek("Odpoved")->geometry(), QRect(0, 3, 340, 229));
    QCOMPARE(obrazek(5)->geometry(), QRect(120, 121, 100, 100));
    QCOMPARE(okno_->size(), QSize(340, 285));
}

// A right answer is counted, marks its picture as used and leaves no recap line. The praise panel
// lies over the next question until the timer's tick hides it.
void TestUkazovani::spravnaOdpoved() {
    noveOkno(6);
    // Both values are read before the click, because the next question overwrites SpravnyObrazek
    // and Vybrane.
    const int spravny = okno_->SpravnyObrazek;
    const int obrazekPred = okno_->Vybrane[spravny];
    QTest::mouseClick(obrazek(spravny), Qt::LeftButton);
    QCOMPARE(pocitadla().zbyva, 5);
    QCOMPARE(pocitadla().chyb, 0);
    QVERIFY(prvek("Panel_Spravne")->isVisible());
    QVERIFY(okno_->Timer1->isActive());
    QVERIFY(okno_->Pouzito()[static_cast<std::size_t>(obrazekPred)]);
    QVERIFY(okno_->Vybrane[okno_->SpravnyObrazek] != obrazekPred); // the next question is already shown
    OVER_OTAZKU();
    QCOMPARE(HodnoceniForm->Label2->text(), QStringLiteral("5"));
    // Stands in for the timer running out, so the test need not wait for it.
    okno_->Timer1Timer();
    QVERIFY(!prvek("Panel_Spravne")->isVisible());
    QVERIFY(!okno_->Timer1->isActive());
    QVERIFY(radkyZkouseni().empty());
}

void TestUkazovani::spatnaOdpoved_data() {
    // Four widgets of the correction accept the dismissing click, and each row of the table tries
    // one of them.
    QTest::addColumn<QString>("potvrzeni");
    QTest::newRow("panel") << "Panel_Spatne";
    QTest::newRow("nápis") << "Label3";
    QTest::newRow("obrázek") << "Image7";
    QTest::newRow("tlačítko") << "BitBtn1";
}

void TestUkazovani::spatnaOdpoved() {
    QFETCH(QString, potvrzeni);
    noveOkno(8);
    const int spravny = okno_->SpravnyObrazek;
    // Takes the next slot and wraps around: 3 gives 4 and 6 gives 1. The result stays within 1 to
    // 6 and differs from the right slot.
    const int spatny = spravny % 6 + 1;
    const int hledany = okno_->Vybrane[spravny], kliknuty = okno_->Vybrane[spatny];
    QTest::mouseClick(obrazek(spatny), Qt::LeftButton);
    QCOMPARE(pocitadla().zbyva, 7);
    QCOMPARE(pocitadla().chyb, 1);
    // The recap line names the person asked for first and then the one whose picture was clicked.
    QCOMPARE(radkyZkouseni(),
             std::vector<std::string>{cp(jmeno(hledany) + " - zaměněno za - " + jmeno(kliknuty))});
    for (const char* videt : {"Panel_Spatne", "Panel_Inf", "Panel_Ne"})
        QVERIFY2(prvek(videt)->isVisible(), videt);
    QCOMPARE(text("Label7"), jmeno(kliknuty));
    QCOMPARE(text("Label3"), QStringLiteral("Správná odpověď je:"));
    QCOMPARE(cisloObrazku(obrazek(7)), hledany);
    QCOMPARE(HodnoceniForm->Label3->text(), QStringLiteral("1")); // the evaluation follows every answer

    // The pictures do not answer now; "Špatně" goes with the tick, the correction stays.
    QTest::mouseClick(obrazek(spravny), Qt::LeftButton);
    QCOMPARE(pocitadla().zbyva, 7);
    okno_->Timer1Timer();
    QVERIFY(!prvek("Panel_Ne")->isVisible());
    QVERIFY(prvek("Panel_Spatne")->isVisible());
    QVERIFY(prvek("Panel_Inf")->isVisible());

    QTest::mouseClick(okno_->findChild<QWidget*>(potvrzeni), Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(!prvek("Panel_Spatne")->isVisible());
    QVERIFY(!prvek("Panel_Inf")->isVisible());
    QVERIFY(obrazek(1)->isEnabled());
    // A picture answered wrongly counts as used too, so it is not asked a second time.
    QVERIFY(okno_->Pouzito()[static_cast<std::size_t>(hledany)]);
    OVER_OTAZKU();
    QCOMPARE(HodnoceniForm->Label3->text(), QStringLiteral("1"));
    QCOMPARE(HodnoceniForm->Label4->text(), QStringLiteral("0%"));
}

void TestUkazovani::celeZkouseniAKonec() {
    // The main window lives on the stack and Form1 points to it, so the pointer is cleared before
    // the function ends.
    TForm1 hlavni(QSize(640, 480));
    Form1 = &hlavni;
    // With the menu hidden at the start, seeing it again at the end shows that the exercise
    // brought it back.
    hlavni.SkryjMenu();
    noveOkno(7);
    HodnoceniForm->show();
    std::set<int> polozene;
    for (int otazka = 1; otazka <= 7; ++otazka) {
        OVER_OTAZKU();
        const int spravny = okno_->SpravnyObrazek;
        // insert reports false for a number already in the set, so this fails as soon as a picture
        // is asked twice.
        QVERIFY(polozene.insert(okno_->Vybrane[spravny]).second);
        // Questions 3 and 6 are answered wrongly, which leaves 5 right out of 7, or 71 % after
        // rounding. The correction has to be dismissed before the next question takes a click.
        if (otazka % 3 == 0) {
            QTest::mouseClick(obrazek(spravny % 6 + 1), Qt::LeftButton);
            QTest::mouseClick(prvek("BitBtn1"), Qt::LeftButton);
        } else
            QTest::mouseClick(obrazek(spravny), Qt::LeftButton);
    }
    QCOMPARE(polozene.size(), std::size_t(7));
    QCOMPARE(pocitadla().zbyva, 0);
    QCOMPARE(pocitadla().chyb, 2);
    QVERIFY(prvek("Panel_OznamKonec")->isVisible());
    QVERIFY(!prvek("Odpoved")->isEnabled());
    QCOMPARE(text("Label4"), QStringLiteral("Otázky jsou vyčerpány,"));
    QCOMPARE(HodnoceniForm->Label2->text(), QStringLiteral("0"));
    QCOMPARE(HodnoceniForm->Label4->text(), QStringLiteral("71%"));
    QCOMPARE(HodnoceniForm->Label5->text(), QStringLiteral("3"));

    // Nothing but the end button leads on.
    QTest::mouseClick(obrazek(1), Qt::LeftButton);
    QCOMPARE(pocitadla().zbyva, 0);

    ZaviracRekapitulace rekapitulace;
    QTest::mouseClick(prvek("BitBtn2"), Qt::LeftButton);
    QCOMPARE(rekapitulace.pocet, 1);
    QCOMPARE(rekapitulace.radky.size(), 2 + 1 + 5);
    QVERIFY(rekapitulace.radky.front().contains(QStringLiteral(" - zaměněno za - ")));
    QVERIFY(rekapitulace.radky.contains(QStringLiteral("Úspěšnost: 71 %")));
    QVERIFY(rekapitulace.radky.contains(QStringLiteral("Známka: 3")));
    QVERIFY(SeznamChybForm->Radky().empty());
    // The window is destroyed through a deferred delete. The test is not back in the main event
    // loop, so the event is delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!okno_);
    QVERIFY(HodnoceniForm); // only hidden
    QVERIFY(!HodnoceniForm->isVisible());
    // hlavni itself is not shown in this test, so isVisible would be false in any case;
    // isVisibleTo asks whether the panel would appear if its window did.
    QVERIFY(hlavni.findChild<QWidget*>("Panel_Hlavni")->isVisibleTo(&hlavni));
    QVERIFY(prostredi_->chyby.messages.isEmpty());
    Form1 = nullptr;
}

// Ends the examination early from the evaluation window. One of six questions was answered, so
// five are reported as unanswered. Here the evaluation window is destroyed, whereas
// celeZkouseniAKonec leaves it hidden.
void TestUkazovani::konecZOknaHodnoceni() {
    noveOkno(6);
    HodnoceniForm->show();
    QTest::mouseClick(obrazek(okno_->SpravnyObrazek % 6 + 1), Qt::LeftButton);
    ZaviracRekapitulace rekapitulace;
    QTest::mouseClick(HodnoceniForm->BitBtn1, Qt::LeftButton);
    QCOMPARE(rekapitulace.pocet, 1);
    QVERIFY(rekapitulace.radky.contains(QStringLiteral("Nezodpovězeno: 5 (Zkoušení předčasně ukončeno)")));
    QVERIFY(rekapitulace.radky.contains(QStringLiteral("Chybně: 1")));
    QVERIFY(rekapitulace.radky.contains(QStringLiteral("Známka: 5"))); // the wrong click is graded too
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!okno_);
    QVERIFY(!HodnoceniForm);
    QVERIFY(prostredi_->chyby.messages.isEmpty());
}

void TestUkazovani::chybejiciObrazek() {
    zapisSadu(prostredi_->slozka, 6);
    prostredi_->slozka.write(QStringLiteral("SADA#2.SMP"), std::string()); // pictures 5 and 6 are gone
    okno_ = new TUkazovaniForm(nullptr);
    okno_->NazevSady = "SADA";
    // With six pictures every question shows all of them.
    try {
        // The error must leave ZahajZkouseni as an IoError that names the damaged file; a normal
        // return reaches QFAIL.
        okno_->ZahajZkouseni();
        QFAIL("the missing pictures went unnoticed");
    } catch (const IoError& chyba) {
        QVERIFY2(QString::fromUtf8(chyba.what()).contains(QStringLiteral("SADA#2.SMP")), chyba.what());
    }
}

// A picture that cannot be drawn mid-examination: the error is shown, the picture drawn stays unasked, no
// click can be marked against it, and the closing panel says why and leads out.
void TestUkazovani::kresbaSeNezdari() {
    noveOkno(7);
    // The first question is already on screen, so the removal strikes at the next drawing.
    // Pictures 1 to 4 can fill at most four of six slots, which leaves at least two that need the
    // removed file.
    QFile::remove(prostredi_->slozka.path() +
                  QStringLiteral("/SADA#2.SMP")); // pictures 5 .. 7: every question has two
    QTest::mouseClick(obrazek(okno_->SpravnyObrazek), Qt::LeftButton);
    QCOMPARE(prostredi_->chyby.messages.size(), 1);
    QVERIFY(prostredi_->chyby.messages.front().contains(QStringLiteral("SADA#2.SMP")));
    prostredi_->chyby.messages.clear();
    QCOMPARE(pocitadla().zbyva, 6);
    // Just the answered picture is marked. The one drawn for the failed question stays unmarked,
    // unlike in klavesnice, where the question on screen is already included.
    QCOMPARE(std::count(okno_->Pouzito().begin(), okno_->Pouzito().end(), 1), 1);
    QVERIFY(prvek("Panel_OznamKonec")->isVisible());
    QCOMPARE(text("Label4"), QStringLiteral("Obrázek nelze nakreslit,"));
    QCOMPARE(okno_->focusWidget(), prvek("BitBtn2"));
    QTest::mouseClick(obrazek(1), Qt::LeftButton);
    QTest::keyClick(obrazek(1), Qt::Key_Return);
    QCOMPARE(pocitadla().zbyva, 6);
    QCOMPARE(pocitadla().chyb, 0);
    QVERIFY(prostredi_->chyby.messages.isEmpty());
}

// Walks the grid of two rows by three columns, first the rows and then the columns. From slot 1 to
// slot 6 that is one Down and two Rights. The focus widget is looked up again for each key because
// the key before it moved the focus.
void TestUkazovani::jdiNa(int cil) {
    int slot = 0;
    for (int k = 1; k <= 6; ++k)
        if (okno_->focusWidget() == obrazek(k))
            slot = k;
    QVERIFY(slot);
    const int radek = (slot - 1) / 3, sloupec = (slot - 1) % 3;
    const int cilRadek = (cil - 1) / 3, cilSloupec = (cil - 1) % 3;
    for (int r = radek; r != cilRadek; r += cilRadek > radek ? 1 : -1)
        QTest::keyClick(okno_->focusWidget(), cilRadek > radek ? Qt::Key_Down : Qt::Key_Up);
    for (int s = sloupec; s != cilSloupec; s += cilSloupec > sloupec ? 1 : -1)
        QTest::keyClick(okno_->focusWidget(), cilSloupec > sloupec ? Qt::Key_Right : Qt::Key_Left);
    QCOMPARE(okno_->focusWidget(), static_cast<QWidget*>(obrazek(cil)));
}

// Keys alone: arrows among the six pictures (stopping at the edges), Enter or Space answers with the picture
// that has the focus, Enter dismisses the correction, and Enter reaching the hidden "Zapamatuji si" brings no
// question that is not counted.
void TestUkazovani::klavesnice() {
    noveOkno(8);
    QCOMPARE(okno_->focusWidget(), static_cast<QWidget*>(obrazek(1)));
    // Each pair is a key and the slot that should have the focus after it. The repeated 3 and 6
    // are presses against the right and the bottom edge, which must leave the focus where it is.
    const std::pair<Qt::Key, int> kroky[] = {{Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_Right, 3},
                                             {Qt::Key_Down, 6},  {Qt::Key_Down, 6},  {Qt::Key_Left, 5},
                                             {Qt::Key_Up, 2},    {Qt::Key_Left, 1}};
    for (const auto& [klavesa, cil] : kroky) {
        QTest::keyClick(okno_->focusWidget(), klavesa);
        QCOMPARE(okno_->focusWidget(), static_cast<QWidget*>(obrazek(cil)));
    }
    jdiNa(okno_->SpravnyObrazek);
    QTest::keyClick(okno_->focusWidget(), Qt::Key_Return);
    QCOMPARE(pocitadla().zbyva, 7);
    QCOMPARE(pocitadla().chyb, 0);

    const int spatny = okno_->SpravnyObrazek % 6 + 1;
    jdiNa(spatny);
    QTest::keyClick(okno_->focusWidget(), Qt::Key_Space);
    QCOMPARE(pocitadla().chyb, 1);
    QCOMPARE(okno_->focusWidget(), prvek("BitBtn1"));
    QTest::keyClick(prvek("BitBtn1"), Qt::Key_Return);
    QVERIFY(!prvek("Panel_Spatne")->isVisible());
    // The focus returns to the picture that was answered, so the pupil goes on from the same
    // place.
    QCOMPARE(okno_->focusWidget(), static_cast<QWidget*>(obrazek(spatny)));
    const auto vybrane = okno_->Vybrane;
    QTest::keyClick(prvek("BitBtn1"), Qt::Key_Return);
    QCOMPARE(okno_->Vybrane, vybrane);
    // Pouzito holds 1 for each used picture, and the question now shown is marked as soon as it is
    // drawn. A further question brought by the extra Enter would raise the count to 4.
    QCOMPARE(std::count(okno_->Pouzito().begin(), okno_->Pouzito().end(), 1),
             3); // two answered, one on screen
    QCOMPARE(pocitadla().zbyva, 6);
}

void TestUkazovani::spoustec_data() {
    // volba is the row of the set menu counted from 1, sada the base name of the files and titulek
    // the caption the window should take from the choice.
    QTest::addColumn<int>("volba");
    QTest::addColumn<QString>("sada");
    QTest::addColumn<QString>("titulek");
    QTest::newRow("osobnosti vědy") << 1 << QStringLiteral("VEDCI")
                                    << QStringLiteral("Osobnosti vědy a techniky");
    QTest::newRow("výstražné symboly")
        << 2 << QStringLiteral("SYMBOLY") << QStringLiteral("Výstražné symboly GHS");
    QTest::newRow("laboratorní pomůcky")
        << 3 << QStringLiteral("POMUCKY") << QStringLiteral("Laboratorní pomůcky");
}

// Each shipped set through the real window, from the main window's button and the set menu to the end: every
// picture is asked once under its own name, and each slot shows the picture of the set that it stands for.
void TestUkazovani::spoustec() {
    QFETCH(int, volba);
    QFETCH(QString, sada);
    QFETCH(QString, titulek);
    kopirujSadu(prostredi_->slozka, sada);
    prostredi_->slozka.copyFromRuntime(QStringLiteral("SLOUC.DAT")); // the main window's background
    // The test environment already has an evaluation window. Deleting it makes the later check
    // prove that the launcher creates its own.
    delete HodnoceniForm.data();
    TForm1 hlavni(QSize(700, 520));
    Form1 = &hlavni;
    hlavni.show();
    zvolSaduObrazku(volba);
    QTest::mouseClick(hlavni.findChild<QPushButton*>("BitBtn8"), Qt::LeftButton);
    QVERIFY(modalHandled());
    QVERIFY2(prostredi_->chyby.messages.isEmpty(),
             qPrintable(prostredi_->chyby.messages.join(QStringLiteral(" | "))));
    // From here on the window made by the launcher is used through okno_, so the lookup helpers
    // and cleanup work on it.
    okno_ = UkazovaniForm;
    QVERIFY(okno_);
    QVERIFY(HodnoceniForm);
    QVERIFY(okno_->isVisible());
    QVERIFY(HodnoceniForm->isVisible());
    QCOMPARE(BeziciZkouseni()->druh(), ZkouseniPoznavacek);
    QCOMPARE(BeziciZkouseni()->okno(), okno_.data());
    QCOMPARE(okno_->NazevSady, cp(sada));
    QCOMPARE(okno_->windowTitle(), titulek);
    // The evaluation window ends at PosunX + 635. The exercise window ends 30 pixels before its
    // left edge and stands 50 pixels lower, so the two do not overlap.
    QCOMPARE(HodnoceniForm->pos(), QPoint(PosunX + 635 - HodnoceniForm->width(), PosunY + 60));
    QCOMPARE(okno_->pos(), QPoint(PosunX + 605 - okno_->width() - HodnoceniForm->width(), PosunY + 110));
    QVERIFY(!hlavni.findChild<QWidget*>("Panel_Hlavni")->isVisible());
    QCOMPARE(HraniceZnamek[2], 80); // showing the evaluation window loaded the scale

    const std::vector<std::string> jmena = NactiSaduObrazku(cp(sada) + ".DAT");
    QCOMPARE(pocitadla().otazek, static_cast<int>(jmena.size()));
    QCOMPARE(HodnoceniForm->Label1->text(), QString::number(pocitadla().otazek));
    std::set<int> polozene;
    for (std::size_t otazka = 1; otazka <= jmena.size(); ++otazka) {
        const int spravny = okno_->SpravnyObrazek;
        QVERIFY(polozene.insert(okno_->Vybrane[spravny]).second);
        QCOMPARE(text("Label1"), toQString(jmena[static_cast<std::size_t>(okno_->Vybrane[spravny] - 1)]));
        for (int j = 1; j <= 6; ++j) {
            // Within the image's edge the slot shows exactly the frame and what the series draws over it.
            QImage cekany(100, 100, QImage::Format_RGB32);
            // The expected slot is built in layers: silver, the frame, then the picture over it.
            // The comparison skips the outer two pixels, and the format is converted first because
            // images of different formats do not compare as equal.
            cekany.fill(Colors::Silver);
            Canvas platno(cekany);
            Obdelnik(platno, 1, 1, 100, 100, 12, 2, 7);
            KresliSMP(platno, 0, 0, cp(sada) + "#", okno_->Vybrane[j]);
            const QRect vnitrek(2, 2, 96, 96);
            QVERIFY2(obrazek(j)->picture().copy(vnitrek).convertToFormat(QImage::Format_RGB32) ==
                         cekany.copy(vnitrek),
                     qPrintable(QStringLiteral("slot %1").arg(j)));
        }
        QTest::mouseClick(obrazek(spravny), Qt::LeftButton);
    }
    QCOMPARE(pocitadla().zbyva, 0);
    QCOMPARE(pocitadla().chyb, 0);
    QVERIFY(prvek("Panel_OznamKonec")->isVisible());
    ZaviracRekapitulace rekapitulace;
    QTest::mouseClick(prvek("BitBtn2"), Qt::LeftButton);
    QCOMPARE(rekapitulace.pocet, 1);
    QVERIFY(rekapitulace.radky.contains(QStringLiteral("Známka: 1")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!okno_);
    Form1 = nullptr;
}

// Going back from the set menu starts nothing: the main menu stays.
void TestUkazovani::spoustecZpet() {
    // The launcher must leave both windows uncreated when the menu is left by its second button.
    // The evaluation window is deleted beforehand so that its absence afterwards means something.
    prostredi_->slozka.copyFromRuntime(QStringLiteral("SLOUC.DAT"));
    delete HodnoceniForm.data();
    TForm1 hlavni(QSize(640, 480));
    Form1 = &hlavni;
    hlavni.show();
    onNextModal([](QWidget* dialog) {
        QTest::mouseClick(static_cast<TNabidkaTestuForm*>(dialog)->BitBtn2, Qt::LeftButton);
    });
    QTest::mouseClick(hlavni.findChild<QPushButton*>("BitBtn8"), Qt::LeftButton);
    QVERIFY(modalHandled());
    QVERIFY(!UkazovaniForm);
    QVERIFY(!HodnoceniForm);
    QVERIFY(hlavni.findChild<QWidget*>("Panel_Hlavni")->isVisible());
    Form1 = nullptr;
}

void TestUkazovani::spoustecOdmitneSadu() {
    prostredi_->slozka.copyFromRuntime(QStringLiteral("SLOUC.DAT"));
    prostredi_->slozka.write(QStringLiteral("VEDCI.DAT"), textDat(QStringLiteral("Vědci\n5\n")));
    delete HodnoceniForm.data();
    TForm1 hlavni(QSize(640, 480));
    Form1 = &hlavni;
    hlavni.show();
    zvolSaduObrazku(1);
    QTest::mouseClick(hlavni.findChild<QPushButton*>("BitBtn8"), Qt::LeftButton);
    QCOMPARE(prostredi_->chyby.messages.size(), 1);
    QVERIFY(prostredi_->chyby.messages.front().contains(QStringLiteral("VEDCI.DAT, řádek 2")));
    prostredi_->chyby.messages.clear();
    QVERIFY(!UkazovaniForm);
    QVERIFY(!HodnoceniForm);
    QVERIFY(hlavni.findChild<QWidget*>("Panel_Hlavni")->isVisible());
    Form1 = nullptr;
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here for its slots to be found and linked.
QTEST_MAIN(TestUkazovani)
#include "tst_ukazovani.moc"
