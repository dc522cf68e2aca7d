/*
 * Checks how quiz questions are picked: records are marked by topic and level, then drawn at
 * random by their number, counted from 1, none twice. A VyberOtazek carries the state between the
 * calls, so oznacZpusobile() comes first and returns how many records it marked. omezNa() can then
 * narrow the marked ones to a given list, and losuj() takes one at a time until it returns 0. The
 * random generator lies outside the object and is seeded separately.
 */
#include "base/Random.h"
#include "model/Otazky.h"

#include <QTest>
#include <algorithm>

namespace {

// Codes are stored from index 1 and the rest stays zero, which ends the list for the reader. The
// caller must not pass more codes than the array has room for after index 0.
Oblasti oblasti(const QList<int>& kody) {
    Oblasti o{};
    for (int i = 0; i < kody.size(); ++i)
        o[static_cast<std::size_t>(i) + 1] = static_cast<std::uint8_t>(kody[i]);
    return o;
}

} // namespace

class TestOtazky : public QObject {
    Q_OBJECT

private slots:
    void zpusobile_data();
    void zpusobile();
    void losovaniBezOpakovani();
    void opakovaniChyb();
};

void TestOtazky::zpusobile_data() {
    QTest::addColumn<int>("obtiznost");
    QTest::addColumn<QList<int>>("zvolene");
    QTest::addColumn<QList<int>>("dostupne");
    // Records 1..6 of the groups 1, 2, 2, 6, 4, 6 and the levels 1, 2, 3, 1, 1, 1.
    QTest::newRow("úroveň 1, skupina 2") << 1 << QList<int>{2} << QList<int>{};
    // The level is an upper limit: record 2, of level 2, fits, record 3, of level 3, doesn't. With
    // level 3 in the next row both do.
    QTest::newRow("úroveň 2, skupina 2") << 2 << QList<int>{2} << QList<int>{2};
    QTest::newRow("úroveň 3, skupina 2") << 3 << QList<int>{2} << QList<int>{2, 3};
    QTest::newRow("úroveň 1, skupiny 1 a 6") << 1 << QList<int>{1, 6} << QList<int>{1, 4, 6};
    QTest::newRow("úroveň 3, vše") << 3 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("žádná oblast") << 3 << QList<int>{} << QList<int>{};
    // A topic named twice must not count its records twice: the result is still 2.
    QTest::newRow("skupina zvolená dvakrát") << 1 << QList<int>{6, 6} << QList<int>{4, 6};
    // The zero ends the list, so the 2 behind it is ignored and records 2 and 3 stay out.
    QTest::newRow("za nulou se nečte") << 3 << QList<int>{1, 0, 2} << QList<int>{1};
}

void TestOtazky::zpusobile() {
    QFETCH(int, obtiznost);
    QFETCH(QList<int>, zvolene);
    QFETCH(QList<int>, dostupne);
    VyberOtazek vyber;
    QCOMPARE(vyber.oznacZpusobile({1, 2, 2, 6, 4, 6}, {1, 2, 3, 1, 1, 1}, oblasti(zvolene), obtiznost),
             dostupne.size());
    // 0 and 7 lie just outside the six records and must come out as not available.
    for (int j = 0; j <= 7; ++j)
        QCOMPARE(vyber.jeVolny(j), dostupne.contains(j));
}

// Every available record is drawn once and then nothing, even when more questions are asked for than remain.
void TestOtazky::losovaniBezOpakovani() {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        VyberOtazek vyber;
        // Topic 1 has records 1, 3, 5, 6 and 9; record 5 is of level 3, above the limit 2, which
        // leaves four.
        QCOMPARE(vyber.oznacZpusobile({1, 2, 1, 2, 1, 1, 2, 2, 1, 2}, {1, 1, 1, 1, 3, 1, 1, 1, 1, 1},
                                      oblasti({1}), 2),
                 4);
        QList<int> tazene;
        // Forty are asked for each time with four or fewer left; each draw must still give a
        // record.
        for (int i = 0; i < 4; ++i)
            tazene << vyber.losuj(40);
        // The order depends on the seed, so only the set of drawn records is compared.
        std::sort(tazene.begin(), tazene.end());
        QCOMPARE(tazene, (QList<int>{1, 3, 6, 9}));
        QCOMPARE(vyber.losuj(3), 0);
    }
}

// A repeat asks exactly the records it names that the topics and level still allow, each once.
void TestOtazky::opakovaniChyb() {
    VyberOtazek vyber;
    QCOMPARE(vyber.oznacZpusobile({1, 2, 1, 2, 1, 1}, {1, 1, 1, 1, 3, 1}, oblasti({1}), 2), 3);
    QCOMPARE(vyber.omezNa({6, 2, 5, 3, 9}), 2); // 2 is of another topic, 5 above the level, 9 no record
    // Elements in braces are evaluated from left to right, so the count of questions still wanted
    // goes down 2, 1.
    QList<int> tazene{vyber.losuj(2), vyber.losuj(1)};
    std::sort(tazene.begin(), tazene.end());
    // Record 1 was available as well, but the list doesn't name it, so it is never drawn.
    QCOMPARE(tazene, (QList<int>{3, 6}));
    QCOMPARE(vyber.losuj(1), 0);
}

QTEST_GUILESS_MAIN(TestOtazky)
#include "tst_otazky.moc"
