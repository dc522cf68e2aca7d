// The evaluation window: rate and grade, the scale read at every showing, and the end of the examination.
#include "Pomocnik.h"
#include "common/Testing.h"
#include "common/Zkouseni.h"
#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "platform/Canvas.h"
#include "shell/Hla_form.h"
#include "shell/Stav.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

using Slova = QList<int>;

// An exercise window as the end of the examination sees it: it counts its close events.
class Cviceni : public QDialog {
public:
    using QDialog::QDialog;
    // The destructor writes to the log as well, so a test can tell a window that was closed and
    // then released from one released without being closed.
    ~Cviceni() override { denik() << QStringLiteral("uvolněno"); }
    // The log is static because it must outlive the windows it reports on. It gathers entries from
    // all tests, so a test that compares it clears it first.
    static QStringList& denik() {
        static QStringList zaznamy;
        return zaznamy;
    }
    int zavreni = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++zavreni;
        denik() << QStringLiteral("zavřeno");
        QDialog::closeEvent(event);
    }
};

// A new examination of the launcher's row, for an evaluation window to take over.
Zkouseni* noveZkouseni(Spoustec spoustec = Spoustec::ZnackyPrvku) {
    return new Zkouseni(*CviceniSpoustece(spoustec));
}

void nastavPocty(THodnoceniForm& okno, int pocet, int zbyva, int chyb) {
    okno.zkouseni()->nastavPocitadla({static_cast<std::int16_t>(pocet), static_cast<std::int16_t>(zbyva),
                                      static_cast<std::int16_t>(chyb)});
}

// Each value takes two bytes, low byte first: 95 becomes 5F 00 and 0xFFC4 becomes C4 FF. The
// length of the list is not checked, which lets a test write more values than the scale has.
void zapisStupnici(const TemporaryWorkingDir& slozka, const Slova& slova) {
    std::string bajty;
    for (int s : slova)
        bajty += words({s});
    slozka.write(QStringLiteral("CONFIG.CFG"), bajty);
}

// The bounds are global and stand at indexes 1 to 4, index n holding the lowest rate that still
// earns grade n.
QList<int> hranice() {
    return {HraniceZnamek[1], HraniceZnamek[2], HraniceZnamek[3], HraniceZnamek[4]};
}

} // namespace

class TestHodnoceni : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Form1 = new TForm1(QSize(640, 480));
        SeznamChybForm = new TSeznamChybForm();
    }

    void cleanupTestCase() {
        delete SeznamChybForm.data();
        delete Form1.data();
    }

    void obnovHodnoceni_data() {
        QTest::addColumn<int>("pocet");
        QTest::addColumn<int>("zbyva");
        QTest::addColumn<int>("chyb");
        QTest::addColumn<Slova>("stupnice");
        QTest::addColumn<QString>("uspesnost");
        QTest::addColumn<QString>("znamka");
        // The rate is 100 minus the percentage of wrong answers among those answered, pocet -
        // zbyva. Row "1 z 8" has 7 wrong of 8, thus 12.5, shown as 12; row "3 z 8" gives 37.5,
        // shown as 38.
        const Slova doporucena{95, 80, 50, 30};
        // Halves go to the even neighbour.
        QTest::newRow("1 z 8") << 8 << 0 << 7 << doporucena << "12%"
                               << "5";
        QTest::newRow("3 z 8") << 8 << 0 << 5 << doporucena << "38%"
                               << "4";
        QTest::newRow("5 z 8") << 10 << 2 << 3 << doporucena << "62%"
                               << "3";
        QTest::newRow("7 z 8") << 8 << 0 << 1 << doporucena << "88%"
                               << "2";
        // A bound belongs to the better grade: exactly 80 is still a 2, while 79 in the next row
        // is a 3.
        QTest::newRow("přesně 80") << 10 << 0 << 2 << doporucena << "80%"
                                   << "2";
        QTest::newRow("79") << 100 << 0 << 21 << doporucena << "79%"
                            << "3";
        QTest::newRow("29") << 100 << 0 << 71 << doporucena << "29%"
                            << "5";
        QTest::newRow("přesně 30") << 10 << 0 << 7 << doporucena << "30%"
                                   << "4";
        QTest::newRow("95") << 20 << 0 << 1 << doporucena << "95%"
                            << "1";
        QTest::newRow("bez chyby") << 3 << 0 << 0 << doporucena << "100%"
                                   << "1";
        // More errors than answers: 2 answered and 3 wrong give 100 - 150 = -50, shown as it is
        // and graded 5.
        QTest::newRow("záporná úspěšnost") << 5 << 3 << 3 << doporucena << "-50%"
                                           << "5";
        // The bounds are read as signed 16-bit numbers, 0xFFC4 being -60, so -50 lies above all of
        // them and earns a 1. Four equal bounds are accepted, since they do not rise.
        QTest::newRow("záporná hranice") << 5 << 3 << 3 << Slova{0xFFC4, 0xFFC4, 0xFFC4, 0xFFC4} << "-50%"
                                         << "1";
        // The number answered is 0 here, and -1 and -2 in the two rows after it; without a
        // positive base both the rate and the grade stay blank.
        QTest::newRow("nic nezodpovězeno") << 10 << 10 << 0 << doporucena << ""
                                           << "";
        QTest::newRow("záporný počet otázek") << -1 << 0 << 0 << doporucena << ""
                                              << "";
        QTest::newRow("zbývá víc, než bylo") << 5 << 7 << 0 << doporucena << ""
                                             << "";
    }

    void obnovHodnoceni() {
        QFETCH(int, pocet);
        QFETCH(int, zbyva);
        QFETCH(int, chyb);
        QFETCH(Slova, stupnice);
        QFETCH(QString, uspesnost);
        QFETCH(QString, znamka);

        TemporaryWorkingDir slozka;
        // The file must be there before show(), which is what reads it; the recorder must exist by
        // then too, to catch a complaint about the scale.
        zapisStupnici(slozka, stupnice);
        ErrorRecorder chyby;
        THodnoceniForm okno(noveZkouseni(), Form1);
        okno.show();
        QCOMPARE(chyby.messages, QStringList());
        nastavPocty(okno, pocet, zbyva, chyb);
        QCOMPARE(okno.Label1->text(), QString::number(pocet));
        QCOMPARE(okno.Label2->text(), QString::number(zbyva));
        QCOMPARE(okno.Label3->text(), QString::number(chyb));
        QCOMPARE(okno.Label4->text(), uspesnost);
        QCOMPARE(okno.Label5->text(), znamka);
    }

    // Every showing reads the scale. A file that is missing, short or has rising bounds gives way to the
    // recommended scale, and the teacher is told once for each fault; the window shows anyway.
    void nacteniStupnice() {
        TemporaryWorkingDir slozka;
        ErrorRecorder chyby;
        const QList<int> doporucena{95, 80, 50, 30};
        // Two values more than needed: the first four count and the rest is ignored without a
        // message.
        zapisStupnici(slozka, {90, 70, 40, 20, 7, 7});
        THodnoceniForm okno(noveZkouseni(), Form1);
        okno.show();
        QCOMPARE(hranice(), (QList<int>{90, 70, 40, 20}));

        // The window is hidden before each further show(), because showing a visible window again
        // would not be a new showing.
        okno.hide();
        slozka.write(QStringLiteral("CONFIG.CFG"), words({85, 65, 35}));
        okno.show();
        QVERIFY(okno.isVisible());
        QCOMPARE(chyby.messages.size(), 1);
        QVERIFY(chyby.messages[0].contains(QStringLiteral("CONFIG.CFG")));
        QCOMPARE(hranice(), doporucena);

        okno.hide();
        zapisStupnici(slozka, {10, 20, 30, 40});
        okno.show();
        QCOMPARE(chyby.messages.size(), 2);
        QVERIFY2(chyby.messages[1].contains(QStringLiteral("nesmějí stoupat")),
                 qPrintable(chyby.messages[1]));
        QCOMPARE(hranice(), doporucena);

        okno.hide();
        // The upper-case file is removed first, so that the values can come only from the
        // lower-case name, which must be found too.
        QFile::remove(slozka.path() + QStringLiteral("/CONFIG.CFG"));
        slozka.write(QStringLiteral("config.cfg"), words({99, 98, 97, 96}));
        okno.show();
        QCOMPARE(hranice(), (QList<int>{99, 98, 97, 96}));

        QFile::remove(slozka.path() + QStringLiteral("/config.cfg"));
        // The missing file is met twice but adds a single message, the third in all: a fault that
        // persists is not reported at every showing.
        for (int i = 0; i < 2; ++i) {
            okno.hide();
            okno.show();
            QVERIFY(okno.isVisible());
            QCOMPARE(hranice(), doporucena);
        }
        QCOMPARE(chyby.messages.size(), 3);
        QVERIFY(chyby.messages[2].contains(QStringLiteral("CONFIG.CFG")));
    }

    // With the recommended scale standing in, a rate of 0 % is graded 5, not 1.
    void chybiSouborZnamka() {
        TemporaryWorkingDir slozka;
        ErrorRecorder chyby;
        THodnoceniForm okno(noveZkouseni(), Form1);
        okno.show();
        // All four answers are wrong, so the rate is 0, below the lowest recommended bound of 30.
        // Bounds left at zero would already be reached by 0.
        nastavPocty(okno, 4, 0, 4);
        QCOMPARE(okno.Label5->text(), QStringLiteral("5"));
    }

    // The frame and Escape do not close it; closing it from the program only hides it.
    void zavreniJenSkryje() {
        TemporaryWorkingDir slozka;
        zapisStupnici(slozka, {95, 80, 50, 30});
        QPointer<THodnoceniForm> okno = new THodnoceniForm(noveZkouseni(), Form1);
        okno->show();
        QTest::keyClick(okno, Qt::Key_Escape);
        QVERIFY(okno->isVisible());
        zavriRamem(okno);
        QVERIFY(okno->isVisible());
        okno->close();
        QVERIFY(!okno->isVisible());
        // Objects given to deleteLater() go only when such events are delivered, which does not
        // happen by itself here without an event loop. Forcing it proves that close() merely hid
        // the window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(okno);
        // The next examination's evaluation window releases the hidden one, and its examination.
        HodnoceniForm = okno;
        // Watched separately, because the examination belongs to its evaluation window and must go
        // with it.
        QPointer<Zkouseni> zkouseni = okno->zkouseni();
        HodnoceniForm = new THodnoceniForm(noveZkouseni(), Form1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!okno);
        QVERIFY(!zkouseni);
        delete HodnoceniForm.data();
    }

    void ukonciZkouseni_data() {
        QTest::addColumn<int>("spoustec");
        QTest::addColumn<bool>("rekapitulace");
        QTest::newRow("názvy") << int(Spoustec::ZnackyPrvku) << true;
        QTest::newRow("spojovačky") << int(Spoustec::Spojovacky) << true;
        QTest::newRow("doplňování rovnic") << int(Spoustec::DoplnovaniRovnic) << false;
        QTest::newRow("testy") << int(Spoustec::Testy) << false;
        QTest::newRow("poznávačky") << int(Spoustec::Poznavacky) << false; // the window's close shows it
        QTest::newRow("vyrovnávání") << int(Spoustec::VyrovnavaniRovnic) << true;
    }

    void ukonciZkouseni() {
        QFETCH(int, spoustec);
        QFETCH(bool, rekapitulace);
        TemporaryWorkingDir slozka;
        zapisStupnici(slozka, {95, 80, 50, 30});
        ErrorRecorder chyby;

        // Both are hidden first, so that finding them shown at the end proves that the end of the
        // examination brought the menu back.
        Form1->SkryjMenu();
        Form1->Image1->hide();
        // An exercise window of an examination before, left behind, is not touched.
        Zkouseni predchozi(*CviceniSpoustece(Spoustec::Testy));
        QPointer<Cviceni> jine = new Cviceni(Form1);
        ZaregistrujOknoZkouseni(predchozi, jine);

        Zkouseni* zkouseni = noveZkouseni(static_cast<Spoustec>(spoustec));
        HodnoceniForm = new THodnoceniForm(zkouseni, Form1);
        QPointer<THodnoceniForm> hodnoceni = HodnoceniForm;
        QPointer<Cviceni> cviceni = new Cviceni(Form1);
        ZaregistrujOknoZkouseni(*zkouseni, cviceni);
        cviceni->show();
        HodnoceniForm->show();
        zkouseni->chyba({{"H2O = voda"}});
        zkouseni->nastavPocitadla({10, 5, 1}); // 4 of 5 right: 80 %
        QCOMPARE(HodnoceniForm->Label5->text(), QStringLiteral("2"));

        QStringList souhrn;
        // The click runs the whole end of the examination and returns only when the recap, if any,
        // is closed, so the window is inspected from the callback. The text is copied there
        // because closing empties it.
        const QStringList dialogy =
            modalsDuring([&] { QTest::mouseClick(HodnoceniForm->BitBtn1, Qt::LeftButton); },
                         [&](QWidget*) {
                             souhrn = SeznamChybForm->Memo1->toPlainText().split('\n');
                             QVERIFY(!cviceni); // already released
                             QTest::mouseClick(SeznamChybForm->OKBitBtn, Qt::LeftButton);
                         });
        QCOMPARE(dialogy, rekapitulace ? QStringList{QStringLiteral("SeznamChybForm")} : QStringList{});
        // Without a recap souhrn stays empty, and first() or last() on an empty list is not
        // allowed.
        if (rekapitulace) {
            QCOMPARE(souhrn.first(), QStringLiteral("H2O = voda"));
            QCOMPARE(souhrn.last(), QStringLiteral("Známka: 2"));
        }
        QVERIFY(!cviceni);
        QVERIFY(jine && jine->zavreni == 0);
        // isHidden() looks at the widget's own state, unlike isVisible(), which would also need
        // Form1 itself to be on screen.
        QVERIFY(!Form1->findChild<QWidget*>(QStringLiteral("Panel_Hlavni"))->isHidden());
        QVERIFY(!Form1->Image1->isHidden());
        QVERIFY(!hodnoceni->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!hodnoceni);
        QVERIFY(!HodnoceniForm);
        QCOMPARE(chyby.messages, QStringList());
        delete jine.data();
    }

    // The exercise's own close handler runs before the window is released; an examination whose window is
    // gone still ends.
    void ukonciZkouseniOkno() {
        TemporaryWorkingDir slozka;
        zapisStupnici(slozka, {95, 80, 50, 30});
        Form1->SkryjMenu();
        // No exercise window is registered for this examination; ending it must still bring the
        // menu back, and without a recap.
        HodnoceniForm = new THodnoceniForm(noveZkouseni(Spoustec::Poznavacky), Form1);
        HodnoceniForm->show();
        QCOMPARE(modalsDuring([&] { QTest::mouseClick(HodnoceniForm->BitBtn1, Qt::LeftButton); }),
                 QStringList{});
        QVERIFY(!Form1->findChild<QWidget*>(QStringLiteral("Panel_Hlavni"))->isHidden());

        Zkouseni* zkouseni = noveZkouseni(Spoustec::Poznavacky);
        HodnoceniForm = new THodnoceniForm(zkouseni, Form1);
        QPointer<Cviceni> cviceni = new Cviceni(Form1);
        ZaregistrujOknoZkouseni(*zkouseni, cviceni);
        HodnoceniForm->show();
        Cviceni::denik().clear();
        // The exercise window was not even shown, yet its close handler is expected to run before
        // the release.
        QTest::mouseClick(HodnoceniForm->BitBtn1, Qt::LeftButton);
        QCOMPARE(Cviceni::denik(), (QStringList{QStringLiteral("zavřeno"), QStringLiteral("uvolněno")}));
        QVERIFY(!cviceni);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A registered exercise window refuses Escape and its frame like the evaluation, and its end keys end
    // the examination as the evaluation's button does.
    void klavesaKonceZkouseni_data() {
        QTest::addColumn<QKeySequence>("klavesa");
        QTest::newRow("F10") << kKlavesaKonceZkouseni;
        QTest::newRow("Alt+K") << kKlavesaKonceZkouseniAlt;
    }

    void klavesaKonceZkouseni() {
        QFETCH(QKeySequence, klavesa);
        TemporaryWorkingDir slozka;
        zapisStupnici(slozka, {95, 80, 50, 30});
        ErrorRecorder chyby;
        Form1->SkryjMenu();
        Zkouseni& zkouseni = zacniZkouseni(Spoustec::Testy, Form1);
        QPointer<THodnoceniForm> hodnoceni = HodnoceniForm;
        QPointer<Cviceni> cviceni = new Cviceni(Form1);
        ZaregistrujOknoZkouseni(zkouseni, cviceni);
        cviceni->show();
        cviceni->activateWindow();
        // Key sequences reach shortcuts only in an active window, and activation arrives
        // asynchronously.
        QVERIFY(QTest::qWaitForWindowActive(cviceni));

        QTest::keyClick(cviceni, Qt::Key_Escape);
        zavriRamem(cviceni);
        QVERIFY(cviceni->isVisible());
        QCOMPARE(cviceni->zavreni, 0);

        QTest::keySequence(cviceni, klavesa);
        // Lets work queued by the key run before the window is checked.
        QCoreApplication::sendPostedEvents();
        QVERIFY(!cviceni);
        QVERIFY(!hodnoceni || !hodnoceni->isVisible());
        QVERIFY(!Form1->findChild<QWidget*>(QStringLiteral("Panel_Hlavni"))->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(chyby.messages, QStringList());
    }

    // The evaluation window goes beside an exercise window that would cover it, on the screen: the test
    // window of 521 x 200 and the evaluation of 185 x 177 as the launcher places them in the design area,
    // each with a frame of 1 pixel and a title bar of 20, on screens from 800 x 600 up.
    void mistoHodnoceni_data() {
        QTest::addColumn<QSize>("obrazovka");
        QTest::addColumn<QRect>("cviceni");
        QTest::addColumn<QRect>("hodnoceni");
        QTest::addColumn<QPoint>("misto");
        auto ramy = [](QSize obrazovka) {
            // Centres the design area of 640 x 480 on the screen. On 800 x 600 the shift is (80,
            // 60), so the exercise frame starts at (84, 120) and ends at x = 606, and the
            // evaluation, first at x = 528, overlaps it and must move to 609.
            const QPoint posun((obrazovka.width() - 640) / 2, (obrazovka.height() - 480) / 2);
            return std::pair{QRect(posun + QPoint(4, 60), QSize(523, 222)),
                             QRect(posun + QPoint(635 - 187, 60), QSize(187, 198))};
        };
        for (const QSize obrazovka :
             {QSize(800, 600), QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
            const auto [cviceni, hodnoceni] = ramy(obrazovka);
            // right() is the last column inside the rectangle, so adding 3 leaves a gap of 2
            // pixels; the vertical position of the evaluation is kept.
            QTest::addRow("%dx%d", obrazovka.width(), obrazovka.height())
                << obrazovka << cviceni << hodnoceni << QPoint(cviceni.right() + 3, hodnoceni.y());
        }
        // No room on the right: on the left; no room beside: below; nowhere: pulled onto the screen.
        QTest::newRow("vlevo") << QSize(800, 600) << QRect(300, 60, 500, 200) << QRect(600, 60, 187, 198)
                               << QPoint(111, 60);
        // Right of the exercise the window would need columns up to 888, left of it it would start
        // at -89, so it goes below: 60 + 200 + 2 = 262.
        QTest::newRow("pod") << QSize(800, 600) << QRect(100, 60, 600, 200) << QRect(600, 60, 187, 198)
                             << QPoint(600, 262);
        // The vertical position already fits, so the window is only moved left until its right
        // edge is on the screen: 640 - 187 = 453.
        QTest::newRow("nikde") << QSize(640, 480) << QRect(0, 0, 640, 480) << QRect(455, 280, 187, 198)
                               << QPoint(453, 280);
    }

    void mistoHodnoceni() {
        QFETCH(QSize, obrazovka);
        QFETCH(QRect, cviceni);
        QFETCH(QRect, hodnoceni);
        QFETCH(QPoint, misto);
        const QRect plocha(QPoint(0, 0), obrazovka);
        const QPoint vysledek = MistoHodnoceni(plocha, cviceni, hodnoceni);
        QCOMPARE(vysledek, misto);
        // In the row "nikde" the exercise fills the screen, so an overlap cannot be avoided. For
        // the others the two rules are checked apart from the expected point, which guards against
        // a wrong entry in the table.
        if (QTest::currentDataTag() != QByteArray("nikde")) {
            QVERIFY(!QRect(vysledek, hodnoceni.size()).intersects(cviceni));
            QVERIFY(plocha.contains(QRect(vysledek, hodnoceni.size())));
        }
    }

    // Quitting mid-examination releases the exercise and the evaluation without the close handlers that
    // would offer the recap.
    void zrusZkouseni() {
        TemporaryWorkingDir slozka;
        zapisStupnici(slozka, {95, 80, 50, 30});
        ErrorRecorder chyby;
        Zkouseni& zkouseni = zacniZkouseni(Spoustec::ZnackyPrvku, Form1);
        QPointer<Cviceni> cviceni = new Cviceni(Form1);
        ZaregistrujOknoZkouseni(zkouseni, cviceni);
        cviceni->show();
        // With an error on record a recap would have something to show, so its absence below means
        // something.
        zkouseni.chyba({{"H2O = voda"}});
        Cviceni::denik().clear();
        QCOMPARE(modalsDuring(ZrusZkouseni), QStringList{});
        // Only the release is logged: the window's close handler did not run. Both windows are
        // gone as soon as the call returns, without waiting for deferred deletes.
        QCOMPARE(Cviceni::denik(), QStringList{QStringLiteral("uvolněno")});
        QVERIFY(!cviceni);
        QVERIFY(!HodnoceniForm);
        QCOMPARE(chyby.messages, QStringList());
    }
};

QObject* novyTestHodnoceni() {
    return new TestHodnoceni;
}

#include "tst_hodnocen.moc"
