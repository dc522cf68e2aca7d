// The practice round: which items it takes, in what order, and what falls due tomorrow.

#include "base/Random.h"
#include "model/Procvicovani.h"

#include <QTest>
#include <set>

namespace {

// 2026-03-02 08:00 UTC.
constexpr CasMs kRano = 1772438400000;

// An item answered once at `kdy` (right or wrong): its recall at kRano falls with how long ago it was.
StavPameti Odpovezena(CasMs kdy, bool spravne) {
    return Zopakuj(StavPameti{}, kdy, spravne);
}

PolozkaProcvicovani Polozka(int cviceni, int tema, int zaznam) {
    return {cviceni, zaznam, tema, std::to_string(cviceni) + ":" + std::to_string(zaznam)};
}

} // namespace

class TestProcvicovani : public QObject {
    Q_OBJECT

private slots:
    void novych_data();
    void novych();
    void nejdrivPotrebneAPakNove();
    void temataSeStridaji();
    void zaznamyPodleTematuAUrovne();
    void naRadeZitra();
};

void TestProcvicovani::novych_data() {
    QTest::addColumn<int>("delka");
    QTest::addColumn<int>("zodpovezenych");
    QTest::addColumn<int>("novych");
    QTest::addColumn<int>("vKole");
    QTest::newRow("pětina nových") << 20 << 100 << 100 << 4;
    QTest::newRow("aspoň jedna nová") << 4 << 100 << 100 << 1;
    QTest::newRow("málo zodpovězených: doplní nové") << 20 << 5 << 100 << 15;
    QTest::newRow("žádná nová") << 20 << 100 << 0 << 0;
    QTest::newRow("nových méně, než by se vešlo") << 20 << 3 << 6 << 6;
    QTest::newRow("nikdo nic neodpověděl") << 10 << 0 << 30 << 10;
}

void TestProcvicovani::novych() {
    QFETCH(int, delka);
    QFETCH(int, zodpovezenych);
    QFETCH(int, novych);
    QFETCH(int, vKole);
    QCOMPARE(NovychVKole(delka, zodpovezenych, novych), vKole);
}

// Ten answered items of one topic, of which the one answered longest ago and wrong is the most due, and ten
// new ones: a round of 5 asks the 4 most due, in order of recall, and one new item.
void TestProcvicovani::nejdrivPotrebneAPakNove() {
    std::vector<PolozkaProcvicovani> kandidati;
    std::vector<StavPameti> stavy;
    for (int i = 0; i < 10; ++i) {
        kandidati.push_back(Polozka(1, 1, i + 1));
        stavy.push_back(Odpovezena(kRano - (i + 1) * kDenMs, i != 9));
    }
    for (int i = 0; i < 10; ++i) {
        kandidati.push_back(Polozka(1, 1, 11 + i));
        stavy.push_back(StavPameti{});
    }
    SeedRandom(7);
    const std::vector<int> kolo = VyberProcvicovani(kandidati, stavy, kRano, 5);
    QCOMPARE(kolo.size(), std::size_t(5));
    QCOMPARE((std::vector<int>(kolo.begin(), kolo.begin() + 4)), (std::vector<int>{9, 8, 7, 6}));
    QVERIFY(kolo[4] >= 10);
    // Fewer candidates than the round is long: all of them, each once.
    const std::vector<int> vse = VyberProcvicovani(kandidati, stavy, kRano, 50);
    QCOMPARE(std::set<int>(vse.begin(), vse.end()).size(), std::size_t(20));
    QCOMPARE(vse.size(), std::size_t(20));
}

// Two topics of one exercise and one of another: the round takes them in turns, each in its own order of need.
void TestProcvicovani::temataSeStridaji() {
    std::vector<PolozkaProcvicovani> kandidati;
    std::vector<StavPameti> stavy;
    const std::pair<int, int> temata[] = {{1, 1}, {1, 2}, {2, 1}};
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < 3; ++i) {
            kandidati.push_back(Polozka(temata[t].first, temata[t].second, i + 1));
            // Topic (1, 1) is the most due of all, so a plain order of need would ask it three times running.
            stavy.push_back(Odpovezena(kRano - (t == 0 ? 30 : 3 - i) * kDenMs, true));
        }
    const std::vector<int> kolo = VyberProcvicovani(kandidati, stavy, kRano, 9);
    QCOMPARE(kolo.size(), std::size_t(9));
    for (std::size_t i = 1; i < kolo.size(); ++i) {
        const PolozkaProcvicovani& a = kandidati[std::size_t(kolo[i - 1])];
        const PolozkaProcvicovani& b = kandidati[std::size_t(kolo[i])];
        QVERIFY2(a.cviceni != b.cviceni || a.tema != b.tema, qPrintable(QString::number(i)));
    }
}

void TestProcvicovani::zaznamyPodleTematuAUrovne() {
    struct Zaznam {
        int skupina, uroven;
        std::string text;
    };
    const std::vector<Zaznam> zaznamy = {{1, 1, "a"}, {2, 1, "b"}, {1, 3, "c"}, {3, 2, "d"}, {3, 1, "e"}};
    Oblasti oblasti{};
    oblasti[1] = 3;
    oblasti[2] = 1;
    const std::vector<PolozkaProcvicovani> polozky =
        PolozkyZaznamu(4, zaznamy, oblasti, 2, [](const Zaznam& z) { return z.text; });
    QCOMPARE(polozky.size(), std::size_t(3));
    QCOMPARE(polozky[0].klic, std::string("a"));
    QCOMPARE(polozky[1].zaznam, 4);
    QCOMPARE(polozky[1].tema, 3);
    QCOMPARE(polozky[2].klic, std::string("e"));
    QCOMPARE(polozky[2].cviceni, 4);
}

// Prague in winter is an hour ahead of UTC: "tomorrow" ends at 23:00 UTC of the next day.
void TestProcvicovani::naRadeZitra() {
    constexpr CasMs hodina = 60 * kMinutaMs;
    const CasMs pulnocZitra = kRano - 9 * hodina + 2 * kDenMs; // 2026-03-04 00:00 in Prague
    auto due = [](CasMs termin) {
        StavPameti s;
        s.faze = FazePameti::Opakovani;
        s.termin = termin;
        return s;
    };
    const std::vector<StavPameti> stavy = {due(kRano - kDenMs), due(pulnocZitra - 1), due(pulnocZitra),
                                           StavPameti{}};
    QCOMPARE(NaRadeZitra(stavy, kRano, hodina), 2);
}

QTEST_GUILESS_MAIN(TestProcvicovani)
#include "tst_procvicovani.moc"
