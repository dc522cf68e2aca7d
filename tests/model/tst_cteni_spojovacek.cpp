// The reader of the matching file: the pairs of a set, terms cut to 40 characters, and the faults of a file
// refused at their line.

#include "base/Cp1250.h"
#include "common/SouborSpojovacek.h"
#include "common/Soubory.h"
#include "model/Spojovacky.h"

#include <QTest>
#include <memory>

namespace {

// Terms are compared as bytes of code page 1250, where a Czech letter takes one byte instead of
// the two it has in UTF-8.
std::string cp(const char* utf8) {
    return toCp1250(QString::fromUtf8(utf8));
}

} // namespace

// The tests lean on a numbered file in which a term's text is "r" and its line number, so a wrong
// offset in the reader shows as a wrong number. The data functions run before init and must not
// touch slozka_.
class TestCteniSpojovacek : public QObject {
    Q_OBJECT

private slots:
    void init() { slozka_ = std::make_unique<TemporaryWorkingDir>(); }
    void cleanup() { slozka_.reset(); }

    void cteniSady_data();
    void cteniSady();
    void orezaniNa40Znaku();
    void odmitnutiVadnehoSouboru_data();
    void odmitnutiVadnehoSouboru();

private:
    std::unique_ptr<TemporaryWorkingDir> slozka_;
};

void TestCteniSpojovacek::cteniSady_data() {
    QTest::addColumn<int>("sada");
    QTest::addColumn<int>("prvniPojem"); // line of the first term; the heading is the line before
    QTest::newRow("první ze tří") << 1 << 6;
    QTest::newRow("druhá ze tří") << 2 << 27;
    QTest::newRow("třetí ze tří") << 3 << 48;
}

void TestCteniSpojovacek::cteniSady() {
    QFETCH(int, sada);
    QFETCH(int, prvniPojem);
    slozka_->write(QStringLiteral("SPOJOVAN.DAT"), ocislovanySoubor(3));
    const DvojiceSady dvojice = NactiSaduDvojic("SPOJOVAN.DAT", sada);
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(dvojice[i].Levy, "r" + std::to_string(prvniPojem + 2 * (i - 1)));
        QCOMPARE(dvojice[i].Pravy, "r" + std::to_string(prvniPojem + 2 * (i - 1) + 1));
    }
    QCOMPARE(dvojice[10].Pravy, "r" + std::to_string(prvniPojem + 19));
}

void TestCteniSpojovacek::orezaniNa40Znaku() {
    // The first letter is one byte in code page 1250, so this is exactly 40 characters. Pair 1 has
    // it with three characters too many on the left and at full length on the right, and both must
    // come out the same.
    const std::string ctyricet = cp("ž") + std::string(39, 'a');
    std::vector<std::string> radky{"1", "S", "S", ctyricet + "XYZ", ctyricet, std::string(41, 'b'), "c"};
    for (int i = 3; i <= 10; ++i) {
        radky.push_back("L" + std::to_string(i));
        radky.push_back("P" + std::to_string(i));
    }
    slozka_->write(QStringLiteral("SPOJOVAN.DAT"), souborSpojovacek(radky));
    const DvojiceSady dvojice = NactiSaduDvojic("SPOJOVAN.DAT", 1);
    QCOMPARE(dvojice[1].Levy, ctyricet);
    QCOMPARE(dvojice[1].Pravy, ctyricet);
    QCOMPARE(dvojice[2].Levy, std::string(40, 'b'));
}

void TestCteniSpojovacek::odmitnutiVadnehoSouboru_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("sada");
    QTest::addColumn<QString>("zprava");
    const std::string tri = ocislovanySoubor(3);
    // konec moves just past one line end per turn. radku must not exceed the 67 lines of the file:
    // a failed find gives npos, and adding 2 wraps to 1, which restarts the search near the
    // beginning.
    const auto bez = [&tri](int radku) { // the numbered file cut after this many lines
        std::size_t konec = 0;
        for (int i = 0; i < radku; ++i)
            konec = tri.find("\r\n", konec) + 2;
        return QByteArray::fromStdString(tri.substr(0, konec));
    };
    QTest::newRow("sada 0") << QByteArray::fromStdString(tri) << 0 << "řádek 1: sada 0";
    QTest::newRow("sada za posledni") << QByteArray::fromStdString(tri) << 4 << "řádek 1: sada 4";
    QTest::newRow("první řádek není číslo") << QByteArray("tri\r\n") << 1 << "řádek 1: očekáváno celé číslo";
    QTest::newRow("chybí jména") << bez(2) << 1 << "řádek 2: soubor končí, chybí název sady 2";
    QTest::newRow("chybí přeskočený blok") << bez(30) << 3 << "řádek 30: soubor končí";
    QTest::newRow("chybí nadpis") << bez(46) << 3 << "řádek 46: soubor končí, chybí nadpis sady 3";
    QTest::newRow("chybí poslední pojem")
        << bez(66) << 3 << "řádek 66: soubor končí, chybí pravý pojem 10. dvojice sady 3";
    QTest::newRow("chybí první pojem") << bez(5) << 1 << "řádek 5: soubor končí, chybí levý pojem 1. dvojice";
    // A line lost or added, or a wrong count, shows at the next heading: it is not the name the head lists.
    const auto zmenene = [](int radek, const char* text) { // text null: the line left out
        std::vector<std::string> radky = ocislovaneRadky(3);
        if (text)
            radky[static_cast<std::size_t>(radek) - 1] = text;
        else
            radky.erase(radky.begin() + radek - 1);
        return QByteArray::fromStdString(souborSpojovacek(radky));
    };
    QTest::newRow("chybí řádek pojmu")
        << zmenene(10, nullptr) << 3
        << "řádek 26: očekáván nadpis sady 2 \"Sada 2\", jak jej uvádí začátek souboru, nalezeno \"r27\"";
    QTest::newRow("počet o jednu menší")
        << zmenene(1, "2") << 2
        << "řádek 4: očekáván nadpis sady 1 \"Sada 1\", jak jej uvádí začátek souboru, nalezeno \"Sada 3\"";
    QTest::newRow("počet o jednu větší") << zmenene(1, "4") << 1 << "řádek 6: očekáván nadpis sady 1";
    // Set 1 is asked for, yet the heading of set 3 is checked: the whole file is read whichever
    // set is wanted.
    QTest::newRow("jiný nadpis") << zmenene(47, "Sada tři") << 1 << "řádek 47: očekáván nadpis sady 3";
    QTest::newRow("prázdný pojem")
        << zmenene(8, "") << 1 << "řádek 8: na tomto řádku má být levý pojem 2. dvojice sady 1, je prázdný";
    QTest::newRow("text za poslední sadou") << QByteArray::fromStdString(tri + "navic\r\n") << 1
                                            << "řádek 68: za poslední sadou následuje další text";
}

void TestCteniSpojovacek::odmitnutiVadnehoSouboru() {
    QFETCH(QByteArray, data);
    QFETCH(int, sada);
    QFETCH(QString, zprava);
    slozka_->write(QStringLiteral("SPOJOVAN.DAT"), data.toStdString());
    const QString chyba = chybaCteni([&] { NactiSaduDvojic("SPOJOVAN.DAT", sada); });
    QVERIFY2(chyba.startsWith(QStringLiteral("Soubor SPOJOVAN.DAT, ")), qPrintable(chyba));
    QVERIFY2(chyba.contains(zprava), qPrintable(chyba));

    QVERIFY(chybaCteni([] { NactiSaduDvojic("CHYBI.DAT", 1); }).contains(QStringLiteral("CHYBI.DAT")));
}

QTEST_APPLESS_MAIN(TestCteniSpojovacek)
#include "tst_cteni_spojovacek.moc"
