/*
 * Checks two conversions on single-byte text: PrevodPisma, which turns plain chemical formulas
 * into the byte codes of small raised and lowered characters, and VelkePismeno, which upper-cases
 * one Czech letter in Windows-1250. Table rows pair an input with the exact expected bytes, and Qt
 * Test runs the matching test once for each row. The rows together trace a small state machine:
 * plain text, index after a letter or closing bracket, and two kinds of exponent opened by ^ or
 * ^^. No state is shared between tests, so they can run in any order.
 */
#include "model/PrevPis.h"
#include "model/Znaky.h"

#include <QTest>

// Lets QVariant carry std::string, which the data columns and QFETCH need; the strings hold raw
// bytes, not Unicode.
Q_DECLARE_METATYPE(std::string)

class TestPrevodPisma : public QObject {
    Q_OBJECT

private slots:
    void prevod_data();
    void prevod();
    void velkaPismena();
    void ostatniZnakyBezZmeny_data();
    void ostatniZnakyBezZmeny();
};

void TestPrevodPisma::prevod_data() {
    QTest::addColumn<std::string>("vstup");
    QTest::addColumn<std::string>("vystup");
    QTest::newRow("prázdný") << std::string() << std::string();
    QTest::newRow("H2SO4") << std::string("H2SO4") << std::string("H\xB3SO\xB5");
    // The leading 2 follows no letter, so it stays a coefficient; the 2 after H becomes B3.
    QTest::newRow("koeficient zůstává") << std::string("2H2O") << std::string("2H\xB3O");
    QTest::newRow("za závorkou index") << std::string("(NH4)2SO4") << std::string("(NH\xB5)\xB3SO\xB5");
    // The index codes are not contiguous: 5 gives B6 but 6 gives B8, so adding the digit to B1
    // would fail from 6 on.
    QTest::newRow("všechny indexy") << std::string("C0123456789")
                                    << std::string("C\xB1\xB2\xB3\xB4\xB5\xB6\xB8\xB9\xBA\xBB");
    QTest::newRow("římský exponent") << std::string("Fe^3") << std::string("Fe\xBE");
    // One ^ has codes only for 1 to 8 and the signs; 0 and 9 pass through unchanged. The codes
    // skip C1 and C5.
    QTest::newRow("všechny římské") << std::string("X^0123456789+-")
                                    << std::string("X0\xBC\xBD\xBE\xBF\xC0\xC2\xC3\xC4"
                                                   "9\xC6\xC7");
    QTest::newRow("náboj") << std::string("Fe^^3+") << std::string("Fe\xA8\xC6");
    QTest::newRow("všechny arabské") << std::string("X^^0123456789+-")
                                     << std::string("X\xA5\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAE\xB0\xC6\xC7");
    // The space closes the exponent, so the + between the ions stays plain while the - after the
    // second ^ becomes C7.
    QTest::newRow("mezera vrací text") << std::string("Cu^2 + O^-2") << std::string("Cu\xBD + O\xC7\xBD");
    QTest::newRow("anion") << std::string("SO4^^2-") << std::string("SO\xB5\xA7\xC7");
    QTest::newRow("hydrát za tečkou") << std::string("CuSO4.5H2O") << std::string("CuSO\xB5.5H\xB3O");
    // The literal is split because a hex escape takes in every hex digit after it: "\x955" would
    // be one escape, not 95 followed by 5.
    QTest::newRow("hydrát za puntíkem") << std::string("CuSO4\x95"
                                                       "5H2O")
                                        << std::string("CuSO\xB5\x95"
                                                       "5H\xB3O");
    QTest::newRow("^0 a ^9 zůstávají") << std::string("^0 ^9") << std::string("0 9");
    QTest::newRow("^^0") << std::string("^^0") << std::string("\xA5");
    QTest::newRow("druhá ^ ve stavu 3 zmizí") << std::string("O^2^3") << std::string("O\xBD\xBE");
    // After ^^2 the next ^ vanishes together with the x, and the 3 is still an exponent, A8.
    QTest::newRow("^ ve stavu 4 bere i další znak") << std::string("O^^2^x3") << std::string("O\xA7\xA8");
    // The a is copied unchanged and the 2 after it becomes the exponent BD, not the index B3.
    QTest::newRow("písmena exponent nekončí") << std::string("Fe^3a2")
                                              << std::string("Fe\xBE"
                                                             "a\xBD");
    QTest::newRow("značka na konci") << std::string("Fe^") << std::string("Fe");
    QTest::newRow("dvojitá značka na konci") << std::string("Fe^^") << std::string("Fe");
    QTest::newRow("^ za mezerou") << std::string("Fe ^3") << std::string("Fe \xBE");
    QTest::newRow("^ za tečkou") << std::string("a.^^2") << std::string("a.\xA7");
    QTest::newRow("plus v indexu zůstává") << std::string("NH4+") << std::string("NH\xB5+");
    QTest::newRow("šipka a čísla v textu") << std::string("2 --> 10") << std::string("2 --> 10");
    // The byte E8 is a letter in Windows-1250, yet the 2 after it stays plain, unlike a digit
    // after H.
    QTest::newRow("česká slova") << std::string("oxid \xE8"
                                                "2")
                                 << std::string("oxid \xE8"
                                                "2");
}

void TestPrevodPisma::prevod() {
    QFETCH(std::string, vstup);
    QFETCH(std::string, vystup);
    QCOMPARE(PrevodPisma(vstup), vystup);
}

void TestPrevodPisma::velkaPismena() {
    const std::string mala = "a\xE1"
                             "bc\xE8"
                             "d\xEF"
                             "e\xE9\xEC"
                             "fghi\xED"
                             "jklmn\xF2"
                             "o\xF3"
                             "pqr\xF8"
                             "s\x9A"
                             "t\x9D"
                             "u\xFA\xF9"
                             "vwxy\xFD"
                             "z\x9E";
    const std::string velka = "A\xC1"
                              "BC\xC8"
                              "D\xCF"
                              "E\xC9\xCC"
                              "FGHI\xCD"
                              "JKLMN\xD2"
                              "O\xD3"
                              "PQR\xD8"
                              "S\x8A"
                              "T\x8D"
                              "U\xDA\xD9"
                              "VWXY\xDD"
                              "Z\x8E";
    // Guards the split literals: an escape that swallowed a following letter would change the
    // length and misalign the pairs compared below.
    QCOMPARE(mala.size(), std::size_t(41));
    for (std::size_t i = 0; i < mala.size(); ++i)
        QCOMPARE(VelkePismeno(mala[i]), velka[i]);
}

// Bytes above 7F are kept as int, and the row is named by its number, so even the zero byte gets a
// readable name. The ö stays as it is although the code page has a capital for it.
void TestPrevodPisma::ostatniZnakyBezZmeny_data() {
    QTest::addColumn<int>("znak");
    for (int ch : std::initializer_list<int>{'Q', '7', '.', 0xF6 /* ö */, 0xBE /* ľ */, 0xC8 /* Č */, ' ', 0})
        QTest::newRow(QByteArray::number(ch).constData()) << ch;
}

void TestPrevodPisma::ostatniZnakyBezZmeny() {
    QFETCH(int, znak);
    QCOMPARE(VelkePismeno(static_cast<char>(znak)), static_cast<char>(znak));
}

QTEST_APPLESS_MAIN(TestPrevodPisma)
#include "tst_prevpis.moc"
