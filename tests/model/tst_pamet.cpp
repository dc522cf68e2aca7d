// The memory of an item: FSRS by tables, and against the reference scheduler (ts-fsrs on node) on random
// histories.

#include "model/Pamet.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <random>

namespace {

// 2026-03-02 08:00 UTC, a Monday morning at school.
constexpr CasMs kRano = 1772438400000;

// The state of an item after the given answers, each a time and whether it was right. They are
// passed on in the order written, which poradiHistorie() makes use of.
StavPameti Po(std::initializer_list<std::pair<CasMs, bool>> odpovedi) {
    std::vector<OdpovedPolozky> historie;
    for (const auto& [cas, spravne] : odpovedi)
        historie.push_back({cas, spravne});
    return PametZHistorie(historie);
}

} // namespace

class TestPamet : public QObject {
    Q_OBJECT

private slots:
    void prubeh_data();
    void prubeh();
    void vybavitelnost();
    void poradiHistorie();
    void nejvicePotrebne();
    void jakoOrakulum();
};

// Needed for the table column that holds a whole StavPameti; it must stand before the first use of
// that column.
Q_DECLARE_METATYPE(StavPameti)

// Histories and where they leave the item; the figures are ts-fsrs 5.4.2's for the same answers.
void TestPamet::prubeh_data() {
    // The state is already computed while the table is built; prubeh() only compares its fields.
    QTest::addColumn<StavPameti>("stav");
    QTest::addColumn<int>("faze");
    QTest::addColumn<double>("stabilita");
    QTest::addColumn<double>("obtiznost");
    QTest::addColumn<int>("krok");
    QTest::addColumn<int>("vypadky");
    QTest::addColumn<CasMs>("termin");
    const CasMs minuta = kMinutaMs, den = kDenMs;
    QTest::newRow("poprvé dobře: druhý krok za 10 minut")
        << Po({{kRano, true}}) << int(FazePameti::Uceni) << 2.3065 << 2.11810397 << 1 << 0
        << kRano + 10 * minuta;
    // A wrong answer during learning isn't counted as a lapse: vypadky stays 0 and the item is
    // back at step 0.
    QTest::newRow("poprvé špatně: první krok za minutu")
        << Po({{kRano, false}}) << int(FazePameti::Uceni) << 0.212 << 6.4133 << 0 << 0 << kRano + minuta;
    // The second right answer ends the learning steps. The stability stays 2.3065, which gives 2
    // whole days, counted from this last answer and not from the first.
    QTest::newRow("po krocích do opakování za 2 dny")
        << Po({{kRano, true}, {kRano + 10 * minuta, true}}) << int(FazePameti::Opakovani) << 2.3065
        << 2.11121424 << 0 << 0 << kRano + 10 * minuta + 2 * den;
    // Forgetting during review is what counts as a lapse. The stability falls from 2.3065 to about
    // 0.64 and the item goes through a step of minutes again.
    QTest::newRow("zapomenuto při opakování: znovu za 10 minut")
        << Po({{kRano, true}, {kRano + 10 * minuta, true}, {kRano + 3 * den, false}})
        << int(FazePameti::Znovuuceni) << 0.63697811 << 7.39223814 << 0 << 1 << kRano + 3 * den + 10 * minuta;
    // The stability of 13.84 rounds to 14 days. The difference from the row above is the last
    // answer alone.
    QTest::newRow("vybaveno po třech dnech: 14 dní")
        << Po({{kRano, true}, {kRano + 10 * minuta, true}, {kRano + 3 * den, true}})
        << int(FazePameti::Opakovani) << 13.8358397 << 2.1043314 << 0 << 0 << kRano + 3 * den + 14 * den;
}

void TestPamet::prubeh() {
    QFETCH(StavPameti, stav);
    QFETCH(int, faze);
    QFETCH(double, stabilita);
    QFETCH(double, obtiznost);
    QFETCH(int, krok);
    QFETCH(int, vypadky);
    QFETCH(CasMs, termin);
    QCOMPARE(int(stav.faze), faze);
    // The table gives rounded figures, so an absolute tolerance is used; QCOMPARE on doubles would
    // be far stricter. The due time is a whole number and must match exactly.
    QVERIFY2(std::abs(stav.stabilita - stabilita) < 1e-6, QByteArray::number(stav.stabilita, 'g', 12));
    QVERIFY2(std::abs(stav.obtiznost - obtiznost) < 1e-6, QByteArray::number(stav.obtiznost, 'g', 12));
    QCOMPARE(stav.krok, krok);
    QCOMPARE(stav.vypadky, vypadky);
    QCOMPARE(stav.termin, termin);
}

// Recall falls with whole days since the last answer: 90 % when as many days have passed as the stability
// says; nothing is remembered of an item never answered.
void TestPamet::vybavitelnost() {
    QCOMPARE(Vybavitelnost(StavPameti{}, kRano), 0.0);
    StavPameti stav = Po({{kRano, true}, {kRano + 10 * kMinutaMs, true}});
    // Set by hand so that the stability falls on a whole number of days.
    stav.stabilita = 5;
    QCOMPARE(Vybavitelnost(stav, stav.posledni), 1.0);
    // One millisecond short of a day still counts as no day, so recall stays at 1.
    QCOMPARE(Vybavitelnost(stav, stav.posledni + kDenMs - 1), 1.0);
    QCOMPARE(Vybavitelnost(stav, stav.posledni + 5 * kDenMs), 0.9);
    QVERIFY(Vybavitelnost(stav, stav.posledni + 30 * kDenMs) <
            Vybavitelnost(stav, stav.posledni + 6 * kDenMs));
}

// The history is taken in order of time, however it was read.
void TestPamet::poradiHistorie() {
    // The same three answers, once in order of time and once shuffled. Their order matters to the
    // result, so equal states show that they get sorted.
    const StavPameti vPoradi = Po({{kRano, true}, {kRano + kDenMs, false}, {kRano + 5 * kDenMs, true}});
    const StavPameti napreskacku = Po({{kRano + 5 * kDenMs, true}, {kRano, true}, {kRano + kDenMs, false}});
    QCOMPARE(napreskacku.stabilita, vPoradi.stabilita);
    QCOMPARE(napreskacku.termin, vPoradi.termin);
    // Wrong answers are counted as well as right ones.
    QCOMPARE(napreskacku.opakovani, 3);
}

// Lowest recall first, then the earliest due; new items are left to the caller; n above the items answered
// gives them all.
void TestPamet::nejvicePotrebne() {
    // Seen from day 40, the last answers lie 20 days back for dobre, 39 for spatne and 10 for
    // jednou.
    const CasMs ted = kRano + 40 * kDenMs;
    const StavPameti dobre = Po({{kRano, true}, {kRano + kDenMs, true}, {kRano + 20 * kDenMs, true}});
    const StavPameti spatne = Po({{kRano, false}, {kRano + kDenMs, false}});
    const StavPameti jednou = Po({{kRano + 30 * kDenMs, true}});
    // The results below are indices into this vector: 0 is dobre, 1 a new item, 2 and 4 the same
    // spatne twice, 3 jednou.
    const std::vector<StavPameti> stavy = {dobre, StavPameti{}, spatne, jednou, spatne};
    // The expected order rests on these two inequalities, so they are checked first.
    QVERIFY(Vybavitelnost(spatne, ted) < Vybavitelnost(jednou, ted));
    QVERIFY(Vybavitelnost(jednou, ted) < Vybavitelnost(dobre, ted));
    // Items 2 and 4 are equal in recall and due time, so they keep the order of the vector.
    QCOMPARE(NejvicePotrebne(stavy, ted, 3), (std::vector<int>{2, 4, 3}));
    // Ten are asked for and four returned; the new item 1 isn't used to fill up.
    QCOMPARE(NejvicePotrebne(stavy, ted, 10), (std::vector<int>{2, 4, 3, 0}));
    QCOMPARE(NejvicePotrebne(stavy, ted, 0), std::vector<int>{});
}

// Random histories, the same answers given to ts-fsrs: every state after every answer and the recall at
// later times agree to 1e-6, the due time to the millisecond.
void TestPamet::jakoOrakulum() {
    // Some systems install the program under the name nodejs, so both are tried.
    QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty())
        node = QStandardPaths::findExecutable(QStringLiteral("nodejs"));
    // The reference is optional: without node or the package the test is reported as skipped, not
    // failed.
    if (node.isEmpty())
        QSKIP("node není nainstalován: srovnání s ts-fsrs se vynechává.");
    if (!QFileInfo::exists(QStringLiteral(CHEMIE_FSRS_ORAKULUM "/node_modules/ts-fsrs/package.json")))
        QSKIP("ts-fsrs není nainstalován v " CHEMIE_FSRS_ORAKULUM ": srovnání s ním se vynechává.");

    // The fixed seed gives the same histories in each run with the same standard library. The
    // distributions aren't laid down by the standard, so another library may produce different
    // ones.
    std::mt19937_64 nahoda(28);
    auto mezi = [&](CasMs od, CasMs po) { return std::uniform_int_distribution<CasMs>(od, po)(nahoda); };
    // Gaps as a pupil leaves them: within a lesson, later the same day, days, months.
    auto mezera = [&]() {
        // The kinds are equally likely and their ranges overlap. The shortest gap is one second,
        // so times within a history always rise.
        switch (mezi(0, 5)) {
        case 0:
            return mezi(1000, 20 * kMinutaMs);
        case 1:
            return mezi(kMinutaMs, 8 * 60 * kMinutaMs);
        case 2:
            return mezi(kDenMs / 2, 3 * kDenMs);
        case 3:
            return mezi(kDenMs, 20 * kDenMs);
        case 4:
            return mezi(10 * kDenMs, 120 * kDenMs);
        default:
            return mezi(100 * kDenMs, 800 * kDenMs);
        }
    };
    std::vector<std::vector<OdpovedPolozky>> historie(300);
    // dotazy[h] belongs to historie[h]: the times at which recall is asked for after its last
    // answer.
    std::vector<std::vector<CasMs>> dotazy(historie.size());
    QJsonArray vstup;
    for (std::size_t h = 0; h < historie.size(); ++h) {
        CasMs cas = mezi(kRano - 800 * kDenMs, kRano + 800 * kDenMs);
        // Each history has its own rate of right answers, so there are items forgotten again and
        // again as well as well-known ones.
        const double uspesnost = std::uniform_real_distribution<double>(0.3, 0.95)(nahoda);
        QJsonArray odpovedi;
        // At least one answer, so back() below always has an element.
        for (CasMs i = mezi(1, 40); i > 0; --i) {
            const bool spravne = std::bernoulli_distribution(uspesnost)(nahoda);
            historie[h].push_back({cas, spravne});
            // JSON numbers are doubles. Milliseconds of this size are far below 2^53, so the times
            // pass through without rounding.
            odpovedi.append(QJsonArray{double(cas), spravne});
            cas += mezera();
        }
        QJsonArray casy;
        // The zero asks for recall at the very moment of the last answer.
        for (CasMs pozdeji : {CasMs{0}, mezera(), mezera(), mezera()}) {
            dotazy[h].push_back(historie[h].back().cas + pozdeji);
            casy.append(double(dotazy[h].back()));
        }
        vstup.append(QJsonObject{{"odpovedi", odpovedi}, {"dotazy", casy}});
    }

    // All histories go to one process in one document, so node is started only once.
    QProcess proces;
    proces.start(node, {QStringLiteral(CHEMIE_FSRS_SKRIPT), QStringLiteral(CHEMIE_FSRS_ORAKULUM)});
    QVERIFY2(proces.waitForStarted(), qPrintable(proces.errorString()));
    proces.write(QJsonDocument(vstup).toJson(QJsonDocument::Compact));
    // Closing the channel gives the script the end of its input; reading to the end would
    // otherwise wait until the timeout.
    proces.closeWriteChannel();
    QVERIFY(proces.waitForFinished(120000));
    QVERIFY2(proces.exitCode() == 0, proces.readAllStandardError().constData());
    // Output that can't be parsed gives an empty array, which the comparison of sizes then
    // catches.
    const QJsonArray vystup = QJsonDocument::fromJson(proces.readAllStandardOutput()).array();
    QCOMPARE(vystup.size(), qsizetype(historie.size()));

    auto blizko = [](double a, double b) { return std::abs(a - b) <= 1e-6; };
    for (std::size_t h = 0; h < historie.size(); ++h) {
        const QJsonObject reference = vystup[qsizetype(h)].toObject();
        const QJsonArray stavy = reference[QStringLiteral("stavy")].toArray();
        // Starts as a never answered item and takes the answers one by one, so each intermediate
        // state is checked, not only the final one.
        StavPameti stav;
        for (std::size_t i = 0; i < historie[h].size(); ++i) {
            stav = Zopakuj(stav, historie[h][i].cas, historie[h][i].spravne);
            // The fields are told apart by position only: phase, stability, difficulty, step,
            // answers, lapses, days planned, due time. The script has to write them in this order.
            const QJsonArray r = stavy[qsizetype(i)].toArray();
            const QByteArray kde =
                QByteArray("historie ") + QByteArray::number(qulonglong(h)) + ", odpověď " +
                QByteArray::number(qulonglong(i)) + ": " + QJsonDocument(r).toJson(QJsonDocument::Compact) +
                " proti " + QByteArray::number(int(stav.faze)) + "," +
                QByteArray::number(stav.stabilita, 'g', 12) + "," +
                QByteArray::number(stav.obtiznost, 'g', 12) + "," + QByteArray::number(stav.termin);
            // Phases are compared as numbers, so the values of FazePameti have to agree with those
            // of the reference.
            QVERIFY2(r[0].toInt() == int(stav.faze), kde.constData());
            QVERIFY2(blizko(r[1].toDouble(), stav.stabilita), kde.constData());
            QVERIFY2(blizko(r[2].toDouble(), stav.obtiznost), kde.constData());
            QVERIFY2(r[3].toInt() == stav.krok, kde.constData());
            QVERIFY2(r[4].toInt() == stav.opakovani, kde.constData());
            QVERIFY2(r[5].toInt() == stav.vypadky, kde.constData());
            QVERIFY2(r[6].toInt() == stav.naplanovanoDni, kde.constData());
            // No tolerance here: the due time is a whole number that a double holds exactly.
            QVERIFY2(CasMs(r[7].toDouble()) == stav.termin, kde.constData());
        }
        const QJsonArray vybavitelnost = reference[QStringLiteral("vybavitelnost")].toArray();
        // Here stav is the state after the last answer of the history, which is the one the
        // reference was asked about.
        for (std::size_t i = 0; i < dotazy[h].size(); ++i)
            QVERIFY2(blizko(vybavitelnost[qsizetype(i)].toDouble(), Vybavitelnost(stav, dotazy[h][i])),
                     qPrintable(QStringLiteral("historie %1, dotaz %2").arg(h).arg(i)));
    }
}

QTEST_GUILESS_MAIN(TestPamet)
#include "tst_pamet.moc"
