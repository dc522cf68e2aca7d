#include "base/Collation.h"
#include "base/Cp1250.h"
#include "base/DataFile.h"
#include "base/IoError.h"
#include "base/Random.h"
#include "common/Testing.h"
#include "common/Zkouseni.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Dotaz.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"

#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <set>

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void celaCisla_data();
    void celaCisla();
    void radkyCrLfALf();
    void chybyNazyvajiSouborARadek_data();
    void chybyNazyvajiSouborARadek();
    void prazdnySouborBezRadku();
    void kodovani_data();
    void kodovani();
    void kodovaniChyby_data();
    void kodovaniChyby();
    void dodanaDataVUtf8_data();
    void dodanaDataVUtf8();
    void pismoPriPrvnimPouziti();
    void jmenoBezOhleduNaVelikost();
    void pismoZNovejsihoSouboru_data();
    void pismoZNovejsihoSouboru();
    void binarniSlova();
    void cp1250TamAZpet();
    void nahoda();
    void losovaniVolnehoMista();
    void ceskeRazeni();
    void strazHlasiVyjimkuAProgramJedeDal();
    void oknoZaviraJenProgram();
    void modalniOknoNadOknemNavrchu_data();
    void modalniOknoNadOknemNavrchu();
    void ceskeDuvodySystemu_data();
    void ceskeDuvodySystemu();
    void dotazAnoNe_data();
    void dotazAnoNe();
    void ceskePreklady();
    void viditelnyRamecekFokusu();
    void panelVerdiktu();
};

void TestPlatform::initTestCase() {
    installModalStacking(*qApp);
}

void TestPlatform::celaCisla_data() {
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<int>("cislo");
    QTest::addColumn<QByteArray>("dalsiRadek");
    QTest::newRow("prosté") << QByteArray("42\r\nX\r\n") << 42 << QByteArray("X");
    QTest::newRow("mezery před") << QByteArray("   7\r\nX\r\n") << 7 << QByteArray("X");
    QTest::newRow("tabulátor před") << QByteArray("\t12\r\nX\r\n") << 12 << QByteArray("X");
    QTest::newRow("zbytek řádku se nečte") << QByteArray("5 prvků\r\nX\r\n") << 5 << QByteArray("X");
    QTest::newRow("tabulátor končí číslo") << QByteArray("9\tkomentář\nX\n") << 9 << QByteArray("X");
    QTest::newRow("záporné") << QByteArray("-3\nX") << -3 << QByteArray("X");
}

void TestPlatform::celaCisla() {
    QFETCH(QByteArray, obsah);
    QFETCH(int, cislo);
    QFETCH(QByteArray, dalsiRadek);
    TemporaryWorkingDir dir;
    dir.write("A.DAT", obsah.toStdString());
    TextFile file("A.DAT");
    QCOMPARE(file.readInt(), cislo);
    QCOMPARE(QByteArray::fromStdString(file.readLine()), dalsiRadek);
}

void TestPlatform::radkyCrLfALf() {
    TemporaryWorkingDir dir;
    dir.write("A.DAT", "prvn\xED\r\ndruh\xFD\n\r\nposledn\xED");
    TextFile file("A.DAT");
    QCOMPARE(file.readLine(), std::string("prvn\xED"));
    QCOMPARE(file.readLine(), std::string("druh\xFD"));
    QCOMPARE(file.readLine(), std::string());
    QCOMPARE(file.readLine(), std::string("posledn\xED"));
    QCOMPARE(file.lineNumber(), 4);
    QVERIFY(file.atEnd());
    QCOMPARE(file.readLine(), std::string()); // past the end: empty lines
    file.rewind();
    QCOMPARE(file.readLine(), std::string("prvn\xED"));
}

void TestPlatform::chybyNazyvajiSouborARadek_data() {
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("slovo místo čísla")
        << QByteArray("1\r\nabc\r\n") << "Soubor A.DAT, řádek 2: očekáváno celé číslo";
    QTest::newRow("číslo s písmeny") << QByteArray("1\r\n12a\r\n")
                                     << "Soubor A.DAT, řádek 2: očekáváno celé číslo";
    QTest::newRow("konec souboru") << QByteArray("1\r\n") << "Soubor A.DAT, řádek 1: soubor končí";
    // A blank line is a line lost or added: skipping it would shift the blame to a later line.
    QTest::newRow("prázdný řádek") << QByteArray("1\r\n \r\n2\r\n")
                                   << "Soubor A.DAT, řádek 2: očekáváno celé číslo, nalezen prázdný řádek";
    QTest::newRow("přetečení") << QByteArray("1\r\n99999999999\r\n") << "Soubor A.DAT, řádek 2: číslo";
}

void TestPlatform::chybyNazyvajiSouborARadek() {
    QFETCH(QByteArray, obsah);
    QFETCH(QString, zprava);
    TemporaryWorkingDir dir;
    dir.write("A.DAT", obsah.toStdString());
    TextFile file("A.DAT");
    QCOMPARE(file.readInt(), 1);
    try {
        file.readInt();
        QFAIL("no error");
    } catch (const IoError& error) {
        QVERIFY2(QString::fromUtf8(error.what()).startsWith(zprava), error.what());
    }
}

void TestPlatform::prazdnySouborBezRadku() {
    TemporaryWorkingDir dir;
    dir.write("A.DAT", "");
    QCOMPARE(chybaCteni([] { TextFile("A.DAT").readInt(); }),
             QStringLiteral("Soubor A.DAT: soubor je prázdný."));
}

// The encoding is decided per file: the byte-order mark, or well-formed UTF-8 with a character outside ASCII.
void TestPlatform::kodovani_data() {
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("UTF-8") << QByteArray("19\r\nvod\xC3\xADk\r\n") << true;
    QTest::newRow("UTF-8 se značkou") << QByteArray("\xEF\xBB\xBF"
                                                    "19\r\nvod\xC3\xADk\r\n")
                                      << true;
    QTest::newRow("windows-1250") << QByteArray("19\r\nvod\xEDk\r\n") << false;
}

void TestPlatform::kodovani() {
    QFETCH(QByteArray, obsah);
    QFETCH(bool, utf8);
    TemporaryWorkingDir dir;
    dir.write("A.DAT", obsah.toStdString());
    TextFile file("A.DAT");
    QCOMPARE(file.isUtf8(), utf8);
    QCOMPARE(file.readInt(), 19);
    QCOMPARE(file.readLine(), std::string("vod\xEDk"));
    file.rewind();
    QCOMPARE(file.readInt(), 19);
}

void TestPlatform::kodovaniChyby_data() {
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("znak mimo windows-1250")
        << QByteArray("vod\xC3\xADk\r\n\xCE\xB1-\xC4\x8D\xC3\xA1stice\r\n")
        << "Soubor A.DAT, řádek 2: znak \"α\" nelze zapsat v kódování windows-1250";
    QTest::newRow("neplatný bajt za značkou") << QByteArray("\xEF\xBB\xBFvod\xC3\xADk\r\nvod\xEDk\r\n")
                                              << "Soubor A.DAT, řádek 2: soubor v kódování UTF-8 má na tomto "
                                                 "řádku neplatný bajt";
}

void TestPlatform::kodovaniChyby() {
    QFETCH(QByteArray, obsah);
    QFETCH(QString, zprava);
    TemporaryWorkingDir dir;
    dir.write("A.DAT", obsah.toStdString());
    TextFile file("A.DAT");
    QCOMPARE(file.readLine(), std::string("vod\xEDk"));
    const QString chyba = chybaCteni([&file] { file.readLine(); });
    QVERIFY2(chyba.startsWith(zprava), qPrintable(chyba));
}

void TestPlatform::dodanaDataVUtf8_data() {
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<bool>("znacka");
    for (const char* jmeno : {"PRVKY.DAT", "SLOUC.DAT", "REAKCE.DAT", "vyrov.dat", "SPOJOVAN.DAT",
                              "TESTY.DAT", "KRIZOVKY.DAT", "VEDCI.DAT", "verze.dat"}) {
        QTest::addRow("%s", jmeno) << QString::fromLatin1(jmeno) << false;
        QTest::addRow("%s se značkou", jmeno) << QString::fromLatin1(jmeno) << true;
    }
}

// A shipped file saved as UTF-8 by a modern editor reads line for line as its code page 1250 original.
void TestPlatform::dodanaDataVUtf8() {
    QFETCH(QString, jmeno);
    QFETCH(bool, znacka);
    TemporaryWorkingDir dir;
    const std::string puvodni = readBytes(QStringLiteral(CHEMIE_SOURCE_DIR "/data/") + jmeno);
    dir.write("CP.DAT", puvodni);
    dir.write("UTF.DAT", (znacka ? "\xEF\xBB\xBF" : "") + toQString(puvodni).toUtf8().toStdString());
    TextFile cp("CP.DAT");
    TextFile utf("UTF.DAT");
    QVERIFY(!cp.isUtf8());
    const bool ascii = std::all_of(puvodni.begin(), puvodni.end(), [](unsigned char c) { return c < 0x80; });
    QCOMPARE(utf.isUtf8(), znacka || !ascii); // plain ASCII is the same in both
    while (!cp.atEnd())
        QCOMPARE(utf.readLine(), cp.readLine());
    QVERIFY(utf.atEnd());
}

void TestPlatform::pismoZNovejsihoSouboru_data() {
    QTest::addColumn<QStringList>("soubory"); // from the oldest
    QTest::newRow("novější zal") << QStringList{"Chemical.ttf", "chemical.zal"};
    QTest::newRow("novější ttf") << QStringList{"chemical.zal", "Chemical.ttf"};
    QTest::newRow("jen zal") << QStringList{"CHEMICAL.ZAL"};
}

// Both font files are looked for; the face comes from the newer one alone, as both carry the same family.
void TestPlatform::pismoZNovejsihoSouboru() {
    QFETCH(QStringList, soubory);
    TemporaryWorkingDir dir;
    const QDateTime ted = QDateTime::currentDateTime();
    for (int i = 0; i < soubory.size(); ++i) {
        QFile pismo(dir.path() + QLatin1Char('/') + soubory[i]);
        QVERIFY(QFile::copy(QStringLiteral(CHEMIE_RUNTIME_DIR "/Chemical.ttf"), pismo.fileName()));
        QVERIFY(pismo.open(QIODevice::ReadWrite));
        QVERIFY(pismo.setFileTime(ted.addDays(i - 10), QFileDevice::FileModificationTime));
    }
    unregisterChemicalFonts();
    const QStringList registrovane = registerChemicalFonts();
    unregisterChemicalFonts();
    QCOMPARE(registrovane, QStringList{soubory.last()});
}

// The face is read when the first chemical font is asked for, and again after it was removed.
void TestPlatform::pismoPriPrvnimPouziti() {
    TemporaryWorkingDir dir;
    QVERIFY(QFile::copy(QStringLiteral(CHEMIE_RUNTIME_DIR "/Chemical.ttf"), dir.path() + "/Chemical.ttf"));
    for (int kolo = 0; kolo < 2; ++kolo) {
        unregisterChemicalFonts();
        QVERIFY(!QFontDatabase::families().contains(kChemicalFace));
        const QFont pismo = kolo == 0 ? chemicalFont(12) : chemicalPointFont(14);
        QVERIFY(QFontDatabase::families().contains(kChemicalFace));
        QCOMPARE(QFontInfo(pismo).family(), kChemicalFace);
    }
    unregisterChemicalFonts();
}

void TestPlatform::jmenoBezOhleduNaVelikost() {
    TemporaryWorkingDir dir;
    dir.write("SPOJOVAN.DAT", "3\r\n");
    QCOMPARE(TextFile("spojovan.dat").readInt(), 3);
    try {
        TextFile missing("CHYBI.DAT");
        QFAIL("no error");
    } catch (const IoError& error) {
        QVERIFY(QString::fromUtf8(error.what()).contains("CHYBI.DAT"));
    }
}

void TestPlatform::binarniSlova() {
    TemporaryWorkingDir dir;
    dir.write("B.MAP", std::string("\x01\x7D\xFF\xFF\x05", 5));
    BinaryFile file("b.map");
    QCOMPARE(file.readWord(), std::int16_t(32001));
    QCOMPARE(file.readWord(), std::int16_t(-1));
    QCOMPARE(file.readByte(), std::uint8_t(5));
    QVERIFY_THROWS_EXCEPTION(IoError, file.readByte());
}

void TestPlatform::cp1250TamAZpet() {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    QCOMPARE(toCp1250(toQString(all)), all);
    QCOMPARE(toQString("\x8A\x9E\xE8\xF9"), QStringLiteral("Šžčů"));
    QCOMPARE(toCp1250(QStringLiteral("ж")), std::string("?"));
}

void TestPlatform::nahoda() {
    SeedRandom(7);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(Random(6));
    SeedRandom(7);
    for (int i = 0; i < 50; ++i)
        QCOMPARE(Random(6), first[static_cast<std::size_t>(i)]);
    QVERIFY(std::all_of(first.begin(), first.end(), [](int r) { return r >= 0 && r < 6; }));
    QCOMPARE(std::set<int>(first.begin(), first.end()).size(), std::size_t(6));
    QCOMPARE(Random(0), 0);
}

// Both draws land only on free places, reach every one of them, and give 0 instead of spinning when asked
// for more than is free.
void TestPlatform::losovaniVolnehoMista() {
    const std::vector<bool> volne{false, true, false, false, true, true, false, false}; // places 1 .. 7
    auto jeVolne = [&](int misto) { return volne[static_cast<std::size_t>(misto)]; };
    SeedRandom(3);
    std::set<int> volna, zbyvajici;
    for (int i = 0; i < 200; ++i) {
        volna.insert(NahodneVolneMisto(7, jeVolne));
        zbyvajici.insert(NahodneZbyvajiciMisto(7, 10, jeVolne));
    }
    QCOMPARE(volna, (std::set<int>{1, 4, 5}));
    QCOMPARE(zbyvajici, (std::set<int>{1, 4, 5}));
    auto nic = [](int) { return false; };
    QCOMPARE(NahodneVolneMisto(7, nic), 0);
    QCOMPARE(NahodneZbyvajiciMisto(7, 5, nic), 0);
    QCOMPARE(NahodneVolneMisto(0, jeVolne), 0);
    QCOMPARE(NahodneZbyvajiciMisto(0, 1, jeVolne), 0);
}

void TestPlatform::ceskeRazeni() {
    std::vector<std::string> texty;
    for (const char* slovo : {"chlor", "cín", "Hafnium", "černá", "cesium", "helium", "Cer"})
        texty.push_back(toCp1250(QString::fromUtf8(slovo)));
    sortCzech(texty);
    QStringList poradi;
    for (const auto& text : texty)
        poradi << toQString(text);
    QCOMPARE(poradi, (QStringList{"Cer", "cesium", "cín", "černá", "Hafnium", "helium", "chlor"}));
    QVERIFY(sameTextIgnoringCase(toCp1250(QStringLiteral("Šíp")), toCp1250(QStringLiteral("šÍP"))));
}

void TestPlatform::strazHlasiVyjimkuAProgramJedeDal() {
    ErrorRecorder recorder;
    QPushButton button;
    int afterwards = 0;
    QObject::connect(&button, &QPushButton::clicked, &button,
                     guarded([] { throw IoError("Soubor X.DAT: chyba."); }));
    QObject::connect(&button, &QPushButton::clicked, &button, [&] { ++afterwards; });
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(recorder.messages, QStringList{"Soubor X.DAT: chyba."});
    QCOMPARE(afterwards, 1);

    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &timer, guarded([] { throw std::runtime_error("časovač"); }));
    timer.setSingleShot(true);
    timer.start(0);
    QCoreApplication::processEvents();
    QCOMPARE(recorder.messages.last(), QStringLiteral("časovač"));
}

void TestPlatform::oknoZaviraJenProgram() {
    QDialog okno;
    closeOnlyFromProgram(&okno);
    auto* pole = new QLineEdit(&okno);
    okno.show();
    pole->setFocus();
    QTest::keyClick(pole, Qt::Key_Escape);
    QVERIFY(okno.isVisible());
    zavriRamem(&okno);
    QVERIFY(okno.isVisible());
    QTest::keyClick(pole, Qt::Key_A);
    QCOMPARE(pole->text(), QStringLiteral("a"));
    QVERIFY(okno.close());
    QVERIFY(!okno.isVisible());
}

void TestPlatform::modalniOknoNadOknemNavrchu_data() {
    QTest::addColumn<bool>("navrchu");
    QTest::newRow("nad cvičením") << true;
    QTest::newRow("nad obyčejným oknem") << false;
}

// The window manager's stacking is invisible offscreen; what it is told is checked here.
void TestPlatform::modalniOknoNadOknemNavrchu() {
    QFETCH(bool, navrchu);
    QDialog cviceni(nullptr, navrchu ? Qt::Dialog | Qt::WindowStaysOnTopHint : Qt::Dialog);
    cviceni.show();
    cviceni.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&cviceni));
    Qt::WindowFlags priznaky;
    QWindow* nad = nullptr;
    onNextModal([&](QWidget* dialog) {
        priznaky = dialog->windowHandle()->flags();
        nad = dialog->windowHandle()->transientParent();
    });
    QMessageBox::information(nullptr, QStringLiteral("Prvkovna"), QStringLiteral("Zpráva"));
    QVERIFY(modalHandled());
    QCOMPARE(priznaky.testFlag(Qt::WindowStaysOnTopHint), navrchu);
    if (navrchu)
        QCOMPARE(nad, cviceni.windowHandle());
}

void TestPlatform::ceskeDuvodySystemu_data() {
    QTest::addColumn<QString>("duvod");
    QTest::addColumn<QString>("cesky");
    QTest::newRow("errno") << "Permission denied"
                           << "přístup odepřen";
    QTest::newRow("s mezerou na konci") << "No space left on device "
                                        << "na disku není místo";
    QTest::newRow("se jménem souboru") << "Existing file /tmp/x/CONFIG.CFG is not writable"
                                       << "soubor nelze přepsat";
    QTest::newRow("neznámý") << "Something went wrong"
                             << "chyba systému při práci se souborem";
}

void TestPlatform::ceskeDuvodySystemu() {
    QFETCH(QString, duvod);
    QFETCH(QString, cesky);
    QCOMPARE(QString::fromStdString(czechSystemReason(duvod)), cesky);
}

// Run before Qt's translations are loaded: the buttons are Czech without them. Enter takes "Ano", Escape
// "Ne".
void TestPlatform::dotazAnoNe_data() {
    QTest::addColumn<QString>("odpoved");
    QTest::addColumn<bool>("ano");
    QTest::newRow("Ano") << "Ano" << true;
    QTest::newRow("Ne") << "Ne" << false;
    QTest::newRow("Enter") << "Enter" << true;
    QTest::newRow("Escape") << "Escape" << false;
}

void TestPlatform::dotazAnoNe() {
    QFETCH(QString, odpoved);
    QFETCH(bool, ano);
    QWidget vlastnik;
    vlastnik.show();
    QStringList tlacitka;
    onNextModal([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QCOMPARE(box->objectName(), QStringLiteral("Dotaz"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        for (QAbstractButton* b : box->buttons())
            tlacitka << b->text().remove(QLatin1Char('&'));
        if (odpoved == QLatin1String("Enter") || odpoved == QLatin1String("Escape"))
            QTest::keyClick(box, odpoved == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Escape);
        else
            for (QAbstractButton* b : box->buttons())
                if (b->text().remove(QLatin1Char('&')) == odpoved)
                    b->click();
    });
    QCOMPARE(ZeptejSeAnoNe(&vlastnik, QStringLiteral("Otázka?"), QStringLiteral("Dotaz")), ano);
    QVERIFY(modalHandled());
    tlacitka.sort();
    QCOMPARE(tlacitka, (QStringList{QStringLiteral("Ano"), QStringLiteral("Ne")}));
}

void TestPlatform::ceskePreklady() {
    QVERIFY(loadQtTranslations(*qApp));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Prvkovna"), QStringLiteral("Otázka"),
                    QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ano"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Ne"));
}

void TestPlatform::viditelnyRamecekFokusu() {
    installFocusFrameStyle(*qApp);
    QWidget okno;
    setBackground(&okno, Colors::Teal);
    auto* tlacitko = new QPushButton(QStringLiteral("Značky prvků"), &okno);
    tlacitko->setGeometry(0, 0, 145, 33);
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    tlacitko->setFocus();
    const QImage obraz = tlacitko->grab().toImage();
    QCOMPARE(obraz.pixelColor(3, 16), QColor(Qt::black));
    QCOMPARE(obraz.pixelColor(72, 3), QColor(Qt::black));
}

// A verdict is hidden until the exercise shows it, in its colours, and its caption fits on one line even
// in a face too large for the panel.
void TestPlatform::panelVerdiktu() {
    QWidget okno;
    okno.resize(400, 200);
    const QRect misto(10, 20, 120, 41);
    Panel* panel =
        verdictPanel(&okno, "Panel_Spatne", QStringLiteral("Špatně"), misto,
                     designFont(QStringLiteral("MS Sans Serif"), 40, true), Colors::White, Colors::Red);
    QCOMPARE(panel->objectName(), QStringLiteral("Panel_Spatne"));
    QCOMPARE(panel->parentWidget(), &okno);
    QCOMPARE(panel->geometry(), misto);
    QCOMPARE(panel->text(), QStringLiteral("Špatně"));
    QVERIFY(panel->isHidden());
    QCOMPARE(panel->palette().color(QPalette::WindowText), QColor(Colors::White));
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(Colors::Red));
    QVERIFY(panel->autoFillBackground());
    QVERIFY(panel->font().bold());
    QVERIFY(panel->font().pixelSize() < 40);
    QVERIFY(QFontMetrics(panel->font()).horizontalAdvance(panel->text()) <= panel->contentsRect().width());
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
