// The set chooser: the names from the head of the data file and the number it returns.
#include "Pomocnik.h"
#include "base/Cp1250.h"
#include "common/Testing.h"
#include "flow/Nabidkat.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// Runs the set chooser through one table of cases, each giving the file's bytes, the names
// expected in the list, a user action, the resulting set number and the expected error. vyber()
// puts the file into a temporary directory and registers a handler before exec(), which blocks
// until the dialog closes. The handler checks the shown list and performs the action; the returned
// number and the recorded errors are compared once exec() has come back.
class TestNabidky : public QObject {
    Q_OBJECT

private slots:
    // The values streamed into each row must follow the order of these columns. In akce, "klik"
    // and "dvojklik" carry a zero-based row, while sada counts from one, so "klik 2" expects set
    // 3.
    void vyber_data() {
        QTest::addColumn<std::string>("obsah"); // empty: no file at all
        QTest::addColumn<QStringList>("nazvy");
        QTest::addColumn<QString>("akce");
        QTest::addColumn<int>("sada");
        QTest::addColumn<QString>("chyba");
        const std::string tri = "3\r\nKyseliny\r\nZásady\r\nSoli\r\n...zbytek souboru\r\n";
        const QStringList triNazvy{"Kyseliny", "Zásady", "Soli"};
        QTest::newRow("třetí tlačítkem") << cp(tri.c_str()) << triNazvy << "klik 2" << 3 << "";
        QTest::newRow("Enter hned") << cp(tri.c_str()) << triNazvy << "Enter" << 1 << "";
        QTest::newRow("dvojklik na druhou") << cp(tri.c_str()) << triNazvy << "dvojklik 1" << 2 << "";
        QTest::newRow("zpět do menu") << cp(tri.c_str()) << triNazvy << "zpet" << 0 << "";
        // The count line may have blanks before the number and words after it, yet still reads as
        // 2.
        QTest::newRow("mezery zůstávají") << cp("  2 sady\r\n  Odsazená\r\n Další \r\n")
                                          << QStringList{"  Odsazená", " Další "} << "start" << 1 << "";
        // A list that would offer empty names, or none, is refused at its line.
        QTest::newRow("chybějící řádky") << std::string("4\r\nA\r\nB") << QStringList{} << "start" << 0
                                         << "SADY.DAT, řádek 3: soubor končí, chybí název sady 3 ze 4";
        QTest::newRow("žádná sada") << std::string("0\r\nA\r\n") << QStringList{} << "start" << 0
                                    << "SADY.DAT, řádek 1: počet sad musí být 1 až 10000, nalezeno 0";
        QTest::newRow("záporný počet") << std::string("-2\r\n") << QStringList{} << "Enter" << 0
                                       << "SADY.DAT, řádek 1: počet sad musí být 1 až 10000, nalezeno -2";
        QTest::newRow("chybí soubor") << std::string() << QStringList{} << "start" << 0 << "SADY.DAT";
        // The expected error is matched as a part of the message, so this row and the next pin
        // down only the file and the line.
        QTest::newRow("počet není číslo")
            << std::string("tri\r\nA\r\n") << QStringList{} << "start" << 0 << "SADY.DAT, řádek 1";
        QTest::newRow("nesmyslný počet")
            << std::string("999999999\r\nA\r\n") << QStringList{} << "start" << 0 << "SADY.DAT, řádek 1";
    }

    void vyber() {
        QFETCH(std::string, obsah);
        QFETCH(QStringList, nazvy);
        QFETCH(QString, akce);
        QFETCH(int, sada);
        QFETCH(QString, chyba);
        TemporaryWorkingDir slozka;
        if (!obsah.empty())
            slozka.write(QStringLiteral("sady.dat"), obsah); // found without regard to case
        ErrorRecorder chyby;

        TNabidkaTestuForm volba;
        // Zero means no set was chosen, which is also what going back or a refused file must
        // leave.
        QCOMPARE(volba.VybranaSada, 0);
        volba.Titulek = QStringLiteral("Spojovačky");
        volba.Vyzva = QStringLiteral("Zvolte si spojovačku:");
        volba.JmenoSouboru = "SADY.DAT";
        onNextModal([&](QWidget*) {
            QCOMPARE(volba.windowTitle(), QStringLiteral("Spojovačky"));
            QCOMPARE(volba.Label1->text(), QStringLiteral("Zvolte si spojovačku:"));
            QStringList zobrazene;
            for (int i = 0; i < volba.ListBox1->count(); ++i)
                zobrazene << volba.ListBox1->item(i)->text();
            QCOMPARE(zobrazene, nazvy);
            // Qt reports row -1 when a list has no current item; otherwise the first name is
            // preselected, which lets Enter return 1 straight away.
            QCOMPARE(volba.ListBox1->currentRow(), nazvy.isEmpty() ? -1 : 0);
            // Takes what follows the first space: "dvojklik 1" gives 1, while "Enter" gives an
            // empty string and so 0, which its branch doesn't use.
            const int radek = akce.section(QLatin1Char(' '), 1).toInt();
            if (akce.startsWith(QLatin1String("klik"))) {
                clickListItem(volba.ListBox1, radek);
                QTest::mouseClick(volba.BitBtn1, Qt::LeftButton);
            } else if (akce.startsWith(QLatin1String("dvojklik"))) {
                clickListItem(volba.ListBox1, radek, true);
            } else if (akce == QLatin1String("Enter")) {
                QTest::keyClick(volba.ListBox1, Qt::Key_Return);
            } else if (akce == QLatin1String("zpet")) {
                QTest::mouseClick(volba.BitBtn2, Qt::LeftButton);
            } else {
                QTest::mouseClick(volba.BitBtn1, Qt::LeftButton);
            }
            QVERIFY(!volba.isVisible());
        });
        volba.exec();
        // Without this, a handler that never ran would leave its checks silently skipped.
        QVERIFY(modalHandled());
        QCOMPARE(volba.VybranaSada, sada);
        if (chyba.isEmpty()) {
            QCOMPARE(chyby.messages, QStringList());
        } else {
            // A refused file must be reported exactly once, not again for later lines.
            QCOMPARE(chyby.messages.size(), 1);
            QVERIFY2(chyby.messages[0].contains(chyba), qPrintable(chyby.messages[0]));
        }
    }
};

QObject* novyTestNabidky() {
    return new TestNabidky;
}

#include "tst_nabidkat.moc"
