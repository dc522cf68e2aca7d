/*
 * Tests the road of an examination result from a pupil's PC to a PostgreSQL server and on to the
 * teacher's PC, against a real test server. A pupil's UlozisteVysledku keeps records waiting in a
 * local SQLite file until odesli() delivers them, and a second store with the teacher's settings
 * reads them back. The later tests go through the program's own store and main window, where
 * sending runs in the background and its outcome shows in a note. One server serves the whole run,
 * so a test that stops it or changes its rights has to restore it before the next one.
 */
#include "Server.h"
#include "common/Testing.h"
#include "common/Zkouseni.h"
#include "flow/Hodnocen.h"
#include "shell/Hla_form.h"
#include "shell/Stav.h"
#include "vysledky/Uloziste.h"
#include "vysledky/Zapis.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <arpa/inet.h>
#include <ctime>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Builds a record whose values all follow from chyb: 2 mistakes give 8:02, 80 % and grade 1 (2 / 3
// is 0), 3 mistakes give 8:03, 70 % and grade 2. The uid is left unset.
Vysledek vysledek(const QString& zak, int chyb) {
    Vysledek v;
    v.cas = QDateTime(QDate(2026, 3, 2), QTime(8, 0)).addSecs(chyb * 60);
    v.zak = zak;
    v.trida = QStringLiteral("9.B");
    v.cviceni = QStringLiteral("Vyrovnávání chemických rovnic");
    v.otazek = 10;
    v.zodpovezeno = 10;
    v.chyb = chyb;
    v.uspesnost = 100 - 10 * chyb;
    v.znamka = 1 + chyb / 3;
    // One line stands for any number of mistakes; a record without mistakes keeps chyby empty.
    if (chyb > 0)
        v.chyby = {QStringLiteral("Rovnice: 2 H₂ + O₂ ---> 2 H₂O")};
    return v;
}

} // namespace

// Qt Test runs initTestCase() once, then init() and cleanup() around each test and each data row.
// A slot ending in _data supplies the rows of the test of the same name.
class TestVysledkyNaServeru : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void zapisACteni();
    void zakNemuze_data();
    void zakNemuze();
    void tricetKlientuNaraz();
    void nedostupnyServerPockaNaOdeslani();
    void odmitnutiNeniNedostupnost_data();
    void odmitnutiNeniNedostupnost();
    void poznamkaProZaka();
    void serverKteryNeodpovidaNeblokujeOkno();

private:
    // A PC of a pupil, or of the teacher, as the README sets them up.
    NastaveniVysledku zak(const QString& jmeno) const {
        // Each name gets its own SQLite file, so different names behave as separate PCs that share
        // only the server.
        return {slozka_->filePath(jmeno + QStringLiteral(".sqlite")), QStringLiteral("prvkovna-zak")};
    }
    NastaveniVysledku ucitel() const {
        return {slozka_->filePath(QStringLiteral("ucitel.sqlite")), QStringLiteral("prvkovna-ucitel")};
    }

    std::unique_ptr<TestovaciServer> server_;
    std::unique_ptr<QTemporaryDir> slozka_;
};

void TestVysledkyNaServeru::initTestCase() {
    // The PCs are in Prague; the server keeps UTC, or another zone of its own.
    qputenv("TZ", "Europe/Prague");
    // The C library rereads TZ here; the variable alone need not change a zone already loaded.
    tzset();
    server_ = std::make_unique<TestovaciServer>();
    // A skip in initTestCase() skips the whole class, so a machine without a usable server reports
    // no failures.
    if (!server_->available())
        QSKIP(qPrintable(server_->why()));
    const QString chyba = server_->nastavJakoSkola();
    QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    // New York is far from both Prague and UTC: 8:02 in Prague is 2:02 there on the test's date,
    // so a time taken in the session's zone would show. An empty result from psql() means the
    // statement passed.
    QCOMPARE(server_->psql(QStringLiteral("ALTER DATABASE prvkovna SET timezone TO 'America/New_York'")),
             QString());
}

// Only the preparation runs as the superuser; every check connects as the pupil or the teacher.
void TestVysledkyNaServeru::init() {
    // A new folder means new SQLite files, so no record left waiting by an earlier test can be
    // sent in this one.
    slozka_ = std::make_unique<QTemporaryDir>();
    QCOMPARE(server_->psql(QStringLiteral("TRUNCATE vysledky"), QStringLiteral("prvkovna-spravce")),
             QString());
}

void TestVysledkyNaServeru::cleanup() {
    // The program's store goes first because its SQLite file lies in the folder removed next. A
    // failed check returns from its test early, so this also clears a store that the test had no
    // chance to drop.
    NastavUlozisteProgramu(nullptr);
    slozka_.reset();
}

void TestVysledkyNaServeru::zapisACteni() {
    UlozisteVysledku uloziste(zak(QStringLiteral("a")));
    Vysledek v = vysledek(QStringLiteral("Jiří Řehoř"), 2);
    // The uid is fixed so that the record read by the teacher can be compared with v as a whole.
    v.uid = QStringLiteral("a-1");
    v.preruseno = true;
    uloziste.zapis(v);
    QCOMPARE(uloziste.cekajicich(), 1);
    QVERIFY2(uloziste.odesli(), qPrintable(uloziste.chybaServeru()));
    QCOMPARE(uloziste.cekajicich(), 0);
    // The teacher's PC reads what the pupil's sent, at the time the pupil's clock showed.
    UlozisteVysledku ucitel(this->ucitel());
    const auto nactene = ucitel.nacti();
    QCOMPARE(nactene.size(), std::size_t(1));
    QCOMPARE(nactene.front(), v);
    // QDateTime equality compares instants, so the same moment in another zone could pass as
    // equal. The clock time and the time spec are therefore checked on their own.
    QCOMPARE(nactene.front().cas.time(), QTime(8, 2));
    QCOMPARE(nactene.front().cas.timeSpec(), Qt::LocalTime);
    // The server holds the instant: 8:02 in Prague in March is 7:02 UTC.
    QCOMPARE(server_->psql(QStringLiteral("DO $$ BEGIN IF (SELECT count(*) FROM vysledky WHERE cas = "
                                          "'2026-03-02 07:02:00+00') <> 1 THEN RAISE 'cas'; END IF; END $$"),
                           QStringLiteral("prvkovna-ucitel")),
             QString());
    // The overview's reading: the lines come from the server afterwards.
    auto bezRadku = ucitel.nacti(UlozisteVysledku::Radky::Bez);
    // The record was written with a line in chyby, so an empty list here shows that Bez really
    // left the lines out.
    QVERIFY(bezRadku.front().chyby.isEmpty());
    ucitel.doplnRadky(bezRadku, {0});
    QCOMPARE(bezRadku, nactene);
    // Sending again adds nothing.
    QVERIFY(uloziste.odesli());
    QCOMPARE(ucitel.nacti().size(), std::size_t(1));
}

// Each row must fail for lack of rights and nothing else, so the statements are otherwise
// complete.
void TestVysledkyNaServeru::zakNemuze_data() {
    QTest::addColumn<QString>("sql");
    QTest::newRow("cist") << "SELECT zak, chyby FROM vysledky";
    QTest::newRow("menit") << "UPDATE vysledky SET znamka = 1";
    QTest::newRow("mazat") << "DELETE FROM vysledky";
    QTest::newRow("vyprazdnit") << "TRUNCATE vysledky";
    // LOCK TABLE works only inside a transaction; without BEGIN the server would complain of that
    // instead of the missing right.
    QTest::newRow("zamknout") << "BEGIN; LOCK TABLE vysledky IN ACCESS EXCLUSIVE MODE; COMMIT";
    QTest::newRow("brat z posloupnosti") << "SELECT nextval(pg_get_serial_sequence('vysledky', 'id'))";
    // The number is the largest bigint. Had the call passed, the sequence would have no next id to
    // give and the following record could not be stored.
    QTest::newRow("posunout posloupnost")
        << "SELECT setval(pg_get_serial_sequence('vysledky', 'id'), 9223372036854775807)";
    // OVERRIDING SYSTEM VALUE rules out a refusal merely because the id is generated, leaving the
    // pupil's missing right to the id column as the reason.
    QTest::newRow("vlastni id")
        << "INSERT INTO vysledky (id, uid, cas, zak, trida, cviceni, obsah, obtiznost,"
           " otazek, zodpovezeno, chyb, chyby) OVERRIDING SYSTEM VALUE VALUES (1000,"
           " 'x', now(), 'z', 't', 'c', 'o', 0, 1, 1, 0, '')";
    QTest::newRow("zalozit tabulku") << "CREATE TABLE cizi (a int)";
}

// A pupil can only add records: whatever else is tried is refused, and the next record still arrives and
// takes the next id.
void TestVysledkyNaServeru::zakNemuze() {
    QFETCH(QString, sql);
    UlozisteVysledku uloziste(zak(QStringLiteral("a")));
    uloziste.zapis(vysledek(QStringLiteral("Eva"), 1));
    QVERIFY2(uloziste.odesli(), qPrintable(uloziste.chybaServeru()));
    const QString chyba = server_->psql(sql, QStringLiteral("prvkovna-zak"));
    // The text of the refusal is checked too, since a misspelt statement would also return an
    // error.
    QVERIFY2(chyba.contains(QStringLiteral("permission denied")), qPrintable(chyba));
    uloziste.zapis(vysledek(QStringLiteral("Eva"), 2));
    QVERIFY2(uloziste.odesli(), qPrintable(uloziste.chybaServeru()));
    UlozisteVysledku ucitel(this->ucitel());
    // Two records also prove that the first one survived: a DELETE or TRUNCATE that got through
    // would leave one.
    QCOMPARE(ucitel.nacti().size(), std::size_t(2));
}

// Thirty clients with five records each send at once, and 150 records must arrive, none lost or
// doubled.
void TestVysledkyNaServeru::tricetKlientuNaraz() {
    constexpr int kKlientu = 30, kZaznamu = 5;
    std::vector<std::thread> klienti;
    // Threads only count failures; the check waits for the main thread, because a failed QVERIFY
    // inside the lambda would leave just the lambda.
    std::atomic<int> neodeslano{0};
    for (int k = 0; k < kKlientu; ++k)
        klienti.emplace_back([&, k] {
            UlozisteVysledku uloziste(zak(QStringLiteral("klient%1").arg(k)));
            for (int i = 0; i < kZaznamu; ++i) {
                uloziste.zapis(vysledek(QStringLiteral("Žák %1").arg(k), i));
                if (!uloziste.odesli())
                    ++neodeslano;
            }
        });
    // All threads are joined before the count is read, and before the locals they hold by
    // reference go away.
    for (auto& klient : klienti)
        klient.join();
    QCOMPARE(neodeslano.load(), 0);
    UlozisteVysledku ucitel(this->ucitel());
    const auto nactene = ucitel.nacti();
    QCOMPARE(int(nactene.size()), kKlientu * kZaznamu);
    QSet<QString> uid, zaci;
    for (const Vysledek& v : nactene) {
        uid.insert(v.uid);
        zaci.insert(v.zak);
    }
    // vysledek() sets no uid and the clients' times coincide, so 150 different values show that
    // every record was given its own on the way.
    QCOMPARE(int(uid.size()), kKlientu * kZaznamu);
    QCOMPARE(int(zaci.size()), kKlientu);
}

// The same store object is used before and after the outage, so it must connect anew by itself.
void TestVysledkyNaServeru::nedostupnyServerPockaNaOdeslani() {
    UlozisteVysledku uloziste(zak(QStringLiteral("a")));
    QVERIFY(server_->stop());
    uloziste.zapis(vysledek(QStringLiteral("Eva"), 1));
    uloziste.zapis(vysledek(QStringLiteral("Eva"), 3));
    QVERIFY(!uloziste.odesli());
    QCOMPARE(uloziste.druhChybyServeru(), ChybaServeru::Nedostupny);
    QVERIFY(!uloziste.chybaServeru().isEmpty());
    // A failed sending takes nothing out of the queue; both records wait for the next attempt.
    QCOMPARE(uloziste.cekajicich(), 2);
    QVERIFY(server_->start());
    QVERIFY2(uloziste.odesli(), qPrintable(uloziste.chybaServeru()));
    // A successful sending also clears the kind of error left by the failed one.
    QCOMPARE(uloziste.druhChybyServeru(), ChybaServeru::Zadna);
    QCOMPARE(uloziste.cekajicich(), 0);
    UlozisteVysledku ucitel(this->ucitel());
    QCOMPARE(ucitel.nacti().size(), std::size_t(2));
}

// Each napravit has to undo its pokazit exactly: rights, constraints and roles outlive the test,
// and the TRUNCATE in init() does not restore them.
void TestVysledkyNaServeru::odmitnutiNeniNedostupnost_data() {
    QTest::addColumn<QString>("sluzba");
    QTest::addColumn<QString>("pokazit"); // run by the administrator before the sending
    QTest::addColumn<QString>("napravit");
    QTest::addColumn<QString>("rada"); // what the message tells the administrator
    // Revoking INSERT on the table also removes the rights to single columns, so the repair lists
    // the columns again. The id is not among them, which keeps the pupil from choosing one.
    QTest::newRow("bez prava zapisu")
        << "prvkovna-zak"
        << "REVOKE INSERT ON vysledky FROM zak"
        << "GRANT INSERT (uid, cas, zak, trida, cviceni, obsah, obtiznost, otazek,"
           " zodpovezeno, chyb, uspesnost, znamka, chyby, preruseno) ON vysledky"
           " TO zak"
        << "vysledky-server.sql";
    // The constraint can be added because init() emptied the table; the test's record, with 3
    // mistakes, then breaks chyb < 2.
    QTest::newRow("omezeni tabulky") << "prvkovna-zak"
                                     << "ALTER TABLE vysledky ADD CONSTRAINT malo CHECK (chyb < 2)"
                                     << "ALTER TABLE vysledky DROP CONSTRAINT malo"
                                     << "omezení tabulky";
    // NOLOGIN stops only new connections, so it is set before the store first sends.
    QTest::newRow("prihlaseni odmitnuto") << "prvkovna-zak"
                                          << "ALTER ROLE zak NOLOGIN"
                                          << "ALTER ROLE zak LOGIN"
                                          << "pg_hba.conf";
}

// A server that answers and refuses is not "unreachable": the message says why and what its administrator
// must do, and the records stay waiting until it is done.
void TestVysledkyNaServeru::odmitnutiNeniNedostupnost() {
    QFETCH(QString, sluzba);
    QFETCH(QString, pokazit);
    QFETCH(QString, napravit);
    QFETCH(QString, rada);
    UlozisteVysledku uloziste({slozka_->filePath(QStringLiteral("a.sqlite")), sluzba});
    uloziste.zapis(vysledek(QStringLiteral("Eva"), 3));
    QCOMPARE(server_->psql(pokazit, QStringLiteral("prvkovna-spravce")), QString());
    QVERIFY(!uloziste.odesli());
    QCOMPARE(uloziste.druhChybyServeru(), ChybaServeru::Odmitnuto);
    // The word for administrator lacks its first letter, so it matches with a capital or a small
    // one.
    QVERIFY2(uloziste.chybaServeru().contains(rada) &&
                 uloziste.chybaServeru().contains(QStringLiteral("právce")),
             qPrintable(uloziste.chybaServeru()));
    QCOMPARE(uloziste.cekajicich(), 1);
    // The note on the menu bar says the same, never "unreachable".
    TForm1 hlavni(QSize(640, 480));
    Form1 = &hlavni;
    // A second store over the same file and service finds the record still waiting and meets the
    // same refusal, this time through the program's background sending.
    NastavUlozisteProgramu(std::make_unique<UlozisteVysledku>(uloziste.nastaveni()));
    OdesliCekajiciVysledky();
    // The macro keeps handling events while it waits, which lets the end of the sending reach the
    // window.
    QTRY_VERIFY_WITH_TIMEOUT(!OdesilaniVysledkuBezi(), 30000);
    const auto* poznamka = hlavni.findChild<QLabel*>(QStringLiteral("PoznamkaVysledku"));
    QVERIFY(poznamka);
    QVERIFY2(poznamka->text().contains(rada) && !poznamka->text().contains(QStringLiteral("není dostupný")),
             qPrintable(poznamka->text()));
    NastavUlozisteProgramu(nullptr);
    Form1 = nullptr;
    QCOMPARE(server_->psql(napravit, QStringLiteral("prvkovna-spravce")), QString());
    // The record refused twice was kept and goes out once the administrator's repair is done.
    QVERIFY2(uloziste.odesli(), qPrintable(uloziste.chybaServeru()));
    QCOMPARE(uloziste.cekajicich(), 0);
}

void TestVysledkyNaServeru::poznamkaProZaka() {
    const auto slozka = slozkaZkouseni(); // the grading scale
    TForm1 hlavni(QSize(640, 480));
    Form1 = &hlavni;
    NastavUlozisteProgramu(std::make_unique<UlozisteVysledku>(zak(QStringLiteral("a"))));
    QVERIFY(server_->stop());
    // An equation-completion examination ends (it has no recap): one question, answered right.
    ErrorRecorder chyby;
    zacniZkouseni(Spoustec::DoplnovaniRovnic, &hlavni).nastavPocitadla({1, 0, 0});
    // Ending the examination stores the result and starts the sending by itself; the test only
    // waits for it to finish.
    HodnoceniForm->UkonciZkouseni();
    QTRY_VERIFY_WITH_TIMEOUT(!OdesilaniVysledkuBezi(), 30000);
    // An unreachable server must not bring up an error message for the pupil; the note is the only
    // sign.
    QVERIFY2(chyby.messages.isEmpty(), qPrintable(chyby.messages.join('\n')));
    auto* poznamka = hlavni.findChild<QLabel*>(QStringLiteral("PoznamkaVysledku"));
    // isHidden() asks about the label itself, whereas isVisible() would also need the main window
    // to be shown.
    QVERIFY(poznamka && !poznamka->isHidden());
    QVERIFY2(poznamka->text().contains(QStringLiteral("odešlou se později")), qPrintable(poznamka->text()));
    QCOMPARE(UlozisteProgramu()->cekajicich(), 1);

    QVERIFY(server_->start());
    auto* casovac = hlavni.findChild<QTimer*>(QStringLiteral("TimerVysledky"));
    // The timer runs while a record waits. The test calls the sending directly instead of waiting
    // for it to fire.
    QVERIFY(casovac && casovac->isActive());
    OdesliCekajiciVysledky();
    QTRY_VERIFY_WITH_TIMEOUT(!OdesilaniVysledkuBezi(), 30000);
    QVERIFY(poznamka->isHidden());
    QCOMPARE(UlozisteProgramu()->cekajicich(), 0);
    UlozisteVysledku ucitel(this->ucitel());
    QCOMPARE(ucitel.nacti().size(), std::size_t(1));
    // Objects given to deleteLater() are destroyed now, while the window and Form1 are still
    // valid.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form1 = nullptr;
}

// A server that accepts the connection and never answers: the window's thread only starts the sending and
// goes on handling its events while the sending waits for the server.
void TestVysledkyNaServeru::serverKteryNeodpovidaNeblokujeOkno() {
    // The port stays zero, so the system picks a free one and getsockname() reads it back. The
    // system completes connections for a listening socket even though accept() is never called, so
    // the client connects and then waits in vain.
    const int mlci = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresa{};
    adresa.sin_family = AF_INET;
    adresa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t delka = sizeof adresa;
    QVERIFY(bind(mlci, reinterpret_cast<sockaddr*>(&adresa), sizeof adresa) == 0 && listen(mlci, 8) == 0 &&
            getsockname(mlci, reinterpret_cast<sockaddr*>(&adresa), &delka) == 0);
    server_->pridejSluzbu(
        QStringLiteral("prvkovna-mlci"),
        QStringLiteral("host=127.0.0.1\nport=%1\nuser=zak\ndbname=prvkovna").arg(ntohs(adresa.sin_port)));
    TForm1 hlavni(QSize(640, 480));
    Form1 = &hlavni;
    auto uloziste = std::make_unique<UlozisteVysledku>(
        NastaveniVysledku{slozka_->filePath(QStringLiteral("a.sqlite")), QStringLiteral("prvkovna-mlci")});
    uloziste->zapis(vysledek(QStringLiteral("Eva"), 1));
    NastavUlozisteProgramu(std::move(uloziste));

    QElapsedTimer hodiny;
    hodiny.start();
    OdesliCekajiciVysledky();
    // Measured before any event is handled, so it covers only the call that starts the sending.
    const qint64 volani = hodiny.elapsed();
    QVERIFY(OdesilaniVysledkuBezi());
    bool udalostBehemOdesilani = false;
    // The timer fires on the first pass through the event loop. If the window's thread were held
    // up until the sending ended, it would find nothing running and the flag would stay false.
    QTimer::singleShot(0, [&] { udalostBehemOdesilani = OdesilaniVysledkuBezi(); });
    // The sending has to give up on its own within 30 seconds, as the server never replies or
    // closes the connection.
    QTRY_VERIFY_WITH_TIMEOUT(!OdesilaniVysledkuBezi(), 30000);
    qInfo("the call took %lld ms; the sending gave up after %lld ms", volani, hodiny.elapsed());
    QVERIFY(udalostBehemOdesilani);
    QVERIFY2(volani < 1000, "the window's thread waited for the server");
    auto* poznamka = hlavni.findChild<QLabel*>(QStringLiteral("PoznamkaVysledku"));
    // Silence counts as unreachable, unlike the refusals tested above.
    QVERIFY(poznamka && poznamka->text().contains(QStringLiteral("není dostupný")));
    NastavUlozisteProgramu(nullptr);
    ::close(mlci);
    Form1 = nullptr;
}

// The tests create widgets, so the generated main() has to set up a QApplication.
QTEST_MAIN(TestVysledkyNaServeru)
#include "tst_vysledky_pg.moc"
