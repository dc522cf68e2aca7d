/*
 * Plays examinations through the program's own windows and checks what the results store, the
 * overview window, the CSV export, the printouts and the class memory make of them. Tests that
 * need live examinations set the program's store first, create the windows, answer through the
 * forms and then read the store back. Tests of the overview feed it made-up records or a store of
 * their own. Modal dialogs block the call that opens them, so their handlers are armed beforehand.
 * Each test gets a fresh folder, and cleanup takes down the store, the windows and the folder in
 * that order.
 */
#include "Sestava.h"
#include "Vzory.h"
#include "base/Cp1250.h"
#include "base/IoError.h"
#include "base/Random.h"
#include "common/Testing.h"
#include "common/Zkouseni.h"
#include "exercises/Obs_zkum.h"
#include "exercises/Rovnice.h"
#include "exercises/SeznamVolby.h"
#include "exercises/Testy.h"
#include "exercises/Ukazovan.h"
#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/Nabidkat.h"
#include "flow/Vol_obl.h"
#include "flow/ZaznamZkouseni.h"
#include "shell/Hla_form.h"
#include "shell/Spoustece.h"
#include "shell/Stav.h"
#include "vysledky/CteniNaPozadi.h"
#include "vysledky/Prehled.h"
#include "vysledky/Trida.h"
#include "vysledky/Uloziste.h"
#include "vysledky/Zapis.h"

#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <pwd.h>
#include <unistd.h>

namespace {

// Account name of the user running the tests; a record is expected to carry it as long as the
// pupil has typed no name.
QString prihlaseny() {
    return QString::fromLocal8Bit(getpwuid(getuid())->pw_name);
}

// Builds a record with ten questions, all answered. A rate of 60 gives (100 - 60) / 10 = 4 wrong
// answers and grade 3; 90 gives 1 wrong and grade 1. Without a rate, the wrong count and the grade
// keep the defaults of Vysledek.
Vysledek zaznam(const char* zak, const char* trida, const char* cviceni, QDateTime cas,
                std::optional<int> uspesnost) {
    Vysledek v;
    v.zak = QString::fromUtf8(zak);
    v.trida = QString::fromUtf8(trida);
    v.cviceni = QString::fromUtf8(cviceni);
    v.cas = cas;
    v.otazek = v.zodpovezeno = 10;
    v.uspesnost = uspesnost;
    if (uspesnost) {
        // Integer division: exact for multiples of ten, while 75 gives 25 / 10 = 2.
        v.chyb = (100 - *uspesnost) / 10;
        v.znamka = *uspesnost >= 80 ? 1 : 3;
    }
    return v;
}

QDateTime den(int d, int hodina = 9) {
    return QDateTime(QDate(2026, 3, d), QTime(hodina, 0));
}

// Two classes over three days; one examination ended before any answer.
std::vector<Vysledek> tydenVysledku() {
    // Tests lean on this exact data: index 2 is Petr's record, class 8.A has the rates 60, 80, 90
    // and 100, and the last record has none. Changing a row means working out the expected
    // averages, chart points and row counts again.
    return {zaznam("Eva Nová", "8.A", "Testy", den(2), 60),
            zaznam("Eva Nová", "8.A", "Testy", den(2, 11), 80),
            zaznam("Petr Malý", "8.A", "Spojovačky", den(3), 90),
            zaznam("Eva Nová", "8.A", "Spojovačky", den(4), 100),
            zaznam("Jan Řehoř", "8.B", "Testy", den(4), 40),
            zaznam("Eva Nová", "8.A", "Testy", den(4, 12), {})};
}

// Vybrane holds indices into Vysledky, not records, so the names come out in the order of the
// selection, with a pupil repeated for each record.
QStringList zaci(const TVysledkyForm& okno) {
    QStringList jmena;
    for (int i : okno.Vybrane())
        jmena << okno.Vysledky()[static_cast<std::size_t>(i)].zak;
    return jmena;
}

// Picks an entry by its full text, as a user would. A missing entry fails the test, but QVERIFY2
// returns only from this helper, so the caller still runs on with the old choice.
void zvol(QComboBox* volba, const QString& text) {
    const int index = volba->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    volba->setCurrentIndex(index);
}

// How one kind of examination is started from the main window and brought to its end.
struct Prubeh {
    const char* tlacitko;                 // the launcher's button on the main window
    std::function<void()> pripravDialogy; // armed before the click: the dialogs the launcher opens
    std::function<void()> odpovezChybne;  // gives (at least) one wrong answer, where the kind allows
    std::function<void()> ukonci;         // ends the examination as the pupil would
    bool radky;                           // the wrong answer leaves its line in the record
};

// Arms the recap: it is closed with "&Zavřít" once its lines are noted.
void zavriRekapitulaci(std::vector<std::string>* radky) {
    // The handler runs after this function has returned, so it keeps the pointer by value; the
    // vector must live until the recap has been closed.
    onNextModal([radky](QWidget* w) {
        auto* rekapitulace = dynamic_cast<TSeznamChybForm*>(w);
        QVERIFY(rekapitulace);
        *radky = std::vector<std::string>(rekapitulace->Radky().begin(),
                                          rekapitulace->Radky().begin() + rekapitulace->PocetRadku);
        // The lines are copied before this click closes the window, and only the first PocetRadku
        // of them.
        rekapitulace->OKBitBtn->click();
    });
}

// Takes a pointer to a member list of check boxes, so the same steps serve element topics (Prvky)
// and equation topics (Rov). It ticks the first topic and asks for the given number of questions.
void zvolPrvniOblast(QList<QCheckBox*> TVolbaOblastiForm::*panel, int pocet) {
    onNextModal([panel, pocet](QWidget* w) {
        auto* volba = dynamic_cast<TVolbaOblastiForm*>(w);
        QVERIFY(volba);
        (volba->*panel).front()->setChecked(true);
        // The count is arranged before the click that confirms the topics, because the dialog
        // asking for it comes after that click.
        zvolPocet(pocet);
        volba->BitBtn1->click();
    });
}

void konecZkouseni() {
    HodnoceniForm->BitBtn1->click();
}

} // namespace

class TestVysledky : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test, and around each row of a test that has a
    // _data function. The helpers further down are plain private methods, since as slots they
    // would be run as tests too.
    void init();
    void cleanup();

    void zaznamKazdehoDruhu_data();
    void zaznamKazdehoDruhu();
    void jmenoZapsanePozdeji();

    void filtryPrehledu_data();
    void filtryPrehledu();
    void razeniTabulky();
    void bodyGrafu();
    void csvProTabulkovyProcesor();
    void tiskChybZUloziste();
    void tiskSouhrnuTridy();
    void dlouheRadkyTisku();
    void prerusenaZkouseni();
    void pametTridy();
    void preruseniBehemZkouseni();
    void zamcenySouborNaKonciTestu();

private:
    // The program's windows, the first test started from the menu and its first question answered wrong.
    void testSChybou();
    // Prints to a PDF file of the test's folder and returns its text.
    QString textTisku(const std::function<void(QPrinter&)>& tisk);

    // The folder and its contents disappear when this object is destroyed, so it has to outlive
    // whatever still uses soubor_.
    std::unique_ptr<QTemporaryDir> slozka_;
    std::unique_ptr<ErrorRecorder> chyby_;
    QString soubor_;
};

// Prints into a PDF and has the external pdftotext tool turn it back into text, so the checks see
// what really reached the page. Without that tool the result is empty and the searches for
// expected text fail.
QString TestVysledky::textTisku(const std::function<void(QPrinter&)>& tisk) {
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = slozka_->filePath(QStringLiteral("tisk.pdf"));
    tiskarna.setOutputFileName(pdf);
    // The callback must have finished painting when it returns, since the PDF is read right after
    // it.
    tisk(tiskarna);
    QProcess text;
    // The -layout option keeps words of one printed line together, which lets the tests search for
    // whole lines; the final dash sends the text to standard output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished();
    return QString::fromUtf8(text.readAllStandardOutput());
}

void TestVysledky::init() {
    slozka_ = std::make_unique<QTemporaryDir>();
    // Only a path: neither the data folder nor the file is created here.
    soubor_ = slozka_->filePath(QStringLiteral("data/vysledky.sqlite"));
    chyby_ = std::make_unique<ErrorRecorder>();
}

// The order matters: the program's store goes first, then the main window and whatever top-level
// windows remain, then the objects queued for deletion. The error recorder outlives them all, and
// the folder is removed last, when the store and windows that used it are gone.
void TestVysledky::cleanup() {
    NastavUlozisteProgramu(nullptr);
    // Tests that never create the main window leave the pointer null, and deleting null does
    // nothing.
    delete Form1.data();
    for (QWidget* okno : QApplication::topLevelWidgets())
        delete okno;
    // No event loop runs between tests, so deletions requested with deleteLater are carried out
    // here instead of leaking into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    chyby_.reset();
    slozka_.reset();
}

// Each row names a kind, the exercise name its record must carry and the beginning of its content.
// The kind is also the key into the map of steps in the test, so a new row needs an entry there.
void TestVysledky::zaznamKazdehoDruhu_data() {
    QTest::addColumn<int>("druh");
    QTest::addColumn<QString>("cviceni");
    QTest::addColumn<QString>("obsahZacina"); // empty: the record names no topics or set
    QTest::newRow("nazvy") << int(ZkouseniNazvu) << QStringLiteral("Značky prvků")
                           << QStringLiteral("s-prvky");
    QTest::newRow("rovnice") << int(ZkouseniRovnic) << QStringLiteral("Doplňování rovnic")
                             << QStringLiteral("Příprava plynů");
    QTest::newRow("vyrovnavani") << int(ZkouseniVyrovnavani) << QStringLiteral("Vyrovnávání rovnic")
                                 << QString();
    QTest::newRow("spojovacky") << int(ZkouseniSpojovacek) << QStringLiteral("Spojovačky")
                                << QStringLiteral("Prvky a jejich značky I");
    QTest::newRow("testy") << int(ZkouseniTestu) << QStringLiteral("Testy")
                           << QStringLiteral("Prvky a periodická soustava");
    QTest::newRow("poznavacky") << int(ZkouseniPoznavacek) << QStringLiteral("Poznávačky vědců")
                                << QStringLiteral("Osobnosti vědy");
}

// Plays one examination of the given kind from the launcher button to its end, then compares the
// stored record with the counters and the evaluation taken just before that end.
void TestVysledky::zaznamKazdehoDruhu() {
    QFETCH(int, druh);
    QFETCH(QString, cviceni);
    QFETCH(QString, obsahZacina);
    // The end of an examination writes to the program's store, so it has to be in place before one
    // is started.
    NastavUlozisteProgramu(std::make_unique<UlozisteVysledku>(NastaveniVysledku{soubor_, {}}));
    // A fixed seed makes the random choice of questions the same on each run.
    SeedRandom(5);
    VytvorOkna();
    Form1->show();
    // Drops whatever was reported while the windows were being created, so that the later check
    // covers the examination alone.
    chyby_->messages.clear();
    Obtiznost = 2;
    std::vector<std::string> radky;
    const auto nic = [] {};
    const std::map<int, Prubeh> prubehy = {
        {ZkouseniNazvu,
         {"BitBtn1", [] { zvolPrvniOblast(&TVolbaOblastiForm::Prvky, 4); },
          [] {
              auto* seznam = ObsahZkumavekForm->findChild<QListWidget*>(QStringLiteral("ListBox_Odpoved"));
              // Tries row after row, one per question, until an answer counts as wrong or no
              // question remains. The timer's handler is called directly, so the test doesn't wait
              // for the pause between questions.
              for (int radek = 0; pocitadla().chyb == 0 && pocitadla().zbyva > 0; ++radek) {
                  seznam->setCurrentRow(radek);
                  ObsahZkumavekForm->Odpovida();
                  ObsahZkumavekForm->Timer1Timer();
              }
          },
          [&] {
              // Armed first, because the recap opens while the examination is being ended and
              // would otherwise wait for a user.
              zavriRekapitulaci(&radky);
              konecZkouseni();
          },
          true}},
        // The kinds without a recap keep their lines in the examination, unseen.
        {ZkouseniRovnic,
         {"BitBtn11", [] { zvolPrvniOblast(&TVolbaOblastiForm::Rov, 3); },
          [] {
              // Answers are tried in column 1 only, from row 1 on. The bound on the row count
              // stops the loop even if no answer has been counted as wrong.
              SeznamVolby* sloupec = ChemickeRovniceForm->ListBox_Odpoved[1];
              for (int radek = 1; pocitadla().chyb == 0 && pocitadla().zbyva > 0 && radek < sloupec->count();
                   ++radek) {
                  sloupec->vyber(radek);
                  ChemickeRovniceForm->Odpovida(1);
                  ChemickeRovniceForm->Timer1Timer();
                  ChemickeRovniceForm->BitBtn1Click();
              }
          },
          [&] {
              // Copied before the examination ends, since the lines belong to it.
              radky = radkyZkouseni();
              konecZkouseni();
          },
          true}},
        {ZkouseniVyrovnavani,
         {"BitBtn3", [] { zvolPocet(3); }, nic,
          [&] {
              zavriRekapitulaci(&radky);
              konecZkouseni();
          },
          false}},
        {ZkouseniSpojovacek,
         {"BitBtn7", potvrdNabidku, nic,
          [&] {
              zavriRekapitulaci(&radky);
              konecZkouseni();
          },
          false}},
        {ZkouseniTestu,
         {"BitBtn_Testy", potvrdNabidku,
          [] { TestyForm->Odpovida(TestyForm->Odp[TestyForm->Pravidla.PoziceSpravne() == 1 ? 2 : 1]); },
          [&] {
              radky = radkyZkouseni();
              konecZkouseni();
          },
          true}},
        // The picture exercise ends by itself: the evaluation window closes before the recap is shown.
        {ZkouseniPoznavacek,
         {"BitBtn8", potvrdNabidku,
          [] { UkazovaniForm->Image1Click(UkazovaniForm->SpravnyObrazek == 1 ? 2 : 1); },
          [&] {
              // The recap is armed before the button that ends the exercise; konecZkouseni isn't
              // needed here.
              zavriRekapitulaci(&radky);
              UkazovaniForm->BitBtn2Click();
          },
          true}},
    };
    // A kind without an entry makes at() throw instead of quietly testing nothing.
    const Prubeh& prubeh = prubehy.at(druh);
    prubeh.pripravDialogy();
    Form1->findChild<QPushButton*>(QLatin1String(prubeh.tlacitko))->click();
    // Shows that the launcher really opened the dialogs prepared for it; without them the
    // examination would have started with other settings or not at all.
    QVERIFY(modalHandled());
    QCOMPARE(int(BeziciZkouseni()->druh()), druh);
    prubeh.odpovezChybne();
    // The evaluation and the counters are read now, because ukonci closes the examination they
    // come from. With 4 questions and 3 left, for example, 4 - 3 = 1 counts as answered.
    const std::optional<Hodnoceni> hodnoceni = BeziciZkouseni()->hodnoceni();
    const int otazek = pocitadla().otazek, zodpovezeno = pocitadla().otazek - pocitadla().zbyva,
              chyb = pocitadla().chyb;
    prubeh.ukonci();
    QVERIFY(modalHandled());
    // Carries out the deletions queued at the end of the examination, so that errors they report
    // are caught by the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(chyby_->messages.isEmpty(), qPrintable(chyby_->messages.join('\n')));

    const auto zaznamy = UlozisteProgramu()->nacti();
    auto* poznamka = Form1->findChild<QLabel*>(QStringLiteral("PoznamkaVysledku"));
    QVERIFY2(!poznamka || poznamka->isHidden(), qPrintable(poznamka->text()));
    QCOMPARE(zaznamy.size(), std::size_t(1));
    const Vysledek& v = zaznamy.front();
    QCOMPARE(v.cviceni, cviceni);
    // Needed beside the prefix check: any text starts with an empty string, so a record that
    // wrongly named topics would pass the next line alone.
    QCOMPARE(v.obsah.isEmpty(), obsahZacina.isEmpty());
    QVERIFY2(v.obsah.startsWith(obsahZacina), qPrintable(v.obsah));
    QCOMPARE(v.obtiznost, 2);
    QCOMPARE(v.otazek, otazek);
    QCOMPARE(v.zodpovezeno, zodpovezeno);
    QCOMPARE(v.chyb, chyb);
    // An examination without a rate must be stored without one, not as 0 %. When there is a rate,
    // its fraction is cut off, not rounded, before the comparison.
    QCOMPARE(v.uspesnost.has_value(), hodnoceni.has_value());
    if (hodnoceni) {
        QCOMPARE(*v.uspesnost, int(hodnoceni->uspesnost));
        QCOMPARE(*v.znamka, hodnoceni->znamka);
    }
    QCOMPARE(v.zak, prihlaseny());
    // Allows ten minutes either way, so a slow run passes but a missing or wrong date doesn't.
    QVERIFY(qAbs(v.cas.secsTo(QDateTime::currentDateTime())) < 600);
    QStringList ocekavane;
    for (const std::string& radek : radky)
        ocekavane << VysledekText(radek);
    QCOMPARE(v.chyby, ocekavane);
    // Two empty lists compare as equal above, so the kinds that do leave a line must prove that
    // one was stored.
    if (prubeh.radky)
        QVERIFY(!v.chyby.isEmpty());
}

// The record is written under the account name before the recap is shown, and the name typed there
// then changes that same record. The single row and the unchanged uid show that it was updated
// rather than written again.
void TestVysledky::jmenoZapsanePozdeji() {
    NastavUlozisteProgramu(std::make_unique<UlozisteVysledku>(NastaveniVysledku{soubor_, {}}));
    VytvorOkna();
    Form1->show();
    std::vector<Vysledek> behemRekapitulace;
    potvrdNabidku();
    Form1->findChild<QPushButton*>(QStringLiteral("BitBtn8"))->click();
    // Armed only now, after the dialog of the launcher has been dealt with, so that the handler
    // meets the recap and not that dialog.
    onNextModal([&](QWidget* w) {
        auto* rekapitulace = dynamic_cast<TSeznamChybForm*>(w);
        QVERIFY(rekapitulace);
        // Read while the recap is still open, which proves that the result doesn't depend on the
        // pupil closing it.
        behemRekapitulace = UlozisteProgramu()->nacti();
        rekapitulace->EditJmeno->insert(QStringLiteral("Jiří"));
        rekapitulace->EditPrijmeni->insert(QStringLiteral("Řehoř"));
        rekapitulace->EditTrida->insert(QStringLiteral("8.A"));
        rekapitulace->OKBitBtn->click();
    });
    UkazovaniForm->BitBtn2Click();
    QVERIFY(modalHandled());
    QCOMPARE(behemRekapitulace.size(), std::size_t(1));
    QCOMPARE(behemRekapitulace.front().zak, prihlaseny());
    const auto zaznamy = UlozisteProgramu()->nacti();
    QCOMPARE(zaznamy.size(), std::size_t(1));
    QCOMPARE(zaznamy.front().zak, QStringLiteral("Jiří Řehoř"));
    QCOMPARE(zaznamy.front().trida, QStringLiteral("8.A"));
    QCOMPARE(zaznamy.front().uid, behemRekapitulace.front().uid);
}

void TestVysledky::filtryPrehledu_data() {
    QTest::addColumn<QString>("trida");
    QTest::addColumn<QString>("zak");
    QTest::addColumn<QString>("cviceni");
    // The two dates are given as days of March 2026.
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("doDne");
    QTest::addColumn<QStringList>("ocekavani");
    const QString eva = QStringLiteral("Eva Nová"), petr = QStringLiteral("Petr Malý"),
                  jan = QStringLiteral("Jan Řehoř");
    QTest::newRow("vse") << "(všechny)"
                         << "(všichni)"
                         << "(všechna)" << 2 << 4 << QStringList{eva, eva, petr, eva, jan, eva};
    QTest::newRow("trida") << "8.B"
                           << "(všichni)"
                           << "(všechna)" << 2 << 4 << QStringList{jan};
    QTest::newRow("zak") << "(všechny)" << eva << "(všechna)" << 2 << 4 << QStringList{eva, eva, eva, eva};
    QTest::newRow("cviceni") << "8.A"
                             << "(všichni)"
                             << "Spojovačky" << 2 << 4 << QStringList{petr, eva};
    // Both limits are day 3 and Petr's record is from 9:00 that day, so it passes only if the
    // whole last day belongs to the range.
    QTest::newRow("od a do vcetne") << "(všechny)"
                                    << "(všichni)"
                                    << "(všechna)" << 3 << 3 << QStringList{petr};
    // Eva belongs to 8.A, yet her name must still be on offer after 8.B is chosen, or zvol would
    // fail; the two filters together leave nothing.
    QTest::newRow("nic") << "8.B" << eva << "(všechna)" << 2 << 4 << QStringList{};
}

void TestVysledky::filtryPrehledu() {
    QFETCH(QString, trida);
    QFETCH(QString, zak);
    QFETCH(QString, cviceni);
    QFETCH(int, od);
    QFETCH(int, doDne);
    QFETCH(QStringList, ocekavani);
    TVysledkyForm okno;
    okno.Zobraz(tydenVysledku());
    // Before any filter is touched, the dates span the first and the last record shown.
    QCOMPARE(okno.DateEdit_Od->date(), QDate(2026, 3, 2));
    QCOMPARE(okno.DateEdit_Do->date(), QDate(2026, 3, 4));
    zvol(okno.ComboBox_Trida, trida);
    zvol(okno.ComboBox_Zak, zak);
    zvol(okno.ComboBox_Cviceni, cviceni);
    okno.DateEdit_Od->setDate(QDate(2026, 3, od));
    okno.DateEdit_Do->setDate(QDate(2026, 3, doDne));
    // The table shows the newest first; which records pass is what counts here.
    QStringList vybrani = zaci(okno);
    // Both lists are sorted by name, which compares them with repeats counted but without regard
    // to order.
    vybrani.sort();
    ocekavani.sort();
    QCOMPARE(vybrani, ocekavani);
    QCOMPARE(okno.TableView_Vysledky->model()->rowCount(), ocekavani.size());
}

void TestVysledky::razeniTabulky() {
    TVysledkyForm okno;
    okno.Zobraz(tydenVysledku());
    // The column must sort by number: as text in descending order, "100 %" would fall behind "40
    // %". The record without a rate comes last.
    okno.TableView_Vysledky->sortByColumn(VysledkyModel::Uspesnost, Qt::DescendingOrder);
    auto* model = okno.TableView_Vysledky->model();
    QStringList uspesnosti;
    for (int r = 0; r < model->rowCount(); ++r)
        uspesnosti << model->index(r, VysledkyModel::Uspesnost).data().toString();
    QCOMPARE(uspesnosti, (QStringList{"100 %", "90 %", "80 %", "60 %", "40 %", ""}));
    // A new filter keeps the order the teacher chose.
    zvol(okno.ComboBox_Trida, QStringLiteral("8.A"));
    // Had the filter gone back to newest first, the top row would be Eva's record from noon of day
    // 4, which has no rate and shows an empty cell.
    QCOMPARE(model->index(0, VysledkyModel::Uspesnost).data().toString(), QStringLiteral("100 %"));
}

void TestVysledky::bodyGrafu() {
    TVysledkyForm okno;
    okno.Zobraz(tydenVysledku());
    QVERIFY(okno.Graf->points().isEmpty()); // over everybody no chart
    // The empty chart's time axis spans the chosen dates.
    const auto* osaX = static_cast<QDateTimeAxis*>(okno.Graf->chart()->axes(Qt::Horizontal).front());
    // The axis runs from midnight of the first day to midnight after the last, here 2 March 0:00
    // to 5 March 0:00, so points from the last day still fit.
    QCOMPARE(osaX->min(), okno.DateEdit_Od->date().startOfDay());
    QCOMPARE(osaX->max(), okno.DateEdit_Do->date().addDays(1).startOfDay());
    zvol(okno.ComboBox_Zak, QStringLiteral("Eva Nová"));
    // Day 2: the mean of 60 and 80; day 4: 100 (the examination without an answer has no rate).
    const QList<QPointF> ocekavane = {
        {double(QDateTime(QDate(2026, 3, 2), QTime(12, 0)).toMSecsSinceEpoch()), 70},
        {double(QDateTime(QDate(2026, 3, 4), QTime(12, 0)).toMSecsSinceEpoch()), 100}};
    // A day's records merge into a single point placed at noon, whatever the hours of the
    // examinations.
    QCOMPARE(okno.Graf->points(), ocekavane);
    // The pupil is reset before the class is chosen; otherwise the points would still be Eva's
    // alone, two instead of three.
    zvol(okno.ComboBox_Zak, QStringLiteral("(všichni)"));
    zvol(okno.ComboBox_Trida, QStringLiteral("8.A"));
    // Class 8.A gives 70, 90 and 100 for days 2, 3 and 4, so a chosen class is enough for a chart
    // even with all pupils. Index 1 is Petr's day.
    QCOMPARE(okno.Graf->points().size(), 3);
    QCOMPARE(okno.Graf->points().at(1).y(), 90.0);
}

void TestVysledky::csvProTabulkovyProcesor() {
    Vysledek v = zaznam("Jiří Řehoř", "8.A", "Doplňování chemických rovnic", den(5, 8), 75);
    // The semicolon is also the field separator, so this value has to come out in quotes.
    v.obsah = QStringLiteral("Kyseliny; zásady");
    v.otazek = 8;
    v.zodpovezeno = 8;
    v.chyb = 2;
    v.obtiznost = 2;
    v.chyby = {QStringLiteral("H₂SO₄ = \"kyselina\" sírová"), QStringLiteral("Fe³⁺")};
    const std::vector<Vysledek> vysledky = {v};
    // The expected bytes begin with the UTF-8 byte order mark, and rows end with CR LF. Quotes
    // inside a value are doubled, wrong answers are joined with a bar, and the last field stays
    // empty for a finished examination. The literals are split where a letter such as "a" follows
    // an escape, because the compiler would read it as another hex digit.
    const QByteArray ocekavane =
        "\xEF\xBB\xBF"
        "Datum a \xC4\x8D"
        "as;\xC5\xBD\xC3\xA1k;T\xC5\x99\xC3\xAD"
        "da;Cvi\xC4\x8D"
        "en\xC3\xAD;"
        "T\xC3\xA9mata nebo sada;Obt\xC3\xAD\xC5\xBEnost;Ot\xC3\xA1zek;Zodpov\xC4\x9B"
        "zeno;"
        "Chybn\xC4\x9B;\xC3\x9Asp\xC4\x9B\xC5\xA1nost %;Zn\xC3\xA1mka;Chybn\xC3\xA9 odpov\xC4\x9B"
        "di;P\xC5\x99"
        "eru\xC5\xA1"
        "eno\r\n"
        "5. 3. 2026 8:00;Ji\xC5\x99\xC3\xAD \xC5\x98"
        "eho\xC5\x99;8.A;Dopl\xC5\x88ov\xC3\xA1n\xC3\xAD chemick\xC3\xBD"
        "ch rovnic;"
        "\"Kyseliny; z\xC3\xA1sady\";2;8;8;2;75;3;"
        "\"H\xE2\x82\x82SO\xE2\x82\x84 = \"\"kyselina\"\" s\xC3\xAD"
        "rov\xC3\xA1 | Fe\xC2\xB3\xE2\x81\xBA\";\r\n";
    QCOMPARE(VysledkyCsv(vysledky, {0}), ocekavane);

    TVysledkyForm okno;
    okno.Zobraz(vysledky);
    const QString soubor = slozka_->filePath(QStringLiteral("export.csv"));
    okno.UlozCsv(soubor);
    QCOMPARE(QByteArray::fromStdString(readBytes(soubor)), ocekavane);

    // As the menu opens the window: the records without their lines, which the export reads from the store.
    UlozisteVysledku uloziste({soubor_, {}});
    uloziste.zapis(v);
    std::vector<Vysledek> bezRadku = uloziste.nacti(UlozisteVysledku::Radky::Bez);
    QVERIFY(bezRadku.front().chyby.isEmpty());
    TVysledkyForm zMenu;
    // With the store passed along, the window can fetch the missing lines; the file must then
    // match the one made from complete records byte for byte.
    zMenu.Zobraz(std::move(bezRadku), &uloziste);
    zMenu.UlozCsv(soubor);
    QCOMPARE(QByteArray::fromStdString(readBytes(soubor)), ocekavane);

    // The folder in this path doesn't exist, so the file can't be created, and the reported error
    // has to name the path.
    const QString nelze = slozka_->filePath(QStringLiteral("neni/export.csv"));
    QVERIFY(chybaCteni([&] { okno.UlozCsv(nelze); }).contains(nelze));
}

void TestVysledky::tiskSouhrnuTridy() {
    TVysledkyForm okno;
    okno.Zobraz(tydenVysledku());
    zvol(okno.ComboBox_Trida, QStringLiteral("8.A"));
    const QString obsah = textTisku([&](QPrinter& tiskarna) { okno.TiskniSouhrn(tiskarna); });
    QVERIFY2(obsah.contains(QStringLiteral("Přehled výsledků, třída 8.A, 2. 3. 2026 – 4. 3. 2026")),
             qPrintable(obsah));
    QVERIFY(obsah.contains(QStringLiteral("Stránka: 1/1")));
    QVERIFY(obsah.contains(QStringLiteral("Petr Malý (8.A) Spojovačky: 1 z 10 chybně, 90 %, známka 1")));
    // Jan Řehoř is in 8.B, so his record must not get into the summary of 8.A.
    QVERIFY(!obsah.contains(QStringLiteral("Řehoř")));
    // (60 + 80 + 90 + 100) / 4 = 82.5, printed as 83. The record without a rate is left out;
    // counted as zero, it would bring the average down to 66.
    QVERIFY(obsah.contains(QStringLiteral("Průměrná úspěšnost: 83 %")));
}

// A line wider than the page goes on below it: the grade at the end of a long summary line and the correct
// answer at the end of a long wrong-answer line are printed; lines that fit stay as they were.
void TestVysledky::dlouheRadkyTisku() {
    Vysledek v = zaznam("Bohumila Navrátilová-Dvořáková", "8.A", "Doplňování chemických rovnic", den(3), 60);
    v.znamka = 3;
    v.obsah = QStringLiteral("Příprava plynů, Reakce kovů s kyselinami, Neutralizace, Srážecí reakce, "
                             "Redoxní reakce, Termický rozklad");
    v.chyb = 2;
    v.chyby = {
        QStringLiteral("2 KMnO₄ + 16 HCl ---> 2 KCl + 2 MnCl₂ + 5 Cl₂ + 8 H₂O, zvoleno: 2 KMnO₄ + 8 HCl "
                       "---> 2 KCl + 2 MnCl₂ + 5 Cl₂ + 4 H₂O, správně: poslední-člen-rovnice"),
        QStringLiteral("Krátký řádek")};
    TVysledkyForm okno;
    // No store is passed here, so the wrong-answer lines are printed from the record itself.
    okno.Zobraz({v});
    okno.DateEdit_Od->setDate(QDate(2026, 3, 1));
    const QString souhrn = textTisku([&](QPrinter& tiskarna) { okno.TiskniSouhrn(tiskarna); });
    QVERIFY2(souhrn.contains(QStringLiteral("známka 3")) && souhrn.contains(QStringLiteral("Termický")),
             qPrintable(souhrn));
    // The printout of wrong answers is made for the selected row, so the selection comes first.
    okno.TableView_Vysledky->selectRow(0);
    const QString chyby = textTisku([&](QPrinter& tiskarna) { okno.TiskniChyby(tiskarna); });
    QVERIFY2(chyby.contains(QStringLiteral("poslední-člen-rovnice")), qPrintable(chyby));
    QVERIFY(chyby.contains(QStringLiteral("Krátký řádek")));
    QVERIFY(chyby.contains(QStringLiteral("Stránka: 1/1")));
}

// An interrupted examination is marked in the table, the export and the summary, and the teacher can pick
// the interrupted or the finished ones.
void TestVysledky::prerusenaZkouseni() {
    std::vector<Vysledek> vysledky = tydenVysledku();
    vysledky[2].preruseno = true; // Petr's
    TVysledkyForm okno;
    okno.Zobraz(vysledky);
    zvol(okno.ComboBox_Konec, QStringLiteral("přerušená"));
    QCOMPARE(zaci(okno), QStringList{QStringLiteral("Petr Malý")});
    QCOMPARE(okno.TableView_Vysledky->model()->index(0, VysledkyModel::Preruseno).data().toString(),
             QStringLiteral("přerušeno"));
    // The interruption is the last CSV column, which is why the row has to end with this value.
    QVERIFY(VysledkyCsv(okno.Vysledky(), okno.Vybrane()).endsWith(";ano\r\n"));
    QVERIFY(RadkySouhrnu(okno.Vysledky(), okno.Vybrane()).front().endsWith(QStringLiteral("(přerušeno)")));
    zvol(okno.ComboBox_Konec, QStringLiteral("dokončená"));
    // Five of the six records remain, among them Eva's without an answer: a missing rate alone
    // doesn't make an examination interrupted.
    QCOMPARE(okno.Vybrane().size(), std::size_t(5));
    QVERIFY(!zaci(okno).contains(QStringLiteral("Petr Malý")));
}

// "Paměť třídy" from the overview: the class chosen in the filter, its pupils' answers by topic and the items
// they forget most, read off the window's thread; another class chosen in the window empties the tables
// until that one's are read, and a class chosen before the last read ended supersedes it. The window closes
// during a read.
void TestVysledky::pametTridy() {
    UlozisteVysledku uloziste({soubor_, {}});
    const QDateTime ted = QDateTime::currentDateTime();
    // These records are what ties pupils to classes; the answers written below carry only the
    // pupil's name.
    for (const char* zak : {"Eva Nová", "Petr Malý"})
        uloziste.zapis(zaznam(zak, "8.A", "Testy", ted, 80));
    uloziste.zapis(zaznam("Jan Řehoř", "8.B", "Testy", ted, 40));
    // A day back, so the answers lie in the past from the point of view of the memory estimate.
    const CasMs vcera = ted.toMSecsSinceEpoch() - kDenMs;
    uloziste.zapisOdpovedi({{QStringLiteral("Eva Nová"), "prvek:1:Fe", true, vcera, 900},
                            {QStringLiteral("Petr Malý"), "prvek:1:Fe", false, vcera, 900},
                            {QStringLiteral("Petr Malý"), "test:Kyseliny", false, vcera, 900},
                            {QStringLiteral("Jan Řehoř"), "sloucenina:2:H2SO4", true, vcera, 900}});
    // Works out the expected percentage with the same memory functions, so the test checks which
    // answers the window puts together for a topic, not the formula itself.
    const auto procent = [&](std::vector<OdpovedPolozky> odpovedi) {
        return QStringLiteral("%1 %").arg(
            qRound(100 * Vybavitelnost(PametZHistorie(std::move(odpovedi)), ted.toMSecsSinceEpoch())));
    };
    TVysledkyForm prehled;
    prehled.Zobraz(uloziste.nacti(UlozisteVysledku::Radky::Bez), &uloziste);
    zvol(prehled.ComboBox_Trida, QStringLiteral("8.A"));
    // Armed before the button is clicked, since the click doesn't return until the class window
    // has closed.
    onNextModal([&](QWidget* w) {
        auto* okno = dynamic_cast<TTridaForm*>(w);
        QVERIFY(okno);
        QCOMPARE(okno->ComboBox_Trida->currentText(), QStringLiteral("8.A"));
        // The read runs on another thread; QTRY_VERIFY keeps processing events, which lets the
        // result arrive in the window.
        QTRY_VERIFY(!okno->Cte());
        QCOMPARE(okno->Label_Zdroj->text(), QStringLiteral("Žáků: 2."));
        const auto text = [](QTableWidget* t, int r, int s) { return t->item(r, s)->text(); };
        QCOMPARE(okno->Table_Temata->rowCount(), 2);
        QCOMPARE(text(okno->Table_Temata, 0, 0), QStringLiteral("Testy"));
        // The only answer to a test item was wrong, so this topic has the lower value and stands
        // first.
        QCOMPARE(text(okno->Table_Temata, 0, 1), procent({{vcera, false}}));
        QCOMPARE(text(okno->Table_Temata, 1, 0), QStringLiteral("Značky prvků"));
        // Two answers belong to this topic, one from each pupil, both about Fe.
        QCOMPARE(text(okno->Table_Temata, 1, 2), QStringLiteral("2"));
        // Kyseliny, answered wrong only, first; Fe, right once and wrong once, after.
        QCOMPARE(okno->Table_Polozky->rowCount(), 2);
        QCOMPARE(text(okno->Table_Polozky, 0, 0), QStringLiteral("Kyseliny"));
        QCOMPARE(text(okno->Table_Polozky, 1, 0), QStringLiteral("Fe → název"));
        QCOMPARE(text(okno->Table_Polozky, 1, 3), QStringLiteral("2"));
        zvol(okno->ComboBox_Trida, QStringLiteral("8.B"));
        // Checked before events are processed again, so the window is still reading and the tables
        // must already be empty, not showing the previous class.
        QVERIFY(okno->Cte());
        QCOMPARE(okno->Label_Zdroj->text(), QStringLiteral("Čtou se odpovědi žáků třídy (1)…"));
        QCOMPARE(okno->Table_Temata->rowCount(), 0);
        QCOMPARE(okno->Table_Polozky->rowCount(), 0);
        QTRY_VERIFY(!okno->Cte());
        QCOMPARE(okno->Label_Zdroj->text(), QStringLiteral("Žáků: 1."));
        QCOMPARE(okno->Table_Temata->rowCount(), 1);
        QCOMPARE(text(okno->Table_Temata, 0, 0), QStringLiteral("Názvy sloučenin"));
        QCOMPARE(text(okno->Table_Temata, 0, 1), procent({{vcera, true}}));

        // Two changes in a row with no events processed between them. If the result for 8.A were
        // let through, the window would show two pupils and two topics instead of one of each.
        zvol(okno->ComboBox_Trida, QStringLiteral("8.A"));
        zvol(okno->ComboBox_Trida, QStringLiteral("8.B"));
        QTRY_VERIFY(!okno->Cte());
        QCOMPARE(okno->Label_Zdroj->text(), QStringLiteral("Žáků: 1."));
        QCOMPARE(okno->Table_Temata->rowCount(), 1);
        QCOMPARE(okno->Pamet().temata.front().nazev, QStringLiteral("Názvy sloučenin"));
        // Starts one more read and leaves the handler without waiting, so the window goes away
        // while it is running.
        zvol(okno->ComboBox_Trida, QStringLiteral("8.A"));
    });
    prehled.BitBtn_Trida->click();
    QVERIFY(modalHandled());
    // The read of the window closed comes to nothing; reads go one after another, so it is over once this one
    // has come.
    bool precteno = false;
    // The receiver of the results; it and the flag must live until the wait below is over.
    QObject prijemce;
    CtiHistorie(
        {soubor_, {}}, UlozisteVysledku::Rezim::Cteni, {}, &prijemce, [](const auto&) { return true; },
        [&precteno](bool) { precteno = true; });
    // Without this wait, cleanup could remove the folder while the file in it is still being read.
    QTRY_VERIFY(precteno);
    QVERIFY2(chyby_->messages.isEmpty(), qPrintable(chyby_->messages.join('\n')));
}

// The caller sets the program's store beforehand. On return the test is still running, with one
// wrong answer given, and the caller decides how it ends.
void TestVysledky::testSChybou() {
    SeedRandom(5);
    VytvorOkna();
    Form1->show();
    potvrdNabidku();
    Form1->findChild<QPushButton*>(QStringLiteral("BitBtn_Testy"))->click();
    QVERIFY(modalHandled());
    // Picks an answer that is certainly wrong: if the correct one is at position 1 it takes 2,
    // otherwise 1, so a correct position of 3 leads to answer 1.
    TestyForm->Odpovida(TestyForm->Odp[TestyForm->Pravidla.PoziceSpravne() == 1 ? 2 : 1]);
}

// The program ends during a test: the record is written there and then, marked, with the answers so far;
// the examination's later end changes nothing.
void TestVysledky::preruseniBehemZkouseni() {
    NastavUlozisteProgramu(std::make_unique<UlozisteVysledku>(NastaveniVysledku{soubor_, {}}));
    testSChybou();
    const int zodpovezeno = pocitadla().otazek - pocitadla().zbyva, chyb = pocitadla().chyb;
    QCOMPARE(chyb, 1);
    // Calls the interruption directly, in place of really ending the program.
    Zaznam().preruseni(*BeziciZkouseni());
    const auto zaznamy = UlozisteProgramu()->nacti();
    QCOMPARE(zaznamy.size(), std::size_t(1));
    QVERIFY(zaznamy.front().preruseno);
    QCOMPARE(zaznamy.front().zodpovezeno, zodpovezeno);
    QCOMPARE(zaznamy.front().chyb, chyb);
    QCOMPARE(zaznamy.front().chyby.size(), 1);
    konecZkouseni();
    // Whole records are compared, so the later end may neither add a second one nor clear the mark
    // of interruption.
    QCOMPARE(UlozisteProgramu()->nacti(), zaznamy);
    QVERIFY2(chyby_->messages.isEmpty(), qPrintable(chyby_->messages.join('\n')));
}

// Another program holds the file as a test ends: the window waits only briefly, the record waits in the
// spool, and the sending thread writes it once the file is free.
void TestVysledky::zamcenySouborNaKonciTestu() {
    NastavUlozisteProgramu(std::make_unique<UlozisteVysledku>(NastaveniVysledku{soubor_, {}}));
    // A connection under its own name stands in for the other program; the default connection is
    // left alone.
    QSqlDatabase zamek = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("zamek"));
    zamek.setDatabaseName(soubor_);
    QVERIFY(zamek.open());
    // The exclusive transaction keeps other connections from writing until the ROLLBACK below.
    QVERIFY(QSqlQuery(zamek).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    testSChybou();
    konecZkouseni();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The file is still locked here, so the result must already be in the spool, and the main
    // window has to tell the user about it.
    QVERIFY(QFileInfo::exists(OdkladaciSoubor(soubor_)));
    auto* poznamka = Form1->findChild<QLabel*>(QStringLiteral("PoznamkaVysledku"));
    QVERIFY(poznamka && poznamka->text().contains(QStringLiteral("odložen")));
    QSqlQuery(zamek).exec(QStringLiteral("ROLLBACK"));
    zamek.close();
    // Qt wants the last copy of a connection gone before removeDatabase; otherwise it warns that
    // the connection is still in use.
    zamek = {};
    QSqlDatabase::removeDatabase(QStringLiteral("zamek"));

    OdesliCekajiciVysledky();
    // Sending runs in the background, so the wait is longer than the default five seconds of
    // QTRY_VERIFY.
    QTRY_VERIFY_WITH_TIMEOUT(!OdesilaniVysledkuBezi(), 30000);
    // After a successful sending the spool file is gone and the note hidden, and the store holds
    // the record once, not twice.
    QVERIFY(!QFileInfo::exists(OdkladaciSoubor(soubor_)));
    QVERIFY(poznamka->isHidden());
    const auto zaznamy = UlozisteProgramu()->nacti();
    QCOMPARE(zaznamy.size(), std::size_t(1));
    QCOMPARE(zaznamy.front().cviceni, QStringLiteral("Testy"));
    QCOMPARE(zaznamy.front().chyb, 1);
    QVERIFY2(chyby_->messages.isEmpty(), qPrintable(chyby_->messages.join('\n')));
}

// The window opened as the menu opens it prints the selected record's lines, read from the store then.
void TestVysledky::tiskChybZUloziste() {
    UlozisteVysledku uloziste({soubor_, {}});
    uloziste.zapis(vzorovy());
    TVysledkyForm okno;
    // The records are loaded without their lines, so the text found in the printout can only have
    // come from the store.
    okno.Zobraz(uloziste.nacti(UlozisteVysledku::Radky::Bez), &uloziste);
    okno.DateEdit_Od->setDate(QDate(2026, 3, 1));
    okno.Filtruj();
    // The row is selected after the filter has settled, so that row 0 belongs to the final list.
    okno.TableView_Vysledky->selectRow(0);
    const QString obsah = textTisku([&](QPrinter& tiskarna) { okno.TiskniChyby(tiskarna); });
    QVERIFY2(obsah.contains(QStringLiteral("železitý kation")), qPrintable(obsah));
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here,
// after the declaration.
QTEST_MAIN(TestVysledky)
#include "tst_vysledky.moc"
