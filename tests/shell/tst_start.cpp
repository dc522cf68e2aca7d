// What keeps the program running and readable whatever happens: the application's last-resort catch and the
// chemical face, which the program finds under the updater's file name too.
#include "common/Testing.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"

#include <QFile>
#include <QFontDatabase>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace {

// A button whose key handler throws, unguarded, as a handler that forgot its guard would.
class NestrazeneTlacitko : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent*) override { throw std::runtime_error("Neošetřená chyba v obsluze."); }
};

} // namespace

class TestStart : public QObject {
    Q_OBJECT

private slots:
    void vyjimkaZObsluhyUdalosti();
    void vyjimkaZCasovace();
    void pismoJenZeZalozniKopie_data();
    void pismoJenZeZalozniKopie();
};

// An exception that escapes an event handler reaches the application object, which shows the error box; the
// next event is delivered as usual.
void TestStart::vyjimkaZObsluhyUdalosti() {
    ErrorRecorder chyby;
    NestrazeneTlacitko tlacitko(QStringLiteral("Chyba"));
    QPushButton dalsi(QStringLiteral("Další"));
    int stisknuto = 0;
    connect(&dalsi, &QPushButton::clicked, &dalsi, [&] { ++stisknuto; });
    tlacitko.show();
    dalsi.show();
    QTest::keyClick(&tlacitko, Qt::Key_Space);
    QCOMPARE(chyby.messages, QStringList{QStringLiteral("Neošetřená chyba v obsluze.")});
    QTest::mouseClick(&dalsi, Qt::LeftButton);
    QCOMPARE(stisknuto, 1);
}

// The same for an event that comes from the event loop: a timer whose handler has no guard.
void TestStart::vyjimkaZCasovace() {
    ErrorRecorder chyby;
    bool dalsiProbehl = false;
    QTimer::singleShot(0, qApp, [] { throw std::logic_error("Chyba v časovači."); });
    QTimer::singleShot(0, qApp, [&] { dalsiProbehl = true; });
    QTRY_VERIFY(dalsiProbehl);
    QCOMPARE(chyby.messages, QStringList{QStringLiteral("Chyba v časovači.")});
}

void TestStart::pismoJenZeZalozniKopie_data() {
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<bool>("registrovano");
    // The updater writes the font under this name; a folder it brought up has no Chemical.ttf.
    QTest::newRow("jen chemical.zal") << "chemical.zal" << true;
    QTest::newRow("jen Chemical.ttf") << "Chemical.ttf" << true;
    QTest::newRow("žádný soubor písma") << QString() << false;
}

// Only the backup copy of the font exists: the chemical face is still registered from it.
void TestStart::pismoJenZeZalozniKopie() {
    QFETCH(QString, soubor);
    QFETCH(bool, registrovano);
    TemporaryWorkingDir slozka;
    if (!soubor.isEmpty())
        QVERIFY(
            QFile::copy(QStringLiteral(CHEMIE_RUNTIME_DIR "/Chemical.ttf"), slozka.path() + '/' + soubor));
    unregisterChemicalFonts();
    const QStringList soubory = registerChemicalFonts();
    const bool znamaRodina = QFontDatabase::families().contains(kChemicalFace);
    unregisterChemicalFonts();
    QCOMPARE(soubory, registrovano ? QStringList{soubor} : QStringList());
    QCOMPARE(znamaRodina, registrovano);
}

// The program's own application object, with its catch, runs the tests.
int main(int argc, char** argv) {
    Application app(argc, argv);
    TestStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_start.moc"
