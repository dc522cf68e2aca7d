// The verdict of an answer in the naming quiz stays for a moment and then goes by the quiz's timer.
#include "common/Testing.h"
#include "common/Zkouseni.h"
#include "exercises/Obs_zkum.h"
#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/pocotaze.h"
#include "shell/Stav.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestVerdiktu : public QObject {
    Q_OBJECT

private slots:
    void verdiktZmiziPoTiku_data();
    void verdiktZmiziPoTiku();
};

void TestVerdiktu::verdiktZmiziPoTiku_data() {
    QTest::addColumn<bool>("spravne");
    QTest::newRow("správně") << true;
    QTest::newRow("špatně") << false;
}

// The verdict panel is shown with the quiz's 1500 ms timer running; the timer's handler hides it and stops.
// Hydrogen is the only element asked at level 1; sodium's name is listed beside it as the wrong answer.
void TestVerdiktu::verdiktZmiziPoTiku() {
    QFETCH(bool, spravne);
    TemporaryWorkingDir slozka;
    slozka.copyFromRuntime(QStringLiteral("BANKA.MAP"));
    slozka.copyFromRuntime(QStringLiteral("CONFIG.CFG"));
    slozka.write(QStringLiteral("PRVKY.DAT"), "2\r\n2\r\n"
                                              "+++\r\nH\r\nvod\xEDk\r\n0\r\n1\r\n1\r\n"
                                              "+++\r\nNa\r\nsod\xEDk\r\n0\r\n1\r\n3\r\n");
    ErrorRecorder chyby;
    SeznamChybForm = new TSeznamChybForm();
    VolbaPoctuOtazekForm = new TVolbaPoctuOtazekForm();
    Obtiznost = 1;
    zacniZkouseni(Spoustec::ZnackyPrvku, nullptr, {1});
    {
        TObsahZkumavekForm okno(nullptr);
        okno.show();
        onNextModal([](QWidget*) { VolbaPoctuOtazekForm->BitBtn1->click(); });
        okno.ZahajZkouseni();
        QVERIFY(modalHandled());

        auto* seznam = okno.findChild<QListWidget*>(QStringLiteral("ListBox_Odpoved"));
        QCOMPARE(seznam->count(), 3); // "...", sodík, vodík
        seznam->setCurrentRow(spravne ? 2 : 1);
        QTest::keyClick(seznam, Qt::Key_Return);
        QCOMPARE(pocitadla().chyb, std::int16_t(spravne ? 0 : 1));

        auto* casovac = okno.findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(casovac);
        QCOMPARE(casovac->interval(), 1500);
        QVERIFY(casovac->isActive());
        auto* panel = okno.findChild<QWidget*>(spravne ? QStringLiteral("Panel_Spravne")
                                                       : QStringLiteral("Panel_Spatne"));
        QVERIFY(panel->isVisible());

        okno.Timer1Timer();
        QVERIFY(!panel->isVisible());
        QVERIFY(!casovac->isActive());
        QCOMPARE(chyby.messages, QStringList());
    }
    delete HodnoceniForm.data();
    delete VolbaPoctuOtazekForm.data();
    delete SeznamChybForm.data();
}

QObject* novyTestVerdiktu() {
    return new TestVerdiktu;
}

#include "tst_verdikt.moc"
