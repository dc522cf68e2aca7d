#include "Server.h"
#include "common/Testing.h"
#include "common/Zkouseni.h"
#include "flow/Hodnocen.h"
#include "shell/Hla_form.h"
#include "shell/Stav.h"
#include "vysledky/Uloziste.h"
#include "vysledky/Zapis.h"

#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <thread>

namespace {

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
    v.chyby = {QStringLiteral("Rovnice: 2 H₂ + O₂ ---> 2 H₂O")};
    return v;
}

} // namespace

class TestVysledkyNaServeru : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void zapisACteni();
    void tricetKlientuNaraz();
    void nedostupnyServerPockaNaOdeslani();
    void poznamkaProZaka();

private:
    NastaveniVysledku nastaveni(const QString& jmeno) const {
        return {slozka_->filePath(jmeno + QStringLiteral(".sqlite")), TestovaciServer::sluzba()};
    }

    std::unique_ptr<TestovaciServer> server_;
    std::unique_ptr<QTemporaryDir> slozka_;
};

void TestVysledkyNaServeru::initTestCase() {
    server_ = std::make_unique<TestovaciServer>();
    if (!server_->available())
        QSKIP(qPrintable(server_->why()));
    QVERIFY(server_->start());
}

void TestVysledkyNaServeru::init() {
    slozka_ = std::make_unique<QTemporaryDir>();
    QCOMPARE(server_->psql(QStringLiteral("DROP TABLE IF EXISTS vysledky")), QString());
}

void TestVysledkyNaServeru::cleanup() {
    NastavUlozisteProgramu(nullptr);
    slozka_.reset();
}

void TestVysledkyNaServeru::zapisACteni() {
    UlozisteVysledku uloziste(nastaveni(QStringLiteral("a")));
    const Vysledek v = vysledek(QStringLiteral("Jiří Řehoř"), 2);
    uloziste.zapis(v);
    QCOMPARE(uloziste.cekajicich(), 1);
    QVERIFY2(uloziste.odesli(), qPrintable(uloziste.chybaServeru()));
    QCOMPARE(uloziste.cekajicich(), 0);
    // Another PC reads what this one sent.
    UlozisteVysledku ucitel(nastaveni(QStringLiteral("b")));
    const auto nactene = ucitel.nacti();
    QCOMPARE(nactene.size(), std::size_t(1));
    Vysledek ocekavany = v;
    ocekavany.uid = nactene.front().uid;
    QCOMPARE(nactene.front(), ocekavany);
    // The overview's reading: the lines come from the server afterwards.
    auto bezRadku = ucitel.nacti(UlozisteVysledku::Radky::Bez);
    QVERIFY(bezRadku.front().chyby.isEmpty());
    ucitel.doplnRadky(bezRadku, {0});
    QCOMPARE(bezRadku, nactene);
    // Sending again adds nothing.
    QVERIFY(uloziste.odesli());
    QCOMPARE(ucitel.nacti().size(), std::size_t(1));
}

void TestVysledkyNaServeru::tricetKlientuNaraz() {
    constexpr int kKlientu = 30, kZaznamu = 5;
    { // the table exists before the pupils come
        UlozisteVysledku ucitel(nastaveni(QStringLiteral("ucitel")));
        ucitel.nacti();
    }
    std::vector<std::thread> klienti;
    std::atomic<int> neodeslano{0};
    for (int k = 0; k < kKlientu; ++k)
        klienti.emplace_back([&, k] {
            UlozisteVysledku uloziste(nastaveni(QStringLiteral("klient%1").arg(k)));
            for (int i = 0; i < kZaznamu; ++i) {
                uloziste.zapis(vysledek(QStringLiteral("Žák %1").arg(k), i));
                if (!uloziste.odesli())
                    ++neodeslano;
            }
        });
    for (auto& klient : klienti)
        klient.join();
    QCOMPARE(neodeslano.load(), 0);
    UlozisteVysledku ucitel(nastaveni(QStringLiteral("ucitel")));
    const auto nactene = ucitel.nacti();
    QCOMPARE(int(nactene.size()), kKlientu * kZaznamu);
    QSet<QString> uid, zaci;
    for (const Vysledek& v : nactene) {
        uid.insert(v.uid);
        zaci.insert(v.zak);
    }
    QCOMPARE(int(uid.size()), kKlientu * kZaznamu);
    QCOMPARE(int(zaci.size()), kKlientu);
}

void TestVysledkyNaServeru::nedostupnyServerPockaNaOdeslani() {
    UlozisteVysledku uloziste(nastaveni(QStringLiteral("a")));
    QVERIFY(server_->stop());
    uloziste.zapis(vysledek(QStringLiteral("Eva"), 1));
    uloziste.zapis(vysledek(QStringLiteral("Eva"), 3));
    QVERIFY(!uloziste.odesli());
    QVERIFY(!uloziste.chybaServeru().isEmpty());
    QCOMPARE(uloziste.cekajicich(), 2);
    QVERIFY(!chybaCteni([&] { uloziste.nacti(); }).isEmpty());
    QVERIFY(server_->start());
    QVERIFY2(uloziste.odesli(), qPrintable(uloziste.chybaServeru()));
    QCOMPARE(uloziste.cekajicich(), 0);
    QCOMPARE(uloziste.nacti().size(), std::size_t(2));
}

void TestVysledkyNaServeru::poznamkaProZaka() {
    const auto slozka = slozkaZkouseni(); // the grading scale
    TForm1 hlavni(QSize(640, 480));
    Form1 = &hlavni;
    NastavUlozisteProgramu(std::make_unique<UlozisteVysledku>(nastaveni(QStringLiteral("a"))));
    QVERIFY(server_->stop());
    // An equation-completion examination ends (it has no recap): one question, answered right.
    DruhZkouseni = ZkouseniRovnic;
    PocetOtazek = 1;
    ZbyvaOtazek = 0;
    PocetChyb = 0;
    ErrorRecorder chyby;
    auto* hodnoceni = new THodnoceniForm(&hlavni);
    HodnoceniForm = hodnoceni;
    hodnoceni->show();
    hodnoceni->UkonciZkouseni();
    QVERIFY2(chyby.messages.isEmpty(), qPrintable(chyby.messages.join('\n')));
    auto* poznamka = hlavni.findChild<QLabel*>(QStringLiteral("PoznamkaVysledku"));
    QVERIFY(poznamka && !poznamka->isHidden());
    QVERIFY2(poznamka->text().contains(QStringLiteral("odešlou se později")), qPrintable(poznamka->text()));
    QCOMPARE(UlozisteProgramu()->cekajicich(), 1);

    QVERIFY(server_->start());
    auto* casovac = hlavni.findChild<QTimer*>(QStringLiteral("TimerVysledky"));
    QVERIFY(casovac && casovac->isActive());
    OdesliCekajiciVysledky();
    QVERIFY(poznamka->isHidden());
    QCOMPARE(UlozisteProgramu()->cekajicich(), 0);
    QCOMPARE(UlozisteProgramu()->nacti().size(), std::size_t(1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form1 = nullptr;
}

QTEST_MAIN(TestVysledkyNaServeru)
#include "tst_vysledky_pg.moc"
