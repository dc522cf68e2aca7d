/*
 * Exercises the test window TTestyForm and the functions under it, which read TESTY.DAT, draw
 * questions and shuffle answers. Helpers build the rows of a small test, noveOkno writes them into
 * the environment's folder and starts an examination on them, and the slots then send clicks and
 * keys and compare counters, texts, colours and geometry. The last four slots go through the main
 * window instead, from its menu button to the closing of the windows. A fresh environment is made
 * before a slot and closed after it, and the random generator is reseeded where a result must be
 * repeatable.
 */
#include "base/Cp1250.h"
#include "base/IoError.h"
#include "base/Random.h"
#include "common/Testing.h"
#include "common/Zkouseni.h"
#include "exercises/Testy.h"
#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/Nabidkat.h"
#include "model/PrevPis.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Fonts.h"
#include "shell/Hla_form.h"
#include "shell/Stav.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

namespace {

// Expected texts are written here as UTF-8 literals but go through PrevodPisma as CP1250 bytes, so
// they are converted first.
std::string cp(const char* utf8) {
    return toCp1250(QString::fromUtf8(utf8));
}

// The left operand is taken by value: the copy is extended and returned, so neither argument
// changes and calls can be chained.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One test of n questions "Otázka i" with the correct answer "s<i>" and two wrong ones.
std::vector<std::string> testOtazek(int n) {
    // The rows before the first question are the number of tests, the name, the "***" that opens
    // the test and its question count. The count is therefore at index 3, which
    // vadnySouborPriSpusteni overwrites.
    std::vector<std::string> radky{"1", "Očíslovaný", "***", std::to_string(n)};
    for (int i = 1; i <= n; ++i)
        radky =
            radky + std::vector<std::string>{"+++", "Otázka " + std::to_string(i), "~s" + std::to_string(i),
                                             "*a" + std::to_string(i), "*b" + std::to_string(i)};
    // The closing "***" follows 4 header rows and 5 rows per question: for n = 5 it is row 4 + 25
    // + 1 = 30.
    return radky + std::vector<std::string>{"***"};
}

// One test of one question with q question lines and n answers.
std::vector<std::string> jednaOtazka(int q, int n) {
    // With q = 2 and n = 5 the result has 5 opening rows, 2 question lines, 1 right and 4 wrong
    // answers and a closing "+++", 13 rows in all.
    std::vector<std::string> radky{"1", "Jedna", "***", "1", "+++"};
    for (int i = 1; i <= q; ++i)
        radky.push_back("Řádek " + std::to_string(i) + " s CO2");
    // The right answer counts as the first of the n, so the wrong ones are numbered from 2 and all
    // the texts differ.
    radky.push_back("~správně Fe^3");
    for (int i = 2; i <= n; ++i)
        radky.push_back("*chybně " + std::to_string(i));
    // Here the question is closed by "+++" and the file ends without "***", unlike in testOtazek.
    radky.push_back("+++");
    return radky;
}

// Reads the palette's Window role, not painted pixels, so it sees a highlight only when that is
// set through the palette.
QColor pozadi(const QLabel* label) {
    return label->palette().color(QPalette::Window);
}

// Runs action and tells whether a modal dialog opened meanwhile (one that did is closed).
bool otevreloModalniOkno(const std::function<void()>& action) {
    bool otevrelo = false;
    QTimer hlidac;
    // An interval of 0 fires whenever the event loop has nothing else to do, including the nested
    // loop that a modal dialog runs. That is how the dialog gets closed while action is still
    // blocked in it.
    hlidac.setInterval(0);
    QObject::connect(&hlidac, &QTimer::timeout, [&] {
        if (QWidget* okno = QApplication::activeModalWidget()) {
            otevrelo = true;
            okno->close();
        }
    });
    hlidac.start();
    action();
    // Gives the timer a turn when action has returned without running an event loop, so a modal
    // window opened without blocking is noticed too.
    QCoreApplication::processEvents();
    return otevrelo;
}

} // namespace

// Qt Test runs the private slots in the order declared, with init and cleanup around each of them
// and around each row of a _data slot. The two TestCase slots run once, around the whole set.
class TestTesty : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void dodaneTesty();

    void kazdaOtazkaPraveJednou();
    void michaniOdpovedi();

    void rozvrzeniOtazky_data();
    void rozvrzeniOtazky();
    void zvyrazneniPodMysi();
    void spravnaOdpoved();
    void chybnaOdpovedAOprava();
    void klavesnice();
    void zaverecnyPanel_data();
    void zaverecnyPanel();
    void drzenaKlavesa();

    void celyTestPresSpoustec();
    void vadnySouborPriSpusteni();
    void ukonceniZHodnoceni();
    void altKSvymTlacitkem();

private:
    TTestyForm* noveOkno(const std::vector<std::string>& radky, int test = 1);
    // The place is looked up at the time of the call. After the next question appears the label
    // must be fetched again, since the right answer may have moved.
    QLabel* spravna() const { return okno_->Odp[okno_->Pravidla.PoziceSpravne()]; }
    // Takes place 1 unless the right answer is there, and then place 2: right at 3 gives 1, right
    // at 1 gives 2. The question needs at least two answers.
    QLabel* chybna() const { return okno_->Odp[okno_->Pravidla.PoziceSpravne() == 1 ? 2 : 1]; }

    // Optional so that init can build a new environment for each run and cleanup can destroy it at
    // a known moment.
    std::optional<ProstrediOken> prostredi_;
    // Does not own the window. It turns null when the window is deleted, which the slots use to
    // check that a window has really gone.
    QPointer<TTestyForm> okno_;
};

void TestTesty::initTestCase() {
    // One list of mistakes serves the whole run, so init has to empty it before each slot.
    SeznamChybForm = new TSeznamChybForm();
    installHeldKeyFilter(*qApp);
}

void TestTesty::cleanupTestCase() {
    delete SeznamChybForm.data();
}

void TestTesty::init() {
    // The environment comes first because the examination is prepared in its folder.
    prostredi_.emplace();
    pripravZkouseni(prostredi_->slozka);
    SeznamChybForm->SmazSeznam();
}

void TestTesty::cleanup() {
    // The text is taken while the environment still exists. QVERIFY2 returns from the function on
    // failure, so it stands last, after the reset; placed earlier it would leave the environment
    // standing.
    const QString chyby = prostredi_->ukonci(okno_);
    prostredi_.reset();
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby));
}

// Order matters: the file must be written before the window reads it, the previous window goes
// before a new examination starts, and the file name and test number are set before ZahajZkouseni
// uses them.
TTestyForm* TestTesty::noveOkno(const std::vector<std::string>& radky, int test) {
    prostredi_->slozka.write(QStringLiteral("TESTY.DAT"), radkyDat(radky));
    delete okno_.data();
    zacniZkouseni(Spoustec::Testy);
    okno_ = new TTestyForm();
    okno_->JmenoSouboru = "TESTY.DAT";
    okno_->CisloTestu = test;
    okno_->show();
    // Seeding right before the start makes the drawn questions and the places of the answers the
    // same on each run.
    SeedRandom(5);
    okno_->ZahajZkouseni();
    return okno_;
}

// The shipped tests: each parses, has at least 15 questions, exactly as many as its count says, 3 to 8
// distinct answers with one "~" line, 1 to 3 question lines, and no text beyond 100 characters.
void TestTesty::dodaneTesty() {
    const std::string data = zdrojovaData("TESTY.DAT");
    // Looks at each line feed and wants a carriage return right before it. The test i > 0 keeps
    // the index valid when the file begins with a line feed.
    for (std::size_t i = data.find('\n'); i != std::string::npos; i = data.find('\n', i + 1))
        QVERIFY2(i > 0 && data[i - 1] == '\r', "every line ends with CR LF");
    prostredi_->slozka.write(QStringLiteral("TESTY.DAT"), data);
    std::vector<std::string> radky;
    // Splits at CR LF and steps over both bytes: "1\r\nA\r\n" gives "1" from 0 and "A" from 3,
    // then the search from 6 finds nothing. Text after the last CR LF would not become a row.
    for (std::size_t od = 0, konec; (konec = data.find("\r\n", od)) != std::string::npos; od = konec + 2)
        radky.push_back(data.substr(od, konec - od));

    const int testu = std::stoi(radky.front());
    QVERIFY(testu >= 8);
    // This cursor is kept across the tests. It stops on the "***" that ends one test, and the same
    // row opens the next one.
    std::size_t radek = 0;
    for (int t = 1; t <= testu; ++t) {
        const HlavickaTestu test = NactiTest("TESTY.DAT", t);
        QCOMPARE(test.Nazev, radky[static_cast<std::size_t>(t)]);
        QVERIFY2(test.PocetOtazek >= 15, test.Nazev.c_str());

        // For the first test this skips the count and the names; for later ones the cursor already
        // stands on "***".
        while (radky[radek] != "***")
            ++radek;
        std::vector<std::pair<int, int>> otazky; // of each question: its "~" lines and all its answer lines
        for (++radek; radek < radky.size() && radky[radek] != "***"; ++radek) {
            const std::string& r = radky[radek];
            // The marker "~" or "*" is not part of the shown text, so an answer row may have 101
            // characters.
            QVERIFY2(r.size() <= 100 || (r.size() == 101 && (r[0] == '~' || r[0] == '*')), r.c_str());
            if (r == "+++") {
                // Rows before the first "+++", such as the question count, belong to no question;
                // the check for an empty list below keeps them out.
                otazky.emplace_back(0, 0);
            } else if (!otazky.empty() && !r.empty() && (r[0] == '~' || r[0] == '*')) {
                // Adds 1 for "~" and 0 for "*", so a question with the rows "~a", "*b", "*c" ends
                // as the pair (1, 3).
                otazky.back().first += r[0] == '~';
                ++otazky.back().second;
            }
        }
        // Each "+++" has opened an entry, so a shipped test must not put one after its last
        // question: the extra entry (0, 0) would make the counts differ.
        QCOMPARE(static_cast<int>(otazky.size()), test.PocetOtazek);
        for (const auto& [spravnych, odpovedi] : otazky)
            QVERIFY(spravnych == 1 && odpovedi <= 8);

        // Questions are compared by all three lines joined, so two of them may share a first line
        // as long as the rest differs.
        std::set<std::string> zadani;
        for (int i = 1; i <= test.PocetOtazek; ++i) {
            const OtazkaTestu o = NactiOtazku("TESTY.DAT", t, i);
            QVERIFY(o.PocetRadku >= 1 && o.PocetRadku <= 3);
            QVERIFY(o.PocetOdpovedi >= 3 && o.PocetOdpovedi <= 8);
            std::set<std::string> ruzne;
            for (int k = 1; k <= o.PocetOdpovedi; ++k) {
                QVERIFY(!PrevodPisma(o.Odpovedi[k]).empty());
                ruzne.insert(o.Odpovedi[k]);
            }
            QVERIFY2(static_cast<int>(ruzne.size()) == o.PocetOdpovedi, o.Zadani[1].c_str());
            zadani.insert(o.Zadani[1] + o.Zadani[2] + o.Zadani[3]);
        }
        QCOMPARE(static_cast<int>(zadani.size()), test.PocetOtazek);
    }

    // Every question line and answer fits its label.
    const QFontMetrics metriky(pismoDat(13));
    // Rows that are too wide are collected first, so that one failure lists them all.
    QStringList siroke;
    // Switched on by "+++" and off by "***", so the names and counts between tests are not
    // measured.
    bool vOtazce = false;
    for (const std::string& r : radky) {
        if (r == "***" || r == "+++") {
            vOtazce = r == "+++";
            continue;
        }
        // The marker is cut off before measuring. An empty row is harmless here, because index 0
        // of an empty const string reads as a null character.
        const std::string text = vOtazce && (r[0] == '~' || r[0] == '*') ? r.substr(1) : r;
        if (vOtazce && metriky.horizontalAdvance(toQString(PrevodPisma(text))) > 506)
            siroke << toQString(r);
    }
    QVERIFY2(siroke.isEmpty(), qPrintable(siroke.join(QStringLiteral("\n"))));
    QCOMPARE(radky.back(), std::string("***")); // the last question is closed too
}

void TestTesty::kazdaOtazkaPraveJednou() {
    for (std::uint32_t semeno : {1u, 2u, 3u, 99u}) {
        // Questions are numbered from 1, so the array has one element more than the highest
        // number.
        std::array<std::uint8_t, kNejviceOtazekTestu + 1> pouzito{};
        SeedRandom(semeno);
        // With nothing used yet, the first question must be the drawn number itself. The generator
        // is seeded again below so that VyberOtazku makes the same draw.
        const int prvniTah = Random(17) + 1;
        SeedRandom(semeno);
        std::set<int> polozene;
        for (int i = 1; i <= 17; ++i) {
            const int otazka = VyberOtazku(pouzito, 17);
            if (i == 1)
                QCOMPARE(otazka, prvniTah);
            QVERIFY(otazka >= 1 && otazka <= 17);
            polozene.insert(otazka);
        }
        QCOMPARE(static_cast<int>(polozene.size()), 17);
        // All 17 are used by now, so an 18th call must throw instead of searching without end.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, VyberOtazku(pouzito, 17));
    }
    // Probing goes up and wraps from the last question back to the first.
    for (int volna : {1, 3, 5}) {
        // With one question free, any starting draw must lead to it. If 1 is free and 3 is drawn,
        // the probe passes 3, 4 and 5, wraps and stops at 1.
        for (std::uint32_t semeno = 1; semeno <= 10; ++semeno) {
            std::array<std::uint8_t, kNejviceOtazekTestu + 1> pouzito{};
            for (int i = 1; i <= 5; ++i)
                pouzito[i] = i != volna;
            SeedRandom(semeno);
            QCOMPARE(VyberOtazku(pouzito, 5), volna);
        }
    }
}

// Answer l goes to a random place or the next free one, from the last back to 1; PoziceSpravne follows
// answer 1.
void TestTesty::michaniOdpovedi() {
    for (int n = 1; n <= 8; ++n) {
        OtazkaTestu o;
        o.PocetOdpovedi = n;
        for (int l = 1; l <= n; ++l)
            o.Odpovedi[l] = "o" + std::to_string(l);
        std::set<int> pozice;
        for (std::uint32_t semeno = 1; semeno <= 60; ++semeno) {
            SeedRandom(semeno);
            // The expected layout is worked out here with the same draws. For n = 3 and draws 2,
            // 2, 2, answer 1 takes place 2, answer 2 moves on to 3, and answer 3 passes 2 and 3
            // and wraps to 1. The right place is then 2.
            std::array<int, 9> ocekavane{};
            std::array<bool, 9> obsazeno{};
            for (int l = 1; l <= n; ++l) {
                int m = Random(n) + 1;
                // Ends because at most l - 1 of the n places are taken when answer l is placed.
                while (obsazeno[m])
                    m = m == n ? 1 : m + 1;
                obsazeno[m] = true;
                ocekavane[m] = l;
            }
            SeedRandom(semeno);
            std::int32_t spravna = 0;
            const auto mista = ZamichejOdpovedi(o, spravna);
            // Places beyond n must stay empty strings.
            for (int m = 1; m <= 8; ++m)
                QCOMPARE(mista[m], m <= n ? "o" + std::to_string(ocekavane[m]) : std::string());
            QCOMPARE(mista[spravna], std::string("o1"));
            pozice.insert(spravna);
        }
        // Over the 60 seeds the right answer must have stood in each of the n places, so none is
        // favoured to the exclusion of another.
        QCOMPARE(static_cast<int>(pozice.size()), n);
    }
}

void TestTesty::rozvrzeniOtazky_data() {
    // The heights follow from 16 pixels a line: 24 + 16 per question line (2 lines give 56) and 16
    // + 16 per answer (5 answers give 96).
    QTest::addColumn<int>("radku");
    QTest::addColumn<int>("odpovedi");
    QTest::addColumn<int>("vyskaZadani");
    QTest::addColumn<int>("vyskaOdpovedi");
    QTest::newRow("1 řádek, 3 odpovědi") << 1 << 3 << 40 << 64;
    QTest::newRow("2 řádky, 5 odpovědí") << 2 << 5 << 56 << 96;
    QTest::newRow("3 řádky, 8 odpovědí") << 3 << 8 << 72 << 144;
}

void TestTesty::rozvrzeniOtazky() {
    QFETCH(int, radku);
    QFETCH(int, odpovedi);
    QFETCH(int, vyskaZadani);
    QFETCH(int, vyskaOdpovedi);
    auto* okno = noveOkno(jednaOtazka(radku, odpovedi));
    QCOMPARE(okno->windowTitle(), QStringLiteral("Testy – Jedna"));
    QCOMPARE(okno->Panel_Zadani->geometry(), QRect(0, 0, 521, vyskaZadani));
    QCOMPARE(okno->Panel_Odpovedi->geometry(), QRect(0, vyskaZadani + 1, 521, vyskaOdpovedi));
    // The panels are one pixel apart, so one line and three answers make a window 40 + 1 + 64 =
    // 105 high.
    QCOMPARE(okno->size(), QSize(521, vyskaZadani + 1 + vyskaOdpovedi));
    for (int k = 1; k <= 3; ++k) {
        QCOMPARE(okno->Zadani[k]->isVisible(), k <= radku);
        // Unused labels keep their place and are only hidden, so the geometry is checked for all
        // three: tops at 12, 28 and 44.
        QCOMPARE(okno->Zadani[k]->geometry(), QRect(7, 12 + 16 * (k - 1), 508, 16));
    }
    QCOMPARE(okno->Zadani[1]->text(), toQString(PrevodPisma(cp("Řádek 1 s CO2"))));
    std::set<QString> texty;
    for (int k = 1; k <= 8; ++k) {
        QCOMPARE(okno->Odp[k]->isVisible(), k <= odpovedi);
        QCOMPARE(okno->Odp[k]->geometry(), QRect(7, 8 + 16 * (k - 1), 506, 16));
        if (k <= odpovedi)
            texty.insert(okno->Odp[k]->text());
    }
    // The set drops duplicates, so its size shows that no answer was placed twice.
    QCOMPARE(static_cast<int>(texty.size()), odpovedi);
    QVERIFY(okno->Pravidla.PoziceSpravne() >= 1 && okno->Pravidla.PoziceSpravne() <= odpovedi);
    QCOMPARE(spravna()->text(), toQString(PrevodPisma(cp("správně Fe^3"))));
}

void TestTesty::zvyrazneniPodMysi() {
    auto* okno = noveOkno(jednaOtazka(1, 4));
    // Sends a move with no button pressed straight to the label. That bypasses Qt's own rule that
    // such moves arrive only with mouse tracking on, so tracking is checked separately.
    auto pohyb = [](QLabel* label) {
        QMouseEvent udalost(QEvent::MouseMove, QPointF(20, 8), label->mapToGlobal(QPointF(20, 8)),
                            Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &udalost);
    };
    QVERIFY(okno->Odp[2]->hasMouseTracking());
    pohyb(okno->Odp[2]);
    QCOMPARE(pozadi(okno->Odp[2]), Colors::Teal);
    QCOMPARE(pozadi(okno->Odp[1]), Colors::buttonFace());
    pohyb(okno->Odp[4]);
    QCOMPARE(pozadi(okno->Odp[4]), Colors::Teal);
    QCOMPARE(pozadi(okno->Odp[2]), Colors::buttonFace());
    QCOMPARE(pocitadla().chyb, 0); // moving answers nothing
    QCOMPARE(pocitadla().zbyva, 1);
}

void TestTesty::spravnaOdpoved() {
    auto* okno = noveOkno(testOtazek(4));
    const QString prvni = okno->Zadani[1]->text();
    // The height can be read before the click because all questions of testOtazek have one line
    // and three answers. It is 105, which puts the verdict at (105 - 41) / 2 = 32.
    const int vyska = okno->height();
    QTest::mouseClick(spravna(), Qt::LeftButton);
    QCOMPARE(pocitadla().zbyva, 3);
    QCOMPARE(pocitadla().chyb, 0);
    QCOMPARE(pocitadla().otazek, 4);
    QVERIFY(okno->Panel_Spravne->isVisible());
    QCOMPARE(okno->Panel_Spravne->geometry(), QRect(168, (vyska - 41) / 2, 185, 41));
    QVERIFY(okno->Zadani[1]->text() != prvni); // the next question follows at once
    QVERIFY(okno->Panel_Odpovedi->isEnabled());
    QCOMPARE(HodnoceniForm->Label2->text(), QStringLiteral("3"));
    QCOMPARE(HodnoceniForm->Label4->text(), QStringLiteral("100%"));
    QVERIFY(radkyZkouseni().empty());
    // Calls the timer's handler directly, so the test need not wait for the verdict to go away.
    okno->Timer1Timer();
    QVERIFY(okno->Panel_Spravne->isHidden());
}

void TestTesty::chybnaOdpovedAOprava() {
    auto* okno = noveOkno(testOtazek(4));
    const QString prvni = okno->Zadani[1]->text();
    // The texts are kept before the click, to compare with the examination's row and the
    // correction afterwards.
    const QString spravnyText = spravna()->text();
    const QString chybnyText = chybna()->text();
    QTest::mouseClick(chybna(), Qt::LeftButton);
    // A wrong answer uses up its question as well. Dismissing the correction later must not count
    // it again, hence the same 3 at the end.
    QCOMPARE(pocitadla().zbyva, 3);
    QCOMPARE(pocitadla().chyb, 1);
    // The test shows no recap; the line waits unseen in the examination for the record.
    QCOMPARE(radkyZkouseni(), std::vector<std::string>{
                                  toCp1250(QStringLiteral("Otázka: %1  Vaše odpověď: %2  Správná odpověď: %3")
                                               .arg(prvni, chybnyText, spravnyText))});
    QCOMPARE(okno->Label5->text(), spravnyText);
    QVERIFY(okno->Panel_Oprava->isVisible());
    QCOMPARE(okno->Panel_Oprava->geometry(), QRect(4, (okno->height() - 89) / 2, 513, 89));
    QVERIFY(okno->Panel_Spatne->isVisible());
    QCOMPARE(okno->Panel_Spatne->y(), (okno->height() - 41) / 2);
    // The verdict lies over the correction.
    const QPoint stred = okno->Panel_Spatne->geometry().center();
    // The correction spans heights 8 to 96 and the verdict 32 to 72, so the verdict's centre lies
    // in both and childAt tells which is on top.
    QCOMPARE(okno->childAt(stred)->objectName(), QStringLiteral("Panel_Spatne"));
    QVERIFY(!okno->Panel_Odpovedi->isEnabled());
    QCOMPARE(HodnoceniForm->Label3->text(), QStringLiteral("1"));

    // Answers are closed until "&Zapamatuji si".
    QTest::mouseClick(spravna(), Qt::LeftButton);
    QCOMPARE(pocitadla().zbyva, 3);
    QCOMPARE(okno->Zadani[1]->text(), prvni);
    // The timer takes away only the verdict; the correction stays until its button is pressed.
    okno->Timer1Timer();
    QVERIFY(okno->Panel_Spatne->isHidden());
    QVERIFY(okno->Panel_Oprava->isVisible());

    QTest::mouseClick(okno->BitBtn1, Qt::LeftButton);
    QVERIFY(okno->Panel_Oprava->isHidden());
    QVERIFY(okno->Panel_Odpovedi->isEnabled());
    QVERIFY(okno->Zadani[1]->text() != prvni);
    QCOMPARE(pocitadla().zbyva, 3);
}

// Keys alone: Down and Up move the highlight, Enter answers the highlighted answer, Enter dismisses the
// correction; Enter reaching the hidden "Zapamatuji si" brings no question that is not counted.
void TestTesty::klavesnice() {
    auto* okno = noveOkno(testOtazek(4));
    auto* odpovedi = static_cast<QWidget*>(okno->Panel_Odpovedi);
    QCOMPARE(okno->focusWidget(), odpovedi);
    QTest::keyClick(odpovedi, Qt::Key_Return); // nothing highlighted yet
    QCOMPARE(pocitadla().zbyva, 4);
    // As many Up presses as there are places bring the highlight to place 1 from anywhere, also
    // from no highlight. Then misto - 1 Down presses follow: two for place 3.
    auto zvyrazni = [&](int misto) {
        for (int k = 0; k < kMistOdpovedi; ++k)
            QTest::keyClick(odpovedi, Qt::Key_Up);
        for (int k = 1; k < misto; ++k)
            QTest::keyClick(odpovedi, Qt::Key_Down);
        QCOMPARE(pozadi(okno->Odp[misto]), Colors::Teal);
    };
    zvyrazni(okno->Pravidla.PoziceSpravne());
    // Space answers just as Enter does.
    QTest::keyClick(odpovedi, Qt::Key_Space);
    QCOMPARE(pocitadla().zbyva, 3);
    QCOMPARE(pocitadla().chyb, 0);

    zvyrazni(okno->Pravidla.PoziceSpravne() == 1 ? 2 : 1);
    QTest::keyClick(odpovedi, Qt::Key_Enter);
    QCOMPARE(pocitadla().chyb, 1);
    QCOMPARE(okno->focusWidget(), static_cast<QWidget*>(okno->BitBtn1));
    // The button does not react while the verdict covers the correction, so the verdict has to go
    // before the key is pressed.
    okno->Timer1Timer();
    QTest::keyClick(okno->BitBtn1, Qt::Key_Return);
    QVERIFY(okno->Panel_Oprava->isHidden());
    QCOMPARE(okno->focusWidget(), odpovedi);
    const QString treti = okno->Zadani[1]->text();
    QTest::keyClick(okno->BitBtn1, Qt::Key_Return);
    QCOMPARE(okno->Zadani[1]->text(), treti);
    // A question is marked 1 when it is put, not when it is answered. Had the hidden button drawn
    // another one, there would be four.
    QCOMPARE(std::count(okno->Pravidla.Pouzito().begin(), okno->Pravidla.Pouzito().end(), 1),
             3); // two answered, one on screen
    QCOMPARE(pocitadla().zbyva, 2);
}

// A key held down answers nothing the pupil has not seen: the next question comes with nothing highlighted,
// the key's repeats do nothing, and "Zapamatuji si" waits until the verdict uncovers the correction.
void TestTesty::drzenaKlavesa() {
    auto* okno = noveOkno(testOtazek(4));
    auto* odpovedi = static_cast<QWidget*>(okno->Panel_Odpovedi);
    auto opakovani = [](QWidget* kam) {
        // The last argument marks the press as an automatic repeat, which QTest::keyClick does not
        // produce.
        QKeyEvent udalost(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(kam, &udalost);
    };
    // From no highlight the first Down goes to place 1, so as many presses as the right place's
    // number end on it.
    for (int k = 0; k < okno->Pravidla.PoziceSpravne(); ++k)
        QTest::keyClick(odpovedi, Qt::Key_Down);
    QTest::keyClick(odpovedi, Qt::Key_Return);
    QCOMPARE(pocitadla().zbyva, 3);
    QCOMPARE(okno->Zvyraznena, 0);
    for (int k = 1; k <= kMistOdpovedi; ++k)
        QCOMPARE(pozadi(okno->Odp[k]), Colors::buttonFace());
    // An answer is highlighted first; otherwise the repeat would be ignored merely because nothing
    // is chosen.
    QTest::keyClick(odpovedi, Qt::Key_Down);
    opakovani(odpovedi);
    QCOMPARE(pocitadla().zbyva, 3);

    QTest::mouseClick(chybna(), Qt::LeftButton);
    QCOMPARE(pocitadla().zbyva, 2);
    const QString otazka = okno->Zadani[1]->text();
    QTest::keyClick(okno->BitBtn1, Qt::Key_Return); // "Špatně" still lies over the correction
    QVERIFY(okno->Panel_Oprava->isVisible());
    okno->Timer1Timer();
    // Now nothing covers the correction, so only the repeat flag can be why this press is refused;
    // the fresh press below is accepted.
    opakovani(okno->BitBtn1);
    QVERIFY(okno->Panel_Oprava->isVisible());
    QTest::keyClick(okno->BitBtn1, Qt::Key_Return);
    QVERIFY(okno->Panel_Oprava->isHidden());
    QVERIFY(okno->Zadani[1]->text() != otazka);
}

// Each question once; after the last answer the closing panel, after a wrong one only past the correction.
void TestTesty::zaverecnyPanel_data() {
    QTest::addColumn<bool>("posledniSpravne");
    QTest::newRow("poslední správně") << true;
    QTest::newRow("poslední špatně") << false;
}

void TestTesty::zaverecnyPanel() {
    QFETCH(bool, posledniSpravne);
    auto* okno = noveOkno(testOtazek(6));
    std::set<QString> polozene;
    for (int i = 1; i <= 6; ++i) {
        QVERIFY(okno->Panel_Konec->isHidden());
        polozene.insert(okno->Zadani[1]->text());
        // Questions 1, 3 and 5 are answered wrong, 2 and 4 right, and the sixth as the data row
        // says. That gives 3 or 4 mistakes.
        const bool spravne = i < 6 ? i % 2 == 0 : posledniSpravne;
        QTest::mouseClick(spravne ? spravna() : chybna(), Qt::LeftButton);
        if (!spravne) {
            QVERIFY(okno->Panel_Konec->isHidden());
            // The answers are closed after a mistake, so the verdict and the correction must be
            // cleared before the next question can be answered.
            okno->Timer1Timer();
            QTest::mouseClick(okno->BitBtn1, Qt::LeftButton);
        }
    }
    QCOMPARE(static_cast<int>(polozene.size()), 6);
    QVERIFY(okno->Panel_Konec->isVisible());
    QCOMPARE(okno->Panel_Konec->geometry(), QRect(68, 32, 385, 65));
    QVERIFY(!okno->Panel_Odpovedi->isEnabled());
    QCOMPARE(pocitadla().zbyva, 0);
    QCOMPARE(pocitadla().otazek, 6);
    QCOMPARE(pocitadla().chyb, posledniSpravne ? 3 : 4);
    QCOMPARE(HodnoceniForm->Label2->text(), QStringLiteral("0"));
}

// The whole examination through the main window, on the shipped file.
void TestTesty::celyTestPresSpoustec() {
    prostredi_->slozka.write(QStringLiteral("TESTY.DAT"), zdrojovaData("TESTY.DAT"));
    TForm1 hlavni(QSize(640, 480));
    // Form1 points to a window on the stack, so it is set back to null at the end of the slot.
    Form1 = &hlavni;
    hlavni.show();
    SeedRandom(3);
    QString titulek, vyzva, nazev;
    // The handler must be in place before the click, because the click does not return until the
    // modal offer closes. The texts are copied inside it, as the offer no longer exists
    // afterwards.
    onNextModal([&](QWidget* dialog) {
        auto* volba = dynamic_cast<TNabidkaTestuForm*>(dialog);
        QVERIFY(volba);
        titulek = volba->windowTitle();
        vyzva = volba->Label1->text();
        nazev = volba->ListBox1->item(1)->text();
        // List rows count from 0 and tests from 1, so row 1 is test 2, as checked below.
        clickListItem(volba->ListBox1, 1, true);
    });
    QTest::mouseClick(hlavni.findChild<QPushButton*>("BitBtn_Testy"), Qt::LeftButton);
    QVERIFY(modalHandled());
    QCOMPARE(titulek, QStringLiteral("Testy"));
    QCOMPARE(vyzva, QStringLiteral("Zvolte si testy:"));
    QVERIFY(!NabidkaTestuForm);
    // The window was made by the launcher; storing it here lets spravna and chybna work on it.
    okno_ = TestyForm;
    QVERIFY(okno_ && okno_->isVisible());
    QCOMPARE(okno_->parentWidget(), static_cast<QWidget*>(&hlavni));
    QCOMPARE(okno_->windowTitle(), QStringLiteral("Testy – ") + nazev);
    QCOMPARE(okno_->CisloTestu, 2);
    QCOMPARE(okno_->pos(), QPoint(PosunX + 4, PosunY + 60));
    QCOMPARE(BeziciZkouseni()->druh(), ZkouseniTestu);
    // Keeps its own pointer, so this very window can still be examined after the examination ends.
    QPointer<THodnoceniForm> hodnoceni = HodnoceniForm;
    QVERIFY(hodnoceni && hodnoceni->isVisible());
    // Placed at the right edge of the design area, it would lie under the test window: it goes beside it.
    QVERIFY(!hodnoceni->geometry().intersects(okno_->geometry()));
    QVERIFY(hodnoceni->x() > okno_->x());
    QCOMPARE(hodnoceni->y(), PosunY + 60);
    QVERIFY(!hlavni.findChild<QWidget*>("Panel_Hlavni")->isVisible());

    const int otazek = NactiTest("TESTY.DAT", 2).PocetOtazek;
    QCOMPARE(pocitadla().otazek, otazek);
    QCOMPARE(hodnoceni->Label1->text(), QString::number(otazek));
    std::set<QString> polozene;
    for (int i = 1; i <= otazek; ++i) {
        // Two lines are joined because questions may share the first one.
        polozene.insert(okno_->Zadani[1]->text() + okno_->Zadani[2]->text());
        QCOMPARE(okno_->height(), okno_->Panel_Odpovedi->y() + okno_->Panel_Odpovedi->height());
        // Each third answer is wrong, which makes otazek / 3 mistakes rounded down: 20 questions
        // give 6, and the final mark is 100 * 14 / 20 = 70 %.
        if (i % 3 == 0) {
            QTest::mouseClick(chybna(), Qt::LeftButton);
            okno_->Timer1Timer();
            QTest::mouseClick(okno_->BitBtn1, Qt::LeftButton);
        } else {
            QTest::mouseClick(spravna(), Qt::LeftButton);
        }
    }
    QCOMPARE(static_cast<int>(polozene.size()), otazek);
    QCOMPARE(pocitadla().chyb, otazek / 3);
    QVERIFY(okno_->Panel_Konec->isVisible());

    const bool rekapitulace = otevreloModalniOkno([&] { QTest::mouseClick(okno_->BitBtn2, Qt::LeftButton); });
    QVERIFY(!rekapitulace);
    // The window is hidden at once but deleted later. Deferred deletions have to be sent out
    // explicitly, since no outer event loop runs here to do it.
    QVERIFY(okno_ && !okno_->isVisible());
    QVERIFY(hodnoceni && !hodnoceni->isVisible());
    QCOMPARE(hodnoceni->Label4->text(),
             QString::number(std::lround(100.0 * (otazek - otazek / 3) / otazek)) + QLatin1Char('%'));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!okno_);
    QVERIFY(hlavni.findChild<QWidget*>("Panel_Hlavni")->isVisible());
    Form1 = nullptr;
}

// A broken test is refused: the launcher's windows and its examination go, and the menu comes back.
void TestTesty::vadnySouborPriSpusteni() {
    std::vector<std::string> radky = testOtazek(5);
    // The reader meets the closing "***" on row 30 after only 5 questions, which is why the
    // message names that row.
    radky[3] = "6"; // one question more than the test has
    prostredi_->slozka.write(QStringLiteral("TESTY.DAT"), radkyDat(radky));
    TForm1 hlavni(QSize(640, 480));
    Form1 = &hlavni;
    hlavni.show();
    // Set up before the click, which blocks as long as the offer is open.
    potvrdNabidku();
    QTest::mouseClick(hlavni.findChild<QPushButton*>("BitBtn_Testy"), Qt::LeftButton);
    QVERIFY(modalHandled());
    QVERIFY2(prostredi_->chyby.messages.size() == 1, qPrintable(prostredi_->chyby.messages.join('\n')));
    QVERIFY2(prostredi_->chyby.messages.front().startsWith(
                 QStringLiteral("Soubor TESTY.DAT, řádek 30: test 1 má jen 5")),
             qPrintable(prostredi_->chyby.messages.front()));
    // The message was expected and has been checked, so it is removed before cleanup looks for
    // errors.
    prostredi_->chyby.messages.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!TestyForm);
    QVERIFY(!HodnoceniForm);
    QVERIFY(hlavni.findChild<QWidget*>("Panel_Hlavni")->isVisible());
    Form1 = nullptr;
}

// "&Konec zkoušení" in the evaluation window ends a test early: the window is released, no recap, the menu.
void TestTesty::ukonceniZHodnoceni() {
    prostredi_->slozka.write(QStringLiteral("TESTY.DAT"), radkyDat(testOtazek(4)));
    TForm1 hlavni(QSize(640, 480));
    Form1 = &hlavni;
    hlavni.show();
    potvrdNabidku();
    QTest::mouseClick(hlavni.findChild<QPushButton*>("BitBtn_Testy"), Qt::LeftButton);
    QVERIFY(modalHandled());
    okno_ = TestyForm;
    QVERIFY(okno_);
    // One mistake is made first, so that there would be something for a recap to show.
    QTest::mouseClick(chybna(), Qt::LeftButton);
    const bool rekapitulace =
        otevreloModalniOkno([] { QTest::mouseClick(HodnoceniForm->BitBtn1, Qt::LeftButton); });
    QVERIFY(!rekapitulace);
    QVERIFY(!okno_);
    QVERIFY(hlavni.findChild<QWidget*>("Panel_Hlavni")->isVisible());
    Form1 = nullptr;
}

// Alt+K in the test window: the evaluation window's "Konec zkoušení" while questions are asked, the test's
// own once its closing panel is up.
void TestTesty::altKSvymTlacitkem() {
    // With a single question one right answer is enough to bring up the closing panel.
    prostredi_->slozka.write(QStringLiteral("TESTY.DAT"), radkyDat(testOtazek(1)));
    TForm1 hlavni(QSize(640, 480));
    Form1 = &hlavni;
    hlavni.show();
    // Starts the test from the menu, answers it right when asked to, then presses Alt+K in its window.
    auto altK = [&](bool odpovedet) {
        potvrdNabidku();
        QTest::mouseClick(hlavni.findChild<QPushButton*>("BitBtn_Testy"), Qt::LeftButton);
        QVERIFY(modalHandled());
        okno_ = TestyForm;
        if (odpovedet)
            QTest::mouseClick(spravna(), Qt::LeftButton);
        // Confirms which of the two buttons Alt+K has to reach in this run.
        QCOMPARE(okno_->Panel_Konec->isVisible(), odpovedet);
        okno_->activateWindow();
        // Qt gives shortcuts to the active window only, so the key is sent once activation has
        // taken effect.
        QVERIFY(QTest::qWaitForWindowActive(okno_));
        QTest::keySequence(okno_, kKlavesaKonceZkouseniAlt);
        // Ordinary posted events go first, since handling them may schedule the deletions that the
        // next call carries out.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!okno_);
        QVERIFY(!HodnoceniForm || !HodnoceniForm->isVisible());
    };
    // Both runs use the same main window, so the second also shows that a test can be started
    // again from the menu.
    altK(true);
    altK(false);
    Form1 = nullptr;
}

// Supplies main with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in a source file, not in a header.
QTEST_MAIN(TestTesty)
#include "tst_testy.moc"
