#include "Server.h"
#include "Vzory.h"
#include "vysledky/Uloziste.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The answers on the school's server, connected as the README sets the roles up: each pupil under a role of
// their own in zak, the shared role zak, the teacher ucitel. Only the preparation runs as the superuser.

namespace {

// SQL that fails unless the login sees n answers.
QString vidiOdpovedi(int n) {
    return QStringLiteral("DO $$ BEGIN IF (SELECT count(*) FROM odpovedi) <> %1 THEN RAISE 'vidi %', "
                          "(SELECT count(*) FROM odpovedi); END IF; END $$")
        .arg(n);
}

} // namespace

class TestOdpovediNaServeru : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void vlastniOdpovedi();
    void zakNemuze_data();
    void zakNemuze();
    void spolecnaRole();
    void nedostupnyServer();
    void serverBezHistorie();

private:
    // A PC, logging in through this service.
    NastaveniVysledku pocitac(const char* jmeno, const char* sluzba) const {
        return {slozka_->filePath(QLatin1String(jmeno) + QStringLiteral(".sqlite")), QLatin1String(sluzba)};
    }

    std::unique_ptr<TestovaciServer> server_;
    std::unique_ptr<QTemporaryDir> slozka_;
};

void TestOdpovediNaServeru::initTestCase() {
    server_ = std::make_unique<TestovaciServer>();
    if (!server_->available())
        QSKIP(qPrintable(server_->why()));
    const QString chyba = server_->nastavJakoSkola();
    QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    // Two pupils with roles of their own, as the README maps them from the school's logins.
    QCOMPARE(server_->psql(
                 QStringLiteral("CREATE ROLE jana LOGIN IN ROLE zak; CREATE ROLE petr LOGIN IN ROLE zak")),
             QString());
    for (const char* role : {"jana", "petr"})
        server_->pridejSluzbu(QStringLiteral("prvkovna-") + QLatin1String(role), QLatin1String(role),
                              QStringLiteral("prvkovna"));
}

void TestOdpovediNaServeru::init() {
    slozka_ = std::make_unique<QTemporaryDir>();
    QCOMPARE(server_->psql(QStringLiteral("TRUNCATE vysledky, odpovedi"), QStringLiteral("prvkovna-spravce")),
             QString());
}

void TestOdpovediNaServeru::cleanup() {
    slozka_.reset();
}

// A pupil's answers reach the server and come back on another PC of the school; another pupil's never do.
// The teacher reads everybody's.
void TestOdpovediNaServeru::vlastniOdpovedi() {
    const CasMs t = kZacatekRoku;
    UlozisteVysledku jana(pocitac("jana-pc1", "prvkovna-jana"));
    QVERIFY(jana.zapisOdpovedi(
        {odpoved("Jana", "prvek:1:Fe", t, false), odpoved("Jana", "prvek:1:Fe", t + kDenMs, true)}));
    QCOMPARE(jana.cekajicichOdpovedi(), 2);
    QVERIFY2(jana.odesli(), qPrintable(jana.chybaServeru()));
    QCOMPARE(jana.cekajicichOdpovedi(), 0);
    UlozisteVysledku petr(pocitac("petr-pc", "prvkovna-petr"));
    QVERIFY(petr.zapisOdpovedi({odpoved("Petr", "prvek:1:Fe", t, true)}));
    QVERIFY2(petr.odesli(), qPrintable(petr.chybaServeru()));

    UlozisteVysledku jinde(pocitac("jana-pc2", "prvkovna-jana"));
    const HistorieZaka historie = jinde.historie(QStringLiteral("Jana"));
    QCOMPARE(historie.zdroj, HistorieZaka::Zdroj::Server);
    QCOMPARE(casy(historie), (std::map<std::string, Casy>{{"prvek:1:Fe", {{t, false}, {t + kDenMs, true}}}}));
    // Asked by his name, her login still reads nothing of his.
    QVERIFY(jinde.historie(QStringLiteral("Petr")).polozky.empty());
    QCOMPARE(server_->psql(vidiOdpovedi(1), QStringLiteral("prvkovna-petr")), QString());
    QCOMPARE(server_->psql(vidiOdpovedi(3), QStringLiteral("prvkovna-ucitel")), QString());
    UlozisteVysledku ucitel(pocitac("ucitel", "prvkovna-ucitel"));
    QCOMPARE(casy(ucitel.historie(QStringLiteral("Jana"))), casy(historie));
    QCOMPARE(ucitel.historie(QStringLiteral("Jana")).zdroj, HistorieZaka::Zdroj::Server);

    // The PC lost the mark of what it sent (it ended before noting it): sent again, kept once.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("znacka"));
        db.setDatabaseName(jana.nastaveni().soubor);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE odeslane_odpovedi SET posledni = 0")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("znacka"));
    QCOMPARE(jana.cekajicichOdpovedi(), 2);
    QVERIFY2(jana.odesli(), qPrintable(jana.chybaServeru()));
    QCOMPARE(server_->psql(vidiOdpovedi(3), QStringLiteral("prvkovna-ucitel")), QString());
}

void TestOdpovediNaServeru::zakNemuze_data() {
    QTest::addColumn<QString>("sql");
    QTest::newRow("zapsat za jineho") << "INSERT INTO odpovedi (rola, zak, klic, cas, spravne, doba)"
                                         " VALUES ('petr', 'Petr', 'x', 1, true, 1)";
    QTest::newRow("menit") << "UPDATE odpovedi SET spravne = true";
    QTest::newRow("mazat") << "DELETE FROM odpovedi";
    QTest::newRow("vyprazdnit") << "TRUNCATE odpovedi";
    QTest::newRow("vypnout ochranu") << "ALTER TABLE odpovedi DISABLE ROW LEVEL SECURITY";
}

// A pupil's own role adds answers and reads its own; whatever else is tried is refused.
void TestOdpovediNaServeru::zakNemuze() {
    QFETCH(QString, sql);
    UlozisteVysledku petr(pocitac("petr-pc", "prvkovna-petr"));
    petr.zapisOdpovedi({odpoved("Petr", "test:Kyseliny", kZacatekRoku, false)});
    QVERIFY2(petr.odesli(), qPrintable(petr.chybaServeru()));
    const QString chyba = server_->psql(sql, QStringLiteral("prvkovna-jana"));
    QVERIFY2(chyba.contains(QStringLiteral("permission denied")) ||
                 chyba.contains(QStringLiteral("must be owner")),
             qPrintable(chyba));
    QCOMPARE(server_->psql(vidiOdpovedi(0), QStringLiteral("prvkovna-jana")), QString());
    QCOMPARE(server_->psql(vidiOdpovedi(1), QStringLiteral("prvkovna-ucitel")), QString());
}

// Where every pupil logs in as zak, the answers go to the server but nobody reads them from there: the
// history is the PC's own, and says why.
void TestOdpovediNaServeru::spolecnaRole() {
    UlozisteVysledku pc(pocitac("pc", "prvkovna-zak"));
    QVERIFY(pc.zapisOdpovedi({odpoved("Eva", "test:Kyseliny", kZacatekRoku, true)}));
    QVERIFY2(pc.odesli(), qPrintable(pc.chybaServeru()));
    const HistorieZaka historie = pc.historie(QStringLiteral("Eva"));
    QCOMPARE(historie.zdroj, HistorieZaka::Zdroj::TentoPocitac);
    QVERIFY2(historie.proc.contains(QStringLiteral("společnou rolí")), qPrintable(historie.proc));
    QCOMPARE(historie.polozky.size(), std::size_t(1));
    QCOMPARE(server_->psql(vidiOdpovedi(0), QStringLiteral("prvkovna-zak")), QString());
    QCOMPARE(server_->psql(vidiOdpovedi(1), QStringLiteral("prvkovna-ucitel")), QString());
}

// The answers wait on the PC while the server is down, and the history is the PC's then; once the server is
// back, the history is the server's with what still waits, each answer once, and the waiting ones are sent.
void TestOdpovediNaServeru::nedostupnyServer() {
    const CasMs t = kZacatekRoku;
    UlozisteVysledku jana(pocitac("jana-pc1", "prvkovna-jana"));
    jana.zapisOdpovedi({odpoved("Jana", "prvek:1:Fe", t, false)});
    QVERIFY2(jana.odesli(), qPrintable(jana.chybaServeru()));
    QVERIFY(server_->stop());
    QVERIFY(jana.zapisOdpovedi({odpoved("Jana", "prvek:1:Fe", t + kDenMs, true)}));
    QVERIFY(!jana.odesli());
    QCOMPARE(jana.druhChybyServeru(), ChybaServeru::Nedostupny);
    QCOMPARE(jana.cekajicichOdpovedi(), 1);
    const std::map<std::string, Casy> obe = {{"prvek:1:Fe", {{t, false}, {t + kDenMs, true}}}};
    HistorieZaka historie = jana.historie(QStringLiteral("Jana"));
    QCOMPARE(historie.zdroj, HistorieZaka::Zdroj::TentoPocitac);
    QVERIFY(!historie.proc.isEmpty());
    QCOMPARE(casy(historie), obe);

    QVERIFY(server_->start());
    historie = jana.historie(QStringLiteral("Jana"));
    QCOMPARE(historie.zdroj, HistorieZaka::Zdroj::Server);
    QCOMPARE(casy(historie), obe);
    QVERIFY2(jana.odesli(), qPrintable(jana.chybaServeru()));
    QCOMPARE(jana.cekajicichOdpovedi(), 0);
    QCOMPARE(casy(jana.historie(QStringLiteral("Jana"))), obe);
    QCOMPARE(server_->psql(vidiOdpovedi(2), QStringLiteral("prvkovna-ucitel")), QString());
}

// A server set up before answers were kept back: the PC's own history, and what the administrator must do.
void TestOdpovediNaServeru::serverBezHistorie() {
    QCOMPARE(server_->psql(QStringLiteral("ALTER FUNCTION historie_na_serveru() RENAME TO jina"),
                           QStringLiteral("prvkovna-spravce")),
             QString());
    UlozisteVysledku jana(pocitac("jana-pc1", "prvkovna-jana"));
    jana.zapisOdpovedi({odpoved("Jana", "prvek:1:Fe", kZacatekRoku, false)});
    const HistorieZaka historie = jana.historie(QStringLiteral("Jana"));
    QCOMPARE(server_->psql(QStringLiteral("ALTER FUNCTION jina() RENAME TO historie_na_serveru"),
                           QStringLiteral("prvkovna-spravce")),
             QString());
    QCOMPARE(historie.zdroj, HistorieZaka::Zdroj::TentoPocitac);
    QVERIFY2(historie.proc.contains(QStringLiteral("vysledky-server.sql")), qPrintable(historie.proc));
    QCOMPARE(historie.polozky.size(), std::size_t(1));
}

QTEST_GUILESS_MAIN(TestOdpovediNaServeru)
#include "tst_uloziste_pg.moc"
