#include "base/Cp1250.h"
#include "base/IoError.h"
#include "base/Random.h"
#include "common/Testing.h"
#include "common/Zkouseni.h"
#include "exercises/Rovnice.h"
#include "exercises/SeznamVolby.h"
#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/Vol_obl.h"
#include "flow/pocotaze.h"
#include "model/PrevPis.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "shell/Hla_form.h"
#include "shell/Stav.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>
#include <optional>
#include <set>

Q_DECLARE_METATYPE(std::string)

namespace {

// Six reactions; ten pool entries with "...", so the columns hold 4, 3 and 3. "C" is hidden twice and stands
// in the pool once.
std::string zakladniReakce() {
    return souborReakci({
        blokReakce("Zinek s kyselinou", {"?Zn", "?2HCl"}, {"ZnCl2", "?H2"}, 1, 1),
        blokReakce("Synteza vody", {"2H2", "?O2"}, {"?2H2O"}, 2, 2),
        blokReakce("Horeni uhliku", {"?C", "O2"}, {"?CO2"}, 2, 3),
        blokReakce("Chlorid kobaltnaty", {"?Co", "Cl2"}, {"CoCl2"}, 6, 1),
        blokReakce("Redukce oxidu uhliciteho", {"CO2", "?C"}, {"2CO"}, 4, 1),
        blokReakce("Chlorid sodny", {"2Na", "Cl2"}, {"?2NaCl"}, 6, 1),
    });
}

void nastavOblasti(std::initializer_list<int> kody) {
    VybraneOblasti.fill(0);
    std::size_t i = 1;
    for (int k : kody)
        VybraneOblasti[i++] = static_cast<std::uint8_t>(k);
}

int radekSTextem(SeznamVolby* s, const std::string& text) {
    for (int r = 0; r < s->count(); ++r)
        if (s->text(r) == text)
            return r;
    return -1;
}

// The column and row of a pool entry; a null column when no column has it.
std::pair<SeznamVolby*, int> najdi(TChemickeRovniceForm* okno, const std::string& text) {
    for (int tag = 1; tag <= 3; ++tag) {
        SeznamVolby* s = okno->ListBox_Odpoved[static_cast<std::size_t>(tag)];
        if (const int r = radekSTextem(s, text); r >= 0) {
            s->scrollToItem(s->item(r));
            return {s, r};
        }
    }
    return {nullptr, -1};
}

// Clicks an entry as the pupil does: a double-click confirms it.
bool klikni(TChemickeRovniceForm* okno, const std::string& text, bool dvakrat) {
    const auto [s, r] = najdi(okno, text);
    if (!s)
        return false;
    clickListItem(s, r, dvakrat);
    return true;
}

// Starts the exercise from the menu as a pupil does: its button, every topic, then the given count.
void zahajZMenu(int pocet) {
    onNextModal([pocet](QWidget* w) {
        auto* dialog = dynamic_cast<TVolbaOblastiForm*>(w);
        QVERIFY(dialog);
        QVERIFY(!dialog->Panel_Rovnice->isHidden());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Doplňování chemických rovnic"));
        for (QCheckBox* box : dialog->Rov)
            box->setChecked(true);
        zvolPocet(pocet);
        dialog->BitBtn1->click();
    });
    Form1->findChild<QPushButton*>("BitBtn11")->click();
}

} // namespace

class TestRovnice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void rozdeleniDoSloupcu_data();
    void rozdeleniDoSloupcu();
    void nabidka();

    void nicNevybranoNicNemeni();
    void vymenaSkrytychNaJedneStrane();
    void vzorecZDruheStranyJeSpatne();
    void dvaSkryteClenyJsouDveOtazky();
    void opravaAZapamatujiSi();
    void nahledPresPtanyClen();
    void sipkyMeziSloupci_data();
    void sipkyMeziSloupci();
    void celeZkouseniSDodanymiDaty();
    void opakovaniChyb();
    void zadnaOtazka();
    void chybejiciSoubor();

private:
    TChemickeRovniceForm* otevri(const std::string& data, int pocet);

    std::optional<ProstrediOken> prostredi_;
};

void TestRovnice::initTestCase() {
    // The chemical face comes from the runtime folder, the test's working directory at start.
    vytvorOknaRovnic();
}

void TestRovnice::cleanupTestCase() {
    uvolniOknaRovnic();
}

void TestRovnice::init() {
    prostredi_.emplace();
    prostredi_->slozka.copyFromRuntime("CONFIG.CFG");
    Obtiznost = 3;
    SeedRandom(7);
}

void TestRovnice::cleanup() {
    const QString chyby = prostredi_->ukonci(ChemickeRovniceForm);
    prostredi_.reset();
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby));
}

// A window on the given reactions, started with the topics and difficulty set by the test.
TChemickeRovniceForm* TestRovnice::otevri(const std::string& data, int pocet) {
    prostredi_->slozka.write("REAKCE.DAT", data);
    // The topics the test set, as the topic dialog gives them.
    zacniZkouseni(Spoustec::DoplnovaniRovnic, Form1).nastavOblasti(VybraneOblasti, 0, {});
    ChemickeRovniceForm = new TChemickeRovniceForm(Form1);
    ChemickeRovniceForm->show();
    zvolPocet(pocet);
    ChemickeRovniceForm->ZahajZkouseni();
    return ChemickeRovniceForm;
}

void TestRovnice::rozdeleniDoSloupcu_data() {
    QTest::addColumn<int>("t");
    QTest::addColumn<QList<int>>("prvni");
    QTest::addColumn<QList<int>>("druhy");
    QTest::addColumn<QList<int>>("treti");
    QTest::newRow("T = 6") << 6 << QList<int>{0, 1} << QList<int>{2, 3} << QList<int>{4, 5};
    QTest::newRow("T = 7") << 7 << QList<int>{0, 1, 6} << QList<int>{2, 3} << QList<int>{4, 5};
    QTest::newRow("T = 8") << 8 << QList<int>{0, 1, 2} << QList<int>{3, 4, 5} << QList<int>{6, 7};
    QTest::newRow("T = 1") << 1 << QList<int>{0} << QList<int>{} << QList<int>{};
    QTest::newRow("T = 2") << 2 << QList<int>{0} << QList<int>{1} << QList<int>{};
}

void TestRovnice::rozdeleniDoSloupcu() {
    QFETCH(int, t);
    QFETCH(QList<int>, prvni);
    QFETCH(QList<int>, druhy);
    QFETCH(QList<int>, treti);
    std::vector<std::string> nabidka;
    for (int i = 0; i < t; ++i)
        nabidka.push_back(std::to_string(i));
    const auto sloupce = RozdelDoSloupcu(nabidka);
    const QList<int> ocekavane[3] = {prvni, druhy, treti};
    for (int s = 0; s < 3; ++s) {
        QList<int> skutecne;
        for (const auto& e : sloupce[static_cast<std::size_t>(s)])
            skutecne << std::stoi(e);
        QCOMPARE(skutecne, ocekavane[s]);
    }
}

// One entry per formula, however often it is hidden; "..." heads the pool even before a formula that begins
// with a parenthesis. The program refuses formulas that differ only in letter case ("CO" would never be
// answered right beside "Co"); read as the checker reads, the first of them stands for all.
void TestRovnice::nabidka() {
    prostredi_->slozka.write("R.DAT", souborReakci({
                                          blokReakce("a", {"?Co", "?(NH4)2SO4"}, {"x"}, 1, 1),
                                          blokReakce("b", {"?CO"}, {"?co", "?Co"}, 1, 1),
                                          blokReakce("c", {"?Al"}, {"?Co"}, 1, 1),
                                      }));
    try {
        NactiReakce("R.DAT");
        QFAIL("CO beside Co was accepted");
    } catch (const IoError& e) {
        QVERIFY2(
            QString::fromUtf8(e.what()).contains(
                "R.DAT, řádek 13: skrytý vzorec \"CO\" se od vzorce z řádku 4 liší jen velikostí písmen"),
            e.what());
    }
    const DataReakci data = NactiReakce("R.DAT", false);
    QCOMPARE(data.odpovedi, (std::vector<std::string>{"Co", pis("(NH4)2SO4"), "Al"}));

    // The font's numerals and indices are not letters whose case could differ: Roman I and III, subscript 7
    // and superscript 0 stay apart.
    prostredi_->slozka.write("R.DAT", souborReakci({
                                          blokReakce("a", {"?Au^1", "?H7"}, {"?AU^3"}, 1, 1),
                                          blokReakce("b", {"?Au^3", "?H^^0"}, {"?au^1"}, 1, 1),
                                      }));
    QCOMPARE(NactiReakce("R.DAT", false).odpovedi,
             (std::vector<std::string>{pis("Au^1"), pis("H7"), pis("AU^3"), pis("H^^0")}));
    const auto nabidka = SestavNabidku(data.odpovedi);
    QCOMPARE(nabidka, (std::vector<std::string>{"...", pis("(NH4)2SO4"), "Al", "Co"}));
    // The stored members keep their "?" and are cut after 20 characters.
    QCOMPARE(data.reakce[0].cleny[2], "?" + pis("(NH4)2SO4"));
    QCOMPARE(data.reakce[0].cleny[5], std::string("x"));
    QCOMPARE(data.reakce[0].cleny[3], std::string("#"));
}

void TestRovnice::nicNevybranoNicNemeni() {
    nastavOblasti({1});
    auto* okno = otevri(zakladniReakce(), 1);
    QCOMPARE(pocitadla().otazek, std::int16_t{3});
    SeznamVolby* prvni = okno->ListBox_Odpoved[1];
    QCOMPARE(prvni->text(0), std::string("..."));
    QCOMPARE(prvni->vybrany(), 0);
    clickListItem(prvni, 0, true);
    QTest::keyClick(prvni, Qt::Key_Return);
    QCOMPARE(pocitadla().zbyva, std::int16_t{3});
    QCOMPARE(pocitadla().chyb, std::int16_t{0});
    QVERIFY(okno->Panel_Spravne->isHidden());
    QVERIFY(okno->Panel_Spatne->isHidden());
    QVERIFY(!okno->Timer1->isActive());
}

// Reaction 1 hides Zn at 1 and 2HCl at 2: naming 2HCl first is right, and position 2 then expects Zn.
void TestRovnice::vymenaSkrytychNaJedneStrane() {
    nastavOblasti({1});
    auto* okno = otevri(zakladniReakce(), 1);
    QCOMPARE(okno->Pravidla.aktualniReakce(), 1);
    QCOMPARE(okno->Pravidla.pocetSkrytych(), 3);
    QCOMPARE(okno->Pravidla.ptaneMisto(), 1);
    QVERIFY(klikni(okno, "2HCl", true));
    QVERIFY(!okno->Panel_Spravne->isHidden());
    QCOMPARE(okno->Pravidla.cleny(1)[1], std::string("2HCl"));
    QCOMPARE(okno->Pravidla.cleny(1)[2], std::string("?Zn"));
    okno->Timer1Timer();
    QVERIFY(okno->Panel_Spravne->isHidden());
    QCOMPARE(okno->Pravidla.ptaneMisto(), 2);
    QCOMPARE(toCp1250(okno->Label1->text()), std::string("2HCl + ..."));
    QVERIFY(klikni(okno, "Zn", true));
    QVERIFY(!okno->Panel_Spravne->isHidden());
    QCOMPARE(okno->Pravidla.cleny(1)[2], std::string("Zn"));
    QCOMPARE(pocitadla().chyb, std::int16_t{0});
    QCOMPARE(pocitadla().zbyva, std::int16_t{1});
}

void TestRovnice::vzorecZDruheStranyJeSpatne() {
    nastavOblasti({1});
    auto* okno = otevri(zakladniReakce(), 1);
    // H2 is hidden on the right only.
    QVERIFY(klikni(okno, pis("H2"), true));
    QVERIFY(okno->Panel_Spravne->isHidden());
    QVERIFY(!okno->Panel_Spatne->isHidden());
    QVERIFY(!okno->Panel_Oprava->isHidden());
    QCOMPARE(toCp1250(okno->Label5->text()), std::string("Zn"));
    QCOMPARE(pocitadla().chyb, std::int16_t{1});
    QCOMPARE(pocitadla().zbyva, std::int16_t{2});
    QCOMPARE(okno->Pravidla.cleny(1)[6], "?" + pis("H2"));
    QCOMPARE(okno->Pravidla.cleny(1)[1], std::string("?Zn"));
    // The comparison itself counts letter case.
    QVERIFY(!okno->Pravidla.OverOdpoved("zn"));
}

// Reaction 2 hides two members: drawn, it raises both counters by one; answered, it has cost one question.
void TestRovnice::dvaSkryteClenyJsouDveOtazky() {
    nastavOblasti({2});
    Obtiznost = 2;
    auto* okno = otevri(zakladniReakce(), 1);
    QCOMPARE(okno->Pravidla.aktualniReakce(), 2);
    QCOMPARE(pocitadla().otazek, std::int16_t{2});
    QCOMPARE(pocitadla().zbyva, std::int16_t{2});
    for (const char* vzorec : {"O2", "2H2O"}) {
        QVERIFY(klikni(okno, pis(vzorec), true));
        QVERIFY(!okno->Panel_Spravne->isHidden());
        okno->Timer1Timer();
    }
    QCOMPARE(pocitadla().otazek, std::int16_t{2});
    QCOMPARE(pocitadla().zbyva, std::int16_t{0});
    QCOMPARE(pocitadla().chyb, std::int16_t{0});
    // The last member of the last reaction: the end.
    QVERIFY(!okno->Panel_Ukonceni->isHidden());
    for (int tag = 1; tag <= 3; ++tag)
        QVERIFY(!okno->ListBox_Odpoved[static_cast<std::size_t>(tag)]->isEnabled());
    QVERIFY(okno->Label6->isHidden());
    QCOMPARE(toCp1250(okno->Label1->text()), pis("2H2 + O2"));
    QCOMPARE(toCp1250(okno->Label2->text()), pis("2H2O"));
}

void TestRovnice::opravaAZapamatujiSi() {
    nastavOblasti({1});
    auto* okno = otevri(zakladniReakce(), 1);
    QCOMPARE(okno->focusWidget(), static_cast<QWidget*>(okno->ListBox_Odpoved[1]));
    const auto [s, radek] = najdi(okno, "C");
    QVERIFY(s);
    s->vyber(radek);
    QTest::keyClick(s, Qt::Key_Return);
    QVERIFY(!okno->Panel_Spatne->isHidden());
    QVERIFY(!okno->BitBtn1->isEnabled());
    for (int tag = 1; tag <= 3; ++tag)
        QVERIFY(!okno->ListBox_Odpoved[static_cast<std::size_t>(tag)]->isEnabled());
    // A second confirmation while the verdict stands counts nothing.
    okno->Odpovida(s->property("Tag").toInt());
    QCOMPARE(pocitadla().zbyva, std::int16_t{2});
    okno->Timer1Timer();
    QVERIFY(okno->Panel_Spatne->isHidden());
    QVERIFY(okno->BitBtn1->isEnabled());
    QTest::mouseClick(okno->BitBtn1, Qt::LeftButton);
    QVERIFY(okno->Panel_Oprava->isHidden());
    QCOMPARE(toCp1250(okno->Label1->text()), std::string("Zn + ..."));
    QCOMPARE(okno->Pravidla.ptaneMisto(), 2);
    QCOMPARE(okno->ListBox_Odpoved[1]->vybrany(), 0);
    QCOMPARE(toCp1250(okno->Label6->text()), std::string("..."));
    QVERIFY(okno->ListBox_Odpoved[1]->isEnabled());
    QCOMPARE(okno->focusWidget(), static_cast<QWidget*>(okno->ListBox_Odpoved[1]));
    // Enter reaching the hidden button moves on to no member that is not counted.
    QTest::keyClick(okno->BitBtn1, Qt::Key_Return);
    QCOMPARE(okno->Pravidla.ptaneMisto(), 2);
    QCOMPARE(pocitadla().chyb, std::int16_t{1});
    QCOMPARE(pocitadla().zbyva, std::int16_t{2});
    // No recap is shown, but the line and the reaction wait in the examination for the record and the repeat.
    QCOMPARE(radkyZkouseni(), std::vector<std::string>{"Rovnice: Zn + ... ---> " + pis("ZnCl2") + " + ..." +
                                                       toCp1250(QStringLiteral("  Vaše odpověď: ")) + "C"});
    QCOMPARE(BeziciZkouseni()->chybneOtazky(), std::vector<int>{1});
}

// The chosen entry shows in red exactly where the asked member stands, on either side.
void TestRovnice::nahledPresPtanyClen() {
    nastavOblasti({1});
    auto* okno = otevri(zakladniReakce(), 1);
    const QFontMetrics miry(okno->Label1->font());
    QVERIFY(klikni(okno, "Zn", false));
    QCOMPARE(toCp1250(okno->Label1->text()), std::string("Zn + ..."));
    QCOMPARE(toCp1250(okno->Label6->text()), std::string("Zn"));
    QCOMPARE(okno->Label6->x(),
             okno->Label1->x() + okno->Label1->width() - miry.horizontalAdvance("Zn + ..."));
    QCOMPARE(okno->Label6->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(!okno->Label6->isHidden());
    // Only one column holds the choice.
    int vybranych = 0;
    for (int tag = 1; tag <= 3; ++tag)
        vybranych += okno->ListBox_Odpoved[static_cast<std::size_t>(tag)]->vybrany() >= 0;
    QCOMPARE(vybranych, 1);

    // Answer the two on the left; the third hidden member stands second on the right.
    QVERIFY(klikni(okno, "Zn", true));
    okno->Timer1Timer();
    QVERIFY(klikni(okno, "2HCl", true));
    okno->Timer1Timer();
    QCOMPARE(okno->Pravidla.ptaneMisto(), 6);
    QCOMPARE(toCp1250(okno->Label2->text()), pis("ZnCl2 + ..."));
    QVERIFY(klikni(okno, pis("H2"), false));
    QCOMPARE(toCp1250(okno->Label2->text()), pis("ZnCl2 + H2"));
    QCOMPARE(toCp1250(okno->Label6->text()), pis("H2"));
    QCOMPARE(okno->Label6->x(), okno->Label2->x() + miry.horizontalAdvance(toQString(pis("ZnCl2 + "))));
}

void TestRovnice::sipkyMeziSloupci_data() {
    QTest::addColumn<int>("zdroj");
    QTest::addColumn<int>("radek");
    QTest::addColumn<int>("klavesa");
    QTest::addColumn<int>("cil");
    QTest::addColumn<int>("cilovyRadek");
    // Columns of 4, 3 and 3 entries.
    QTest::newRow("1 vpravo do 2") << 1 << 1 << int(Qt::Key_Right) << 2 << 1;
    QTest::newRow("1 vlevo do 3") << 1 << 1 << int(Qt::Key_Left) << 3 << 1;
    QTest::newRow("2 vpravo do 3") << 2 << 1 << int(Qt::Key_Right) << 3 << 1;
    QTest::newRow("3 vpravo do 1") << 3 << 1 << int(Qt::Key_Right) << 1 << 1;
    QTest::newRow("vlevo z prvního řádku") << 2 << 0 << int(Qt::Key_Left) << 1 << 1;
    QTest::newRow("vpravo z posledního řádku") << 3 << 2 << int(Qt::Key_Right) << 1 << 1;
    QTest::newRow("do kratšího sloupce") << 1 << 3 << int(Qt::Key_Left) << 3 << 2;
    QTest::newRow("vpravo z posledního řádku delšího") << 1 << 3 << int(Qt::Key_Right) << 2 << 2;
}

void TestRovnice::sipkyMeziSloupci() {
    QFETCH(int, zdroj);
    QFETCH(int, radek);
    QFETCH(int, klavesa);
    QFETCH(int, cil);
    QFETCH(int, cilovyRadek);
    nastavOblasti({1});
    auto* okno = otevri(zakladniReakce(), 1);
    QCOMPARE(okno->ListBox_Odpoved[1]->count(), 4);
    QCOMPARE(okno->ListBox_Odpoved[2]->count(), 3);
    QCOMPARE(okno->ListBox_Odpoved[3]->count(), 3);
    SeznamVolby* z = okno->ListBox_Odpoved[static_cast<std::size_t>(zdroj)];
    clickListItem(z, radek);
    QTest::keyClick(z, static_cast<Qt::Key>(klavesa));
    SeznamVolby* c = okno->ListBox_Odpoved[static_cast<std::size_t>(cil)];
    for (int tag = 1; tag <= 3; ++tag)
        QCOMPARE(okno->ListBox_Odpoved[static_cast<std::size_t>(tag)]->vybrany(),
                 tag == cil ? cilovyRadek : -1);
    QCOMPARE(okno->focusWidget(), static_cast<QWidget*>(c));
    QCOMPARE(toCp1250(okno->Label6->text()), c->text(cilovyRadek));
}

// One examination through the main window's button, the topic and count dialogs and the evaluation window,
// on the shipped reactions, answering some members right and some wrong.
void TestRovnice::celeZkouseniSDodanymiDaty() {
    prostredi_->slozka.copyFromRuntime("REAKCE.DAT");
    zahajZMenu(3);
    QVERIFY(modalHandled());
    QVERIFY(ChemickeRovniceForm);
    QVERIFY(HodnoceniForm);
    auto* okno = ChemickeRovniceForm.data();
    QCOMPARE(okno->pos(), QPoint(PosunX, PosunY));
    QCOMPARE(HodnoceniForm->pos(), QPoint(PosunX + 570, PosunY + 370));
    QCOMPARE(okno->focusWidget(), static_cast<QWidget*>(okno->ListBox_Odpoved[1]));
    QCOMPARE(BeziciZkouseni()->druh(), std::int16_t{ZkouseniRovnic});
    QVERIFY(Form1->findChild<QWidget*>("Panel_Hlavni")->isHidden());

    int odpovezeno = 0;
    int spatne = 0;
    for (int krok = 0; krok < 40 && okno->Panel_Ukonceni->isHidden(); ++krok) {
        // Every third member is answered with "H2O" (or "O2" where that is the answer), the rest correctly.
        const std::string spravna =
            okno->Pravidla
                .cleny(okno->Pravidla.aktualniReakce())[static_cast<std::size_t>(okno->Pravidla.ptaneMisto())]
                .substr(1);
        std::string odpoved = spravna;
        if (krok % 3 == 1)
            odpoved = spravna == pis("H2O") ? pis("O2") : pis("H2O");
        QVERIFY2(klikni(okno, odpoved, true), "the answer is not in the pool");
        ++odpovezeno;
        QCOMPARE(HodnoceniForm->Label2->text().toInt(), pocitadla().zbyva);
        // A wrong formula may still be hidden elsewhere on the asked side, and is then right.
        if (!okno->Panel_Spravne->isHidden()) {
            okno->Timer1Timer();
        } else {
            ++spatne;
            QVERIFY(odpoved != spravna);
            QCOMPARE(toCp1250(okno->Label5->text()), spravna);
            okno->Timer1Timer();
            okno->BitBtn1->click();
        }
    }
    QVERIFY(!okno->Panel_Ukonceni->isHidden());
    QCOMPARE(pocitadla().otazek - pocitadla().zbyva, odpovezeno);
    QCOMPARE(pocitadla().zbyva, std::int16_t{0});
    QCOMPARE(int(pocitadla().chyb), spatne);
    QVERIFY(spatne > 0);
    QCOMPARE(HodnoceniForm->Label3->text(), QString::number(spatne));

    // The end: no recap for this exercise, the menu is back and both windows are gone.
    HodnoceniForm->BitBtn1->click();
    QVERIFY(!ChemickeRovniceForm);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!HodnoceniForm);
    QVERIFY(!Form1->findChild<QWidget*>("Panel_Hlavni")->isHidden());
}

// This exercise shows no recap: "Zopakovat chyby" under "Konec zkoušení" ends the examination and starts it
// again, without dialogs, with exactly the reaction whose member was answered wrong.
void TestRovnice::opakovaniChyb() {
    prostredi_->slozka.write("REAKCE.DAT", zakladniReakce());
    zahajZMenu(6);
    QVERIFY(modalHandled());
    auto* okno = ChemickeRovniceForm.data();
    QVERIFY(HodnoceniForm->BitBtn_Opakovat->isVisible());
    QVERIFY(!HodnoceniForm->BitBtn_Opakovat->isEnabled());

    // A formula hidden nowhere on the asked side is wrong.
    const int chybna = okno->Pravidla.aktualniReakce();
    const int misto = okno->Pravidla.ptaneMisto();
    std::set<std::string> skryte;
    for (int k = misto <= 4 ? 1 : 5, konec = k + 4; k < konec; ++k)
        if (const std::string& clen = okno->Pravidla.cleny(chybna)[static_cast<std::size_t>(k)];
            clen.starts_with('?'))
            skryte.insert(clen.substr(1));
    std::string odpoved;
    for (const std::string& vzorec : {pis("H2"), std::string("Zn"), std::string("C")})
        if (odpoved.empty() && !skryte.count(vzorec))
            odpoved = vzorec;
    QVERIFY(klikni(okno, odpoved, true));
    QVERIFY(!okno->Panel_Spatne->isHidden());
    QVERIFY(HodnoceniForm->BitBtn_Opakovat->isEnabled());

    QTest::mouseClick(HodnoceniForm->BitBtn_Opakovat, Qt::LeftButton);
    QVERIFY(!ChemickeRovniceForm);
    QCoreApplication::processEvents(); // the repeat starts once the examination has ended
    QVERIFY(ChemickeRovniceForm);
    QCOMPARE(ChemickeRovniceForm->Pravidla.aktualniReakce(), chybna);
    QCOMPARE(int(pocitadla().otazek), ChemickeRovniceForm->Pravidla.pocetSkrytych());
    QCOMPARE(pocitadla().chyb, std::int16_t{0});
    QVERIFY(!HodnoceniForm->BitBtn_Opakovat->isEnabled());
    HodnoceniForm->BitBtn1->click();
    QVERIFY(!ChemickeRovniceForm);
}

// No reaction of the chosen group at this level: the pupil is told so and is back at the menu.
void TestRovnice::zadnaOtazka() {
    prostredi_->slozka.write("REAKCE.DAT", zakladniReakce());
    Obtiznost = 1;
    QString zprava;
    onNextModal([&zprava](QWidget* w) {
        auto* dialog = dynamic_cast<TVolbaOblastiForm*>(w);
        QVERIFY(dialog);
        for (int i = 0; i < dialog->Rov.size(); ++i)
            dialog->Rov[i]->setChecked(i == 2); // "Vznik solí": nothing in the file
        onNextModal([&zprava](QWidget* box) { zprava = qobject_cast<QMessageBox*>(box)->text(); });
        dialog->BitBtn1->click();
    });
    Form1->findChild<QPushButton*>("BitBtn11")->click();
    QVERIFY(modalHandled());
    QCOMPARE(zprava, QStringLiteral("Zvoleným tématům a stupni obtížnosti neodpovídá žádná otázka. "
                                    "Zaškrtněte další témata nebo zvolte vyšší stupeň."));
    QVERIFY(!ChemickeRovniceForm);
    QVERIFY(!HodnoceniForm);
    QVERIFY(!Form1->findChild<QWidget*>("Panel_Hlavni")->isHidden());
}

void TestRovnice::chybejiciSoubor() {
    onNextModal([](QWidget* w) {
        auto* dialog = dynamic_cast<TVolbaOblastiForm*>(w);
        QVERIFY(dialog);
        for (QCheckBox* box : dialog->Rov)
            box->setChecked(true);
        dialog->BitBtn1->click();
    });
    Form1->findChild<QPushButton*>("BitBtn11")->click();
    QVERIFY(modalHandled());
    QCOMPARE(prostredi_->chyby.messages.size(), 1);
    QVERIFY2(prostredi_->chyby.messages[0].contains("REAKCE.DAT"), qPrintable(prostredi_->chyby.messages[0]));
    prostredi_->chyby.messages.clear();
    QVERIFY(!ChemickeRovniceForm);
    QVERIFY(!HodnoceniForm);
    QVERIFY(!Form1->findChild<QWidget*>("Panel_Hlavni")->isHidden());
}

QTEST_MAIN(TestRovnice)
#include "tst_rovnice.moc"
