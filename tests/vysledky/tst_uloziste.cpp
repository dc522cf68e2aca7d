/*
 * Tests the results store on real SQLite files in a temporary folder made anew for each test. Most
 * tests open an UlozisteVysledku, write sample records or answers and read them back, while small
 * helpers look at the same file through SQLite connections of their own, so that the store is not
 * its own witness. The largest test damages or blocks the file in seven ways and follows a record
 * into the file or into the spool beside it. The rest covers access rights, CSV export, school
 * years, the memory of a class, reading on another thread and the texts made from keys.
 */
#include "Vzory.h"
#include "base/IoError.h"
#include "model/PrevPis.h"
#include "vysledky/CteniNaPozadi.h"
#include "vysledky/PametTridy.h"
#include "vysledky/Souhrn.h"
#include "vysledky/Uloziste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// The results store alone, with no window: the records, the answers and what the overview computes.

namespace {

// A file that cannot be opened reads as empty, so comparisons should have a known content on the
// other side.
std::string readBytes(const QString& soubor) {
    QFile f(soubor);
    f.open(QIODevice::ReadOnly);
    return f.readAll().toStdString();
}

// The message of the IoError that f throws; empty when it throws none.
QString chybaCteni(const std::function<void()>& f) {
    try {
        f();
    } catch (const IoError& chyba) {
        return QString::fromUtf8(chyba.what());
    }
    return {};
}

// Gives -1 when the version cannot be read. The connection has its own name, so it does not
// replace one that the store has open at the same time.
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
    // The block above ends first because Qt requires that no QSqlDatabase or QSqlQuery of the
    // connection is alive when it is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("kontrola"));
    return verze;
}

// A failed QVERIFY in here returns from this helper only: the failure is recorded, but the calling
// test runs on.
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
    // The mask drops the bits of the file type. The -1 for a failed stat equals no mode a test
    // could expect.
    return ::stat(QFile::encodeName(cesta).constData(), &udaje) == 0 ? int(udaje.st_mode & 0777) : -1;
}

// The files of a folder (and the folder itself) that nobody may write; root writes whatever the mode, but
// not what is immutable.
bool zakazZapis(const QString& slozka, bool zakazat, bool iSlozku = true) {
    // The list holds the files present at the time of the call. With iSlozku false the folder
    // stays writable, so new files such as the spool can still appear in it while the old ones are
    // locked.
    QStringList cesty;
    if (iSlozku)
        cesty << slozka;
    for (const QString& soubor : QDir(slozka).entryList(QDir::Files))
        cesty << QDir(slozka).filePath(soubor);
    if (geteuid() == 0)
        return QProcess::execute(QStringLiteral("chattr"),
                                 QStringList{zakazat ? QStringLiteral("+i") : QStringLiteral("-i")} +
                                     cesty) == 0;
    // Without root the mode bits are enough. The folder keeps its execute bit in both directions,
    // as without it the files inside could not be reached at all.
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
        // The store lives only for this one write and is closed on return, so the next call opens
        // the file afresh. The catch therefore covers a failed opening as well as a failed write.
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
        // Opened read-only, so that looking at the file cannot change it before its bytes are
        // compared.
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

// The same for answers.
bool zapisOdpovediJakoProgram(const QString& soubor, const std::vector<Odpoved>& odpovedi) {
    // True here also means that the answers went into the file; false leaves them in the spool.
    try {
        UlozisteVysledku uloziste({soubor, {}});
        return uloziste.zapisOdpovedi(odpovedi);
    } catch (const IoError&) {
        OdlozOdpovedi(soubor, odpovedi);
        return false;
    }
}

} // namespace

class TestUloziste : public QObject {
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
    void soubor(); // damaged, cut, locked, full... : the record and the answers are kept, none is overwritten
    void prepisPodleUid();
    void viceRadkuNezChybSeNezapise();
    void souboryJenProVlastnika();
    void prehledZeSlozkyJenProCteni();
    void csvBezVzorcu();

    void odpovediAHistorie();
    void skolniRok_data();
    void skolniRok();
    void nacteniObdobi();
    void pametTridy();
    void historieNaPozadi();
    void popisKlice_data();
    void popisKlice();

private:
    std::unique_ptr<QTemporaryDir> slozka_;
    // The path of the store's file, set anew by init; the file does not exist when a test starts.
    QString soubor_;
};

void TestUloziste::init() {
    slozka_ = std::make_unique<QTemporaryDir>();
    // The folder "data" is not made here. The store creates it when it opens, while tests that
    // prepare a file by hand call mkpath first.
    soubor_ = slozka_->filePath(QStringLiteral("data/vysledky.sqlite"));
}

void TestUloziste::cleanup() {
    slozka_.reset();
}

void TestUloziste::textChemickehoPisma_data() {
    QTest::addColumn<QByteArray>("cp1250");
    QTest::addColumn<QString>("text");
    QTest::newRow("dolni indexy") << QByteArray("H\xB3SO\xB5 C\xBB") << QStringLiteral("H₂SO₄ C₉");
    QTest::newRow("naboj") << QByteArray("Fe\xA8\xC6 O\xA7\xC7") << QStringLiteral("Fe³⁺ O²⁻");
    QTest::newRow("oxidacni cisla") << QByteArray("Fe\xBE Mn\xC4") << QStringLiteral("FeⅢ MnⅧ");
    // Czech letters share no byte with the face's signs, capital A with acute included.
    QTest::newRow("cestina") << QByteArray("\xC1\xE8\xF8\x9E\xF9 \xBF") << QStringLiteral("Áčřžů Ⅳ");
}

void TestUloziste::textChemickehoPisma() {
    QFETCH(QByteArray, cp1250);
    QFETCH(QString, text);
    QCOMPARE(VysledekText(cp1250.toStdString()), text);
    // Also joins the two conversions: what PrevodPisma writes for the chemical face, VysledekText
    // must read back as plain Unicode.
    QCOMPARE(VysledekText(PrevodPisma("H2O")), QStringLiteral("H₂O"));
}

void TestUloziste::zalozeniAZapis() {
    // Opening alone creates the folder, the file and the current schema, which the next line
    // checks before anything is written.
    UlozisteVysledku uloziste({soubor_, {}});
    QCOMPARE(verzeSouboru(soubor_), UlozisteVysledku::kVerzeSchematu);
    const Vysledek v = vzorovy();
    // A record of an examination with nothing answered. Its success rate and mark have no value,
    // and they must come back without one, not as 0.
    Vysledek bezHodnoceni = v;
    bezHodnoceni.zodpovezeno = 0;
    bezHodnoceni.uspesnost.reset();
    bezHodnoceni.znamka.reset();
    bezHodnoceni.chyby.clear();
    uloziste.zapis(v);
    uloziste.zapis(bezHodnoceni);
    const auto nactene = uloziste.nacti();
    QCOMPARE(nactene.size(), std::size_t(2));
    // Neither record was given a uid, so the store must have made one for each. They have to
    // differ, since a second write with the same uid rewrites the first.
    QVERIFY(!nactene[0].uid.isEmpty() && nactene[0].uid != nactene[1].uid);
    for (std::size_t i = 0; i < 2; ++i) {
        Vysledek ocekavany = i == 0 ? v : bezHodnoceni;
        // The uid is taken over from what was read, because it arose during the write; all other
        // fields must match the original.
        ocekavany.uid = nactene[i].uid;
        QCOMPARE(nactene[i], ocekavany);
    }
    // The settings name no server, so nothing waits to be sent and odesli has nothing that could
    // fail.
    QCOMPARE(uloziste.cekajicich(), 0);
    QVERIFY(uloziste.odesli());
}

void TestUloziste::prevodZeStarsiVerze() {
    QDir().mkpath(QFileInfo(soubor_).absolutePath());
    // A file of schema version 1, whose table has no uid column and which has no table of answers.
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
    // The upgrade must give each old row a uid of its own.
    QVERIFY(!nactene[0].uid.isEmpty() && nactene[0].uid != nactene[1].uid);
    uloziste.zapis(vzorovy());
    QCOMPARE(uloziste.nacti().size(), std::size_t(3));
    // Writing and reading an answer shows that the upgrade also added what the old schema lacked,
    // not just the new column.
    QVERIFY(uloziste.zapisOdpovedi({odpoved("Eva", "test:Kyseliny", kZacatekRoku, true)}));
    QCOMPARE(uloziste.historie(QStringLiteral("Eva")).polozky.size(), std::size_t(1));
}

void TestUloziste::novejsiVerzeSeNemeni() {
    QDir().mkpath(QFileInfo(soubor_).absolutePath());
    // Version 9 stands for a schema newer than kVerzeSchematu, with a table the store does not
    // know.
    provedSql(soubor_, {QStringLiteral("CREATE TABLE jina (a)"), QStringLiteral("PRAGMA user_version = 9")});
    // The constructor itself has to throw, with the file's path in the message. The version read
    // afterwards shows that the refusal left it alone.
    const QString chyba = chybaCteni([&] { UlozisteVysledku uloziste({soubor_, {}}); });
    QVERIFY2(chyba.contains(soubor_) && chyba.contains(QStringLiteral("novější verze")), qPrintable(chyba));
    QCOMPARE(verzeSouboru(soubor_), 9);
}

// Each fault of the file: the pupil's record is kept (in the file, or in the spool beside it until the file
// works again) and the records already in the file are never overwritten.
void TestUloziste::soubor_data() {
    // Selects the branch in soubor(). In the last row the value is shorter than the row's name,
    // and the branches compare the value.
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

// Goes through four stages: fill the file, bring on the fault, write as a pupil's PC would, then
// remove the fault and open the store again. What must hold at the end depends on whether the
// damaged file was set aside or kept.
void TestUloziste::soubor() {
    QFETCH(QString, porucha);
    QFETCH(bool, odlozitSoubor);
    const QString slozka = QFileInfo(soubor_).absolutePath();
    { // forty pupils' records, on several pages of the file, and no journal beside it
        UlozisteVysledku uloziste({soubor_, {}});
        for (int i = 0; i < 40; ++i) {
            Vysledek v = vzorovy();
            // Two digits, "Žák 00" to "Žák 39", make the alphabetical order the same as the order
            // of writing. The comparison of drivejsi with the records read at the end relies on
            // that.
            v.zak = QStringLiteral("Žák %1").arg(i, 2, 10, QLatin1Char('0'));
            // The long line gives the file its size: 40 × 300 is 12,000 characters, so damage in
            // the middle or a cut of 4096 bytes hits data and leaves the start of the file whole.
            v.chyby = {QString(300, QLatin1Char('x')), QStringLiteral("H₂O")};
            uloziste.zapis(v);
        }
    }
    const QStringList drivejsi = jmenaVSouboru(soubor_);
    QCOMPARE(drivejsi.size(), 40);
    const QByteArray obsah = QByteArray::fromStdString(readBytes(soubor_));

    // Declared outside the branches because the lock, and the old limit below, must last until the
    // fault is removed.
    QSqlDatabase zamek;
    rlimit limit{};
    if (porucha == QLatin1String("poskozeny")) {
        QFile f(soubor_);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The middle lies beyond the first 6000 bytes, so the header still looks right and the
        // damage has to be found further in.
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
        // The transaction belongs to the connection, not to this temporary query, so the file
        // stays locked until the ROLLBACK below.
        QVERIFY(QSqlQuery(zamek).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    } else if (porucha == QLatin1String("plny disk")) {
        // No file may grow past a few kilobytes: the journal cannot take the record, a spool line can.
        std::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the
        // process. The old limit is kept to be put back later.
        QVERIFY(getrlimit(RLIMIT_FSIZE, &limit) == 0);
        rlimit maly = limit;
        // Only the soft limit is lowered, as a process without privileges could not raise the hard
        // one again. The 3000 bytes still leave room for short spool lines.
        maly.rlim_cur = 3000;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &maly) == 0);
    } else {
        // The false keeps the folder writable: the database file is locked, but the spool can be
        // created beside it.
        QVERIFY(zakazZapis(slozka, true, false));
    }
    // The bytes right after the fault. Later they must be found unchanged, either in the original
    // file or in the one set aside.
    const QByteArray poPoruse = QByteArray::fromStdString(readBytes(soubor_));

    Vysledek eva = vzorovy();
    // A fixed uid ties the two writes below together. Without it the second would count as a new
    // record.
    eva.uid = QStringLiteral("eva");
    eva.zak = QStringLiteral("Eva Nová");
    // Expected to be true only for a damaged file: it is moved away and a new one takes the record
    // at once. In the other cases the record goes to the spool.
    const bool doSouboru = zapisJakoProgram(soubor_, eva);
    // A second write of the same record (the name typed in the recap) rewrites only it, wherever it is.
    eva.trida = QStringLiteral("9.C");
    zapisJakoProgram(soubor_, eva);
    // Her answers, given twice: after a crash that wrote the spool into the file but left it there.
    const std::vector<Odpoved> odpovedi = {odpoved("Eva Nová", "prvek:1:Fe", kZacatekRoku, false),
                                           odpoved("Eva Nová", "prvek:1:Fe", kZacatekRoku + kDenMs, true)};
    QCOMPARE(zapisOdpovediJakoProgram(soubor_, odpovedi), odlozitSoubor);
    // The same batch again. The history compared below must still hold two answers, not four.
    zapisOdpovediJakoProgram(soubor_, odpovedi);
    const QString odkladaci = OdkladaciSoubor(soubor_);
    QCOMPARE(doSouboru, odlozitSoubor);
    // The spool exists exactly when the file did not take the record.
    QCOMPARE(QFileInfo::exists(odkladaci), !odlozitSoubor);

    // The fault goes away.
    if (porucha == QLatin1String("zamceny")) {
        // The order matters: end the transaction, close, let go of the handle, and only then
        // remove the connection, which Qt wants unused.
        QSqlQuery(zamek).exec(QStringLiteral("ROLLBACK"));
        zamek.close();
        zamek = {};
        QSqlDatabase::removeDatabase(QStringLiteral("zamek"));
    } else if (porucha == QLatin1String("plny disk")) {
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
    } else if (porucha == QLatin1String("novejsi verze")) {
        QCOMPARE(QByteArray::fromStdString(readBytes(soubor_)), poPoruse); // untouched
        // Puts back a version that the store accepts. The check above comes first because this
        // command itself changes the file.
        provedSql(soubor_, {QStringLiteral("PRAGMA user_version = 4")});
    } else if (porucha == QLatin1String("jen pro cteni")) {
        QCOMPARE(QByteArray::fromStdString(readBytes(soubor_)), poPoruse);
        QVERIFY(zakazZapis(slozka, false, false));
    }
    // Opening is what takes the spool in. No other call comes between the constructor and the
    // checks that the spool is gone and nothing waits.
    UlozisteVysledku uloziste({soubor_, {}});
    QVERIFY(!QFileInfo::exists(odkladaci));
    QCOMPARE(uloziste.cekajicich(), 0);
    QCOMPARE(uloziste.cekajicichOdpovedi(), 0);
    // The two answers differ by a day and both stay, while the repeated batch adds nothing.
    QCOMPARE(casy(uloziste.historie(eva.zak)),
             (std::map<std::string, Casy>{
                 {"prvek:1:Fe", {{kZacatekRoku, false}, {kZacatekRoku + kDenMs, true}}}}));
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
        // The note has the name of the set-aside file with .txt in place of .sqlite.
        const QString poznamka = QString::fromStdString(
            readBytes(QDir(slozka).filePath(QString(odlozene.front()).replace(".sqlite", ".txt"))));
        QVERIFY2(poznamka.contains(QStringLiteral("poškozený")), qPrintable(poznamka));
    } else {
        // Eva follows the forty earlier pupils and is there once, although she was written twice.
        QCOMPARE(jmena, drivejsi + QStringList{eva.zak});
        // The class comes from her second write, while the first pupil's class below is still the
        // original one.
        QCOMPARE(nactene.back().trida, QStringLiteral("9.C"));
        QCOMPARE(nactene.front().zak, drivejsi.front());
        QCOMPARE(nactene.front().trida, QStringLiteral("8.A"));
    }
}

// A record is rewritten by its uid: another record, whatever its place in the file, stays as it was.
void TestUloziste::prepisPodleUid() {
    UlozisteVysledku uloziste({soubor_, {}});
    Vysledek petr = vzorovy(), eva = vzorovy();
    petr.zak = QStringLiteral("Petr");
    eva.zak = QStringLiteral("Eva");
    eva.uid = QStringLiteral("eva");
    // Petr is written without a uid and Eva with one, so the third write can only match Eva.
    uloziste.zapis(petr);
    uloziste.zapis(eva);
    eva.zak = QStringLiteral("Eva Nová");
    uloziste.zapis(eva);
    const auto nactene = uloziste.nacti();
    QCOMPARE(nactene.size(), std::size_t(2));
    QCOMPARE(nactene[0].zak, QStringLiteral("Petr"));
    QCOMPARE(nactene[1], eva);
}

void TestUloziste::viceRadkuNezChybSeNezapise() {
    UlozisteVysledku uloziste({soubor_, {}});
    Vysledek v = vzorovy();
    // The sample has two lines of wrong answers; with chyb lowered to 1 the record contradicts
    // itself.
    v.chyb = 1; // and two lines
    const QString chyba = chybaCteni([&] { uloziste.zapis(v); });
    QVERIFY2(chyba.contains(QStringLiteral("nebyl zapsán")), qPrintable(chyba));
    QVERIFY(uloziste.nacti().empty());
    // A refused record must not slip into the spool either. The lines below check that
    // OdlozVysledek, called directly, refuses it as well and creates no file.
    QVERIFY(!QFileInfo::exists(OdkladaciSoubor(soubor_)));
    QVERIFY(!chybaCteni([&] { OdlozVysledek(soubor_, v); }).isEmpty());
    QVERIFY(!QFileInfo::exists(OdkladaciSoubor(soubor_)));
}

// Pupils share the PC: another account reads neither the folder nor the files.
void TestUloziste::souboryJenProVlastnika() {
    {
        UlozisteVysledku uloziste({soubor_, {}});
        uloziste.zapis(vzorovy());
        QCOMPARE(prava(QFileInfo(soubor_).absolutePath()), 0700);
        // The store is still open here, which matters because SQLite keeps the -wal and -shm files
        // only while the database is in use.
        for (const char* pripona : {"", "-wal", "-shm"})
            QCOMPARE(prava(soubor_ + QLatin1String(pripona)), 0600);
    }
    OdlozVysledek(soubor_, vzorovy());
    QCOMPARE(prava(OdkladaciSoubor(soubor_)), 0600);
}

// The teacher opens "Výsledky" on a file in a folder the teacher may only read.
void TestUloziste::prehledZeSlozkyJenProCteni() {
    {
        // The block closes the store before the lock, so its contents are all in the main file and
        // no journal has to be written by the reader.
        UlozisteVysledku uloziste({soubor_, {}});
        uloziste.zapis(vzorovy());
    }
    const QString slozka = QFileInfo(soubor_).absolutePath();
    const QByteArray obsah = QByteArray::fromStdString(readBytes(soubor_));
    QVERIFY(zakazZapis(slozka, true));
    std::vector<Vysledek> nactene;
    // An error is caught as text instead of ending the test, because the lock must be lifted
    // first. Otherwise cleanup could not delete the folder.
    const QString chyba = chybaCteni([&] {
        // Rezim::Cteni has to manage without creating or changing anything; the comparison of
        // bytes at the end confirms it.
        UlozisteVysledku uloziste({soubor_, {}}, UlozisteVysledku::Rezim::Cteni);
        nactene = uloziste.nacti();
    });
    QVERIFY(zakazZapis(slozka, false));
    QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    QCOMPARE(nactene.size(), std::size_t(1));
    QCOMPARE(nactene.front().zak, vzorovy().zak);
    QCOMPARE(QByteArray::fromStdString(readBytes(soubor_)), obsah);
}

// Names and classes are typed by pupils: none of them reaches a spreadsheet as a formula.
void TestUloziste::csvBezVzorcu() {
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
        Vysledek v = vzorovy();
        v.zak = text;
        v.trida = text;
        vysledky.push_back(v);
        // The size before the insertion is the index of the record just added, so vse becomes 0 to
        // 6 and the export takes each row in order.
        vse.push_back(int(vse.size()));
    }
    const QString soubor = slozka_->filePath(QStringLiteral("vzorce.csv"));
    QFile vystup(soubor);
    QVERIFY(vystup.open(QIODevice::WriteOnly));
    vystup.write(VysledkyCsv(vysledky, vse));
    vystup.close();

    // A real CSV reader sees each as its text behind an apostrophe, in its own cell.
    QProcess python;
    // The script skips the heading and returns name, class and number of cells for each row.
    // "utf-8-sig" drops a byte order mark, and newline='' keeps the "\r" inside a cell from being
    // translated.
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
        // The HYPERLINK text has a semicolon of its own in both name and class. Unquoted, they
        // would split the row into 15 cells instead of 13.
        QCOMPARE(radek[2].toInt(), 13);
    }

    // And LibreOffice Calc, where it is installed, shows them as text: no formula is evaluated.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // The skip comes after the checks with Python, so those have already passed when it is
    // reported.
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
    // The formulas must survive as text. Had Calc evaluated the first one, the file would hold 2
    // in its place.
    QVERIFY2(zCalcu.contains(QStringLiteral("=1+1")) && zCalcu.contains(QStringLiteral("@SUM(A1)")),
             qPrintable(zCalcu));
    QVERIFY(zCalcu.contains(QStringLiteral("HYPERLINK")));
}

// Each pupil reads back their own answers, each question's in order of time; an answer written twice is there
// once.
void TestUloziste::odpovediAHistorie() {
    UlozisteVysledku uloziste({soubor_, {}});
    const CasMs t = kZacatekRoku;
    // Fe is given with the later answer first, so the ascending order expected below must come
    // from the store and not from the batch.
    const std::vector<Odpoved> davka = {
        odpoved("Eva", "prvek:1:Fe", t + 2 * kDenMs, true),
        odpoved("Eva", "prvek:1:Fe", t, false),
        odpoved("Eva", "test:Jakou značku / má sodík?", t + kDenMs, true),
        odpoved("Petr", "prvek:1:Fe", t, true),
    };
    QVERIFY(uloziste.zapisOdpovedi(davka));
    // The same pupil, key and time as before. The write succeeds, yet the history does not grow.
    QVERIFY(uloziste.zapisOdpovedi({davka[0]}));
    const HistorieZaka eva = uloziste.historie(QStringLiteral("Eva"));
    QCOMPARE(eva.zdroj, HistorieZaka::Zdroj::TentoPocitac);
    QVERIFY(eva.proc.isEmpty()); // no server: nothing to explain
    QCOMPARE(casy(eva),
             (std::map<std::string, Casy>{{"prvek:1:Fe", {{t, false}, {t + 2 * kDenMs, true}}},
                                          {"test:Jakou značku / má sodík?", {{t + kDenMs, true}}}}));
    QCOMPARE(casy(uloziste.historie(QStringLiteral("Petr"))),
             (std::map<std::string, Casy>{{"prvek:1:Fe", {{t, true}}}}));
    // An unknown pupil is not an error, just an empty history.
    QVERIFY(uloziste.historie(QStringLiteral("Jana")).polozky.empty());
    // A practice round's worth, in one batch larger than one statement takes.
    std::vector<Odpoved> kolo;
    // The answers lie a minute apart, so no two share a time and none may be dropped as a repeat.
    // All 400 have to come back.
    for (int i = 0; i < 400; ++i)
        kolo.push_back(odpoved("Jana", "test:otázka", t + i * kMinutaMs, i % 3 != 0));
    QVERIFY(uloziste.zapisOdpovedi(kolo));
    QCOMPARE(uloziste.historie(QStringLiteral("Jana")).polozky.at("test:otázka").size(), std::size_t(400));
    QCOMPARE(uloziste.cekajicichOdpovedi(), 0); // nothing waits for a server there is not
}

void TestUloziste::skolniRok_data() {
    QTest::addColumn<QDate>("den");
    QTest::addColumn<int>("prvniRok");
    QTest::newRow("1. září") << QDate(2026, 9, 1) << 2026;
    // The year turns on 1 September: 31 August 2026 still belongs to 2025-09-01 to 2026-08-31.
    QTest::newRow("31. srpna") << QDate(2026, 8, 31) << 2025;
    QTest::newRow("leden") << QDate(2027, 1, 15) << 2026;
    QTest::newRow("prosinec") << QDate(2026, 12, 31) << 2026;
}

void TestUloziste::skolniRok() {
    QFETCH(QDate, den);
    QFETCH(int, prvniRok);
    QCOMPARE(SkolniRok(den), (Obdobi{QDate(prvniRok, 9, 1), QDate(prvniRok + 1, 8, 31)}));
}

// The overview reads one school year: its first and last second are in, the seconds either side are not.
void TestUloziste::nacteniObdobi() {
    UlozisteVysledku uloziste({soubor_, {}});
    // Two pairs of neighbouring seconds, one around the start of the school year 2025/26 and one
    // around its end.
    const QList<QDateTime> casy = {
        QDateTime(QDate(2025, 8, 31), QTime(23, 59, 59)), QDateTime(QDate(2025, 9, 1), QTime(0, 0)),
        QDateTime(QDate(2026, 8, 31), QTime(23, 59, 59)), QDateTime(QDate(2026, 9, 1), QTime(0, 0))};
    for (const QDateTime& cas : casy) {
        Vysledek v = vzorovy();
        v.cas = cas;
        uloziste.zapis(v);
    }
    const Obdobi rok = SkolniRok(QDate(2026, 3, 5));
    // The end is a day and not a moment: all of 31 August counts, up to 23:59:59. So casy[1] and
    // casy[2] are in, and casy[0] and casy[3] are out.
    const auto nactene = uloziste.nacti(UlozisteVysledku::Radky::Bez, rok.od, rok.doDne);
    QCOMPARE(nactene.size(), std::size_t(2));
    QCOMPARE(nactene.front().cas, casy[1]);
    QCOMPARE(nactene.back().cas, casy[2]);
    // Radky::Bez leaves out the lines of wrong answers, though each record was written with two.
    QVERIFY(nactene.front().chyby.isEmpty());
    // A null first date leaves the start open, and leaving out the last one leaves the end open.
    // Each of these calls reaches one record, the call without arguments all four.
    QCOMPARE(uloziste.nacti(UlozisteVysledku::Radky::Bez, {}, QDate(2025, 8, 31)).size(), std::size_t(1));
    QCOMPARE(uloziste.nacti(UlozisteVysledku::Radky::Bez, QDate(2026, 9, 1)).size(), std::size_t(1));
    QCOMPARE(uloziste.nacti().size(), std::size_t(4));
}

// Three pupils of a class: the mean recall by topic over every pupil's items, and the items by their mean
// over the pupils who answered them, the lowest first; equal ones by key.
void TestUloziste::pametTridy() {
    const CasMs t = kZacatekRoku, dnes = t + 10 * kDenMs;
    const auto historie = [](std::map<std::string, std::vector<OdpovedPolozky>> polozky) {
        HistorieZaka h;
        h.polozky = std::move(polozky);
        return h;
    };
    const std::vector<OdpovedPolozky> dvakratDobre = {{t, true}, {t + kDenMs, true}}, spatne = {{t, false}},
                                      dobre = {{t, true}};
    const std::vector<HistorieZaka> trida = {
        historie({{"prvek:1:Fe", dvakratDobre}, {"test:Kyseliny", spatne}}),
        historie({{"prvek:1:Fe", spatne}, {"sloucenina:2:H2SO4", dobre}}),
        historie({{"dvojice:voda = H2O", spatne}, {"dvojice:sůl = NaCl", spatne}}),
    };
    // The expected values are computed with the same functions as the real ones, so the test
    // checks grouping and averaging and does not fix the numbers of the memory model.
    const auto r = [&](const std::vector<OdpovedPolozky>& odpovedi) {
        return Vybavitelnost(PametZHistorie(odpovedi), dnes);
    };
    // The orders expected below rest on this: two right answers give better recall than one, and
    // one gives better than a wrong answer.
    QVERIFY(r(dvakratDobre) > r(dobre) && r(dobre) > r(spatne));
    const PametTridy pamet = SpoctiPametTridy(trida, dnes, 3);
    // Topics come in the order of their names. The last number counts items over all pupils: Fe
    // was answered by two, which makes 2 for the element symbols, with the mean of their two
    // values.
    QCOMPARE(pamet.temata, (std::vector<PametTridy::Tema>{
                               {QStringLiteral("Názvy sloučenin"), r(dobre), 1},
                               {QStringLiteral("Spojovačky"), r(spatne), 2},
                               {QStringLiteral("Testy"), r(spatne), 1},
                               {QStringLiteral("Značky prvků"), (r(dvakratDobre) + r(spatne)) / 2, 2},
                           }));
    // Three keys tie at the lowest value and are ordered by key: "dvojice:s" before "dvojice:v"
    // before "test:". Fe is not among them, as its mean is raised by the first pupil.
    QCOMPARE(pamet.nejhorsi, (std::vector<PametTridy::Polozka>{
                                 {"dvojice:sůl = NaCl", r(spatne), 1},
                                 {"dvojice:voda = H2O", r(spatne), 1},
                                 {"test:Kyseliny", r(spatne), 1},
                             }));
    // With the default limit all five distinct keys appear; Fe is one key even though two pupils
    // answered it.
    QCOMPARE(SpoctiPametTridy(trida, dnes).nejhorsi.size(), std::size_t(5));
    QVERIFY(SpoctiPametTridy({}, dnes).temata.empty());
}

// Histories are read on a thread of their own: they come later than the call returns, on this thread, in the
// order of the pupils; a read whose receiver is destroyed first gives nothing; a store that cannot be opened
// gives each pupil no answers and says why.
void TestUloziste::historieNaPozadi() {
    // The temporary store is destroyed at the end of this statement, so the file is closed before
    // the background reads begin.
    UlozisteVysledku({soubor_, {}})
        .zapisOdpovedi({{QStringLiteral("Eva"), "prvek:1:Fe", true, 1000, 900},
                        {QStringLiteral("Petr"), "test:Kyseliny", false, 2000, 900}});
    struct Precteno {
        std::vector<HistorieZaka> historie;
        QThread* vlakno = nullptr;
    };
    const auto cti = [](const QString& soubor, const QStringList& zaci, QObject* prijemce,
                        std::optional<Precteno>& kam) {
        // The first function passes the histories on unchanged, and the second stores them
        // together with the thread it ran on. It keeps a reference to kam, so that variable must
        // outlive the read.
        CtiHistorie(
            {soubor, {}}, UlozisteVysledku::Rezim::Cteni, zaci, prijemce,
            [](std::vector<HistorieZaka> historie) { return historie; },
            [&kam](std::vector<HistorieZaka> historie) {
                kam = Precteno{historie, QThread::currentThread()};
            });
    };
    const auto klice = [](const HistorieZaka& historie) {
        QStringList klice;
        for (const auto& [klic, odpovedi] : historie.polozky)
            klice << QString::fromStdString(klic);
        return klice;
    };

    std::optional<Precteno> zrusene, precteno, neotevrene;
    auto zrusit = std::make_unique<QObject>();
    cti(soubor_, {QStringLiteral("Eva")}, zrusit.get(), zrusene);
    // The receiver goes away right after the read was started, before its result could be
    // delivered.
    zrusit.reset();
    QObject prijemce;
    cti(soubor_, {QStringLiteral("Petr"), QStringLiteral("Jana"), QStringLiteral("Eva")}, &prijemce,
        precteno);
    // Nothing can have arrived yet, because the event loop has not run since the call. QTRY_VERIFY
    // runs it while it waits.
    QVERIFY(!precteno);
    QTRY_VERIFY(precteno);
    QVERIFY(!zrusene); // one read after another: it would have come first
    QCOMPARE(precteno->vlakno, QThread::currentThread());
    QCOMPARE(precteno->historie.size(), std::size_t(3));
    // The order follows the request (Petr, Jana, Eva), not the alphabet or the order of writing.
    // Jana has no answers but still takes her place, so results can be matched to pupils by
    // position.
    QCOMPARE(klice(precteno->historie[0]), QStringList{QStringLiteral("test:Kyseliny")});
    QCOMPARE(klice(precteno->historie[1]), QStringList());
    QCOMPARE(klice(precteno->historie[2]), QStringList{QStringLiteral("prvek:1:Fe")});
    QVERIFY(precteno->historie[0].proc.isEmpty());

    // A folder that is a file.
    QFile(slozka_->filePath(QStringLiteral("soubor"))).open(QIODevice::WriteOnly);
    // A folder cannot be created under a plain file, whatever the rights, so this opening fails
    // for root too.
    const QString nelze = slozka_->filePath(QStringLiteral("soubor/vysledky.sqlite"));
    cti(nelze, {QStringLiteral("Eva"), QStringLiteral("Petr")}, &prijemce, neotevrene);
    QTRY_VERIFY(neotevrene);
    // Even a failed opening gives one history for each pupil. Each is empty and carries the reason
    // in proc, which tells it from a pupil who simply has no answers.
    QCOMPARE(neotevrene->historie.size(), std::size_t(2));
    for (const HistorieZaka& zadna : neotevrene->historie) {
        QVERIFY(zadna.polozky.empty());
        QVERIFY2(zadna.proc.startsWith(QStringLiteral("Úložiště výsledků teď nelze otevřít (")) &&
                     zadna.proc.contains(nelze),
                 qPrintable(zadna.proc));
    }
}

void TestUloziste::popisKlice_data() {
    QTest::addColumn<QString>("klic");
    QTest::addColumn<QString>("tema");
    QTest::addColumn<QString>("popis");
    // The part before the first colon gives the topic. In this kind and the next, a number follows
    // that sets the direction of the question: 1 shows the symbol and asks for the name, 2 shows
    // the name and asks for the formula.
    QTest::newRow("název prvku") << "prvek:1:Fe"
                                 << "Značky prvků"
                                 << "Fe → název";
    QTest::newRow("vzorec sloučeniny") << "sloucenina:2:H2SO4"
                                       << "Názvy sloučenin"
                                       << "název → H2SO4";
    QTest::newRow("rovnice") << "doplnovani:Zn + 2HCl --> ZnCl2 + ?H2"
                             << "Doplňování rovnic"
                             << "Zn + 2HCl --> ZnCl2 + ?H2";
    // Only the kind is cut off. The rest is shown as it stands, with its spaces, slash and
    // question mark.
    QTest::newRow("test") << "test:Jakou značku / má sodík?"
                          << "Testy"
                          << "Jakou značku / má sodík?";
    QTest::newRow("obrázek") << "obrazek:Erlenmeyerova baňka"
                             << "Poznávačky"
                             << "Erlenmeyerova baňka";
    // An unknown kind is still cut off and falls under "Ostatní". A key with no colon, in the next
    // row, is shown whole under the same topic.
    QTest::newRow("neznámý druh") << "jiny:něco"
                                  << "Ostatní"
                                  << "něco";
    QTest::newRow("bez druhu") << "něco"
                               << "Ostatní"
                               << "něco";
}

void TestUloziste::popisKlice() {
    QFETCH(QString, klic);
    QFETCH(QString, tema);
    QFETCH(QString, popis);
    QCOMPARE(TemaKlice(klic.toStdString()), tema);
    QCOMPARE(PopisKlice(klic.toStdString()), popis);
}

// Creates a core application without a display. The event loop that historieNaPozadi waits on
// needs one.
QTEST_GUILESS_MAIN(TestUloziste)
#include "tst_uloziste.moc"
