// The reader of the multiple-choice tests: the name and count of a test, its questions, and the faults of a
// file refused at their line.

#include "base/Cp1250.h"
#include "common/Soubory.h"
#include "model/Testy.h"

#include <QTest>
#include <memory>

namespace {

// The expected texts must be in code page 1250, as the reader returns them; plain ASCII texts are
// the same in both encodings and need no conversion.
std::string cp(const char* utf8) {
    return toCp1250(QString::fromUtf8(utf8));
}

// Two tests: the first of three questions (1, 3 and 1 lines; 3, 8 and 3 answers), the second of two.
const std::vector<std::string> kDvaTesty = {
    "2",
    "První test",
    "Druhý test",
    "poznámka před prvním testem",
    "***",
    "3 otázky",
    "+++",
    "Otázka A1",
    "~H2SO4",
    "*H2SO3",
    "*H2S",
    "+++",
    "A2 první řádek",
    "A2 druhý",
    "A2 třetí",
    "*w1",
    "~sA2",
    "*w2",
    "*w3",
    "*w4",
    "*w5",
    "*w6",
    "*w7",
    "+++",
    "Otázka A3",
    "~sA3",
    "*x",
    "*y",
    "***",
    "2",
    "+++",
    "B1",
    "~sB1",
    "*b",
    "+++",
    "B2",
    "~sB2",
    "*b",
    "***",
};

} // namespace

// NactiTest gives the name and question count of a test, NactiOtazku one question of it; both
// number tests and questions from 1 and open the file by its bare name. Each run writes a fresh
// TESTY.DAT, and some tests overwrite it halfway to try a second case.
class TestCteniTestu : public QObject {
    Q_OBJECT

private slots:
    void init() { slozka_ = std::make_unique<TemporaryWorkingDir>(); }
    void cleanup() { slozka_.reset(); }

    void cteniTestuAOtazek();
    void znackyJsouCeleRadky();
    void odpovediZaOsmymMistemSePreskoci();
    void orezaniNa100Znaku();
    void odmitnutiVadnehoSouboru_data();
    void odmitnutiVadnehoSouboru();

private:
    std::unique_ptr<TemporaryWorkingDir> slozka_;
};

void TestCteniTestu::cteniTestuAOtazek() {
    // The remark between the list of names and the first "***" must be skipped, and the count line
    // "3 otázky" must give 3 although text follows the number.
    slozka_->write(QStringLiteral("TESTY.DAT"), radkyDat(kDvaTesty));
    const HlavickaTestu prvni = NactiTest("TESTY.DAT", 1);
    QCOMPARE(prvni.Nazev, cp("První test"));
    QCOMPARE(prvni.PocetOtazek, 3);
    const HlavickaTestu druhy = NactiTest("TESTY.DAT", 2);
    QCOMPARE(druhy.Nazev, cp("Druhý test"));
    QCOMPARE(druhy.PocetOtazek, 2);

    const OtazkaTestu a1 = NactiOtazku("TESTY.DAT", 1, 1);
    QCOMPARE(a1.PocetRadku, 1);
    // Question lines and answers are indexed from 1; place 0 is not used for either.
    QCOMPARE(a1.Zadani[1], cp("Otázka A1"));
    QCOMPARE(a1.PocetOdpovedi, 3);
    QCOMPARE(a1.Odpovedi[1], std::string("H2SO4"));
    QCOMPARE(a1.Odpovedi[2], std::string("H2SO3"));
    QCOMPARE(a1.Odpovedi[3], std::string("H2S"));

    // The correct answer takes place 1 wherever its line stands.
    const OtazkaTestu a2 = NactiOtazku("TESTY.DAT", 1, 2);
    QCOMPARE(a2.PocetRadku, 3);
    QCOMPARE(a2.Zadani[3], cp("A2 třetí"));
    // "*w1" is read before "~sA2" but still goes to place 2, because place 1 is kept for the
    // correct answer. Seven wrong answers then fill places 2 to 8.
    QCOMPARE(a2.PocetOdpovedi, 8);
    QCOMPARE(a2.Odpovedi[1], std::string("sA2"));
    QCOMPARE(a2.Odpovedi[2], std::string("w1"));
    QCOMPARE(a2.Odpovedi[8], std::string("w7"));

    QCOMPARE(NactiOtazku("TESTY.DAT", 1, 3).Odpovedi[1], std::string("sA3"));
    QCOMPARE(NactiOtazku("TESTY.DAT", 2, 2).Zadani[1], std::string("B2"));
}

// Markers are whole lines: with more characters the line is read by its first character (a marker with only
// trailing blanks is refused). The line after "***" is the count whatever it looks like.
void TestCteniTestu::znackyJsouCeleRadky() {
    // "***x" starts with an asterisk, so it is a wrong answer with the text "**x". "+++x" starts
    // with no answer sign and becomes the second line of the question.
    slozka_->write(QStringLiteral("TESTY.DAT"), radkyDat({"1", "T", "***", "1 Kolik je 1 + 1?", "+++",
                                                          "Zadání", "***x", "+++x", "~ok", "+++"}));
    QCOMPARE(NactiTest("TESTY.DAT", 1).PocetOtazek, 1);
    const OtazkaTestu o = NactiOtazku("TESTY.DAT", 1, 1);
    QCOMPARE(o.PocetRadku, 2);
    QCOMPARE(o.Zadani[2], std::string("+++x"));
    QCOMPARE(o.PocetOdpovedi, 2);
    QCOMPARE(o.Odpovedi[1], std::string("ok"));
    QCOMPARE(o.Odpovedi[2], std::string("**x"));

    slozka_->write(QStringLiteral("TESTY.DAT"),
                   radkyDat({"1", "T", "***", "Kolik je 1 + 1?", "+++", "~2", "+++"}));
    QVERIFY(chybaCteni([] {
                NactiTest("TESTY.DAT", 1);
            }).contains(QStringLiteral("řádek 4: očekáváno celé číslo")));
}

// Once eight answer places are in use the rest of the question is skipped: a later "~", a ninth answer, a
// fourth question line and even an empty line.
void TestCteniTestu::odpovediZaOsmymMistemSePreskoci() {
    // "~první" and "*1" to "*7" use all eight places. Were the rest not skipped, the empty line
    // and the fourth question line would each have the file refused; the closing "+++" must still
    // be found.
    slozka_->write(
        QStringLiteral("TESTY.DAT"),
        radkyDat({"1",  "T",  "***", "1",  "+++",     "Zadání",  "~první",  "*1",      "*2", "*3", "*4",
                  "*5", "*6", "*7",  "*8", "~pozdní", "Řádek 2", "Řádek 3", "Řádek 4", "",   "+++"}));
    const OtazkaTestu o = NactiOtazku("TESTY.DAT", 1, 1);
    QCOMPARE(NactiTest("TESTY.DAT", 1).PocetOtazek, 1);
    QCOMPARE(o.PocetOdpovedi, 8);
    QCOMPARE(o.Odpovedi[1], cp("první"));
    QCOMPARE(o.Odpovedi[8], std::string("7"));
    // "Řádek 2" and "Řádek 3" would still fit the limit of three lines, but they come after the
    // eighth answer and are not added.
    QCOMPARE(o.PocetRadku, 1);

    // A later "~" replaces an earlier one while places are free.
    slozka_->write(QStringLiteral("TESTY.DAT"),
                   radkyDat({"1", "T", "***", "1", "+++", "Z", "~a", "*b", "~c", "+++"}));
    QCOMPARE(NactiOtazku("TESTY.DAT", 1, 1).Odpovedi[1], std::string("c"));
    // Replacing the correct answer takes no new place: "c" overwrites "a" in place 1 and "b" stays
    // in place 2.
    QCOMPARE(NactiOtazku("TESTY.DAT", 1, 1).PocetOdpovedi, 2);
}

void TestCteniTestu::orezaniNa100Znaku() {
    const std::string sto = cp("č") + std::string(99, 'x');
    // The text is put together by hand because sto is already in code page 1250. The sign "~" or
    // "*" does not count towards the 100 characters: behind it the second text has 102 and is cut,
    // the third has exactly 100 and stays whole.
    slozka_->write(QStringLiteral("TESTY.DAT"), cp("1\r\nT\r\n***\r\n1\r\n+++\r\n") + sto + "AB\r\n~" + sto +
                                                    "CD\r\n*" + sto + "\r\n+++\r\n");
    const OtazkaTestu o = NactiOtazku("TESTY.DAT", 1, 1);
    QCOMPARE(o.Zadani[1], sto);
    QCOMPARE(o.Odpovedi[1], sto);
    QCOMPARE(o.Odpovedi[2], sto);
}

void TestCteniTestu::odmitnutiVadnehoSouboru_data() {
    QTest::addColumn<QStringList>("radky");
    QTest::addColumn<int>("test");
    QTest::addColumn<QString>("zprava");
    const QStringList hlava{"1", "T", "***"};
    auto r = [&hlava](std::initializer_list<const char*> dalsi) {
        QStringList radky = hlava;
        for (const char* radek : dalsi)
            radky << QString::fromUtf8(radek);
        return radky;
    };
    QTest::newRow("bez ~") << r({"1", "+++", "Z", "*a", "*b", "+++"}) << 1
                           << "řádek 9: otázka 1 nemá správnou";
    QTest::newRow("prázdná ~") << r({"1", "+++", "Z", "~", "*b", "+++"}) << 1 << "řádek 7: správná odpověď";
    QTest::newRow("~ až za sedmi chybnými")
        << r({"1", "+++", "*1", "*2", "*3", "*4", "*5", "*6", "*7", "~ok", "+++"}) << 1
        << "řádek 14: otázka 1 nemá";
    // The limit of three lines covers the whole question: Z4 is refused although an answer stands
    // between it and the first three.
    QTest::newRow("čtvrtý řádek zadání") << r({"1", "+++", "Z1", "Z2", "Z3", "~ok", "Z4", "+++"}) << 1
                                         << "řádek 10: otázka 1 má víc než 3 řádky";
    QTest::newRow("prázdný řádek") << r({"1", "+++", "Z", "~ok", "", "*b", "+++"}) << 1
                                   << "řádek 8: prázdný řádek";
    QTest::newRow("méně otázek než počet")
        << r({"3", "+++", "Z", "~a", "+++", "Z", "~b", "***"}) << 1 << "řádek 11: test 1 má jen 2 otázky";
    QTest::newRow("žádná otázka") << r({"1", "***", "+++", "Z", "~a", "+++"}) << 1
                                  << "řádek 5: test 1 nemá žádnou otázku";
    // The count has to be at least 1 and below 501; the value is refused at its own line, before
    // any question is read.
    QTest::newRow("počet 501") << r({"501", "+++", "Z", "~a", "+++"}) << 1 << "řádek 4: počet otázek";
    QTest::newRow("počet 0") << r({"0", "+++", "Z", "~a", "+++"}) << 1 << "řádek 4: počet otázek";
    QTest::newRow("počet záporný") << r({"-2", "+++", "Z", "~a", "+++"}) << 1 << "řádek 4: počet otázek";
    QTest::newRow("bez koncové značky")
        << r({"1", "+++", "Z", "~a"}) << 1 << "řádek 7: soubor končí, otázka 1";
    QTest::newRow("poslední bez značky")
        << r({"2", "+++", "Z", "~a", "+++", "Z", "~a"}) << 1 << "řádek 10: soubor končí, otázka 2";
    QTest::newRow("test 0") << r({"1", "+++", "Z", "~a", "+++"}) << 0 << "řádek 1: test 0 v souboru není";
    QTest::newRow("test za posledním") << r({"1", "+++", "Z", "~a", "+++"}) << 2 << "řádek 1: test 2";
    QTest::newRow("víc otázek než počet") << r({"1", "+++", "Z", "~a", "+++", "Z2", "~b", "***"}) << 1
                                          << "řádek 8: test 1 má víc otázek, než udává jeho počet otázek 1";
    QTest::newRow("prázdná špatná odpověď")
        << r({"1", "+++", "Z", "~a", "*", "+++"}) << 1 << "řádek 8: špatná odpověď otázky 1 je prázdná";
    QTest::newRow("mezera za +++") << r({"2", "+++", "Z", "~a", "+++ ", "Z2", "~b", "***"}) << 1
                                   << "řádek 8: oddělovač \"+++\" má za sebou mezery";
    // This row builds its lines without r, since two tests need two names in the head. Test 1 is
    // complete, and the file ends before a second "***".
    QTest::newRow("chybí ***") << QStringList{"2", "T", "U", "***", "1", "+++", "Z", "~a", "+++"} << 2
                               << "řádek 9: soubor končí, chybí začátek testu 2";
}

void TestCteniTestu::odmitnutiVadnehoSouboru() {
    QFETCH(QStringList, radky);
    QFETCH(int, test);
    QFETCH(QString, zprava);
    std::vector<std::string> data;
    for (const QString& radek : radky)
        data.push_back(radek.toStdString());
    slozka_->write(QStringLiteral("TESTY.DAT"), radkyDat(data));
    // Only NactiTest is called, so these rows also show that reading the name and count checks
    // every question of the test, not just its head.
    const QString chyba = chybaCteni([test] { NactiTest("TESTY.DAT", test); });
    QVERIFY2(chyba.startsWith(QStringLiteral("Soubor TESTY.DAT, ")), qPrintable(chyba));
    QVERIFY2(chyba.contains(zprava), qPrintable(chyba));
}

QTEST_APPLESS_MAIN(TestCteniTestu)
#include "tst_cteni_testu.moc"
