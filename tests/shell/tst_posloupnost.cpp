#include "base/Random.h"
#include "common/Testing.h"
#include "common/Zkouseni.h"
#include "exercises/Obs_zkum.h"
#include "exercises/Rovnice.h"
#include "exercises/Testy.h"
#include "exercises/Ukazovan.h"
#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/Nabidkat.h"
#include "flow/Vol_obl.h"
#include "flow/ZaznamZkouseni.h"
#include "flow/pocotaze.h"
#include "model/Zaci.h"
#include "platform/Canvas.h"
#include "platform/Desktop.h"
#include "shell/Hla_form.h"
#include "shell/Stav.h"
#include "vysledky/Uloziste.h"
#include "vysledky/Zapis.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <csignal>

// Examinations of different kinds one after another through the main window, on the shipped data, as a pupil
// meets them: each recap and each record holds the lines and counts of its own examination only.
class TestPosloupnost : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void kazdeZkouseniJenSve();
    void konecProgramuBehemZkouseni_data();
    void konecProgramuBehemZkouseni();
    void konecRelaceZapise();

private:
    // The record of every examination so far, oldest first.
    std::vector<Vysledek> zaznamy() { return UlozisteProgramu()->nacti(); }

    std::optional<ProstrediProgramu> prostredi_;
};

namespace {

QPushButton* tlacitko(const char* jmeno) {
    return Form1->findChild<QPushButton*>(QString::fromLatin1(jmeno));
}

// The lines the recap shows when it opens next, after which it is closed by "Zavřít".
class Rekapitulace {
public:
    Rekapitulace() {
        onNextModal([this](QWidget* w) {
            auto* okno = dynamic_cast<TSeznamChybForm*>(w);
            QVERIFY(okno);
            radky = okno->Memo1->toPlainText().split(QLatin1Char('\n'));
            okno->OKBitBtn->click();
        });
    }
    QStringList radky;
};

// The keys of the questions the running examination tells with its answers, all of the given kind.
class Klice {
public:
    Klice() : odpovedi_(BeziciZkouseni(), &Zkouseni::odpovezeno) {}
    void over(int pocet, const char* druh) const {
        QCOMPARE(odpovedi_.count(), pocet);
        for (const QList<QVariant>& odpoved : odpovedi_)
            QVERIFY2(odpoved[0].toString().startsWith(QLatin1String(druh)),
                     qPrintable(odpoved[0].toString()));
    }

private:
    QSignalSpy odpovedi_;
};

// Presses a button of the main window that offers sets first, and takes the set of the given row.
void spustSadu(const char* jmeno, int radek) {
    onNextModal([radek](QWidget* w) {
        auto* volba = dynamic_cast<TNabidkaTestuForm*>(w);
        QVERIFY(volba);
        clickListItem(volba->ListBox1, radek, true);
    });
    tlacitko(jmeno)->click();
    QVERIFY(modalHandled());
}

void spustTest(int radek) {
    spustSadu("BitBtn_Testy", radek);
    QVERIFY(TestyForm);
}

void chybaVTestu() {
    TTestyForm* okno = TestyForm;
    const int chybna = okno->Pravidla.PoziceSpravne() == 1 ? 2 : 1;
    QTest::mouseClick(okno->Odp[chybna], Qt::LeftButton);
    okno->Timer1Timer();
    okno->BitBtn1->click();
}

void spravneVTestu() {
    QTest::mouseClick(TestyForm->Odp[TestyForm->Pravidla.PoziceSpravne()], Qt::LeftButton);
}

void chybaVPoznavackach() {
    TUkazovaniForm* okno = UkazovaniForm;
    QTest::mouseClick(okno->Obrazky[static_cast<std::size_t>(okno->SpravnyObrazek % 6 + 1)], Qt::LeftButton);
    okno->Timer1Timer();
    okno->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
}

// "Značky prvků" with the first topic and three questions; answers the first item of the list until one
// answer is wrong.
void nazvySJednouChybou() {
    onNextModal([](QWidget* w) {
        auto* dialog = dynamic_cast<TVolbaOblastiForm*>(w);
        QVERIFY(dialog);
        for (int i = 0; i < dialog->Prvky.size(); ++i)
            dialog->Prvky[i]->setChecked(i == 0);
        zvolPocet(3);
        dialog->BitBtn1->click();
    });
    tlacitko("BitBtn1")->click();
    QVERIFY(modalHandled());
    TObsahZkumavekForm* okno = ObsahZkumavekForm;
    QVERIFY(okno);
    // The first item is "...", which confirms nothing; the second is a name that is seldom the right one.
    auto* seznam = okno->findChild<QListWidget*>(QStringLiteral("ListBox_Odpoved"));
    Klice klice;
    while (pocitadla().chyb == 0 && pocitadla().zbyva > 0) {
        const int zbyva = pocitadla().zbyva;
        clickListItem(seznam, 1, true);
        QCOMPARE(pocitadla().zbyva, zbyva - 1);
        okno->Timer1Timer();
    }
    okno->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    QCOMPARE(pocitadla().chyb, std::int16_t(1));
    klice.over(pocitadla().otazek - pocitadla().zbyva, "prvek:");
}

void doplnovaniBezOdpovedi() {
    onNextModal([](QWidget* w) {
        auto* dialog = dynamic_cast<TVolbaOblastiForm*>(w);
        QVERIFY(dialog);
        for (QCheckBox* box : dialog->Rov)
            box->setChecked(true);
        zvolPocet(2);
        dialog->BitBtn1->click();
    });
    tlacitko("BitBtn11")->click();
    QVERIFY(modalHandled());
    QVERIFY(ChemickeRovniceForm);
}

void ukonciZkouseni() {
    QVERIFY(HodnoceniForm && HodnoceniForm->isVisible());
    HodnoceniForm->BitBtn1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void TestPosloupnost::init() {
    prostredi_.emplace(5);
    SeznamChybForm = new TSeznamChybForm();
    VolbaOblastiForm = new TVolbaOblastiForm();
    VolbaPoctuOtazekForm = new TVolbaPoctuOtazekForm();
}

void TestPosloupnost::cleanup() {
    const QString hlasky =
        prostredi_->ukonci({VolbaPoctuOtazekForm.data(), VolbaOblastiForm.data(), SeznamChybForm.data()});
    prostredi_.reset();
    QVERIFY2(hlasky.isEmpty(), qPrintable(hlasky));
}

void TestPosloupnost::kazdeZkouseniJenSve() {
    // Who is practising, as the main window names them: every record carries them, also of the kinds that
    // show no recap with its name boxes.
    const Zak jana{QStringLiteral("Jana"), QStringLiteral("Nováková"), QStringLiteral("8.A")};
    ZaciProgramu().nastav(jana);
    // A test with two wrong answers, ended from the evaluation window: no recap, its lines go to its record.
    // Every answer is told with its question's key.
    spustTest(0);
    {
        Klice klice;
        chybaVTestu();
        spravneVTestu();
        chybaVTestu();
        klice.over(3, "test:");
    }
    ukonciZkouseni();

    // Pictures (the hazard symbols): one wrong answer, and the recap counts that one alone.
    {
        spustSadu("BitBtn8", 1);
        QVERIFY(UkazovaniForm);
        Klice klice;
        chybaVPoznavackach();
        klice.over(1, "obrazek:");
        Rekapitulace rekapitulace;
        ukonciZkouseni();
        QVERIFY(modalHandled());
        QVERIFY2(rekapitulace.radky.first().contains(QStringLiteral(" - zaměněno za - ")),
                 qPrintable(rekapitulace.radky.join('|')));
        QCOMPARE(rekapitulace.radky.filter(QStringLiteral(" - zaměněno za - ")).size(), 1);
        QVERIFY(rekapitulace.radky.contains(QStringLiteral("Zodpovězeno: 1")));
        QVERIFY(rekapitulace.radky.contains(QStringLiteral("Chybně: 1")));
        QVERIFY(rekapitulace.radky.contains(QStringLiteral("Správně: 0")));
        QVERIFY(rekapitulace.radky.contains(QStringLiteral("Úspěšnost: 0 %")));
    }

    // Completion ended before any answer, then the naming quiz with one mistake and its own recap.
    doplnovaniBezOdpovedi();
    ukonciZkouseni();
    nazvySJednouChybou();
    {
        Rekapitulace rekapitulace;
        ukonciZkouseni();
        QVERIFY(modalHandled());
        QCOMPARE(rekapitulace.radky.filter(QStringLiteral(" - určeno jako - ")).size(), 1);
        QVERIFY(rekapitulace.radky.contains(QStringLiteral("Chybně: 1")));
        QCOMPARE(rekapitulace.radky.filter(QStringLiteral("Otázka:")).size(), 0);
    }

    // Tests again, one mistake.
    spustTest(1);
    chybaVTestu();
    ukonciZkouseni();

    const std::vector<Vysledek> v = zaznamy();
    QCOMPARE(v.size(), std::size_t(5));
    const int chybOcekavano[] = {2, 1, 0, 1, 1};
    const int zodpovezenoOcekavano[] = {3, 1, 0, -1, 1}; // the naming quiz: as many as it took
    for (std::size_t i = 0; i < v.size(); ++i) {
        const QString co = v[i].cviceni + QStringLiteral(": ") + v[i].chyby.join(QStringLiteral(" | "));
        QCOMPARE(v[i].chyb, chybOcekavano[i]);
        QCOMPARE(v[i].zak, jana.celeJmeno());
        QCOMPARE(v[i].trida, jana.trida);
        QVERIFY2(v[i].chyby.size() == v[i].chyb, qPrintable(co));
        if (zodpovezenoOcekavano[i] >= 0)
            QCOMPARE(v[i].zodpovezeno, zodpovezenoOcekavano[i]);
    }
    QVERIFY(v[0].chyby.first().startsWith(QStringLiteral("Otázka:")));
    QVERIFY(v[1].chyby.first().contains(QStringLiteral(" - zaměněno za - ")));
    QVERIFY(v[3].chyby.first().contains(QStringLiteral(" - určeno jako - ")));
    QVERIFY(v[4].chyby.first().startsWith(QStringLiteral("Otázka:")));
}

// Quitting during an examination names it and, on "Ano", records it as interrupted; "Ne" leaves it running.
void TestPosloupnost::konecProgramuBehemZkouseni_data() {
    QTest::addColumn<bool>("ano");
    QTest::newRow("Ano") << true;
    QTest::newRow("Ne") << false;
}

void TestPosloupnost::konecProgramuBehemZkouseni() {
    QFETCH(bool, ano);
    int preruseni = 0;
    const auto predtim = std::exchange(Zaznam().preruseni, [&preruseni](const Zkouseni&) { ++preruseni; });
    spustTest(0);
    chybaVTestu();
    QString otazka;
    onNextModal([&](QWidget* w) {
        auto* dotaz = qobject_cast<QMessageBox*>(w);
        QVERIFY(dotaz);
        otazka = dotaz->text();
        dotaz->done(ano ? QMessageBox::Yes : QMessageBox::No);
    });
    zavriRamem(&prostredi_->hlavni());
    QVERIFY(modalHandled());
    Zaznam().preruseni = predtim;
    QCOMPARE(otazka,
             QStringLiteral("Probíhá zkoušení (Testy). Ukončit program a zapsat zkoušení jako přerušené?"));
    QCOMPARE(preruseni, ano ? 1 : 0);
    QCOMPARE(static_cast<bool>(TestyForm), !ano);
    if (!ano) {
        // Without an examination the question is the usual one.
        ukonciZkouseni();
        onNextModal([&](QWidget* w) {
            otazka = qobject_cast<QMessageBox*>(w)->text();
            qobject_cast<QMessageBox*>(w)->done(QMessageBox::No);
        });
        zavriRamem(&prostredi_->hlavni());
        QCOMPARE(otazka, QStringLiteral("Přejete si ukončit program?"));
    }
}

// SIGTERM, as the desktop sends it when the session ends: the running examination is recorded as interrupted
// without a question, and the program quits.
void TestPosloupnost::konecRelaceZapise() {
    int preruseni = 0;
    const auto predtim = std::exchange(Zaznam().preruseni, [&preruseni](const Zkouseni&) { ++preruseni; });
    onSessionEnd(*qApp, [this] { prostredi_->hlavni().KonecRelace(); });
    spustTest(0);
    chybaVTestu();
    std::raise(SIGTERM);
    // The handler only writes to a pipe; the event loop reads it when it next looks.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);
    QCOMPARE(preruseni, 1);
    Zaznam().preruseni = predtim;
    QVERIFY(!TestyForm);
    QVERIFY(!prostredi_->hlavni().isVisible());
}

QTEST_MAIN(TestPosloupnost)
#include "tst_posloupnost.moc"
