#include "Sestava.h"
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
#include "model/PrevPis.h"
#include "shell/Hla_form.h"
#include "shell/Stav.h"
#include "vysledky/Prehled.h"
#include "vysledky/Uloziste.h"
#include "vysledky/Zapis.h"

#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeAxis>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString prihlaseny() {
    return QString::fromLocal8Bit(getpwuid(getuid())->pw_name);
}

int verzeSouboru(const QString& soubor) {
    int verze = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kontrola"));
        db.setDatabaseName(soubor);
        db.open();
        QSqlQuery dotaz(db);
        if (dotaz.exec(QStringLiteral("PRAGMA user_version")) && dotaz.next())
            verze = dotaz.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kontrola"));
    return verze;
}

void provedSql(const QString& soubor, const QStringList& prikazy) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("priprava"));
        db.setDatabaseName(soubor);
        QVERIFY(db.open());
        QSqlQuery dotaz(db);
        for (const QString& prikaz : prikazy)
            QVERIFY2(dotaz.exec(prikaz), qPrintable(dotaz.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("priprava"));
}

// The folder's mode bits, or the file's.
int prava(const QString& cesta) {
    struct stat udaje {};
    return ::stat(QFile::encodeName(cesta).constData(), &udaje) == 0 ? int(udaje.st_mode & 0777) : -1;
}

// The files of a folder (and the folder itself) that nobody may write; root writes whatever the mode, but
// not what is immutable.
bool zakazZapis(const QString& slozka, bool zakazat, bool iSlozku = true) {
    QStringList cesty;
    if (iSlozku)
        cesty << slozka;
    for (const QString& soubor : QDir(slozka).entryList(QDir::Files))
        cesty << QDir(slozka).filePath(soubor);
    if (geteuid() == 0)
        return QProcess::execute(QStringLiteral("chattr"),
                                 QStringList{zakazat ? QStringLiteral("+i") : QStringLiteral("-i")} +
                                     cesty) == 0;
    for (const QString& cesta : cesty)
        if (!QFile::setPermissions(
                cesta, QFileDevice::ReadOwner |
                           (zakazat ? QFileDevice::Permissions() : QFileDevice::WriteOwner) |
                           (cesta == slozka ? QFileDevice::ExeOwner : QFileDevice::Permissions())))
            return false;
    return true;
}

// What a pupil's PC does at the end of an examination: into the store, or while it cannot be opened, into
// the spool beside it. True when the record went into the file itself.
bool zapisJakoProgram(const QString& soubor, const Vysledek& v) {
    try {
        UlozisteVysledku uloziste({soubor, {}});
        return uloziste.zapis(v);
    } catch (const IoError&) {
        OdlozVysledek(soubor, v);
        return false;
    }
}

QStringList jmenaVSouboru(const QString& soubor) {
    QStringList jmena;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("jmena"));
        db.setDatabaseName(soubor);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.open();
        QSqlQuery dotaz(db);
        dotaz.exec(QStringLiteral("SELECT zak FROM vysledky ORDER BY zak"));
        while (dotaz.next())
            jmena << dotaz.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("jmena"));
    return jmena;
}

Vysledek vzorovy() {
    Vysledek v;
    v.cas = QDateTime(QDate(2026, 3, 2), QTime(8, 15, 30));
    v.zak = QStringLiteral("Jiří Řehoř");
    v.trida = QStringLiteral("8.A");
    v.cviceni = QStringLiteral("Značky prvků");
    v.obsah = QStringLiteral("Kovy, Nekovy");
    v.obtiznost = 2;
    v.otazek = 10;
    v.zodpovezeno = 8;
    v.chyb = 2;
    v.uspesnost = 75;
    v.znamka = 3;
    v.chyby = {QStringLiteral("H₂O = voda"), QStringLiteral("Fe³⁺ = železitý kation")};
    return v;
}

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
    return {zaznam("Eva Nová", "8.A", "Testy", den(2), 60),
            zaznam("Eva Nová", "8.A", "Testy", den(2, 11), 80),
            zaznam("Petr Malý", "8.A", "Spojovačky", den(3), 90),
            zaznam("Eva Nová", "8.A", "Spojovačky", den(4), 100),
            zaznam("Jan Řehoř", "8.B", "Testy", den(4), 40),
            zaznam("Eva Nová", "8.A", "Testy", den(4, 12), {})};
}

QStringList zaci(const TVysledkyForm& okno) {
    QStringList jmena;
    for (int i : okno.Vybrane())
        jmena << okno.Vysledky()[static_cast<std::size_t>(i)].zak;
    return jmena;
}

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
    onNextModal([radky](QWidget* w) {
        auto* rekapitulace = dynamic_cast<TSeznamChybForm*>(w);
        QVERIFY(rekapitulace);
        *radky = std::vector<std::string>(rekapitulace->Radky().begin(),
                                          rekapitulace->Radky().begin() + rekapitulace->PocetRadku);
        rekapitulace->OKBitBtn->click();
    });
}

void zvolPrvniOblast(QList<QCheckBox*> TVolbaOblastiForm::*panel, int pocet) {
    onNextModal([panel, pocet](QWidget* w) {
        auto* volba = dynamic_cast<TVolbaOblastiForm*>(w);
        QVERIFY(volba);
        (volba->*panel).front()->setChecked(true);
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
    void init();
    void cleanup();

    void textChemickehoPisma_data();
    void textChemickehoPisma();
    void zalozeniAZapis();
    void prevodZeStarsiVerze();
    void novejsiVerzeSeNemeni();
    void soubor_data();
    void soubor(); // damaged, cut, locked, full... : the record is kept, none is overwritten
    void prepisPodleUid();
    void viceRadkuNezChybSeNezapise();
    void souboryJenProVlastnika();
    void prehledZeSlozkyJenProCteni();

    void zaznamKazdehoDruhu_data();
    void zaznamKazdehoDruhu();
    void jmenoZapsanePozdeji();

    void filtryPrehledu_data();
    void filtryPrehledu();
    void razeniTabulky();
    void bodyGrafu();
    void csvProTabulkovyProcesor();
    void csvBezVzorcu();
    void tiskChybZUloziste();
    void tiskSouhrnuTridy();
    void dlouheRadkyTisku();
    void prerusenaZkouseni();
    void preruseniBehemZkouseni();
    void zamcenySouborNaKonciTestu();

private:
    // The program's windows, the first test started from the menu and its first question answered wrong.
    void testSChybou();
    // Prints to a PDF file of the test's folder and returns its text.
    QString textTisku(const std::function<void(QPrinter&)>& tisk);

    std::unique_ptr<QTemporaryDir> slozka_;
    std::unique_ptr<ErrorRecorder> chyby_;
    QString soubor_;
};

QString TestVysledky::textTisku(const std::function<void(QPrinter&)>& tisk) {
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = slozka_->filePath(QStringLiteral("tisk.pdf"));
    tiskarna.setOutputFileName(pdf);
    tisk(tiskarna);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished();
    return QString::fromUtf8(text.readAllStandardOutput());
}

void TestVysledky::init() {
    slozka_ = std::make_unique<QTemporaryDir>();
    soubor_ = slozka_->filePath(QStringLiteral("data/vysledky.sqlite"));
    chyby_ = std::make_unique<ErrorRecorder>();
}

void TestVysledky::cleanup() {
    NastavUlozisteProgramu(nullptr);
    delete Form1.data();
    for (QWidget* okno : QApplication::topLevelWidgets())
        delete okno;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    chyby_.reset();
    slozka_.reset();
}

void TestVysledky::textChemickehoPisma_data() {
    QTest::addColumn<QByteArray>("cp1250");
    QTest::addColumn<QString>("text");
    QTest::newRow("dolni indexy") << QByteArray("H\xB3SO\xB5 C\xBB") << QStringLiteral("H₂SO₄ C₉");
    QTest::newRow("naboj") << QByteArray("Fe\xA8\xC6 O\xA7\xC7") << QStringLiteral("Fe³⁺ O²⁻");
    QTest::newRow("oxidacni cisla") << QByteArray("Fe\xBE Mn\xC4") << QStringLiteral("FeⅢ MnⅧ");
    // Czech letters share no byte with the face's signs, capital A with acute included.
    QTest::newRow("cestina") << QByteArray("\xC1\xE8\xF8\x9E\xF9 \xBF") << QStringLiteral("Áčřžů Ⅳ");
}

void TestVysledky::textChemickehoPisma() {
    QFETCH(QByteArray, cp1250);
    QFETCH(QString, text);
    QCOMPARE(VysledekText(cp1250.toStdString()), text);
    QCOMPARE(VysledekText(PrevodPisma("H2O")), QStringLiteral("H₂O"));
}

void TestVysledky::zalozeniAZapis() {
    UlozisteVysledku uloziste({soubor_, {}});
    QCOMPARE(verzeSouboru(soubor_), UlozisteVysledku::kVerzeSchematu);
    const Vysledek v = vzorovy();
    Vysledek bezHodnoceni = v;
    bezHodnoceni.zodpovezeno = 0;
    bezHodnoceni.uspesnost.reset();
    bezHodnoceni.znamka.reset();
    bezHodnoceni.chyby.clear();
    uloziste.zapis(v);
    uloziste.zapis(bezHodnoceni);
    const auto nactene = uloziste.nacti();
    QCOMPARE(nactene.size(), std::size_t(2));
    QVERIFY(!nactene[0].uid.isEmpty() && nactene[0].uid != nactene[1].uid);
    for (std::size_t i = 0; i < 2; ++i) {
        Vysledek ocekavany = i == 0 ? v : bezHodnoceni;
        ocekavany.uid = nactene[i].uid;
        QCOMPARE(nactene[i], ocekavany);
    }
    QCOMPARE(uloziste.cekajicich(), 0);
    QVERIFY(uloziste.odesli());
}

void TestVysledky::prevodZeStarsiVerze() {
    QDir().mkpath(QFileInfo(soubor_).absolutePath());
    provedSql(
        soubor_,
        {QStringLiteral("CREATE TABLE vysledky (id INTEGER PRIMARY KEY, cas TEXT NOT NULL, zak TEXT NOT NULL,"
                        " trida TEXT NOT NULL, cviceni TEXT NOT NULL, obsah TEXT NOT NULL,"
                        " obtiznost INTEGER NOT NULL, otazek INTEGER NOT NULL, zodpovezeno INTEGER NOT NULL,"
                        " chyb INTEGER NOT NULL, uspesnost INTEGER, znamka INTEGER, chyby TEXT NOT NULL)"),
         QStringLiteral("INSERT INTO vysledky VALUES (1, '2026-01-05T10:00:00', 'Eva', '7.B', 'Testy',"
                        " 'Kyseliny', 1, 5, 5, 1, 80, 2, '')"),
         QStringLiteral("INSERT INTO vysledky VALUES (2, '2026-01-06T10:00:00', 'Petr', '7.B', 'Testy',"
                        " 'Kyseliny', 1, 5, 5, 0, 100, 1, '')"),
         QStringLiteral("PRAGMA user_version = 1")});
    UlozisteVysledku uloziste({soubor_, {}});
    QCOMPARE(verzeSouboru(soubor_), UlozisteVysledku::kVerzeSchematu);
    const auto nactene = uloziste.nacti();
    QCOMPARE(nactene.size(), std::size_t(2));
    QCOMPARE(nactene[0].zak, QStringLiteral("Eva"));
    QCOMPARE(nactene[0].uspesnost, std::optional<int>(80));
    QVERIFY(!nactene[0].uid.isEmpty() && nactene[0].uid != nactene[1].uid);
    uloziste.zapis(vzorovy());
    QCOMPARE(uloziste.nacti().size(), std::size_t(3));
}

void TestVysledky::novejsiVerzeSeNemeni() {
    QDir().mkpath(QFileInfo(soubor_).absolutePath());
    provedSql(soubor_, {QStringLiteral("CREATE TABLE jina (a)"), QStringLiteral("PRAGMA user_version = 9")});
    const QString chyba = chybaCteni([&] { UlozisteVysledku uloziste({soubor_, {}}); });
    QVERIFY2(chyba.contains(soubor_) && chyba.contains(QStringLiteral("novější verze")), qPrintable(chyba));
    QCOMPARE(verzeSouboru(soubor_), 9);
}

// Each fault of the file: the pupil's record is kept (in the file, or in the spool beside it until the file
// works again) and the records already in the file are never overwritten.
void TestVysledky::soubor_data() {
    QTest::addColumn<QString>("porucha");
    QTest::addColumn<bool>("odlozitSoubor"); // the damaged file is set aside, with a note
    QTest::newRow("poskozeny") << "poskozeny" << true;
    QTest::newRow("useknuty") << "useknuty" << true;
    QTest::newRow("zaporna verze") << "zaporna verze" << true;
    QTest::newRow("novejsi verze") << "novejsi verze" << false;
    QTest::newRow("zamceny") << "zamceny" << false;
    QTest::newRow("plny disk") << "plny disk" << false;
    QTest::newRow("soubor jen pro cteni") << "jen pro cteni" << false;
}

void TestVysledky::soubor() {
    QFETCH(QString, porucha);
    QFETCH(bool, odlozitSoubor);
    const QString slozka = QFileInfo(soubor_).absolutePath();
    { // forty pupils' records, on several pages of the file, and no journal beside it
        UlozisteVysledku uloziste({soubor_, {}});
        for (int i = 0; i < 40; ++i) {
            Vysledek v = vzorovy();
            v.zak = QStringLiteral("Žák %1").arg(i, 2, 10, QLatin1Char('0'));
            v.chyby = {QString(300, QLatin1Char('x')), QStringLiteral("H₂O")};
            uloziste.zapis(v);
        }
    }
    const QStringList drivejsi = jmenaVSouboru(soubor_);
    QCOMPARE(drivejsi.size(), 40);
    const QByteArray obsah = QByteArray::fromStdString(readBytes(soubor_));

    QSqlDatabase zamek;
    rlimit limit{};
    if (porucha == QLatin1String("poskozeny")) {
        QFile f(soubor_);
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek(f.size() / 2);
        f.write(QByteArray(4096, '\x5A'));
    } else if (porucha == QLatin1String("useknuty")) {
        QVERIFY(QFile::resize(soubor_, obsah.size() - 4096));
    } else if (porucha == QLatin1String("zaporna verze")) {
        provedSql(soubor_, {QStringLiteral("PRAGMA user_version = -1")});
    } else if (porucha == QLatin1String("novejsi verze")) {
        provedSql(soubor_, {QStringLiteral("PRAGMA user_version = 9")});
    } else if (porucha == QLatin1String("zamceny")) {
        // Another program writes and holds the file.
        zamek = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("zamek"));
        zamek.setDatabaseName(soubor_);
        QVERIFY(zamek.open());
        QVERIFY(QSqlQuery(zamek).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    } else if (porucha == QLatin1String("plny disk")) {
        // No file may grow past a few kilobytes: the journal cannot take the record, a spool line can.
        std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(getrlimit(RLIMIT_FSIZE, &limit) == 0);
        rlimit maly = limit;
        maly.rlim_cur = 3000;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &maly) == 0);
    } else {
        QVERIFY(zakazZapis(slozka, true, false));
    }
    const QByteArray poPoruse = QByteArray::fromStdString(readBytes(soubor_));

    Vysledek eva = vzorovy();
    eva.uid = QStringLiteral("eva");
    eva.zak = QStringLiteral("Eva Nová");
    const bool doSouboru = zapisJakoProgram(soubor_, eva);
    // A second write of the same record (the name typed in the recap) rewrites only it, wherever it is.
    eva.trida = QStringLiteral("9.C");
    zapisJakoProgram(soubor_, eva);
    const QString odkladaci = OdkladaciSoubor(soubor_);
    QCOMPARE(doSouboru, odlozitSoubor);
    QCOMPARE(QFileInfo::exists(odkladaci), !odlozitSoubor);

    // The fault goes away.
    if (porucha == QLatin1String("zamceny")) {
        QSqlQuery(zamek).exec(QStringLiteral("ROLLBACK"));
        zamek.close();
        zamek = {};
        QSqlDatabase::removeDatabase(QStringLiteral("zamek"));
    } else if (porucha == QLatin1String("plny disk")) {
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
    } else if (porucha == QLatin1String("novejsi verze")) {
        QCOMPARE(QByteArray::fromStdString(readBytes(soubor_)), poPoruse); // untouched
        provedSql(soubor_, {QStringLiteral("PRAGMA user_version = 3")});
    } else if (porucha == QLatin1String("jen pro cteni")) {
        QCOMPARE(QByteArray::fromStdString(readBytes(soubor_)), poPoruse);
        QVERIFY(zakazZapis(slozka, false, false));
    }
    UlozisteVysledku uloziste({soubor_, {}});
    QVERIFY(!QFileInfo::exists(odkladaci));
    QCOMPARE(uloziste.cekajicich(), 0);
    const auto nactene = uloziste.nacti();
    QStringList jmena;
    for (const Vysledek& v : nactene)
        jmena << v.zak;
    if (odlozitSoubor) {
        // The damaged file lies beside the new one as it was found, with a note saying why.
        QCOMPARE(jmena, QStringList{eva.zak});
        const QStringList odlozene =
            QDir(slozka).entryList({QStringLiteral("vysledky-poskozeny-*.sqlite")}, QDir::Files);
        QCOMPARE(odlozene.size(), 1);
        QCOMPARE(QByteArray::fromStdString(readBytes(QDir(slozka).filePath(odlozene.front()))), poPoruse);
        const QString poznamka = QString::fromStdString(
            readBytes(QDir(slozka).filePath(QString(odlozene.front()).replace(".sqlite", ".txt"))));
        QVERIFY2(poznamka.contains(QStringLiteral("poškozený")), qPrintable(poznamka));
    } else {
        QCOMPARE(jmena, drivejsi + QStringList{eva.zak});
        QCOMPARE(nactene.back().trida, QStringLiteral("9.C"));
        QCOMPARE(nactene.front().zak, drivejsi.front());
        QCOMPARE(nactene.front().trida, QStringLiteral("8.A"));
    }
}

// A record is rewritten by its uid: another record, whatever its place in the file, stays as it was.
void TestVysledky::prepisPodleUid() {
    UlozisteVysledku uloziste({soubor_, {}});
    Vysledek petr = vzorovy(), eva = vzorovy();
    petr.zak = QStringLiteral("Petr");
    eva.zak = QStringLiteral("Eva");
    eva.uid = QStringLiteral("eva");
    uloziste.zapis(petr);
    uloziste.zapis(eva);
    eva.zak = QStringLiteral("Eva Nová");
    uloziste.zapis(eva);
    const auto nactene = uloziste.nacti();
    QCOMPARE(nactene.size(), std::size_t(2));
    QCOMPARE(nactene[0].zak, QStringLiteral("Petr"));
    QCOMPARE(nactene[1], eva);
}

void TestVysledky::viceRadkuNezChybSeNezapise() {
    UlozisteVysledku uloziste({soubor_, {}});
    Vysledek v = vzorovy();
    v.chyb = 1; // and two lines
    const QString chyba = chybaCteni([&] { uloziste.zapis(v); });
    QVERIFY2(chyba.contains(QStringLiteral("nebyl zapsán")), qPrintable(chyba));
    QVERIFY(uloziste.nacti().empty());
    QVERIFY(!QFileInfo::exists(OdkladaciSoubor(soubor_)));
    QVERIFY(!chybaCteni([&] { OdlozVysledek(soubor_, v); }).isEmpty());
    QVERIFY(!QFileInfo::exists(OdkladaciSoubor(soubor_)));
}

// Pupils share the PC: another account reads neither the folder nor the files.
void TestVysledky::souboryJenProVlastnika() {
    {
        UlozisteVysledku uloziste({soubor_, {}});
        uloziste.zapis(vzorovy());
        QCOMPARE(prava(QFileInfo(soubor_).absolutePath()), 0700);
        for (const char* pripona : {"", "-wal", "-shm"})
            QCOMPARE(prava(soubor_ + QLatin1String(pripona)), 0600);
    }
    OdlozVysledek(soubor_, vzorovy());
    QCOMPARE(prava(OdkladaciSoubor(soubor_)), 0600);
}

// The teacher opens "Výsledky" on a file in a folder the teacher may only read.
void TestVysledky::prehledZeSlozkyJenProCteni() {
    {
        UlozisteVysledku uloziste({soubor_, {}});
        uloziste.zapis(vzorovy());
    }
    const QString slozka = QFileInfo(soubor_).absolutePath();
    const QByteArray obsah = QByteArray::fromStdString(readBytes(soubor_));
    QVERIFY(zakazZapis(slozka, true));
    std::vector<Vysledek> nactene;
    const QString chyba = chybaCteni([&] {
        UlozisteVysledku uloziste({soubor_, {}}, UlozisteVysledku::Rezim::Cteni);
        nactene = uloziste.nacti();
    });
    QVERIFY(zakazZapis(slozka, false));
    QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    QCOMPARE(nactene.size(), std::size_t(1));
    QCOMPARE(nactene.front().zak, vzorovy().zak);
    QCOMPARE(QByteArray::fromStdString(readBytes(soubor_)), obsah);
}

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

void TestVysledky::zaznamKazdehoDruhu() {
    QFETCH(int, druh);
    QFETCH(QString, cviceni);
    QFETCH(QString, obsahZacina);
    NastavUlozisteProgramu(std::make_unique<UlozisteVysledku>(NastaveniVysledku{soubor_, {}}));
    SeedRandom(5);
    VytvorOkna();
    Form1->show();
    chyby_->messages.clear();
    Obtiznost = 2;
    std::vector<std::string> radky;
    const auto nic = [] {};
    const std::map<int, Prubeh> prubehy = {
        {ZkouseniNazvu,
         {"BitBtn1", [] { zvolPrvniOblast(&TVolbaOblastiForm::Prvky, 4); },
          [] {
              auto* seznam = ObsahZkumavekForm->findChild<QListWidget*>(QStringLiteral("ListBox_Odpoved"));
              for (int radek = 0; pocitadla().chyb == 0 && pocitadla().zbyva > 0; ++radek) {
                  seznam->setCurrentRow(radek);
                  ObsahZkumavekForm->Odpovida();
                  ObsahZkumavekForm->Timer1Timer();
              }
          },
          [&] {
              zavriRekapitulaci(&radky);
              konecZkouseni();
          },
          true}},
        // The kinds without a recap keep their lines in the examination, unseen.
        {ZkouseniRovnic,
         {"BitBtn11", [] { zvolPrvniOblast(&TVolbaOblastiForm::Rov, 3); },
          [] {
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
              zavriRekapitulaci(&radky);
              UkazovaniForm->BitBtn2Click();
          },
          true}},
    };
    const Prubeh& prubeh = prubehy.at(druh);
    prubeh.pripravDialogy();
    Form1->findChild<QPushButton*>(QLatin1String(prubeh.tlacitko))->click();
    QVERIFY(modalHandled());
    QCOMPARE(int(BeziciZkouseni()->druh()), druh);
    prubeh.odpovezChybne();
    const std::optional<Hodnoceni> hodnoceni = BeziciZkouseni()->hodnoceni();
    const int otazek = pocitadla().otazek, zodpovezeno = pocitadla().otazek - pocitadla().zbyva,
              chyb = pocitadla().chyb;
    prubeh.ukonci();
    QVERIFY(modalHandled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(chyby_->messages.isEmpty(), qPrintable(chyby_->messages.join('\n')));

    const auto zaznamy = UlozisteProgramu()->nacti();
    auto* poznamka = Form1->findChild<QLabel*>(QStringLiteral("PoznamkaVysledku"));
    QVERIFY2(!poznamka || poznamka->isHidden(), qPrintable(poznamka->text()));
    QCOMPARE(zaznamy.size(), std::size_t(1));
    const Vysledek& v = zaznamy.front();
    QCOMPARE(v.cviceni, cviceni);
    QCOMPARE(v.obsah.isEmpty(), obsahZacina.isEmpty());
    QVERIFY2(v.obsah.startsWith(obsahZacina), qPrintable(v.obsah));
    QCOMPARE(v.obtiznost, 2);
    QCOMPARE(v.otazek, otazek);
    QCOMPARE(v.zodpovezeno, zodpovezeno);
    QCOMPARE(v.chyb, chyb);
    QCOMPARE(v.uspesnost.has_value(), hodnoceni.has_value());
    if (hodnoceni) {
        QCOMPARE(*v.uspesnost, int(hodnoceni->uspesnost));
        QCOMPARE(*v.znamka, hodnoceni->znamka);
    }
    QCOMPARE(v.zak, prihlaseny());
    QVERIFY(qAbs(v.cas.secsTo(QDateTime::currentDateTime())) < 600);
    QStringList ocekavane;
    for (const std::string& radek : radky)
        ocekavane << VysledekText(radek);
    QCOMPARE(v.chyby, ocekavane);
    if (prubeh.radky)
        QVERIFY(!v.chyby.isEmpty());
}

void TestVysledky::jmenoZapsanePozdeji() {
    NastavUlozisteProgramu(std::make_unique<UlozisteVysledku>(NastaveniVysledku{soubor_, {}}));
    VytvorOkna();
    Form1->show();
    std::vector<Vysledek> behemRekapitulace;
    potvrdNabidku();
    Form1->findChild<QPushButton*>(QStringLiteral("BitBtn8"))->click();
    onNextModal([&](QWidget* w) {
        auto* rekapitulace = dynamic_cast<TSeznamChybForm*>(w);
        QVERIFY(rekapitulace);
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
    QTest::newRow("od a do vcetne") << "(všechny)"
                                    << "(všichni)"
                                    << "(všechna)" << 3 << 3 << QStringList{petr};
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
    QCOMPARE(okno.DateEdit_Od->date(), QDate(2026, 3, 2));
    QCOMPARE(okno.DateEdit_Do->date(), QDate(2026, 3, 4));
    zvol(okno.ComboBox_Trida, trida);
    zvol(okno.ComboBox_Zak, zak);
    zvol(okno.ComboBox_Cviceni, cviceni);
    okno.DateEdit_Od->setDate(QDate(2026, 3, od));
    okno.DateEdit_Do->setDate(QDate(2026, 3, doDne));
    // The table shows the newest first; which records pass is what counts here.
    QStringList vybrani = zaci(okno);
    vybrani.sort();
    ocekavani.sort();
    QCOMPARE(vybrani, ocekavani);
    QCOMPARE(okno.TableView_Vysledky->model()->rowCount(), ocekavani.size());
}

void TestVysledky::razeniTabulky() {
    TVysledkyForm okno;
    okno.Zobraz(tydenVysledku());
    okno.TableView_Vysledky->sortByColumn(VysledkyModel::Uspesnost, Qt::DescendingOrder);
    auto* model = okno.TableView_Vysledky->model();
    QStringList uspesnosti;
    for (int r = 0; r < model->rowCount(); ++r)
        uspesnosti << model->index(r, VysledkyModel::Uspesnost).data().toString();
    QCOMPARE(uspesnosti, (QStringList{"100 %", "90 %", "80 %", "60 %", "40 %", ""}));
    // A new filter keeps the order the teacher chose.
    zvol(okno.ComboBox_Trida, QStringLiteral("8.A"));
    QCOMPARE(model->index(0, VysledkyModel::Uspesnost).data().toString(), QStringLiteral("100 %"));
}

void TestVysledky::bodyGrafu() {
    TVysledkyForm okno;
    okno.Zobraz(tydenVysledku());
    QVERIFY(okno.Graf->points().isEmpty()); // over everybody no chart
    // The empty chart's time axis spans the chosen dates.
    const auto* osaX = static_cast<QDateTimeAxis*>(okno.Graf->chart()->axes(Qt::Horizontal).front());
    QCOMPARE(osaX->min(), okno.DateEdit_Od->date().startOfDay());
    QCOMPARE(osaX->max(), okno.DateEdit_Do->date().addDays(1).startOfDay());
    zvol(okno.ComboBox_Zak, QStringLiteral("Eva Nová"));
    // Day 2: the mean of 60 and 80; day 4: 100 (the examination without an answer has no rate).
    const QList<QPointF> ocekavane = {
        {double(QDateTime(QDate(2026, 3, 2), QTime(12, 0)).toMSecsSinceEpoch()), 70},
        {double(QDateTime(QDate(2026, 3, 4), QTime(12, 0)).toMSecsSinceEpoch()), 100}};
    QCOMPARE(okno.Graf->points(), ocekavane);
    zvol(okno.ComboBox_Zak, QStringLiteral("(všichni)"));
    zvol(okno.ComboBox_Trida, QStringLiteral("8.A"));
    QCOMPARE(okno.Graf->points().size(), 3);
    QCOMPARE(okno.Graf->points().at(1).y(), 90.0);
}

void TestVysledky::csvProTabulkovyProcesor() {
    Vysledek v = zaznam("Jiří Řehoř", "8.A", "Doplňování chemických rovnic", den(5, 8), 75);
    v.obsah = QStringLiteral("Kyseliny; zásady");
    v.otazek = 8;
    v.zodpovezeno = 8;
    v.chyb = 2;
    v.obtiznost = 2;
    v.chyby = {QStringLiteral("H₂SO₄ = \"kyselina\" sírová"), QStringLiteral("Fe³⁺")};
    const std::vector<Vysledek> vysledky = {v};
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
    zMenu.Zobraz(std::move(bezRadku), &uloziste);
    zMenu.UlozCsv(soubor);
    QCOMPARE(QByteArray::fromStdString(readBytes(soubor)), ocekavane);

    const QString nelze = slozka_->filePath(QStringLiteral("neni/export.csv"));
    QVERIFY(chybaCteni([&] { okno.UlozCsv(nelze); }).contains(nelze));
}

// Names and classes are typed by pupils: none of them reaches a spreadsheet as a formula.
void TestVysledky::csvBezVzorcu() {
    const QStringList nebezpecne = {QStringLiteral("=1+1"),
                                    QStringLiteral("+1+1"),
                                    QStringLiteral("-1+1"),
                                    QStringLiteral("@SUM(A1)"),
                                    QStringLiteral("\tTAB"),
                                    QStringLiteral("\rCR"),
                                    QStringLiteral("=HYPERLINK(\"http://example.com\";\"klik\")")};
    std::vector<Vysledek> vysledky;
    std::vector<int> vse;
    for (const QString& text : nebezpecne) {
        Vysledek v = zaznam("Eva", "8.A", "Testy", den(2), 80);
        v.zak = text;
        v.trida = text;
        vysledky.push_back(v);
        vse.push_back(int(vse.size()));
    }
    const QString soubor = slozka_->filePath(QStringLiteral("vzorce.csv"));
    QFile vystup(soubor);
    QVERIFY(vystup.open(QIODevice::WriteOnly));
    vystup.write(VysledkyCsv(vysledky, vse));
    vystup.close();

    // A real CSV reader sees each as its text behind an apostrophe, in its own cell.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv,sys,json\n"
                                 "r=list(csv.reader(open(sys.argv[1],encoding='utf-8-sig',newline=''),"
                                 "delimiter=';'))\n"
                                 "print(json.dumps([[row[1],row[2],len(row)] for row in r[1:]]))"),
                  soubor});
    QVERIFY(python.waitForFinished(30000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QJsonArray radky = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    QCOMPARE(radky.size(), nebezpecne.size());
    for (qsizetype i = 0; i < nebezpecne.size(); ++i) {
        const QJsonArray radek = radky[i].toArray();
        QCOMPARE(radek[0].toString(), QStringLiteral("'") + nebezpecne[i]);
        QCOMPARE(radek[1].toString(), QStringLiteral("'") + nebezpecne[i]);
        QCOMPARE(radek[2].toInt(), 13);
    }

    // And LibreOffice Calc, where it is installed, shows them as text: no formula is evaluated.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        QSKIP(
            "soffice (LibreOffice) is not installed: the export was checked with python3's csv reader only");
    QProcess prevod;
    prevod.setWorkingDirectory(slozka_->path());
    // Imported as a Czech user's Calc reads it (semicolons, UTF-8), then saved as plain CSV: an evaluated
    // formula would come out as its value ("2", "klik").
    prevod.start(soffice,
                 {QStringLiteral("--headless"),
                  QStringLiteral("-env:UserInstallation=file://") + slozka_->filePath(QStringLiteral("lo")),
                  QStringLiteral("--infilter=CSV:59,34,76"), QStringLiteral("--convert-to"),
                  QStringLiteral("csv"), QStringLiteral("--outdir"),
                  slozka_->filePath(QStringLiteral("calc")), soubor});
    QVERIFY(prevod.waitForFinished(120000));
    const QString zCalcu =
        QString::fromStdString(readBytes(slozka_->filePath(QStringLiteral("calc/vzorce.csv"))));
    QVERIFY2(zCalcu.contains(QStringLiteral("=1+1")) && zCalcu.contains(QStringLiteral("@SUM(A1)")),
             qPrintable(zCalcu));
    QVERIFY(zCalcu.contains(QStringLiteral("HYPERLINK")));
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
    QVERIFY(!obsah.contains(QStringLiteral("Řehoř")));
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
    okno.Zobraz({v});
    okno.DateEdit_Od->setDate(QDate(2026, 3, 1));
    const QString souhrn = textTisku([&](QPrinter& tiskarna) { okno.TiskniSouhrn(tiskarna); });
    QVERIFY2(souhrn.contains(QStringLiteral("známka 3")) && souhrn.contains(QStringLiteral("Termický")),
             qPrintable(souhrn));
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
    QVERIFY(VysledkyCsv(okno.Vysledky(), okno.Vybrane()).endsWith(";ano\r\n"));
    QVERIFY(RadkySouhrnu(okno.Vysledky(), okno.Vybrane()).front().endsWith(QStringLiteral("(přerušeno)")));
    zvol(okno.ComboBox_Konec, QStringLiteral("dokončená"));
    QCOMPARE(okno.Vybrane().size(), std::size_t(5));
    QVERIFY(!zaci(okno).contains(QStringLiteral("Petr Malý")));
}

void TestVysledky::testSChybou() {
    SeedRandom(5);
    VytvorOkna();
    Form1->show();
    potvrdNabidku();
    Form1->findChild<QPushButton*>(QStringLiteral("BitBtn_Testy"))->click();
    QVERIFY(modalHandled());
    TestyForm->Odpovida(TestyForm->Odp[TestyForm->Pravidla.PoziceSpravne() == 1 ? 2 : 1]);
}

// The program ends during a test: the record is written there and then, marked, with the answers so far;
// the examination's later end changes nothing.
void TestVysledky::preruseniBehemZkouseni() {
    NastavUlozisteProgramu(std::make_unique<UlozisteVysledku>(NastaveniVysledku{soubor_, {}}));
    testSChybou();
    const int zodpovezeno = pocitadla().otazek - pocitadla().zbyva, chyb = pocitadla().chyb;
    QCOMPARE(chyb, 1);
    Zaznam().preruseni(*BeziciZkouseni());
    const auto zaznamy = UlozisteProgramu()->nacti();
    QCOMPARE(zaznamy.size(), std::size_t(1));
    QVERIFY(zaznamy.front().preruseno);
    QCOMPARE(zaznamy.front().zodpovezeno, zodpovezeno);
    QCOMPARE(zaznamy.front().chyb, chyb);
    QCOMPARE(zaznamy.front().chyby.size(), 1);
    konecZkouseni();
    QCOMPARE(UlozisteProgramu()->nacti(), zaznamy);
    QVERIFY2(chyby_->messages.isEmpty(), qPrintable(chyby_->messages.join('\n')));
}

// Another program holds the file as a test ends: the window waits only briefly, the record waits in the
// spool, and the sending thread writes it once the file is free.
void TestVysledky::zamcenySouborNaKonciTestu() {
    NastavUlozisteProgramu(std::make_unique<UlozisteVysledku>(NastaveniVysledku{soubor_, {}}));
    QSqlDatabase zamek = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("zamek"));
    zamek.setDatabaseName(soubor_);
    QVERIFY(zamek.open());
    QVERIFY(QSqlQuery(zamek).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    testSChybou();
    konecZkouseni();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QFileInfo::exists(OdkladaciSoubor(soubor_)));
    auto* poznamka = Form1->findChild<QLabel*>(QStringLiteral("PoznamkaVysledku"));
    QVERIFY(poznamka && poznamka->text().contains(QStringLiteral("odložen")));
    QSqlQuery(zamek).exec(QStringLiteral("ROLLBACK"));
    zamek.close();
    zamek = {};
    QSqlDatabase::removeDatabase(QStringLiteral("zamek"));

    OdesliCekajiciVysledky();
    QTRY_VERIFY_WITH_TIMEOUT(!OdesilaniVysledkuBezi(), 30000);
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
    okno.Zobraz(uloziste.nacti(UlozisteVysledku::Radky::Bez), &uloziste);
    okno.DateEdit_Od->setDate(QDate(2026, 3, 1));
    okno.Filtruj();
    okno.TableView_Vysledky->selectRow(0);
    const QString obsah = textTisku([&](QPrinter& tiskarna) { okno.TiskniChyby(tiskarna); });
    QVERIFY2(obsah.contains(QStringLiteral("železitý kation")), qPrintable(obsah));
}

QTEST_MAIN(TestVysledky)
#include "tst_vysledky.moc"
