#include "base/IoError.h"
#include "base/Random.h"
#include "common/BajtyObrazku.h"
#include "common/Testing.h"
#include "platform/Canvas.h"
#include "text/Grafika.h"

#include <QTest>
#include <cstdint>
#include <initializer_list>

// Pictures are checked as rows of characters: a palette index as a hex digit ('g' for 16), '.' for the
// untouched background, '?' for any other colour.
namespace {

const QColor kPozadi(1, 2, 3); // no palette colour, so every drawn pixel shows

QString radekObrazu(const QImage& obraz, int y) {
    QString radek;
    for (int x = 0; x < obraz.width(); ++x) {
        const QRgb p = obraz.pixel(x, y);
        QChar znak = '?';
        if (p == kPozadi.rgb())
            znak = '.';
        for (int i = PocetBarev - 1; i >= 0; --i)
            if (p == Paleta(i).rgb())
                znak = QString::number(i, PocetBarev).at(0);
        radek += znak;
    }
    return radek;
}

QStringList radkyObrazu(const QImage& obraz) {
    QStringList radky;
    for (int y = 0; y < obraz.height(); ++y)
        radky << radekObrazu(obraz, y);
    return radky;
}

QImage prazdnyObraz(int w, int h) {
    QImage obraz(w, h, QImage::Format_RGB32);
    obraz.fill(kPozadi);
    return obraz;
}

// A picture with a header: left, top, right, the skipped word, then (colour, length) runs.
std::string mapa(int vlevo, int nahore, int vpravo, std::initializer_list<int> behy) {
    return slova({32001, vlevo, nahore, vpravo, 0}) + slova(behy);
}

std::string opakuj(const std::string& kus, int kolikrat) {
    std::string vysledek;
    for (int i = 0; i < kolikrat; ++i)
        vysledek += kus;
    return vysledek;
}

using Soubory = QMap<QString, QByteArray>;

} // namespace

class TestGrafika : public QObject {
    Q_OBJECT

private slots:
    void paleta();
    void obdelnik();
    void kresleni_data();
    void kresleni();
    void caryOrezaneObrazem();
    void caraZDaleka();
    void obrazJinehoFormatu();
    void textNaStetci();
    void bankaZObsahu();
};

void TestGrafika::paleta() {
    const QRgb ocekavane[16] = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
    for (int i = 0; i < 16; ++i)
        QCOMPARE(Paleta(i).rgb(), ocekavane[i]);
    QCOMPARE(Paleta(16), QApplication::palette().color(QPalette::Button));
    QVERIFY(!Paleta(17).isValid());
    QVERIFY(!Paleta(-1).isValid());
}

void TestGrafika::obdelnik() {
    QImage obraz = prazdnyObraz(7, 5);
    Canvas platno(obraz);
    Obdelnik(platno, 1, 1, 6, 4, 12, 1, 9);
    const QStringList ocekavane = {".......", //
                                   ".ccccc.", //
                                   ".c999c.", //
                                   ".ccccc.", //
                                   "......."};
    QCOMPARE(radkyObrazu(obraz), ocekavane);
    // The settings stay for what is drawn next.
    QCOMPARE(platno.penColour(), Paleta(12));
    QCOMPARE(platno.brushColour(), Paleta(9));
    QCOMPARE(platno.penWidth(), 1);

    // Corners given the other way round draw the same; a wide pen thickens the frame inwards.
    QImage siroky = prazdnyObraz(7, 6);
    Canvas platno2(siroky);
    Obdelnik(platno2, 6, 6, 0, 0, 0, 2, 15);
    const QStringList siroke = {"000000.", //
                                "000000.", //
                                "00ff00.", //
                                "00ff00.", //
                                "000000.", //
                                "000000."};
    QCOMPARE(radkyObrazu(siroky), siroke);
}

void TestGrafika::kresleni_data() {
    QTest::addColumn<Soubory>("soubory");
    QTest::addColumn<QString>("druh"); // "mapa" or "smp"
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<int>("n");
    QTest::addColumn<QPoint>("posun");
    QTest::addColumn<QStringList>("obraz"); // 12 x 4 pixels
    QTest::addColumn<QString>("chyba");     // a part of the IoError message, or empty

    const QStringList nic = {"............", "............", "............", "............"};
    auto soubor = [](const char* jmeno, const std::string& obsah) {
        return Soubory{{jmeno, QByteArray::fromStdString(obsah)}};
    };

    // Colour runs.
    QTest::newRow("běh délky 1 nic nebarví, jen posune x")
        << soubor("A.MAP", mapa(1, 1, 11, {12, 1, 9, 3, 14, 2})) << "mapa"
        << "A.MAP" << 0 << QPoint(0, 0)
        << QStringList{"............", "..99.e......", "............", "............"} << "";
    QTest::newRow("běh přes konec řádku se kreslí celý, další začíná nový řádek")
        << soubor("A.MAP", mapa(0, 0, 4, {12, 3, 9, 4, 10, 2, 13, 7})) << "mapa"
        << "A.MAP" << 0 << QPoint(2, 1)
        << QStringList{"............", "..cc.999....", "..a.dddddd..", "............"} << "";
    QTest::newRow("barva mimo paletu se nekreslí, x se posune")
        << soubor("A.MAP", mapa(0, 0, 12, {17, 3, -1, 2, 16, 3, 99, 2, 12, 3})) << "mapa"
        << "A.MAP" << 0 << QPoint(0, 0)
        << QStringList{".....gg...cc", "............", "............", "............"} << "";
    QTest::newRow("lichý počet slov na konci: zbytek se zahodí")
        << soubor("A.MAP", mapa(0, 2, 12, {12, 3}) + slovo(9) + "\x05") << "mapa"
        << "A.MAP" << 0 << QPoint(0, 0)
        << QStringList{"............", "............", "cc..........", "............"} << "";
    // 3500 runs fill the first block exactly; the run after them comes from the second block.
    QTest::newRow("běhy ve dvou blocích")
        << soubor("A.MAP", slova({32001, 0, -3500, 1, 0}) + opakuj(slova({5, 1}), 3500) + slova({12, 4}))
        << "mapa"
        << "A.MAP" << 0 << QPoint(0, 0)
        << QStringList{"ccc.........", "............", "............", "............"} << "";
    QTest::newRow("zkrácená hlavička") << soubor("A.MAP", slova({32001, 0, 0})) << "mapa"
                                       << "A.MAP" << 0 << QPoint(0, 0) << nic << "A.MAP";
    QTest::newRow("prázdný soubor") << soubor("A.MAP", "") << "mapa"
                                    << "A.MAP" << 0 << QPoint(0, 0) << nic << "A.MAP";
    QTest::newRow("chybějící soubor") << Soubory{} << "mapa"
                                      << "BANKA.MAP" << 0 << QPoint(0, 0) << nic << "BANKA.MAP";

    // Line records without a header: the start one pixel left, the end point left out.
    const std::string cary = slova({12, 3, 0, 6, 0}) + slova({9, 8, 1, 8, 1}) + slova({10, 1, 0, 3, 3}) +
                             slova({20, 0, 0, 5, 0}) + slova({14, 11, 3, 8, 3}) + slovo(2);
    QTest::newRow("čáry bez hlavičky")
        << soubor("C.MAP", cary) << "mapa"
        << "C.MAP" << 0 << QPoint(1, 0)
        << QStringList{".a.cccc.....", "..a.....9...", "...a........", "..........ee"} << "";
    QTest::newRow("čáry ve dvou blocích")
        << soubor("C.MAP", opakuj(slova({20, 0, 0, 5, 0}), 1400) + slova({12, 2, 2, 4, 2})) << "mapa"
        << "C.MAP" << 0 << QPoint(0, 0)
        << QStringList{"............", "............", ".ccc........", "............"} << "";

    // Picture series.
    const std::string a1 = bajty({12, 2, 0, 4, 0});
    const std::string a2 = bajty({9, 1, 1, 3, 1, /**/ 10, 6, 1, 6, 1});
    const std::string a3 = bajty({14, 3, 2, 6, 2});
    const Soubory serieA{{"A#1.SMP", QByteArray::fromStdString(serie({a1, a2}))},
                         {"A#2.SMP", QByteArray::fromStdString(serie({a3}))}};
    QTest::newRow("první obrázek") << serieA << "smp"
                                   << "A#" << 1 << QPoint(0, 0)
                                   << QStringList{".ccc........", "............", "............",
                                                  "............"}
                                   << "";
    QTest::newRow("druhý obrázek, posunutý")
        << serieA << "smp"
        << "A#" << 2 << QPoint(1, 1)
        << QStringList{"............", "............", ".999..a.....", "............"} << "";
    QTest::newRow("obrázek c1 + 1 z druhého souboru")
        << serieA << "smp"
        << "A#" << 3 << QPoint(0, 0)
        << QStringList{"............", "............", "..eeee......", "............"} << "";
    QTest::newRow("za posledním obrázkem chybí soubor") << serieA << "smp"
                                                        << "A#" << 4 << QPoint(0, 0) << nic << "A#3.SMP";

    const Soubory serieB{
        {"B#1.SMP", QByteArray::fromStdString(serie({}))},
        {"B#2.SMP", QByteArray::fromStdString(serie({"", a3 + bajty({12, 0, 3, 1, 3, 99, 0, 0, 9, 0})}))}};
    QTest::newRow("obrázek délky 0") << serieB << "smp"
                                     << "B#" << 1 << QPoint(0, 0) << nic << "";
    QTest::newRow("soubor s počtem 0 se přeskočí, barva mimo paletu ne")
        << serieB << "smp"
        << "B#" << 2 << QPoint(0, 0)
        << QStringList{"............", "............", "..eeee......", "c..........."} << "";

    // 1400 records fill the first block exactly; the 1401st comes from the second.
    const std::string dlouhy = opakuj(bajty({99, 0, 0, 5, 0}), 1400) + bajty({12, 5, 3, 8, 3});
    QTest::newRow("záznamy ve dvou blocích")
        << soubor("D#1.SMP", serie({dlouhy})) << "smp"
        << "D#" << 1 << QPoint(0, 0)
        << QStringList{"............", "............", "............", "....cccc...."} << "";
    // Length 7: one whole record, the two bytes after it belong to no record.
    QTest::newRow("délka, která není násobkem 5")
        << soubor("E#1.SMP", std::string(1, 1) + slovo(7) + a1 + a3) << "smp"
        << "E#" << 1 << QPoint(0, 0)
        << QStringList{".ccc........", "............", "............", "............"} << "";
    QTest::newRow("obrázek delší než soubor")
        << soubor("E#1.SMP", std::string(1, 1) + slovo(50) + a1 + a3 + "\x0c\x01") << "smp"
        << "E#" << 1 << QPoint(0, 0)
        << QStringList{".ccc........", "............", "..eeee......", "............"} << "";
    QTest::newRow("obrázek za koncem souboru")
        << soubor("E#1.SMP", std::string(1, 2) + slovo(50) + slovo(5) + a1) << "smp"
        << "E#" << 2 << QPoint(0, 0) << nic << "";
    QTest::newRow("zkrácený seznam délek")
        << soubor("E#1.SMP", std::string(1, 3) + slovo(5) + "\x05") << "smp"
        << "E#" << 1 << QPoint(0, 0) << nic << "E#1.SMP";
    QTest::newRow("prázdný soubor série") << soubor("E#1.SMP", "") << "smp"
                                          << "E#" << 1 << QPoint(0, 0) << nic << "E#1.SMP";
}

void TestGrafika::kresleni() {
    QFETCH(Soubory, soubory);
    QFETCH(QString, druh);
    QFETCH(QString, jmeno);
    QFETCH(int, n);
    QFETCH(QPoint, posun);
    QFETCH(QStringList, obraz);
    QFETCH(QString, chyba);

    TemporaryWorkingDir slozka;
    for (auto it = soubory.begin(); it != soubory.end(); ++it)
        slozka.write(it.key(), it.value().toStdString());
    QImage vysledek = prazdnyObraz(12, 4);
    Canvas platno(vysledek);
    platno.setPenWidth(3); // the readers draw with a thin pen whatever was set before
    QString zprava;
    try {
        if (druh == "mapa")
            KresliMapu(platno, jmeno.toStdString(), posun.x(), posun.y());
        else
            KresliSMP(platno, posun.x(), posun.y(), jmeno.toStdString(), n);
    } catch (const IoError& e) {
        zprava = QString::fromUtf8(e.what());
    }
    if (chyba.isEmpty())
        QCOMPARE(zprava, QString());
    else
        QVERIFY2(zprava.contains(chyba), qPrintable(zprava));
    QCOMPARE(radkyObrazu(vysledek), obraz);
}

// Clipping must not change what lands inside: lines drawn on a small image equal the same part of a large
// one.
void TestGrafika::caryOrezaneObrazem() {
    SeedRandom(7);
    QImage velky = prazdnyObraz(120, 100);
    QImage maly = prazdnyObraz(30, 20);
    Canvas v(velky), m(maly);
    const QPoint roh(40, 35);
    for (int i = 0; i < 400; ++i) {
        const QColor barva = Paleta(Random(16));
        const int x1 = Random(120), y1 = Random(100), x2 = Random(120), y2 = Random(100);
        v.setPenColour(barva);
        m.setPenColour(barva);
        v.moveTo(x1, y1);
        v.lineTo(x2, y2);
        m.moveTo(x1 - roh.x(), y1 - roh.y());
        m.lineTo(x2 - roh.x(), y2 - roh.y());
    }
    QCOMPARE(maly, velky.copy(QRect(roh, maly.size())));

    // Each line leaves out its end point and colours one pixel for each step along its longer axis.
    QImage cara = prazdnyObraz(12, 6);
    Canvas c(cara);
    c.setPenColour(Paleta(12));
    c.moveTo(0, 0);
    c.lineTo(10, 4);
    c.lineTo(10, 0);
    QCOMPARE(cara.pixel(10, 4), Paleta(12).rgb()); // the start of the second line
    QCOMPARE(cara.pixel(10, 0), kPozadi.rgb());
    int obarveno = 0;
    for (const QString& radek : radkyObrazu(cara))
        obarveno += radek.count('c');
    QCOMPARE(obarveno, 10 + 4);
}

// A line whose ends lie far outside the image is drawn at once and where it crosses the image.
void TestGrafika::caraZDaleka() {
    QImage obraz = prazdnyObraz(5, 5);
    Canvas c(obraz);
    c.setPenColour(Paleta(10));
    c.moveTo(-2000000000, -2000000000);
    c.lineTo(2000000000, 2000000000);
    c.moveTo(2000000000, -1999999996);
    c.lineTo(-2000000000, 2000000004);
    const QStringList ocekavane = {"a...a", ".a.a.", "..a..", ".a.a.", "a...a"};
    QCOMPARE(radkyObrazu(obraz), ocekavane);
}

// Pixels are written as 32-bit values; an image of another format is converted, not overrun.
void TestGrafika::obrazJinehoFormatu() {
    QImage obraz(3, 3, QImage::Format_RGB888);
    obraz.fill(kPozadi);
    Canvas c(obraz);
    c.setPenColour(Paleta(12));
    c.moveTo(0, 2);
    c.lineTo(3, 2);
    c.moveTo(0, 0);
    c.lineTo(3, 3);
    QCOMPARE(obraz.depth(), 32);
    QCOMPARE(radkyObrazu(obraz), (QStringList{"c..", ".c.", "ccc"}));
}

void TestGrafika::textNaStetci() {
    QImage obraz = prazdnyObraz(200, 60);
    Canvas c(obraz);
    c.setBrushColour(Paleta(6));
    c.setFontColour(Paleta(15));
    QFont pismo(QStringLiteral("DejaVu Sans"));
    pismo.setPixelSize(20);
    c.setFont(pismo);
    const QRect zmeneno = c.textOut(5, 10, "H2O");
    const QFontMetrics mery(pismo, &obraz);
    const QRect bunka(5, 10, mery.horizontalAdvance(QStringLiteral("H2O")), mery.height());
    QVERIFY(zmeneno.contains(bunka));
    QCOMPARE(c.position(), QPoint(bunka.right() + 1, 10));
    int bile = 0, mimoBunku = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QRgb p = obraz.pixel(x, y);
            bile += p == Paleta(15).rgb();
            mimoBunku += !bunka.contains(x, y) && p != kPozadi.rgb();
        }
    QVERIFY(bile > 20);
    QCOMPARE(mimoBunku, 0);
    // The cell is filled with the brush colour: its corners are olive, not the old background.
    QCOMPARE(obraz.pixel(5, 10), Paleta(6).rgb());
    QCOMPARE(obraz.pixel(bunka.right(), bunka.bottom()), Paleta(6).rgb());
}

// The flask drawn where the naming quiz draws it lies wholly on the 167 x 159 question image, and its body
// frames the question, a line about 17 pixels high written from y 92 and centred on x 83.
void TestGrafika::bankaZObsahu() {
    const QString cesta = QStringLiteral(CHEMIE_RUNTIME_DIR "/BANKA.MAP");
    QVERIFY2(QFile::exists(cesta), "the build makes BANKA.MAP");
    // A margin round the question image shows anything that would fall outside it.
    const int okraj = 40;
    QImage obraz = prazdnyObraz(167 + 2 * okraj, 159 + 2 * okraj);
    Canvas c(obraz);
    KresliMapu(c, cesta.toStdString(), 35 + okraj, 12 + okraj);

    QRect kresba, obrys; // all that is drawn; all but the silver of the question image
    int obrysovych = 0;
    QSet<QRgb> barvy;
    for (int y = 0; y < obraz.height(); ++y) {
        const QString radek = radekObrazu(obraz, y);
        for (int x = 0; x < obraz.width(); ++x) {
            if (radek.at(x) == '.')
                continue;
            QVERIFY2(radek.at(x) != '?', "a colour outside the palette");
            kresba |= QRect(x - okraj, y - okraj, 1, 1);
            if (radek.at(x) != '7') {
                obrys |= QRect(x - okraj, y - okraj, 1, 1);
                barvy << obraz.pixel(x, y);
                ++obrysovych;
            }
        }
    }
    const QString kde = QStringLiteral("drawn over %1,%2 %3x%4")
                            .arg(kresba.x())
                            .arg(kresba.y())
                            .arg(kresba.width())
                            .arg(kresba.height());
    QVERIFY2(QRect(0, 0, 167, 159).contains(kresba), qPrintable(kde));
    // A picture in several colours, not a few stray pixels.
    QVERIFY(obrysovych > obrys.width() * obrys.height() / 10);
    QVERIFY(barvy.size() >= 3);

    // Where the flask's outline lies left and right of the text's centre on row y of the question image.
    auto okraje = [&](int y) {
        const QString radek = radekObrazu(obraz, y + okraj);
        int vlevo = -1, vpravo = -1;
        for (int x = 0; x < radek.size(); ++x)
            if (radek.at(x) != '.' && radek.at(x) != '7') {
                if (vlevo < 0)
                    vlevo = x - okraj;
                vpravo = x - okraj;
            }
        return QPoint(vlevo, vpravo);
    };
    for (int y = 92; y < 92 + 17; ++y) {
        const QPoint o = okraje(y);
        QVERIFY2(o.x() >= 0 && o.x() <= 83 - 30 && o.y() >= 83 + 30, qPrintable(QString::number(y)));
    }
    // The body there is wider than the neck above it.
    const QPoint hrdlo = okraje(obrys.top() + 10), telo = okraje(92);
    QVERIFY(telo.y() - telo.x() > 2 * (hrdlo.y() - hrdlo.x()));
}

QTEST_MAIN(TestGrafika)
#include "tst_grafika.moc"
