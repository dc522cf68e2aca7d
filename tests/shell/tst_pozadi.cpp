#include "base/Cp1250.h"
#include "base/IoError.h"
#include "base/Random.h"
#include "common/Testing.h"
#include "model/PrevPis.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "shell/Hla_form.h"
#include "shell/Pozadi.h"

#include <QTest>

namespace {

struct Vzorec {
    int x, y;
    std::string text;
};

// Runs the background over a compound file written by the test and returns what would be drawn.
std::vector<Vzorec> rozhazej(const std::string& obsah, int sirka, int vyska, int stopPo = -1) {
    TemporaryWorkingDir slozka;
    slozka.write(QStringLiteral("SLOUC.DAT"), obsah);
    std::vector<Vzorec> vzorce;
    int udalosti = 0;
    RozhazejVzorcePozadi(
        sirka, vyska, "SLOUC.DAT",
        [&](int x, int y, const std::string& text) {
            vzorce.push_back({x, y, text});
        },
        [&] {
            ++udalosti;
            if (udalosti != static_cast<int>(vzorce.size()))
                throw std::logic_error("events processed other than once after each formula");
            return udalosti != stopPo;
        });
    return vzorce;
}

// A compound file of records in the layout of the naming quiz: "+++", formula, name, three numbers.
std::string slouceniny(const std::string& pocet, const QStringList& vzorce) {
    std::string obsah = pocet + "\r\n200\r\n";
    for (const QString& v : vzorce)
        obsah += "+++\r\n" + v.toStdString() + "\r\nnázev\r\n0\r\n1\r\n1\r\n";
    return obsah;
}

QStringList texty(const std::vector<Vzorec>& vzorce) {
    QStringList vysledek;
    for (const Vzorec& v : vzorce)
        vysledek << QString::fromStdString(v.text);
    return vysledek;
}

QStringList prevedene(const QStringList& vzorce) {
    QStringList vysledek;
    for (const QString& v : vzorce)
        vysledek << QString::fromStdString(PrevodPisma(v.toStdString()));
    return vysledek;
}

// The background as it looked when it was kept as an image: each of its formulas written by the canvas, in
// order, on an olive image.
QImage jakoObraz(const Pozadi& pozadi) {
    QImage obraz(pozadi.size(), QImage::Format_RGB32);
    obraz.fill(Colors::Olive);
    Canvas platno(obraz);
    platno.setFont(pozadi.Pismo());
    platno.setBrushColour(Colors::Olive);
    platno.setFontColour(Colors::White);
    for (const Pozadi::Vzorec& v : pozadi.Vzorce())
        platno.textOut(v.misto.x(), v.misto.y(), toCp1250(pozadi.Text(v)));
    return obraz;
}

// The background painted into an image, only the given part of it when there is one; the rest stays black.
QImage namalovane(Pozadi& pozadi, const QRegion& cast = {}) {
    QImage obraz(pozadi.size(), QImage::Format_RGB32);
    obraz.fill(Qt::black);
    const QRegion oblast = cast.isEmpty() ? QRegion(pozadi.rect()) : cast;
    // The part goes to the same place of the image, as into the window's backing store.
    pozadi.render(&obraz, oblast.boundingRect().topLeft(), oblast);
    return obraz;
}

int bilych(const QImage& obraz) {
    int bile = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            bile += obraz.pixel(x, y) == Colors::White.rgb();
    return bile;
}

} // namespace

class TestPozadi : public QObject {
    Q_OBJECT

private slots:
    void pocetVzorcu_data();
    void pocetVzorcu();
    void poradiZaznamu_data();
    void poradiZaznamu();
    void mistaVzorcu();
    void zastaveni();
    void chybnySoubor_data();
    void chybnySoubor();
    void oknoBezSouboru();
    void oknoSeVzorci();
    void vzhledJakoObraz_data();
    void vzhledJakoObraz();

private:
    ErrorRecorder errors_;
};

void TestPozadi::pocetVzorcu_data() {
    QTest::addColumn<QSize>("plocha");
    QTest::addColumn<int>("pocet");
    QTest::newRow("1024 x 700") << QSize(1024, 700) << 477;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 1382;
    QTest::newRow("právě 1500 pixelů") << QSize(50, 30) << 1;
    QTest::newRow("méně než 1500 pixelů") << QSize(49, 30) << 0;
    QTest::newRow("součin přes 32 bitů") << QSize(100000, 100000) << 6666666;
    QTest::newRow("prázdná plocha") << QSize(0, 700) << 0;
    QTest::newRow("záporná plocha") << QSize(-100, -100) << 0;
}

void TestPozadi::pocetVzorcu() {
    QFETCH(QSize, plocha);
    QFETCH(int, pocet);
    QCOMPARE(PocetVzorcuPozadi(plocha.width(), plocha.height()), pocet);
}

void TestPozadi::poradiZaznamu_data() {
    QTest::addColumn<QByteArray>("soubor");
    QTest::addColumn<QSize>("plocha");
    QTest::addColumn<QStringList>("vzorce");

    const QStringList pet = {"H2O", "CO2", "NH4^^+", "Fe2O3", "SO4^^2-"};
    const QSize deset(100, 150);
    QTest::newRow("N = 3: první tři záznamy stále dokola")
        << QByteArray::fromStdString(slouceniny("3", pet)) << deset
        << QStringList{"H2O", "CO2", "NH4^^+", "H2O", "CO2", "NH4^^+", "H2O", "CO2", "NH4^^+", "H2O"};
    QTest::newRow("N = 1") << QByteArray::fromStdString(slouceniny("1", pet)) << QSize(50, 90)
                           << QStringList{"H2O", "H2O", "H2O"};
    QTest::newRow("N slibuje víc záznamů, než soubor má")
        << QByteArray::fromStdString(slouceniny("200", {"H2O", "CO2"})) << QSize(50, 150)
        << QStringList{"H2O", "CO2", "H2O", "CO2", "H2O"};
    QTest::newRow("N = 0 čte celý soubor dokola")
        << QByteArray::fromStdString(slouceniny("0", {"H2O", "CO2", "NH4^^+"})) << QSize(50, 150)
        << QStringList{"H2O", "CO2", "NH4^^+", "H2O", "CO2"};
    QTest::newRow("bez záznamů se nekreslí nic")
        << QByteArray("3\r\n200\r\nH2O\r\n++\r\n") << deset << QStringList{};
    QTest::newRow("značka je jen začátek řádku, poslední záznam bez vzorce")
        << QByteArray("2\nx\n+++ Na\nNaCl\n+++\n") << QSize(50, 120) << QStringList{"NaCl", "", "NaCl", ""};
    QTest::newRow("malá plocha") << QByteArray::fromStdString(slouceniny("3", pet)) << QSize(49, 30)
                                 << QStringList{};
}

void TestPozadi::poradiZaznamu() {
    QFETCH(QByteArray, soubor);
    QFETCH(QSize, plocha);
    QFETCH(QStringList, vzorce);
    QCOMPARE(texty(rozhazej(soubor.toStdString(), plocha.width(), plocha.height())), prevedene(vzorce));
}

// r2 = Random(H) is drawn before r1 = Random(W); the formula goes to (r1 - 10, r2 - 5).
void TestPozadi::mistaVzorcu() {
    const int sirka = 300, vyska = 200; // 40 formulas
    SeedRandom(42);
    const std::vector<Vzorec> vzorce = rozhazej(slouceniny("2", {"H2O", "CO2"}), sirka, vyska);
    QCOMPARE(int(vzorce.size()), 40);
    SeedRandom(42);
    for (const Vzorec& v : vzorce) {
        const int r2 = Random(vyska);
        const int r1 = Random(sirka);
        QCOMPARE(QPoint(v.x, v.y), QPoint(r1 - 10, r2 - 5));
    }
}

void TestPozadi::zastaveni() {
    QCOMPARE(int(rozhazej(slouceniny("3", {"H2O", "CO2"}), 100, 150, 4).size()), 4);
}

void TestPozadi::chybnySoubor_data() {
    QTest::addColumn<QByteArray>("soubor"); // empty: no file
    QTest::addColumn<QString>("zprava");
    QTest::newRow("chybí") << QByteArray() << "SLOUC.DAT nelze otevřít";
    QTest::newRow("první řádek není číslo")
        << QByteArray("sto\r\n\r\n+++\r\nH2O\r\n") << "SLOUC.DAT, řádek 1";
    QTest::newRow("prázdný") << QByteArray("") << "Soubor SLOUC.DAT: soubor je prázdný.";
}

void TestPozadi::chybnySoubor() {
    QFETCH(QByteArray, soubor);
    QFETCH(QString, zprava);
    TemporaryWorkingDir slozka;
    if (!soubor.isNull())
        slozka.write(QStringLiteral("SLOUC.DAT"), soubor.toStdString());
    int nakresleno = 0;
    try {
        RozhazejVzorcePozadi(
            100, 150, "SLOUC.DAT", [&](int, int, const std::string&) { ++nakresleno; }, [] { return true; });
        QFAIL("no error");
    } catch (const IoError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(zprava), e.what());
    }
    QCOMPARE(nakresleno, 0);
}

// Without the compound file the window reports it, keeps its plain olive background and goes on.
void TestPozadi::oknoBezSouboru() {
    TemporaryWorkingDir slozka;
    errors_.messages.clear();
    TForm1 okno(QSize(300, 200));
    okno.show();
    QCoreApplication::processEvents();
    QCOMPARE(errors_.messages.size(), 1);
    QVERIFY2(errors_.messages.first().contains("SLOUC.DAT"), qPrintable(errors_.messages.first()));
    QVERIFY(okno.Image1->Vzorce().empty());
    const QImage obraz = namalovane(*okno.Image1);
    QCOMPARE(obraz.size(), QSize(300, 200));
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            QCOMPARE(obraz.pixel(x, y), Colors::Olive.rgb());
    QVERIFY(okno.isVisible());
    QVERIFY(okno.findChild<QWidget*>("Panel_Hlavni")->isVisible());
}

// The first showing scatters white formulas over the olive, each on an olive cell, once the window is on the
// screen (the scattering waits for the event loop); later showings add none.
void TestPozadi::oknoSeVzorci() {
    TemporaryWorkingDir slozka;
    slozka.write(QStringLiteral("SLOUC.DAT"), slouceniny("2", {"H2O", "CO2"}));
    errors_.messages.clear();
    TForm1 okno(QSize(300, 200));
    okno.show();
    QVERIFY(okno.Image1->Vzorce().empty());
    QCoreApplication::processEvents();
    QCOMPARE(errors_.messages, QStringList());
    QCOMPARE(int(okno.Image1->Vzorce().size()), 40);
    QStringList texty;
    for (const Pozadi::Vzorec& v : okno.Image1->Vzorce())
        texty << okno.Image1->Text(v);
    texty.removeDuplicates();
    QCOMPARE(texty, (QStringList{toQString(PrevodPisma("H2O")), toQString(PrevodPisma("CO2"))}));
    const QImage prvni = namalovane(*okno.Image1);
    QVERIFY2(bilych(prvni) > 100, qPrintable(QString::number(bilych(prvni))));

    okno.hide();
    okno.show();
    QCoreApplication::processEvents();
    QCOMPARE(namalovane(*okno.Image1), prvni);
}

void TestPozadi::vzhledJakoObraz_data() {
    QTest::addColumn<QRegion>("cast"); // empty: the whole background
    QTest::newRow("celé pozadí") << QRegion();
    QTest::newRow("obdélník uprostřed") << QRegion(97, 61, 83, 29);
    QTest::newRow("levý horní roh") << QRegion(0, 0, 40, 12);
    QTest::newRow("rozházené kousky") << QRegion(5, 5, 3, 3) + QRegion(150, 20, 60, 2) +
                                             QRegion(40, 150, 1, 40) + QRegion(250, 170, 50, 30);
}

// Painted whole or a part at a time, as the window repaints what was covered, the background is pixel for
// pixel what the image of the formulas was: the cells over one another in their order, and the glyphs, also
// where they reach out of their cells.
void TestPozadi::vzhledJakoObraz() {
    QFETCH(QRegion, cast);
    TemporaryWorkingDir slozka;
    // Long formulas with indexes and charges, many more than the area takes, so that most overlap.
    slozka.write(QStringLiteral("SLOUC.DAT"),
                 slouceniny("4", {"[Cu(NH3)4]SO4", "Fe2(SO4)3", "NH4^^+", "K4[Fe(CN)6]"}));
    TForm1 okno(QSize(300, 200));
    SeedRandom(7);
    okno.show();
    QCoreApplication::processEvents();
    QCOMPARE(int(okno.Image1->Vzorce().size()), 40);
    const QImage vzor = jakoObraz(*okno.Image1);
    const QImage obraz = namalovane(*okno.Image1, cast);
    const QRegion porovnane = cast.isEmpty() ? QRegion(okno.Image1->rect()) : cast;
    int ruznych = 0;
    for (const QRect& r : porovnane)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ruznych += obraz.pixel(x, y) != vzor.pixel(x, y);
    QCOMPARE(ruznych, 0);
    QVERIFY(bilych(vzor) > 100);
}

QTEST_MAIN(TestPozadi)
#include "tst_pozadi.moc"
