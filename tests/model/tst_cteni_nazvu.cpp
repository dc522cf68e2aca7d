// The reader of the naming quiz's files: the records, their texts cut to 40 characters, and the faults of a
// file refused at their line.

#include "base/IoError.h"
#include "common/SouborNazvu.h"
#include "common/Soubory.h"
#include "model/Nazvy.h"

#include <QTest>
#include <memory>

// Feeds NactiNazvy small files written into a temporary working folder that init makes anew for
// each test and for each data row. A good file is checked by its records, and bad ones by the
// error message. The rows of odmitnuti_data each describe one change to a valid file of two
// records; odmitnuti applies it and expects the message to begin with the file name and the line
// where the change was made.
class TestCteniNazvu : public QObject {
    Q_OBJECT

private slots:
    void init() {
        slozka_ = std::make_unique<TemporaryWorkingDir>();
        slozka_->write("PRVKY.DAT", SouborPrvku());
    }
    void cleanup() { slozka_.reset(); }

    void cteniSouboru();
    void prilisMnohoZaznamu();
    void odmitnuti_data();
    void odmitnuti();

private:
    std::unique_ptr<TemporaryWorkingDir> slozka_;
};

void TestCteniNazvu::cteniSouboru() {
    const auto zaznamy = NactiNazvy("PRVKY.DAT", kOblastiPrvku);
    // QCOMPARE wants both sides of one type, hence the explicit std::size_t here and the
    // std::uint8_t for the group and the level.
    QCOMPARE(zaznamy.size(), std::size_t(5));
    QCOMPARE(zaznamy[1].prvni, std::string("He"));
    QCOMPARE(zaznamy[4].skupina, std::uint8_t(2));
    QCOMPARE(zaznamy[1].uroven, std::uint8_t(3));

    // One record takes six lines: the separator, the formula, the name and three numbers. The
    // formula of 45 characters is over the limit and comes back as its first 40, without an error.
    slozka_->write("DLOUHY.DAT", "1\r\n1\r\n+++\r\n" + std::string(45, 'X') + "\r\nn\r\n0\r\n1\r\n1\r\n");
    QCOMPARE(NactiNazvy("DLOUHY.DAT", kOblastiPrvku)[0].prvni, std::string(40, 'X'));

    slozka_->write("ZKRACENY.DAT", "2\r\n2\r\n+++\r\nH\r\nvodik\r\n0\r\n1\r\n");
    try {
        NactiNazvy("ZKRACENY.DAT", kOblastiPrvku);
        QFAIL("no error");
    } catch (const IoError& chyba) {
        QVERIFY2(QString::fromUtf8(chyba.what()).startsWith("Soubor ZKRACENY.DAT, řádek 7"), chyba.what());
    }

    // An empty file has no line to point at.
    slozka_->write("PRAZDNY.DAT", "");
    QCOMPARE(chybaCteni([] { NactiNazvy("PRAZDNY.DAT", kOblastiPrvku); }),
             QStringLiteral("Soubor PRAZDNY.DAT: soubor je prázdný."));
}

void TestCteniNazvu::prilisMnohoZaznamu() {
    // No record follows the count, so a message that mentions the limit of 300 shows that the
    // count itself was refused, not the missing records.
    slozka_->write("VELKY.DAT", "301\r\n301\r\n");
    try {
        NactiNazvy("VELKY.DAT", kOblastiPrvku);
        QFAIL("no error");
    } catch (const IoError& chyba) {
        const QString zprava = QString::fromUtf8(chyba.what());
        QVERIFY2(zprava.contains("VELKY.DAT") && zprava.contains("300"), chyba.what());
    }
}

void TestCteniNazvu::odmitnuti_data() {
    QTest::addColumn<int>("oblasti");
    QTest::addColumn<int>("radek"); // changed, or -1 - radek for a blank line put in before it
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("záporný počet") << kOblastiPrvku << 2 << "-5"
                                   << "řádek 2: počet záznamů musí být 0 až 300, nalezeno -5";
    // The area is kept in eight bits, where 257 would turn into 1, a valid area. The range must be
    // checked on the number as read.
    QTest::newRow("oblast 257") << kOblastiPrvku << 7 << "257"
                                << "řádek 7: číslo oblasti musí být 1 až 4, nalezeno 257";
    QTest::newRow("oblast 5 u prvků") << kOblastiPrvku << 13 << "5"
                                      << "řádek 13: číslo oblasti musí být 1 až 4";
    QTest::newRow("oblast 9 u sloučenin") << kOblastiSloucenin << 13 << "9"
                                          << "řádek 13: číslo oblasti musí být 1 až 8";
    QTest::newRow("obtížnost 0") << kOblastiPrvku << 8 << "0"
                                 << "řádek 8: obtížnost musí být 1 až 3";
    QTest::newRow("slovo místo čísla") << kOblastiPrvku << 8 << "jedna"
                                       << "řádek 8: očekáváno celé číslo";
    QTest::newRow("prázdný řádek v záznamu")
        << kOblastiPrvku << -1 - 4 << ""
        << "řádek 4: na tomto řádku má být značka nebo vzorec, je prázdný";
    QTest::newRow("prázdný řádek mezi záznamy") << kOblastiPrvku << -1 - 9 << ""
                                                << "řádek 9: na tomto řádku má být oddělovač záznamu";
    QTest::newRow("chybí oddělovač") << kOblastiPrvku << 9 << "He"
                                     << "řádek 9: očekáván oddělovač záznamu \"+++\", nalezeno \"He\"";
}

// Each fault is refused at the line where it is, before it could shift the records after it.
void TestCteniNazvu::odmitnuti() {
    QFETCH(int, oblasti);
    QFETCH(int, radek);
    QFETCH(QString, text);
    QFETCH(QString, zprava);
    std::string data = SouborNazvu({{"H", "vodík", 1, 1}, {"He", "helium", 2, 1}});
    std::vector<std::string> radky;
    // Splits at CR LF. The data ends with one, so the last search finds nothing and no empty line
    // is added at the end; joining the lines again changes only what the row asks for.
    for (std::size_t od = 0, konec; (konec = data.find("\r\n", od)) != std::string::npos; od = konec + 2)
        radky.push_back(data.substr(od, konec - od));
    if (radek < 0)
        radky.insert(radky.begin() + (-1 - radek) - 1, text.toStdString());
    else
        radky[static_cast<std::size_t>(radek) - 1] = text.toStdString();
    data.clear();
    for (const std::string& r : radky)
        data += r + "\r\n";
    slozka_->write("N.DAT", data);
    const QString chyba = chybaCteni([oblasti] { NactiNazvy("N.DAT", oblasti); });
    // The start of the message is compared, not just a part, so the file name and the line number
    // must both be right.
    QVERIFY2(chyba.startsWith(QStringLiteral("Soubor N.DAT, ") + zprava), qPrintable(chyba));
}

QTEST_APPLESS_MAIN(TestCteniNazvu)
#include "tst_cteni_nazvu.moc"
