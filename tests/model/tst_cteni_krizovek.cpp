// The reader of the crossword file: a crossword's rows, clues and secret column, the shipped crosswords, and
// the faults of a file refused at their line.

#include "base/Cp1250.h"
#include "base/IoError.h"
#include "common/SouborKrizovek.h"
#include "model/Krizovky.h"

#include <QTest>
#include <memory>

namespace {

// Expected texts must be in the reader's encoding: "Malá" is five bytes in UTF-8 but four in code
// page 1250, so a plain literal would not compare equal.
std::string cp(const char* utf8) {
    return toCp1250(QString::fromUtf8(utf8));
}

} // namespace

// The reader is given the bare name KRIZOVKY.DAT, so the tests depend on the current folder being
// the temporary one that init makes. Qt Test calls init and cleanup around each test function, and
// around each row of a data-driven one, so a faulty file written for one row cannot be read by the
// next.
class TestCteniKrizovek : public QObject {
    Q_OBJECT

private slots:
    void init() { slozka_ = std::make_unique<TemporaryWorkingDir>(); }
    void cleanup() { slozka_.reset(); }

    void cteniKrizovky();
    void krizovkyVUtf8();
    void odmitnutiVadnehoSouboru_data();
    void odmitnutiVadnehoSouboru();
    void dodaneKrizovky();

private:
    // Held by pointer so that its lifetime is that of one test run, not of the test object.
    std::unique_ptr<TemporaryWorkingDir> slozka_;
};

// Checks the first and the last of three crosswords, so the reader has to skip whole records to
// reach number 3, and then the length limits with a file of its own.
void TestCteniKrizovek::cteniKrizovky() {
    zapisKrizovky(*slozka_, kTriKrizovky);
    int pocet = 0;
    // The last argument is an output: it receives the number of crosswords in the file, 3,
    // although only one is asked for.
    const Krizovka prvni = NactiKrizovkuZeSouboru("KRIZOVKY.DAT", 1, pocet);
    QCOMPARE(pocet, 3);
    QCOMPARE(prvni.nadpis, cp("Malá"));
    QCOMPARE(prvni.reseni, (std::vector<std::string>{"ab.", cp(".čD"), "EFG"}));
    QCOMPARE(prvni.legenda, (std::vector<std::string>{cp("První legenda"), cp("Druhá"), cp("Třetí")}));
    // The secret column counts from 1. Column 2 of "ab.", ".čD" and "EFG" reads b, č, F, and the
    // dots stand in other columns.
    QCOMPARE(prvni.tajenka, 2);
    const Krizovka treti = NactiKrizovkuZeSouboru("KRIZOVKY.DAT", 3, pocet);
    QCOMPARE(treti.reseni, (std::vector<std::string>{cp("KYSLÍK"), "..NEON"}));
    QCOMPARE(treti.tajenka, 3);

    // A row may have 50 characters; clues are cut to 80.
    const std::string dlouhyRadek(50, 'A');
    // Ten characters over the limit, so the expected 80 can only come from cutting; a clue that is
    // too long is shortened, not refused as a row would be.
    const std::string dlouhaLegenda(90, 'l');
    // The secret column is 50, the last cell of the longest row allowed, so the upper end of its
    // range is tried as well.
    zapisKrizovky(*slozka_,
                  QStringLiteral("1\n***\nDlouhá\n1\n%1\n%2\n50\n")
                      .arg(QString::fromStdString(dlouhyRadek), QString::fromStdString(dlouhaLegenda)));
    const Krizovka dlouha = NactiKrizovkuZeSouboru("KRIZOVKY.DAT", 1, pocet);
    QCOMPARE(dlouha.reseni.front(), std::string(50, 'A'));
    QCOMPARE(dlouha.legenda.front(), std::string(80, 'l'));
}

// Saved as UTF-8, the rows keep their length in letters, not in bytes.
void TestCteniKrizovek::krizovkyVUtf8() {
    // "KYSLÍK" is seven bytes in UTF-8 and "..NEON" six. Counted in bytes the two rows would
    // differ in length and the crossword would be refused.
    QString text = kTriKrizovky;
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    slozka_->write(QStringLiteral("KRIZOVKY.DAT"), text.toUtf8().toStdString());
    int pocet = 0;
    const Krizovka treti = NactiKrizovkuZeSouboru("KRIZOVKY.DAT", 3, pocet);
    QCOMPARE(treti.reseni, (std::vector<std::string>{cp("KYSLÍK"), "..NEON"}));
}

void TestCteniKrizovek::odmitnutiVadnehoSouboru_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("cislo");
    QTest::addColumn<QString>("zprava");
    // One valid crossword without the count line, so that a row can put a wrong count before it or
    // repeat it.
    const QString spravna = QStringLiteral("***\nK\n2\nAB\nCD\nl1\nl2\n1\n");
    QTest::newRow("méně začátků než křížovek") << QStringLiteral("2\n") + spravna << 1 << "řádek 1:";
    QTest::newRow("žádná křížovka") << QStringLiteral("0\n") + spravna << 1 << "řádek 1:";
    QTest::newRow("chybí název") << QStringLiteral("1\n***\n") << 1 << "řádek 2: soubor končí";
    QTest::newRow("chybí počet řádků") << QStringLiteral("1\n***\nK\n") << 1 << "řádek 3: soubor končí";
    QTest::newRow("žádný řádek") << QStringLiteral("1\n***\nK\n0\nAB\nl\n1\n") << 1 << "řádek 4:";
    QTest::newRow("51 řádků") << QStringLiteral("1\n***\nK\n51\nAB\nl\n1\n") << 1 << "řádek 4:";
    QTest::newRow("chybí řádek řešení")
        << QStringLiteral("1\n***\nK\n3\nAB\nCD\n") << 1 << "řádek 6: soubor končí";
    QTest::newRow("chybí legenda") << QStringLiteral("1\n***\nK\n2\nAB\nCD\nl1\n") << 1
                                   << "řádek 7: soubor končí";
    QTest::newRow("chybí tajenka") << QStringLiteral("1\n***\nK\n2\nAB\nCD\nl1\nl2\n") << 1 << "soubor končí";
    QTest::newRow("tajenka 0") << QStringLiteral("1\n***\nK\n2\nAB\nCD\nl1\nl2\n0\n") << 1 << "řádek 9:";
    // The rows have two letters, so column 3 is the first one past their end.
    QTest::newRow("tajenka za řádkem")
        << QStringLiteral("1\n***\nK\n2\nAB\nCD\nl1\nl2\n3\n") << 1 << "řádek 9:";
    QTest::newRow("různé délky") << QStringLiteral("1\n***\nK\n2\nAB\nCDE\nl1\nl2\n1\n") << 1 << "řádek 6:";
    QTest::newRow("řádek z teček") << QStringLiteral("1\n***\nK\n2\nAB\n..\nl1\nl2\n1\n") << 1 << "řádek 6:";
    QTest::newRow("prázdný řádek") << QStringLiteral("1\n***\nK\n2\n\nAB\nl1\nl2\n1\n") << 1 << "řádek 5:";
    QTest::newRow("mezera v řádku") << QStringLiteral("1\n***\nK\n2\nAB\nC \nl1\nl2\n1\n") << 1 << "řádek 6:";
    QTest::newRow("počet řádků není číslo") << QStringLiteral("1\n***\nK\ndva\nAB\n") << 1 << "řádek 4:";
    QTest::newRow("víc začátků než křížovek")
        << QStringLiteral("1\n") + spravna + spravna << 1
        << "řádek 1: soubor ohlašuje 1 křížovku, ale začátků \"***\" má 2";
    QTest::newRow("první řádek přes 50 znaků")
        << QStringLiteral("1\n***\nK\n2\n%1\nAB\nl1\nl2\n1\n").arg(QString(51, QLatin1Char('A'))) << 1
        << "řádek 5: řádek řešení má 51 znak, nejvýše smí mít 50";
    QTest::newRow("tabulátor v řádku") << QStringLiteral("1\n***\nK\n2\nAB\nC\t\nl1\nl2\n1\n") << 1
                                       << "řádek 6: řádek řešení obsahuje mezeru, tabulátor";
    QTest::newRow("mezera za ***") << QStringLiteral("1\n*** \nK\n2\nAB\nCD\nl1\nl2\n1\n") << 1
                                   << "řádek 2: oddělovač \"***\" má za sebou mezery";
    // The first crossword is whole, so the fault shows only when number 2 is asked for.
    QTest::newRow("druhá useknutá") << QStringLiteral("2\n") + spravna + QStringLiteral("***\nK2\n2\nAB\n")
                                    << 2 << "soubor končí";
}

void TestCteniKrizovek::odmitnutiVadnehoSouboru() {
    QFETCH(QString, data);
    QFETCH(int, cislo);
    QFETCH(QString, zprava);
    zapisKrizovky(*slozka_, data);
    int pocet = -1;
    try {
        NactiKrizovkuZeSouboru("KRIZOVKY.DAT", cislo, pocet);
        // Reached only if the reader returns normally. QFAIL records the failure and leaves the
        // function, so a file that is wrongly accepted cannot pass unnoticed.
        QFAIL("the file was accepted");
    } catch (const IoError& chyba) {
        const QString text = QString::fromUtf8(chyba.what());
        QVERIFY2(text.contains(QStringLiteral("KRIZOVKY.DAT")), qPrintable(text));
        QVERIFY2(text.contains(zprava), qPrintable(text));
    }
}

// Reads the shipped file one crossword at a time, as the reader offers it.
void TestCteniKrizovek::dodaneKrizovky() {
    slozka_->copyFromRuntime(QStringLiteral("KRIZOVKY.DAT"));
    int pocet = 0;
    // Called for the count alone; the crossword it returns is dropped.
    NactiKrizovkuZeSouboru("KRIZOVKY.DAT", 1, pocet);
    // Also keeps the loop below from passing without having checked anything.
    QVERIFY(pocet >= 10);
    for (int k = 1; k <= pocet; ++k) {
        // The call writes pocet, the bound of the loop, again; the file does not change, so the
        // count stays the same.
        const Krizovka krizovka = NactiKrizovkuZeSouboru("KRIZOVKY.DAT", k, pocet);
        // Every row has a cell in the secret column, so the secret word has no gap.
        for (const std::string& radek : krizovka.reseni)
            QVERIFY2(radek[static_cast<std::size_t>(krizovka.tajenka - 1)] != '.', krizovka.nadpis.c_str());
    }
}

QTEST_APPLESS_MAIN(TestCteniKrizovek)
#include "tst_cteni_krizovek.moc"
