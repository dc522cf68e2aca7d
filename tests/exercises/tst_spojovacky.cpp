/*
 * Qt Test cases for an exercise in which ten left terms are matched with ten right terms. Some
 * call the shuffling and file-reading functions directly, others open the exercise window alone,
 * and the last ones start it from the main window as a user would. Clicks and keys go to the term
 * buttons, and the results are read back from the rules object, the examination counters, the
 * recorded error lines and the evaluation labels. Button tags 1 to 10 are the left column and 11
 * to 20 the right. Terms are shuffled, so the tests look up a term's place before clicking it.
 */
#include "base/Cp1250.h"
#include "base/IoError.h"
#include "base/Random.h"
#include "common/SouborSpojovacek.h"
#include "common/Testing.h"
#include "common/Zkouseni.h"
#include "exercises/Spojovan.h"
#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/Nabidkat.h"
#include "model/PrevPis.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "shell/Hla_form.h"
#include "shell/Stav.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace {

// Terms and recorded error lines are CP1250 byte strings, so an expected text with Czech letters
// must pass through here before it is compared with them.
std::string cp(const char* utf8) {
    return toCp1250(QString::fromUtf8(utf8));
}

// One set of ten pairs L1-P1 .. L10-P10.
std::string jednaSada() {
    // The head of the file is the number of sets, one title per set, then for each set a heading
    // followed by its twenty terms. One set therefore has its title twice and makes 1 + 1 + 21 =
    // 23 lines.
    std::vector<std::string> radky{"1", "Jedna sada", "Jedna sada"};
    for (int i = 1; i <= 10; ++i) {
        radky.push_back("L" + std::to_string(i));
        radky.push_back("P" + std::to_string(i));
    }
    return souborSpojovacek(radky);
}

// Returns the 1-based place of the first match, or 0 when the term is absent; index 0 of a column
// is not a place and is skipped. With equal terms in a column only the upper one can be found this
// way.
int misto(const TextySloupce& sloupec, const std::string& pojem) {
    for (int k = 1; k <= 10; ++k)
        if (sloupec[k] == pojem)
            return k;
    return 0;
}

} // namespace

// Qt Test runs the private slots in the order of declaration, with init before and cleanup after
// each test and the two TestCase slots once around them all. A new test must be declared among the
// slots to be run.
class TestSpojovacky : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void dodaneSpojovacky();

    void rozmisteniPodlePoradiLosovani();
    void prazdnyPojemNechavaMistoVolne();

    void zahajeniZkouseni();
    void vyberAPotvrzeni();
    void opakovanyKlikNechavaVyber();
    void spravnaAChybnaDvojice();
    void klavesnice();
    void opakovaneOrezanePojmyJsouRovne();
    void casovacSkryjeVerdikt();

    void celeZkouseniPresSpoustec();
    void navratZNabidky();
    void vadnySouborPriSpusteni();
    void ukonceniZHodnoceni();

private:
    // Replaces the current window with a new one running the given set; a pointer returned by an
    // earlier call is dangling afterwards.
    TSpojovackyForm* noveOkno(const std::string& data = jednaSada(), int sada = 1);
    // The tag is the button's number over both columns: place 4 on the right is tag 14.
    void klik(int tag);
    void dvojklik(int tag);
    // Confirms left place k with the right place showing pravy: a click on the left term, a double click on
    // the right.
    void spoj(int levy, int pravy);
    // Moves the focus from the term that has it to the term with the tag cil with arrow keys, all of them
    // shown.
    void jdiNa(int cil);

    // Optional so that each test gets an environment built anew in init and destroyed in cleanup,
    // while this object lives through the whole run.
    std::optional<ProstrediOken> prostredi_;
    // Becomes null by itself when the window is deleted, whether by a test or by the program,
    // which lets tests check that the window is gone.
    QPointer<TSpojovackyForm> okno_;
};

void TestSpojovacky::initTestCase() {
    // One error list window serves all the tests. It must exist before the first init, which
    // empties it.
    SeznamChybForm = new TSeznamChybForm();
}

void TestSpojovacky::cleanupTestCase() {
    delete SeznamChybForm.data();
}

void TestSpojovacky::init() {
    // The environment comes first because its folder is handed to the preparation; the list is
    // emptied so that lines of the previous test cannot show up in this one.
    prostredi_.emplace();
    pripravZkouseni(prostredi_->slozka);
    SeznamChybForm->SmazSeznam();
}

// A test that expects an error box takes its message off the recorder.
void TestSpojovacky::cleanup() {
    // The errors are collected while the environment still exists. The check stands last because a
    // failing QVERIFY2 returns at once and would skip the reset.
    const QString chyby = prostredi_->ukonci(okno_);
    prostredi_.reset();
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby));
}

TSpojovackyForm* TestSpojovacky::noveOkno(const std::string& data, int sada) {
    // The data file has to be in the folder before the examination is started on it.
    prostredi_->slozka.write(QStringLiteral("SPOJOVAN.DAT"), data);
    // A test may call this more than once, so the window before is deleted here; on the first call
    // the pointer is null and delete does nothing.
    delete okno_.data();
    zacniZkouseni(Spoustec::Spojovacky);
    okno_ = new TSpojovackyForm();
    okno_->JmenoSouboru = "SPOJOVAN.DAT";
    okno_->CisloSady = sada;
    okno_->show();
    // Seeded right before the start, so that the terms are shuffled alike in every run and a
    // failure can be repeated.
    SeedRandom(7);
    okno_->ZahajZkouseni();
    return okno_;
}

void TestSpojovacky::klik(int tag) {
    QTest::mouseClick(okno_->tlacitko(tag), Qt::LeftButton);
}

// As the window system delivers a double click: press, release, the second press as a double click, release.
void TestSpojovacky::dvojklik(int tag) {
    // For a widget mouseDClick delivers only the double-click event itself, so the first click
    // before it and the release after it are sent separately.
    QTest::mouseClick(okno_->tlacitko(tag), Qt::LeftButton);
    QTest::mouseDClick(okno_->tlacitko(tag), Qt::LeftButton);
    QTest::mouseRelease(okno_->tlacitko(tag), Qt::LeftButton);
}

void TestSpojovacky::spoj(int levy, int pravy) {
    // The single click only selects; the double click selects the right term with its first click
    // and confirms with its second. For example spoj(3, 5) clicks tag 3 and double-clicks tag 15.
    klik(levy);
    dvojklik(10 + pravy);
}

void TestSpojovacky::jdiNa(int cil) {
    auto* odkud = qobject_cast<QToolButton*>(okno_->focusWidget());
    QVERIFY(odkud);
    const int tag = odkud->property("Tag").toInt();
    // Rows count from 0 in either column: from tag 3 to tag 17 the rows are 2 and 6, so one Right
    // and four Down are sent.
    const int radek = (tag - 1) % kDvojicVSade, cilRadek = (cil - 1) % kDvojicVSade;
    if ((tag > kDvojicVSade) != (cil > kDvojicVSade))
        QTest::keyClick(okno_->focusWidget(), cil > kDvojicVSade ? Qt::Key_Right : Qt::Key_Left);
    // One key is sent per row, which is right only while no button is hidden: the arrows pass over
    // matched terms, and the focus would then overshoot. The focus widget is asked for anew each
    // time because every key moves it.
    for (int r = radek; r != cilRadek; r += cilRadek > radek ? 1 : -1)
        QTest::keyClick(okno_->focusWidget(), cilRadek > radek ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(okno_->focusWidget(), static_cast<QWidget*>(okno_->tlacitko(cil)));
}

// The shipped file: read by the reader and by the chooser's rule, terms within 40 characters, none empty, and
// no term twice in one column of a set, which would make two buttons look alike.
void TestSpojovacky::dodaneSpojovacky() {
    const std::string data = zdrojovaData("SPOJOVAN.DAT");
    QVERIFY(data.size() > 3000); // the updater recognises an installation by it
    // Looks at the byte before each line feed; i > 0 guards a file that begins with one.
    for (std::size_t i = data.find('\n'); i != std::string::npos; i = data.find('\n', i + 1))
        QVERIFY2(i > 0 && data[i - 1] == '\r', "every line ends with CR LF");
    prostredi_->slozka.write(QStringLiteral("SPOJOVAN.DAT"), data);

    std::vector<std::string> radky;
    // Only text closed by CR LF becomes a line, so a last line without its ending is left out and
    // the count below fails.
    for (std::size_t od = 0, konec; (konec = data.find("\r\n", od)) != std::string::npos; od = konec + 2)
        radky.push_back(data.substr(od, konec - od));
    const int sad = std::stoi(radky.front());
    QVERIFY(sad >= 12);
    // The count line, one title per set and 21 lines per set (a heading and ten pairs): 12 sets
    // need 1 + 12 + 252 = 265 lines.
    QCOMPARE(static_cast<int>(radky.size()), 1 + sad + 21 * sad);
    for (int s = 1; s <= sad; ++s) {
        const DvojiceSady dvojice = NactiSaduDvojic("SPOJOVAN.DAT", s);
        std::set<std::string> leve, prave;
        for (int i = 1; i <= 10; ++i) {
            // With 12 sets the heading of set 2 has index 34 and its third left term 1 + 12 + 21 +
            // 6 - 1 = 39; the right term follows on the next line.
            const std::size_t radek = 1 + sad + 21 * (s - 1) + 2 * i - 1; // 0-based index of the left term
            // The length is taken from the raw line, because the reader shortens terms to 40
            // characters and an overlong one would go unnoticed in its result.
            QVERIFY2(radky[radek].size() <= 40 && radky[radek + 1].size() <= 40, radky[radek].c_str());
            QVERIFY(!dvojice[i].Levy.empty() && !dvojice[i].Pravy.empty());
            // The converted text is what the button shows, so it must not come out empty either.
            QVERIFY(!PrevodPisma(dvojice[i].Levy).empty() && !PrevodPisma(dvojice[i].Pravy).empty());
            leve.insert(dvojice[i].Levy);
            prave.insert(dvojice[i].Pravy);
        }
        // Equal terms collapse in a set, so ten entries prove ten different ones. The message
        // names the set by its title, which for set s is line index s.
        QVERIFY2(leve.size() == 10 && prave.size() == 10, radky[static_cast<std::size_t>(s)].c_str());
    }

    // Every term fits its button, a long one in a smaller face.
    pismoDat(kVyskaPismaPojmu); // the chemical face registered
    QStringList siroke;
    // Starts behind the titles and skips each set's heading, which is no button caption: with 12
    // sets these are indices 13, 34, 55 and so on. Terms too wide are collected rather than
    // failing at the first, so the message lists them all.
    for (std::size_t i = 1 + static_cast<std::size_t>(sad); i < radky.size(); ++i) {
        const QString pojem = toQString(PrevodPisma(radky[i]));
        if ((i - 1 - sad) % 21 != 0 &&
            QFontMetrics(PismoPojmu(pojem)).horizontalAdvance(pojem) > kSirkaTlacitka - 8)
            siroke << toQString(radky[i]);
    }
    QVERIFY2(siroke.isEmpty(), qPrintable(siroke.join(QStringLiteral(" | "))));
}

// Left place of pair 1, right place of pair 1, left place of pair 2, ...: each a random start, then on to the
// next free place, from 10 back to 1.
void TestSpojovacky::rozmisteniPodlePoradiLosovani() {
    for (std::uint32_t semeno : {1u, 7u, 2024u}) {
        SeedRandom(semeno);
        // Draws the twenty numbers in advance; odd indices are starts for left terms, even ones
        // for right terms. The expected places are then worked out here independently of the code
        // under test.
        std::array<int, 21> tahy{};
        for (int t = 1; t <= 20; ++t)
            tahy[t] = Random(10) + 1;
        std::array<bool, 11> levaObsazena{}, pravaObsazena{};
        std::array<int, 11> ocekavaneLeve{}, ocekavanePrave{};
        for (int i = 1; i <= 10; ++i) {
            int l = tahy[2 * i - 1], p = tahy[2 * i];
            // Steps to the next place while the drawn one is taken: a draw of 10 with places 10
            // and 1 occupied ends on 2.
            while (levaObsazena[l])
                l = l == 10 ? 1 : l + 1;
            while (pravaObsazena[p])
                p = p == 10 ? 1 : p + 1;
            levaObsazena[l] = pravaObsazena[p] = true;
            ocekavaneLeve[i] = l;
            ocekavanePrave[i] = p;
        }

        DvojiceSady dvojice;
        for (int i = 1; i <= 10; ++i)
            dvojice[i] = {"L" + std::to_string(i), "P" + std::to_string(i)};
        TextySloupce leve, prave;
        // The same seed again, so that the shuffling sees the numbers drawn above. A change in the
        // number or the order of its draws makes this test fail.
        SeedRandom(semeno);
        RozmistiDvojice(dvojice, leve, prave);
        for (int i = 1; i <= 10; ++i) {
            QCOMPARE(misto(leve, dvojice[i].Levy), ocekavaneLeve[i]);
            QCOMPARE(misto(prave, dvojice[i].Pravy), ocekavanePrave[i]);
        }
    }

    // With nine places taken the last free one is found from any start, across the wrap.
    for (int volne : {1, 5, 10}) {
        // Twenty seeds vary the starting place. With only place 1 free, a start at 2 has to walk
        // through 10 and wrap around.
        for (std::uint32_t semeno = 1; semeno <= 20; ++semeno) {
            TextySloupce sloupec;
            // An empty string marks a free place, so one empty entry among the filled ones leaves
            // a single possible result.
            for (int k = 1; k <= 10; ++k)
                sloupec[k] = k == volne ? "" : "x";
            SeedRandom(semeno);
            UlozNaVolneMisto(sloupec, "novy");
            QCOMPARE(sloupec[volne], std::string("novy"));
        }
    }
}

// An empty term leaves its place free, so a later term may land on it; the column keeps one empty button.
void TestSpojovacky::prazdnyPojemNechavaMistoVolne() {
    DvojiceSady dvojice;
    for (int i = 1; i <= 10; ++i)
        dvojice[i] = {i == 1 ? "" : "L" + std::to_string(i), "P" + std::to_string(i)};
    for (std::uint32_t semeno = 1; semeno <= 30; ++semeno) {
        TextySloupce leve, prave;
        SeedRandom(semeno);
        RozmistiDvojice(dvojice, leve, prave);
        // Counting starts at index 1 because index 0 is not a place. Nine left terms with text
        // fill nine places, which leaves exactly one empty.
        QCOMPARE(std::count(leve.begin() + 1, leve.end(), std::string()), 1);
        for (int i = 2; i <= 10; ++i)
            QVERIFY(misto(leve, dvojice[i].Levy) > 0);
    }
}

void TestSpojovacky::zahajeniZkouseni() {
    // Nothing of an examination before is carried over.
    Zkouseni& predchozi = zacniZkouseni(Spoustec::Spojovacky);
    // Gives the running examination an error line and used counters; the checks below fail if the
    // one started by noveOkno takes over either.
    predchozi.chyba({{"stará chyba"}});
    predchozi.nastavPocitadla({10, 4, 5});
    auto* okno = noveOkno(ocislovanySoubor(3), 2);
    QCOMPARE(okno->windowTitle(), QStringLiteral("Spojovačky"));
    QCOMPARE(okno->size(), QSize(427, 364));
    QVERIFY(radkyZkouseni().empty());
    QCOMPARE(pocitadla().otazek, 10);
    QCOMPARE(pocitadla().zbyva, 10);
    QCOMPARE(pocitadla().chyb, 0);
    QCOMPARE(HodnoceniForm->Label1->text(), QStringLiteral("10"));
    QCOMPARE(okno->Pravidla.VybranyLevy(), 0);
    QCOMPARE(okno->Pravidla.VybranyPravy(), 0);
    for (int k = 1; k <= 10; ++k) {
        const int i =
            (std::stoi(okno->Pravidla.LeveTexty()[k].substr(1)) - 27) / 2 + 1; // pair of the term on left k
        QCOMPARE(okno->Pravidla.Dvojice()[i].Levy, okno->Pravidla.LeveTexty()[k]);
        QCOMPARE(okno->tlacitko(k)->text(), toQString(PrevodPisma(okno->Pravidla.LeveTexty()[k])));
        QCOMPARE(okno->tlacitko(10 + k)->text(), toQString(PrevodPisma(okno->Pravidla.PraveTexty()[k])));
        // Rows are 32 pixels apart, so place 10 begins at 8 + 288 = 296; the right column has the
        // same rows, starting at x = 216.
        QCOMPARE(okno->tlacitko(k)->geometry(), QRect(8, 8 + 32 * (k - 1), 201, 25));
        QCOMPARE(okno->tlacitko(10 + k)->geometry(), QRect(216, 8 + 32 * (k - 1), 201, 25));
        QVERIFY(okno->tlacitko(k)->isVisible() && !okno->tlacitko(k)->isChecked());
    }

    // Captions are converted for display; the raw texts stay for comparing.
    std::vector<std::string> radky{"1", "S", "S", "H2SO4", "Fe^^3+"};
    for (int i = 2; i <= 10; ++i) {
        radky.push_back("L" + std::to_string(i));
        radky.push_back("P" + std::to_string(i));
    }
    // This deletes the window that okno points to, so from here on only okno_ may be used.
    noveOkno(souborSpojovacek(radky));
    const int k = misto(okno_->Pravidla.LeveTexty(), "H2SO4");
    QCOMPARE(okno_->tlacitko(k)->text(), toQString(PrevodPisma("H2SO4")));
    QCOMPARE(okno_->tlacitko(10 + misto(okno_->Pravidla.PraveTexty(), "Fe^^3+"))->text(),
             toQString(PrevodPisma("Fe^^3+")));
}

// Left 3, then left 7, then a double click on a right term confirms the pair (7, right), not (3, right).
void TestSpojovacky::vyberAPotvrzeni() {
    auto* okno = noveOkno();
    // In this data the number behind the letter is the pair: a term L6 on the left leads to
    // Dvojice()[6], whose right term is P6.
    const std::string partner3 =
        okno->Pravidla.Dvojice()[std::stoi(okno->Pravidla.LeveTexty()[3].substr(1))].Pravy;
    const std::string partner7 =
        okno->Pravidla.Dvojice()[std::stoi(okno->Pravidla.LeveTexty()[7].substr(1))].Pravy;
    // The partner of left 3 is chosen on purpose. If the first selection were still in force, the
    // pair would count as right, so one error proves that left 7 replaced it.
    const int pravy = misto(okno->Pravidla.PraveTexty(), partner3);

    klik(3);
    QCOMPARE(okno->Pravidla.VybranyLevy(), 3);
    klik(7);
    QCOMPARE(okno->Pravidla.VybranyLevy(), 7);
    QVERIFY(!okno->tlacitko(3)->isChecked()); // one pressed button per column
    QVERIFY(okno->tlacitko(7)->isChecked());
    // A single click on the right with a left term selected does not confirm yet, hence still no
    // error.
    klik(10 + pravy);
    QCOMPARE(okno->Pravidla.VybranyPravy(), pravy);
    QCOMPARE(pocitadla().chyb, 0);
    klik(10 + pravy); // the second click of the double click confirms

    QCOMPARE(pocitadla().chyb, 1);
    QCOMPARE(radkyZkouseni(),
             std::vector<std::string>{okno->Pravidla.LeveTexty()[7] + cp(" - chybně spojeno s - ") +
                                      partner3 + cp(" - místo s - ") + partner7});
    // Confirming clears both selections, so the next pair starts afresh whatever the verdict was.
    QCOMPARE(okno->Pravidla.VybranyLevy(), 0);
    QCOMPARE(okno->Pravidla.VybranyPravy(), 0);

    // Selecting on the right first and confirming on the left works the same way.
    const int levy = misto(okno->Pravidla.LeveTexty(), "L4");
    klik(10 + misto(okno->Pravidla.PraveTexty(), "P4"));
    dvojklik(levy);
    // Ten less this one pair; the wrong answer before it did not lower the number left.
    QCOMPARE(pocitadla().zbyva, 9);
    QVERIFY(okno->tlacitko(levy)->isHidden());
}

void TestSpojovacky::opakovanyKlikNechavaVyber() {
    auto* okno = noveOkno();
    klik(3);
    klik(3);
    // With nothing selected on the right the second click has no pair to confirm. The rules keep
    // the selection even though the button no longer looks pressed, so the button state must not
    // be taken for the selection.
    QCOMPARE(okno->Pravidla.VybranyLevy(), 3);
    QVERIFY(!okno->tlacitko(3)->isChecked()); // shown released all the same
    QCOMPARE(okno->Pravidla.VybranyPravy(), 0);
    QCOMPARE(pocitadla().otazek, 10);
    QCOMPARE(pocitadla().zbyva, 10);
    QCOMPARE(pocitadla().chyb, 0);
    QVERIFY(radkyZkouseni().empty());
    QVERIFY(okno->Panel_Spravne->isHidden() && okno->Panel_Spatne->isHidden());
}

void TestSpojovacky::spravnaAChybnaDvojice() {
    auto* okno = noveOkno();
    const int l2 = misto(okno->Pravidla.LeveTexty(), "L2"), p2 = misto(okno->Pravidla.PraveTexty(), "P2");
    const int p5 = misto(okno->Pravidla.PraveTexty(), "P5");

    spoj(l2, p5);
    // A wrong pair adds one question and one error but leaves the number remaining, since its
    // terms still have to be matched.
    QCOMPARE(pocitadla().otazek, 11);
    QCOMPARE(pocitadla().zbyva, 10);
    QCOMPARE(pocitadla().chyb, 1);
    QCOMPARE(radkyZkouseni(), std::vector<std::string>{cp("L2 - chybně spojeno s - P5 - místo s - P2")});
    QVERIFY(okno->Panel_Spatne->isVisible());
    QVERIFY(okno->Timer1->isActive());
    // After a wrong pair all twenty buttons stay on offer and none is left pressed.
    for (int tag = 1; tag <= 20; ++tag)
        QVERIFY(okno->tlacitko(tag)->isVisible() && !okno->tlacitko(tag)->isChecked());
    QCOMPARE(HodnoceniForm->Label1->text(), QStringLiteral("11"));
    QCOMPARE(HodnoceniForm->Label3->text(), QStringLiteral("1"));

    spoj(l2, p2);
    // A right pair only lowers the number remaining; the questions and errors stay as they were.
    QCOMPARE(pocitadla().otazek, 11);
    QCOMPARE(pocitadla().zbyva, 9);
    QCOMPARE(pocitadla().chyb, 1);
    QCOMPARE(radkyZkouseni().size(), std::size_t(1));
    QVERIFY(okno->Panel_Spravne->isVisible());
    QVERIFY(okno->tlacitko(l2)->isHidden());
    QVERIFY(okno->tlacitko(10 + p2)->isHidden());
    // The other buttons keep their places.
    QCOMPARE(okno->tlacitko(10 + p5)->geometry().topLeft(), QPoint(216, 8 + 32 * (p5 - 1)));
    QCOMPARE(HodnoceniForm->Label2->text(), QStringLiteral("9"));
    // Of 11 questions 9 remain, so 2 were answered, one of them wrongly, which gives 50 %.
    QCOMPARE(HodnoceniForm->Label4->text(), QStringLiteral("50%"));
}

// Terms equal in their first 40 characters are one term: either left button matches either partner.
void TestSpojovacky::opakovaneOrezanePojmyJsouRovne() {
    const std::string spolecny(40, 'k');
    // The two long terms differ only in their 41st character, beyond what the reader keeps, so
    // pairs 1 and 2 end up with the same left term and different partners.
    std::vector<std::string> radky{"1", "S", "S", spolecny + "1", "A", spolecny + "2", "B"};
    for (int i = 3; i <= 10; ++i) {
        radky.push_back("L" + std::to_string(i));
        radky.push_back("P" + std::to_string(i));
    }
    auto* okno = noveOkno(souborSpojovacek(radky));
    QCOMPARE(okno->Pravidla.Dvojice()[1].Levy, okno->Pravidla.Dvojice()[2].Levy);
    int prvni = 0, druhy = 0;
    // misto would find only the upper of the two equal terms, so both places are gathered here:
    // the first match goes to prvni and the next to druhy.
    for (int k = 1; k <= 10; ++k)
        if (okno->Pravidla.LeveTexty()[k] == spolecny)
            (prvni ? druhy : prvni) = k;
    QVERIFY(prvni && druhy);
    // Both joins have to count as right whichever of the two places received pair 1, because the
    // comparison goes by text and not by the place a pair was put on.
    spoj(prvni, misto(okno->Pravidla.PraveTexty(), "B"));
    spoj(druhy, misto(okno->Pravidla.PraveTexty(), "A"));
    QCOMPARE(pocitadla().zbyva, 8);
    QCOMPARE(pocitadla().chyb, 0);
}

// Keys alone: arrows among the terms (stopping at the edges, passing over matched ones), Enter selects a term
// and Enter on it once more confirms the pair.
void TestSpojovacky::klavesnice() {
    auto* okno = noveOkno();
    QCOMPARE(okno->focusWidget(), static_cast<QWidget*>(okno->tlacitko(1)));
    // Each step is a key and the tag that must have the focus afterwards. The second Right stays
    // on 12 and the last Up stays on 1, because the focus does not wrap at the edges.
    const std::pair<Qt::Key, int> kroky[] = {{Qt::Key_Down, 2}, {Qt::Key_Right, 12}, {Qt::Key_Right, 12},
                                             {Qt::Key_Up, 11},  {Qt::Key_Left, 1},   {Qt::Key_Up, 1}};
    for (const auto& [klavesa, cil] : kroky) {
        QTest::keyClick(okno->focusWidget(), klavesa);
        QCOMPARE(okno->focusWidget(), static_cast<QWidget*>(okno->tlacitko(cil)));
    }
    const int levy = misto(okno->Pravidla.LeveTexty(), "L4");
    const int pravy = kDvojicVSade + misto(okno->Pravidla.PraveTexty(), "P4");
    jdiNa(levy);
    QTest::keyClick(okno->focusWidget(), Qt::Key_Return);
    QVERIFY(okno->tlacitko(levy)->isChecked());
    jdiNa(pravy);
    // Space selects like Return; the number left is unchanged until the keypad Enter on the same
    // term confirms the pair.
    QTest::keyClick(okno->focusWidget(), Qt::Key_Space);
    QCOMPARE(pocitadla().zbyva, 10);
    QTest::keyClick(okno->focusWidget(), Qt::Key_Enter);
    QCOMPARE(pocitadla().zbyva, 9);
    QCOMPARE(pocitadla().chyb, 0);
    QVERIFY(okno->tlacitko(levy)->isHidden());
    QVERIFY(okno->tlacitko(pravy)->isHidden());
    // The focused button has just been hidden, so the focus must have moved to one still shown, or
    // the keyboard user would be stuck.
    QVERIFY(okno->focusWidget() && okno->focusWidget()->isVisible());

    // Down from the term above the matched one lands on the term below it.
    if (levy > 1 && levy < kDvojicVSade) {
        // Needs a neighbour on both sides, so a matched term on place 1 or 10 is left out. The
        // focus is set directly because jdiNa counts on all terms being shown. With place 5
        // matched, Down leads from 4 to 6.
        okno->tlacitko(levy - 1)->setFocus();
        QTest::keyClick(okno->focusWidget(), Qt::Key_Down);
        QCOMPARE(okno->focusWidget(), static_cast<QWidget*>(okno->tlacitko(levy + 1)));
    }
}

void TestSpojovacky::casovacSkryjeVerdikt() {
    auto* okno = noveOkno();
    QCOMPARE(okno->Timer1->interval(), 1000);
    // A wrong pair and then the right one for the same left term, so that both verdict panels are
    // up together.
    spoj(misto(okno->Pravidla.LeveTexty(), "L1"), misto(okno->Pravidla.PraveTexty(), "P2"));
    spoj(misto(okno->Pravidla.LeveTexty(), "L1"), misto(okno->Pravidla.PraveTexty(), "P1"));
    // Both verdicts are up until the one tick.
    QVERIFY(okno->Panel_Spatne->isVisible() && okno->Panel_Spravne->isVisible());
    // The handler is called directly instead of waiting a second for the timer.
    okno->Timer1Timer();
    QVERIFY(okno->Panel_Spatne->isHidden() && okno->Panel_Spravne->isHidden());
    QVERIFY(!okno->Timer1->isActive());
}

// The whole examination through the main window, on the shipped file: ten wrong confirmations and ten pairs.
void TestSpojovacky::celeZkouseniPresSpoustec() {
    prostredi_->slozka.write(QStringLiteral("SPOJOVAN.DAT"), zdrojovaData("SPOJOVAN.DAT"));
    TForm1 hlavni(QSize(640, 480));
    // Form1 points to a window on this function's stack, so it is set back to null at the end of
    // the test.
    Form1 = &hlavni;
    hlavni.show();
    SeedRandom(11);

    QString titulek;
    // The handler is registered before the click, because the click returns only after the modal
    // dialog has closed.
    onNextModal([&](QWidget* dialog) {
        auto* volba = dynamic_cast<TNabidkaTestuForm*>(dialog);
        QVERIFY(volba);
        titulek = volba->windowTitle();
        QCOMPARE(volba->Label1->text(), QStringLiteral("Zvolte si spojovačku:"));
        // List rows count from 0, so row 2 is the set with number 3, as checked below.
        clickListItem(volba->ListBox1, 2, true);
    });
    QTest::mouseClick(hlavni.findChild<QPushButton*>("BitBtn7"), Qt::LeftButton);
    QVERIFY(modalHandled());
    QCOMPARE(titulek, QStringLiteral("Spojovačky"));
    QVERIFY(!NabidkaTestuForm);
    // Takes over the window opened by the launcher, since klik and spoj work on okno_.
    okno_ = SpojovackyForm;
    QVERIFY(okno_);
    QVERIFY(okno_->isVisible());
    QCOMPARE(okno_->parentWidget(), static_cast<QWidget*>(&hlavni));
    QCOMPARE(okno_->CisloSady, 3);
    QCOMPARE(okno_->JmenoSouboru, std::string("SPOJOVAN.DAT"));
    QCOMPARE(BeziciZkouseni()->druh(), ZkouseniSpojovacek);
    QCOMPARE(okno_->pos(), QPoint(PosunX + 4, PosunY + 60));
    QVERIFY(HodnoceniForm && HodnoceniForm->isVisible());
    QCOMPARE(HodnoceniForm->pos(), QPoint(PosunX + 635 - HodnoceniForm->width(), PosunY + 60));
    QCOMPARE(HodnoceniForm->Label1->text(), QStringLiteral("10"));
    QVERIFY(!hlavni.findChild<QWidget*>("Panel_Hlavni")->isVisible());
    QCOMPARE(okno_->Pravidla.Dvojice(), NactiSaduDvojic("SPOJOVAN.DAT", 3));

    std::vector<std::string> ocekavaneRadky;
    for (int i = 1; i <= 10; ++i) {
        const DvojicePojmu& dvojice = okno_->Pravidla.Dvojice()[i];
        // The wrong partner is the right term of the following pair, with pair 10 wrapping to pair
        // 1: 10 % 10 + 1 = 1. Wrong pairs hide no button, so ten can be made in a row.
        const DvojicePojmu& jina = okno_->Pravidla.Dvojice()[i % 10 + 1];
        ocekavaneRadky.push_back(dvojice.Levy + cp(" - chybně spojeno s - ") + jina.Pravy +
                                 cp(" - místo s - ") + dvojice.Pravy);
        spoj(misto(okno_->Pravidla.LeveTexty(), dvojice.Levy),
             misto(okno_->Pravidla.PraveTexty(), jina.Pravy));
    }
    QCOMPARE(pocitadla().chyb, 10);
    // Stops at nine because the tenth right pair opens the recap, whose handler has to be
    // registered first.
    for (int i = 1; i < 10; ++i) {
        const DvojicePojmu& dvojice = okno_->Pravidla.Dvojice()[i];
        spoj(misto(okno_->Pravidla.LeveTexty(), dvojice.Levy),
             misto(okno_->Pravidla.PraveTexty(), dvojice.Pravy));
    }
    QCOMPARE(pocitadla().zbyva, 1);

    // The last pair ends the examination: the window goes, the recap shows its lines and the summary.
    QPointer<THodnoceniForm> hodnoceni = HodnoceniForm;
    std::vector<std::string> rekapitulace;
    // Starts as true so that the check below also fails if the handler never gets to set it.
    bool oknoBehemRekapitulace = true;
    onNextModal([&](QWidget* dialog) {
        QCOMPARE(dialog, static_cast<QWidget*>(SeznamChybForm.data()));
        rekapitulace = SeznamChybForm->Radky();
        oknoBehemRekapitulace = okno_ && okno_->isVisible();
        QVERIFY(hlavni.findChild<QWidget*>("Panel_Hlavni")->isVisible());
        QTest::mouseClick(SeznamChybForm->OKBitBtn, Qt::LeftButton);
    });
    spoj(misto(okno_->Pravidla.LeveTexty(), okno_->Pravidla.Dvojice()[10].Levy),
         misto(okno_->Pravidla.PraveTexty(), okno_->Pravidla.Dvojice()[10].Pravy));
    QVERIFY(modalHandled());
    QVERIFY(!oknoBehemRekapitulace);
    // Ten questions at the start and one more for each of the ten errors; ten right answers out of
    // twenty give the 50 % looked for below.
    QCOMPARE(pocitadla().otazek, 20);
    QCOMPARE(pocitadla().zbyva, 0);
    QCOMPARE(pocitadla().chyb, 10);
    // Ten error lines come first and the summary follows, so there must be more than ten; this
    // also keeps begin() + 10 within the list.
    QVERIFY(rekapitulace.size() > 10);
    QCOMPARE(std::vector<std::string>(rekapitulace.begin(), rekapitulace.begin() + 10), ocekavaneRadky);
    QVERIFY(std::find(rekapitulace.begin(), rekapitulace.end(), cp("Úspěšnost: 50 %")) != rekapitulace.end());
    QVERIFY(hodnoceni && !hodnoceni->isVisible());
    QCOMPARE(hodnoceni->Label5->text(), QStringLiteral("3"));
    // No event loop is running in the test, so deletions put off with deleteLater are carried out
    // by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!okno_);
    QVERIFY(hlavni.findChild<QWidget*>("Panel_Hlavni")->isVisible());
    QVERIFY2(prostredi_->chyby.messages.isEmpty(), qPrintable(prostredi_->chyby.messages.join('\n')));
    Form1 = nullptr;
}

void TestSpojovacky::navratZNabidky() {
    prostredi_->slozka.write(QStringLiteral("SPOJOVAN.DAT"), jednaSada());
    TForm1 hlavni(QSize(640, 480));
    Form1 = &hlavni;
    hlavni.show();
    // Leaves the chooser by its second button, without picking a set.
    onNextModal([](QWidget* dialog) {
        QTest::mouseClick(static_cast<TNabidkaTestuForm*>(dialog)->BitBtn2, Qt::LeftButton);
    });
    QTest::mouseClick(hlavni.findChild<QPushButton*>("BitBtn7"), Qt::LeftButton);
    QVERIFY(modalHandled());
    // Backing out must leave neither the exercise nor the evaluation window behind, and the
    // chooser itself must be gone.
    QVERIFY(!SpojovackyForm && !HodnoceniForm && !NabidkaTestuForm);
    QVERIFY(hlavni.findChild<QWidget*>("Panel_Hlavni")->isVisible());
    Form1 = nullptr;
}

// A set cut short is refused: the launcher's windows and its examination go, and the menu comes back.
void TestSpojovacky::vadnySouborPriSpusteni() {
    std::string data = jednaSada();
    data.resize(data.rfind("P10"));
    prostredi_->slozka.write(QStringLiteral("SPOJOVAN.DAT"), data);
    TForm1 hlavni(QSize(640, 480));
    Form1 = &hlavni;
    hlavni.show();
    // The answer to the chooser has to be prepared before the click that opens it.
    potvrdNabidku();
    QTest::mouseClick(hlavni.findChild<QPushButton*>("BitBtn7"), Qt::LeftButton);
    QVERIFY(modalHandled());
    QVERIFY2(prostredi_->chyby.messages.size() == 1, qPrintable(prostredi_->chyby.messages.join('\n')));
    QVERIFY2(prostredi_->chyby.messages.front().startsWith(
                 QStringLiteral("Soubor SPOJOVAN.DAT, řádek 22: soubor končí")),
             qPrintable(prostredi_->chyby.messages.front()));
    // The expected message is removed, as cleanup fails the test on any error still recorded.
    prostredi_->chyby.messages.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!SpojovackyForm);
    QVERIFY(!HodnoceniForm);
    QVERIFY(hlavni.findChild<QWidget*>("Panel_Hlavni")->isVisible());
    Form1 = nullptr;
}

// "&Konec zkoušení" in the evaluation window ends the matching early: window released, recap, menu.
void TestSpojovacky::ukonceniZHodnoceni() {
    prostredi_->slozka.write(QStringLiteral("SPOJOVAN.DAT"), jednaSada());
    TForm1 hlavni(QSize(640, 480));
    Form1 = &hlavni;
    hlavni.show();
    potvrdNabidku();
    QTest::mouseClick(hlavni.findChild<QPushButton*>("BitBtn7"), Qt::LeftButton);
    QVERIFY(modalHandled());
    okno_ = SpojovackyForm;
    QVERIFY(okno_);
    // One wrong pair, so that the recap has an error line to show although the examination is
    // ended early.
    spoj(misto(okno_->Pravidla.LeveTexty(), "L1"), misto(okno_->Pravidla.PraveTexty(), "P3"));

    std::vector<std::string> rekapitulace;
    // Ending the examination opens the recap as a modal dialog, so the handler that reads and
    // closes it is set before the button is clicked.
    onNextModal([&](QWidget* dialog) {
        QCOMPARE(dialog, static_cast<QWidget*>(SeznamChybForm.data()));
        rekapitulace = SeznamChybForm->Radky();
        QTest::mouseClick(SeznamChybForm->OKBitBtn, Qt::LeftButton);
    });
    QTest::mouseClick(HodnoceniForm->BitBtn1, Qt::LeftButton);
    QVERIFY(modalHandled());
    // Here the window is expected to be gone as soon as the click returns, without sending
    // deferred deletions by hand.
    QVERIFY(!okno_);
    QVERIFY(!rekapitulace.empty());
    QCOMPARE(rekapitulace.front(), cp("L1 - chybně spojeno s - P3 - místo s - P1"));
    QVERIFY(hlavni.findChild<QWidget*>("Panel_Hlavni")->isVisible());
    QVERIFY2(prostredi_->chyby.messages.isEmpty(), qPrintable(prostredi_->chyby.messages.join('\n')));
    Form1 = nullptr;
}

// Supplies main with the QApplication the widgets need. The .moc file is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestSpojovacky)
#include "tst_spojovacky.moc"
