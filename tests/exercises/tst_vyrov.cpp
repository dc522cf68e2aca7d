/*
 * Plays the equation-balancing exercise by choosing coefficients in its lists and checks verdict,
 * colours, layout, focus and counters. A test writes its equations to the data file, picks one by
 * its group and opens a new window, or goes through the main menu with the shipped file. A
 * question has eight positions, 1 to 4 left of the arrow and 5 to 8 right of it, and the helpers
 * skip the empty ones. The main, recap and exercise windows are globals shared by the tests, so
 * init and the opening helper bring them back to a known state.
 */
#include "base/Cp1250.h"
#include "base/IoError.h"
#include "base/Random.h"
#include "common/Testing.h"
#include "common/Zkouseni.h"
#include "exercises/SeznamVolby.h"
#include "exercises/vyrov.h"
#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/Vol_obl.h"
#include "flow/pocotaze.h"
#include "model/PrevPis.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "shell/Hla_form.h"
#include "shell/Stav.h"

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <map>
#include <optional>
#include <set>

Q_DECLARE_METATYPE(std::string)

namespace {

// Equations with two and one, four and two, and two and four members, each in a group of its own.
std::string zakladniRovnice() {
    // The last two arguments are the group and the level. Since no group is shared, choosing group
    // k leaves equation k as the single candidate, and a test knows its question whatever the
    // random draw.
    return souborReakci({
        blokReakce("Synteza vody", {"2H2", "O2"}, {"2H2O"}, 1, 1),
        blokReakce("Solvayuv proces", {"NH3", "H2O", "CO2", "NaCl"}, {"NaHCO3", "NH4Cl"}, 2, 2),
        blokReakce("Chlor z manganistanu", {"2KMnO4", "16HCl"}, {"2KCl", "2MnCl2", "5Cl2", "8H2O"}, 3, 3),
    });
}

// The verdict on a coefficient is shown by its label's text colour, so reading the palette is
// enough to see it.
QColor barva(const QLabel* l) {
    return l->palette().color(QPalette::WindowText);
}

// Columns of the equation's line that hold ink: anything but the panel's face.
QList<bool> inkoustVeSloupcich(const QImage& obraz, const QRect& pas) {
    // Gives one entry per column of the image, true as soon as some pixel in the rows of pas
    // differs from the background. pas must be in the image's own coordinates.
    QList<bool> sloupce;
    for (int x = 0; x < obraz.width(); ++x) {
        bool inkoust = false;
        for (int y = pas.top(); y <= pas.bottom() && !inkoust; ++y)
            inkoust = obraz.pixelColor(x, y) != Colors::buttonFace();
        sloupce << inkoust;
    }
    return sloupce;
}

// The two verdict colours: red for a wrong coefficient and green for a right one.
const QColor kCervena(255, 0, 0);
const QColor kZelena(0, 128, 0);

} // namespace

// The exercise window is replaced during the tests, so they reach it through the global
// VyrovRovnicForm or the pointer otevri returns, and no older pointer may be kept. The working
// folder is new for each test function and each data row.
class TestVyrov : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void cteni();

    void spatneNasobkyAOprava();
    void zeleneSpravneKoeficienty();
    void posunSipky_data();
    void posunSipky();
    void kruhZameru();
    void otaznikNicNepocita();
    void enterNeprekresliVerdikt();
    void napisyVePanelech();
    void sipkaNesahaNaVzorec();
    void poPosledniOtazce();
    void celeZkouseni();
    void zadnaOtazka();

private:
    TVyrovRovnicForm* otevri(const std::string& data, std::initializer_list<int> oblasti, int pocet);
    void zvol(TVyrovRovnicForm* okno, const std::vector<int>& koeficienty);

    std::optional<ProstrediOken> prostredi_;
};

// The shared windows are made once for the whole run. cleanupTestCase goes in reverse and deletes
// the exercise window before the others are released.
void TestVyrov::initTestCase() {
    vytvorOknaRovnic();
    VyrovRovnicForm = new TVyrovRovnicForm();
}

void TestVyrov::cleanupTestCase() {
    delete VyrovRovnicForm.data();
    uvolniOknaRovnic();
}

void TestVyrov::init() {
    prostredi_.emplace();
    prostredi_->slozka.copyFromRuntime("CONFIG.CFG");
    // Level 3 admits all three fixture equations. The value is global and zadnaOtazka lowers it,
    // so it is set again for each test, and lines left in the shared recap are erased for the same
    // reason.
    Obtiznost = 3;
    SeedRandom(11);
    SeznamChybForm->SmazSeznam();
}

// The exercise window lives through all the test functions.
void TestVyrov::cleanup() {
    const QString chyby = prostredi_->ukonci(nullptr);
    prostredi_.reset();
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby));
}

// The data file, the topics and the running examination have to be in place before ZahajZkouseni
// draws a question. The old window is deleted first, so each call starts with untouched lists and
// timers.
TVyrovRovnicForm* TestVyrov::otevri(const std::string& data, std::initializer_list<int> oblasti, int pocet) {
    prostredi_->slozka.write("vyrov.dat", data);
    VybraneOblasti.fill(0);
    // Topics are stored from index 1 and the remaining places stay 0, so {2} gives 0, 2, 0 and so
    // on.
    std::size_t i = 1;
    for (int k : oblasti)
        VybraneOblasti[i++] = static_cast<std::uint8_t>(k);
    // The topics the test set, as a launcher would give them.
    zacniZkouseni(Spoustec::VyrovnavaniRovnic, Form1).nastavOblasti(VybraneOblasti, 0, {});
    delete VyrovRovnicForm.data();
    VyrovRovnicForm = new TVyrovRovnicForm(Form1);
    VyrovRovnicForm->show();
    // Prepares the answer to the question count dialog, which has to be ready before the start
    // opens it.
    zvolPocet(pocet);
    VyrovRovnicForm->ZahajZkouseni();
    return VyrovRovnicForm;
}

// Chooses the coefficients of the present members in position order by clicking them in their lists.
void TestVyrov::zvol(TVyrovRovnicForm* okno, const std::vector<int>& koeficienty) {
    // Empty positions take no value. The water synthesis has members at 1, 2 and 5, so {4, 2, 4}
    // puts 4 in list 1, 2 in list 2 and 4 in list 5. Too few values fail inside the loop, too many
    // at the final comparison.
    std::size_t i = 0;
    for (int k = 1; k <= 8; ++k)
        if (okno->Pravidla.jeClen(k)) {
            QVERIFY(i < koeficienty.size());
            clickListItem(okno->LB[static_cast<std::size_t>(k)], koeficienty[i++]);
        }
    QCOMPARE(i, koeficienty.size());
}

void TestVyrov::cteni() {
    prostredi_->slozka.write("v.dat", zakladniRovnice());
    const auto rovnice = NactiVyrovnavani("v.dat");
    QCOMPARE(rovnice.size(), std::size_t{3});
    const VyrovnavanaRovnice& r = rovnice[2];
    // Index 0 is unused and -1 marks an empty position. The two members on the left fill 1 and 2,
    // and the four on the right fill 5 to 8. The coefficient is split off, so 2KMnO4 is stored as
    // 2 and KMnO4, and an empty member is "#".
    QCOMPARE(r.koeficienty, (std::array<std::int32_t, 9>{-1, 2, 16, -1, -1, 2, 2, 5, 8}));
    QCOMPARE(r.cleny[1], pis("KMnO4"));
    QCOMPARE(r.cleny[3], std::string("#"));
    QCOMPARE(r.cleny[6], pis("MnCl2"));
    QCOMPARE(r.skupina, 3);
    QCOMPARE(r.uroven, 3);
}

// 4, 2, 4 balances the water synthesis but is not its coefficients 2, 1, 2.
void TestVyrov::spatneNasobkyAOprava() {
    auto* okno = otevri(zakladniRovnice(), {1}, 1);
    QCOMPARE(okno->Pravidla.aktualniRovnice(), 1);
    // Before a choice is made, a question mark stands in place of each coefficient.
    QCOMPARE(toCp1250(okno->Label1->text()), pis("?H2 + ?O2"));
    QCOMPARE(toCp1250(okno->Label2->text()), pis("?H2O"));
    zvol(okno, {4, 2, 4});
    QCOMPARE(toCp1250(okno->Label1->text()), pis("4H2 + 2O2"));
    QCOMPARE(okno->L[2]->text(), QStringLiteral("2"));
    okno->BitBtnHotovo->click();
    QVERIFY(!okno->Panel_Spatne->isHidden());
    QVERIFY(!okno->Panel_Oprava->isHidden());
    QVERIFY(okno->BitBtnHotovo->isHidden());
    QCOMPARE(toCp1250(okno->LabelSpravne1->text()), pis("2H2 + 1O2"));
    QCOMPARE(toCp1250(okno->LabelSpravne2->text()), pis("2H2O"));
    // The colours compare position by position with the stored coefficients, so a common multiple
    // makes all three red: 4 against 2, 2 against 1 and 4 against 2.
    for (int k : {1, 2, 5})
        QCOMPARE(barva(okno->L[static_cast<std::size_t>(k)]), kCervena);
    QCOMPARE(pocitadla().chyb, std::int16_t{1});
    QCOMPARE(pocitadla().zbyva, std::int16_t{0});
    // While the verdict panel is up, neither the correction button nor the lists react. The
    // timer's tick hides the panel, enables the button and gives it the focus.
    QVERIFY(!okno->BitBtnOprava->isEnabled());
    QVERIFY(!okno->LB[1]->isEnabled());
    // The recap line gives the right equation first and the pupil's after it. The coefficient 1 is
    // written out in both places, as in 1O2.
    QCOMPARE(radkyZkouseni(),
             std::vector<std::string>{"Rovnice: " + pis("2H2 + 1O2") + " ---> " + pis("2H2O") +
                                      toCp1250(QStringLiteral("  Vaše odpověď: ")) + pis("4H2 + 2O2") +
                                      " ---> " + pis("4H2O")});
    okno->Timer1Timer();
    QVERIFY(okno->Panel_Spatne->isHidden());
    QVERIFY(okno->BitBtnOprava->isEnabled());
    QCOMPARE(okno->focusWidget(), static_cast<QWidget*>(okno->BitBtnOprava));
    QTest::mouseClick(okno->BitBtnOprava, Qt::LeftButton);
    QVERIFY(okno->Panel_Oprava->isHidden());
    // Dismissing the correction must not enter the same mistake a second time.
    QCOMPARE(radkyZkouseni().size(), std::size_t{1});
    // Enter reaching the hidden button after the last equation neither brings an equation nor wakes the
    // lists.
    QTest::keyClick(okno->BitBtnOprava, Qt::Key_Return);
    QVERIFY(!okno->LB[1]->isEnabled());
    QCOMPARE(pocitadla().zbyva, std::int16_t{0});
}

// Every coefficient that is right turns green even when the answer as a whole is wrong.
void TestVyrov::zeleneSpravneKoeficienty() {
    auto* okno = otevri(zakladniRovnice(), {1}, 1);
    // The stored answer is 2, 1, 2, so just the middle coefficient is wrong.
    zvol(okno, {2, 2, 2});
    QTest::keyClick(okno->LB[5], Qt::Key_Return);
    QCOMPARE(barva(okno->L[1]), kZelena);
    QCOMPARE(barva(okno->L[2]), kCervena);
    QCOMPARE(barva(okno->L[5]), kZelena);
    QVERIFY(!okno->Panel_Spatne->isHidden());
}

void TestVyrov::posunSipky_data() {
    // posun is how far the arrow moves from its designed place at 278. Four members on the left
    // push it to 338 and four on the right pull it to 218. seznamy names the positions whose lists
    // should be present.
    QTest::addColumn<int>("skupina");
    QTest::addColumn<int>("posun");
    QTest::addColumn<QList<int>>("seznamy");
    QTest::newRow("dva a jeden") << 1 << 0 << QList<int>{1, 2, 5};
    QTest::newRow("čtyři vlevo") << 2 << 60 << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("čtyři vpravo") << 3 << -60 << QList<int>{1, 2, 5, 6, 7, 8};
}

void TestVyrov::posunSipky() {
    QFETCH(int, skupina);
    QFETCH(int, posun);
    QFETCH(QList<int>, seznamy);
    auto* okno = otevri(zakladniRovnice(), {skupina}, 1);
    QCOMPARE(okno->SipkaLeft, 278);
    QCOMPARE(okno->Label3->x(), 278 + posun);
    // The left side ends where the arrow begins and the right side begins where the arrow ends, so
    // both have to move with it; the confirming button keeps the arrow's left edge.
    QCOMPARE(okno->Label1->x() + okno->Label1->width(), okno->Label3->x());
    QCOMPARE(okno->Label2->x(), okno->Label3->x() + okno->Label3->width());
    QCOMPARE(okno->BitBtnHotovo->x(), okno->Label3->x());
    for (int k = 1; k <= 8; ++k) {
        QCOMPARE(!okno->LB[static_cast<std::size_t>(k)]->isHidden(), seznamy.contains(k));
        QCOMPARE(!okno->L[static_cast<std::size_t>(k)]->isHidden(), seznamy.contains(k));
    }
    // Each list starts just right of its coefficient, which its red label covers, left to right in order.
    for (int i = 0; i < seznamy.size(); ++i) {
        const auto k = static_cast<std::size_t>(seznamy[i]);
        QVERIFY(okno->LB[k]->x() > okno->L[k]->x());
        QVERIFY(okno->LB[k]->x() <= okno->L[k]->x() + okno->L[k]->width() + 1);
        if (i > 0)
            QVERIFY(okno->LB[k]->x() > okno->LB[static_cast<std::size_t>(seznamy[i - 1])]->x());
    }
    QCOMPARE(okno->focusWidget(), static_cast<QWidget*>(okno->LB[1]));
}

// The focus walks the present members of both sides as one ring; a list that is left keeps its choice.
void TestVyrov::kruhZameru() {
    auto* okno = otevri(zakladniRovnice(), {1}, 1);
    // Three different values, so a choice that was changed or swapped between lists would show up
    // below.
    zvol(okno, {3, 1, 5});
    okno->LB[1]->setFocus();
    // Neighbouring entries are the list a key is sent to and the list that should then have the
    // focus. The last entry repeats the first to test the wrap from position 5 back to 1, past the
    // empty positions.
    const std::vector<int> vpravo{1, 2, 5, 1};
    for (std::size_t i = 0; i + 1 < vpravo.size(); ++i) {
        SeznamVolby* z = okno->LB[static_cast<std::size_t>(vpravo[i])];
        QCOMPARE(okno->focusWidget(), static_cast<QWidget*>(z));
        QTest::keyClick(z, Qt::Key_Right);
        QCOMPARE(okno->focusWidget(),
                 static_cast<QWidget*>(okno->LB[static_cast<std::size_t>(vpravo[i + 1])]));
    }
    const std::vector<int> vlevo{1, 5, 2, 1};
    for (std::size_t i = 0; i + 1 < vlevo.size(); ++i) {
        QTest::keyClick(okno->LB[static_cast<std::size_t>(vlevo[i])], Qt::Key_Left);
        QCOMPARE(okno->focusWidget(),
                 static_cast<QWidget*>(okno->LB[static_cast<std::size_t>(vlevo[i + 1])]));
    }
    // The list itself reacts to the arrow key by moving its choice, and that move has to be undone
    // when the focus leaves. List 2, for instance, goes from 1 up to 0 on Left and back to 1.
    QCOMPARE(okno->LB[1]->vybrany(), 3);
    QCOMPARE(okno->LB[2]->vybrany(), 1);
    QCOMPARE(okno->LB[5]->vybrany(), 5);
    QCOMPARE(toCp1250(okno->Label1->text()), pis("3H2 + 1O2"));
    // At the first row the key cannot move up, so undoing it moves the choice down.
    clickListItem(okno->LB[2], 0);
    QTest::keyClick(okno->LB[2], Qt::Key_Left);
    QCOMPARE(okno->LB[2]->vybrany(), 1);
}

// Enter confirms in a list; its release must not draw the coefficients again over the verdict.
void TestVyrov::enterNeprekresliVerdikt() {
    auto* okno = otevri(zakladniRovnice(), {1}, 1);
    zvol(okno, {2, 1, 2});
    QTest::keyClick(okno->LB[5], Qt::Key_Return);
    QVERIFY(!okno->Panel_Spravne->isHidden());
    // The panel is drawn once by itself and once as a part of its parent. The two pictures are
    // equal only if nothing else is painted over the panel.
    const QImage verdikt = okno->Panel_Spravne->grab().toImage();
    const QImage naObrazovce = okno->Panel_Zadani->grab(okno->Panel_Spravne->geometry()).toImage();
    QCOMPARE(naObrazovce, verdikt);
}

// The warning and the closing notice stand on one line, whole, in the faces that stand in for the designed
// ones.
void TestVyrov::napisyVePanelech() {
    auto* okno = otevri(zakladniRovnice(), {1}, 1);
    // With wrapping off, a text wider than the panel would be cut, so its width and height are
    // measured in the font actually in use.
    for (Panel* panel : {okno->PanelVarovani, okno->Panel_Ukonceni}) {
        QVERIFY(!panel->wordWrap());
        const QFontMetrics m(panel->font());
        QVERIFY2(m.horizontalAdvance(panel->text()) <= panel->contentsRect().width(),
                 qPrintable(panel->text()));
        QVERIFY(m.height() <= panel->contentsRect().height());
    }
}

// A clear gap lies between the arrow's head and the first member on its right, in every arrow position.
void TestVyrov::sipkaNesahaNaVzorec() {
    // The three groups put the arrow at 278, 338 and 218, so the gap is measured at each of its
    // places.
    for (int skupina : {1, 2, 3}) {
        auto* okno = otevri(zakladniRovnice(), {skupina}, 1);
        const QImage obraz = okno->Panel_Zadani->grab().toImage();
        const QList<bool> inkoust = inkoustVeSloupcich(obraz, okno->Label2->geometry());
        // From the border between the two labels one scan goes left to the last column with ink
        // and the other right to the first one. Both stop at a limit, so an empty picture cannot
        // take them out of range.
        int konecSipky = okno->Label2->x() - 1;
        while (konecSipky > okno->Label3->x() && !inkoust[konecSipky])
            --konecSipky;
        int zacatekVzorce = okno->Label2->x();
        while (zacatekVzorce < inkoust.size() - 1 && !inkoust[zacatekVzorce])
            ++zacatekVzorce;
        // If the scan ran back to the arrow's left edge, no head was found and the gap below would
        // mean nothing.
        QVERIFY(konecSipky > okno->Label3->x());
        // A difference above 3 means at least three blank columns: ink in columns 300 and 304
        // leaves 301 to 303 free.
        QVERIFY2(zacatekVzorce - konecSipky > 3,
                 qPrintable(
                     QStringLiteral("skupina %1: %2 .. %3").arg(skupina).arg(konecSipky).arg(zacatekVzorce)));
    }
}

void TestVyrov::otaznikNicNepocita() {
    auto* okno = otevri(zakladniRovnice(), {1}, 1);
    // Lists 1 and 5 get a value and list 2 keeps its question mark. The answer is incomplete, so
    // it is neither counted nor recorded, and the pupil can go on choosing once warned.
    clickListItem(okno->LB[1], 2);
    clickListItem(okno->LB[5], 2);
    okno->BitBtnHotovo->click();
    QVERIFY(!okno->PanelVarovani->isHidden());
    QCOMPARE(okno->PanelVarovani->text(), QStringLiteral("Nejsou  vybrána množství u všech členů rovnice"));
    QVERIFY(okno->Timer2->isActive());
    QCOMPARE(okno->Timer2->interval(), 4000);
    QCOMPARE(pocitadla().zbyva, std::int16_t{1});
    QCOMPARE(pocitadla().chyb, std::int16_t{0});
    QVERIFY(radkyZkouseni().empty());
    QVERIFY(!okno->BitBtnHotovo->isHidden());
    QVERIFY(okno->Panel_Spatne->isHidden());
    okno->Timer2Timer();
    QVERIFY(okno->PanelVarovani->isHidden());
    QVERIFY(!okno->Timer2->isActive());
}

void TestVyrov::poPosledniOtazce() {
    auto* okno = otevri(zakladniRovnice(), {1}, 1);
    zvol(okno, {2, 1, 2});
    // The third argument makes this click confirm the answer too: the verdict is up straight after
    // it, without the button.
    clickListItem(okno->LB[5], 2, true);
    QVERIFY(!okno->Panel_Spravne->isHidden());
    for (int k : {1, 2, 5})
        QCOMPARE(barva(okno->L[static_cast<std::size_t>(k)]), kZelena);
    // A second confirmation during the verdict counts nothing.
    QTest::keyClick(okno->LB[1], Qt::Key_Return);
    QCOMPARE(pocitadla().zbyva, std::int16_t{0});
    okno->Timer1Timer();
    QVERIFY(!okno->Panel_Ukonceni->isHidden());
    QVERIFY(okno->BitBtnHotovo->isHidden());
    for (int k = 1; k <= 8; ++k)
        QVERIFY(!okno->LB[static_cast<std::size_t>(k)]->isEnabled());
    // Called directly because the button is hidden by now. An evaluation after the last question
    // must leave the counters and the verdict panel as they are.
    okno->Vyhodnot();
    QCOMPARE(pocitadla().zbyva, std::int16_t{0});
    QCOMPARE(pocitadla().chyb, std::int16_t{0});
    QVERIFY(okno->Panel_Spravne->isHidden());
    // The last equation stays in view.
    QCOMPARE(toCp1250(okno->Label1->text()), pis("2H2 + 1O2"));
}

// One examination through the main window's button, the count dialog, the evaluation window and the recap,
// on the shipped equations: the first answer is the stored coefficients, the second doubles them, and so on.
void TestVyrov::celeZkouseni() {
    prostredi_->slozka.copyFromRuntime("vyrov.dat");
    // Watches the window that existed before the launch. It has to be gone afterwards, since the
    // launcher opens a new one.
    QPointer<TVyrovRovnicForm> puvodni = VyrovRovnicForm;
    // With no topic chosen the launcher takes all ten, which the loop over oblasti confirms below.
    VybraneOblasti.fill(0);
    zvolPocet(4);
    Form1->findChild<QPushButton*>("BitBtn3")->click();
    QVERIFY(modalHandled());
    QVERIFY(!puvodni);
    auto* okno = VyrovRovnicForm.data();
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), QStringLiteral("Vyrovnávání chemických rovnic"));
    QCOMPARE(okno->pos(), QPoint(PosunX, PosunY));
    QCOMPARE(BeziciZkouseni()->druh(), std::int16_t{ZkouseniVyrovnavani});
    for (std::size_t i = 1; i <= 10; ++i)
        QCOMPARE(int(BeziciZkouseni()->oblasti()[i]), int(i));
    QVERIFY(HodnoceniForm);
    QCOMPARE(HodnoceniForm->pos(), QPoint(PosunX + 570, PosunY + 370));
    QCOMPARE(pocitadla().otazek, std::int16_t{4});

    std::set<int> tazene;
    for (int otazka = 0; otazka < 4; ++otazka) {
        tazene.insert(okno->Pravidla.aktualniRovnice());
        const VyrovnavanaRovnice& rovnice = okno->Pravidla.rovnice(okno->Pravidla.aktualniRovnice());
        QVERIFY(rovnice.uroven <= Obtiznost);
        const auto& koeficienty = rovnice.koeficienty;
        // Questions 0 and 2 get the stored coefficients, 1 and 3 get them doubled and capped at
        // 16, so 5 becomes 10 while 16 stays. One coefficient below 16 is enough to make the
        // doubled answer wrong.
        std::vector<int> volba;
        for (int k = 1; k <= 8; ++k)
            if (koeficienty[static_cast<std::size_t>(k)] != -1)
                volba.push_back(otazka % 2 == 1 ? std::min(16, 2 * koeficienty[static_cast<std::size_t>(k)])
                                                : koeficienty[static_cast<std::size_t>(k)]);
        zvol(okno, volba);
        okno->BitBtnHotovo->click();
        // The evaluation window follows at once: after the first of four answers it shows 3
        // remaining, after the last one 0.
        QCOMPARE(HodnoceniForm->Label2->text(), QString::number(3 - otazka));
        if (otazka % 2 == 0) {
            QVERIFY(!okno->Panel_Spravne->isHidden());
            okno->Timer1Timer();
        } else {
            QVERIFY(!okno->Panel_Spatne->isHidden());
            okno->Timer1Timer();
            okno->BitBtnOprava->click();
        }
        // The number of recorded mistakes runs 0, 1, 1, 2, since the second and the fourth answer
        // add a line.
        QCOMPARE(radkyZkouseni().size(), std::size_t((otazka + 1) / 2));
    }
    // A set of size 4 means that no equation was drawn twice.
    QCOMPARE(tazene.size(), std::size_t{4});
    QVERIFY(!okno->Panel_Ukonceni->isHidden());
    QCOMPARE(pocitadla().chyb, std::int16_t{2});
    QCOMPARE(HodnoceniForm->Label4->text(), QStringLiteral("50%"));

    // The end shows the recap: the two lines, then the summary.
    QStringList rekapitulace;
    // Registered before the click, because the recap is modal and has to be read and closed while
    // that click is still running.
    onNextModal([&rekapitulace](QWidget* w) {
        auto* recap = dynamic_cast<TSeznamChybForm*>(w);
        QVERIFY(recap);
        rekapitulace = recap->Memo1->toPlainText().split('\n');
        recap->OKBitBtn->click();
    });
    HodnoceniForm->BitBtn1->click();
    QVERIFY(modalHandled());
    QVERIFY(rekapitulace.size() >= 2);
    QVERIFY(rekapitulace[0].startsWith("Rovnice: "));
    QVERIFY(rekapitulace[1].startsWith("Rovnice: "));
    QVERIFY(rekapitulace.contains(QStringLiteral("Chybně: 2")));
    QVERIFY(!VyrovRovnicForm);
    QVERIFY(!Form1->findChild<QWidget*>("Panel_Hlavni")->isHidden());
}

// Every shipped equation above the chosen level: the pupil is told so and is back at the menu.
void TestVyrov::zadnaOtazka() {
    // The single equation has level 3 and the chosen level is 2, so nothing is left to ask. The
    // launcher must close what it opened and leave neither the exercise nor the evaluation window
    // behind.
    prostredi_->slozka.write("vyrov.dat", souborReakci({blokReakce("a", {"2H2", "O2"}, {"2H2O"}, 1, 3)}));
    Obtiznost = 2;
    QString zprava;
    onNextModal([&zprava](QWidget* box) { zprava = qobject_cast<QMessageBox*>(box)->text(); });
    Form1->findChild<QPushButton*>("BitBtn3")->click();
    QVERIFY(modalHandled());
    QCOMPARE(zprava, QStringLiteral("Zvoleným tématům a stupni obtížnosti neodpovídá žádná otázka. "
                                    "Zaškrtněte další témata nebo zvolte vyšší stupeň."));
    QVERIFY(!VyrovRovnicForm);
    QVERIFY(!HodnoceniForm);
    QVERIFY(!Form1->findChild<QWidget*>("Panel_Hlavni")->isHidden());
}

QTEST_MAIN(TestVyrov)
#include "tst_vyrov.moc"
