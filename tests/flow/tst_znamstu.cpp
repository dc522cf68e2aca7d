// The grading dialog: bounds kept strictly falling while the user moves them, and saving CONFIG.CFG.
#include "Pomocnik.h"
#include "common/Testing.h"
#include "flow/Znamstu.h"
#include "shell/Hla_form.h"
#include "shell/Stav.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Polohy = QList<int>;

QList<int> polohy(const TZnamkovaciStupnice& dialog) {
    QList<int> p;
    for (QScrollBar* bar : dialog.ScrollBar)
        p << bar->value();
    return p;
}

QStringList popisy(const TZnamkovaciStupnice& dialog) {
    QStringList p;
    for (QLabel* label : dialog.Label)
        p << label->text();
    return p;
}

// Moves the bars as the program would: setValue does not emit actionTriggered, which Qt sends for
// the user's moves. The list must hold at least four values.
void nastav(TZnamkovaciStupnice& dialog, const Polohy& p) {
    for (int i = 0; i < 4; ++i)
        dialog.ScrollBar[i]->setValue(p[i]);
}

// Asks the bar's style where its slider is drawn, in the bar's coordinates. The option is filled
// by hand because QScrollBar's own initStyleOption is protected. State_Horizontal is set without
// looking at the orientation, so the result suits horizontal bars only.
QRect jezdec(QScrollBar* bar) {
    QStyleOptionSlider volby;
    volby.initFrom(bar);
    volby.orientation = bar->orientation();
    volby.state |= QStyle::State_Horizontal;
    volby.minimum = bar->minimum();
    volby.maximum = bar->maximum();
    volby.sliderPosition = bar->sliderPosition();
    volby.sliderValue = bar->value();
    volby.singleStep = bar->singleStep();
    volby.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &volby, QStyle::SC_ScrollBarSlider, bar);
}

// Drags the bar's slider with the mouse to the given x of the bar.
void tahni(QScrollBar* bar, int x) {
    // The press must land on the slider itself, as a press beside it would page or jump instead of
    // starting a drag.
    const QPoint start = jezdec(bar).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, start);
    // Four equal steps: from x = 100 to 20 the mouse passes 80, 60, 40 and 20. Multiplying before
    // dividing by 4 keeps the last step exactly on the target.
    for (int krok = 1; krok <= 4; ++krok)
        QTest::mouseMove(bar, QPoint(start.x() + (x - start.x()) * krok / 4, start.y()));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(x, start.y()));
}

// The bytes of a file of n words numbered from 1000, with an optional odd byte at the end.
std::string ocislovanaSlova(int n, bool lichyBajt = false) {
    // A word takes two bytes and has its own value, so a lost or shifted word shows in a
    // comparison. Cutting 8 bytes off the front leaves the words from 1004 on.
    std::string bajty;
    for (int i = 0; i < n; ++i)
        bajty += words({1000 + i});
    if (lichyBajt)
        bajty += '\x7F';
    return bajty;
}

// Runs the dialog, sets the recommended scale, presses "&OK"; returns whether the dialog closed by it.
bool ulozDoporucenou(TZnamkovaciStupnice& dialog) {
    bool zavreno = false;
    // exec blocks until the dialog closes, so the clicks are handed over beforehand and run while
    // it is open. Visibility is read inside, right after OK, since after exec it would no longer
    // tell what closed the dialog.
    onNextModal([&](QWidget*) {
        QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        zavreno = !dialog.isVisible();
    });
    dialog.exec();
    return modalHandled() && zavreno;
}

} // namespace

// Tests the dialog with the four grade bounds, mostly against real files in a temporary working
// folder. The file is written first, then the dialog is created and shown, the bars are moved or
// buttons clicked, and bars, labels, messages or file bytes are compared. An ErrorRecorder has to
// exist before the dialog is shown, because loading problems are reported then. BitBtn2 sets the
// recommended scale and BitBtn1 saves.
class TestStupnice : public QObject {
    Q_OBJECT

private slots:
    void nacteni_data() {
        QTest::addColumn<std::string>("soubor");
        QTest::addColumn<Polohy>("ocekavane");
        QTest::addColumn<bool>("oznameni");
        QTest::newRow("doporučená") << words({95, 80, 50, 30}) << Polohy{95, 80, 50, 30} << false;
        // Words outside 1 to 100 are brought to the nearest end: 150 becomes 100, 0 and -3 become
        // 1, and the fifth word is not used. Equal neighbours pass without a message.
        QTest::newRow("mimo rozsah") << words({150, 100, 0, -3, 5}) << Polohy{100, 100, 1, 1} << false;
        // A file that cannot be used shows the recommended scale, and the teacher is told why.
        QTest::newRow("stoupající") << words({10, 20, 30, 40}) << Polohy{95, 80, 50, 30} << true;
        QTest::newRow("kratší než 4 slova") << words({90, 70, 40}) << Polohy{95, 80, 50, 30} << true;
        QTest::newRow("chybí") << std::string("chybí") << Polohy{95, 80, 50, 30} << true;
    }

    void nacteni() {
        QFETCH(std::string, soubor);
        QFETCH(Polohy, ocekavane);
        QFETCH(bool, oznameni);
        TemporaryWorkingDir slozka;
        if (soubor != "chybí")
            slozka.write(QStringLiteral("CONFIG.CFG"), soubor);
        // Values unlike the scales in the rows, so that a dialog writing into the program's bounds
        // would be noticed at the end.
        HraniceZnamek = {0, 11, 12, 13, 14};
        ErrorRecorder chyby;
        TZnamkovaciStupnice dialog;
        dialog.show();
        QCOMPARE(polohy(dialog), ocekavane);
        QCOMPARE(chyby.messages.size(), oznameni ? 1 : 0);
        if (oznameni)
            QVERIFY2(chyby.messages[0].contains(QStringLiteral("CONFIG.CFG")) &&
                         chyby.messages[0].contains(QStringLiteral("doporučené stupnice")),
                     qPrintable(chyby.messages[0]));
        QStringList texty;
        for (int p : ocekavane)
            texty << QString::number(p) + QLatin1Char('%');
        QCOMPARE(popisy(dialog), texty);
        QCOMPARE(HraniceZnamek, (std::array<std::int16_t, 5>{0, 11, 12, 13, 14})); // its own copy only
    }

    // A move by the user is corrected before it takes effect, by mouse and by keyboard alike.
    void klesajici_data() {
        QTest::addColumn<int>("bar");
        QTest::addColumn<QString>("pohyb");
        QTest::addColumn<Polohy>("pred");
        QTest::addColumn<Polohy>("po");
        // Bars are indexed from 0 while the row names count from 1. A raised bar stops one below
        // the previous bar, a lowered one stops one above the next: bar 2 pulled towards 100 ends
        // at 94 under 95, bar 1 pulled down ends at 81 over 80.
        const Polohy d{95, 80, 50, 30};
        QTest::newRow("2 myší nad 1") << 1 << "konec" << d << Polohy{95, 94, 50, 30};
        QTest::newRow("4 myší nad 3") << 3 << "konec" << d << Polohy{95, 80, 50, 49};
        QTest::newRow("1 myší pod 2") << 0 << "zacatek" << d << Polohy{81, 80, 50, 30};
        QTest::newRow("3 myší pod 4") << 2 << "zacatek" << d << Polohy{95, 80, 31, 30};
        QTest::newRow("3 myší nad 2") << 2 << "konec" << d << Polohy{95, 80, 79, 30};
        QTest::newRow("4 myší dolů volně") << 3 << "zacatek" << d << Polohy{95, 80, 50, 1};
        QTest::newRow("2 šipkou na 1") << 1 << "vpravo" << Polohy{95, 94, 50, 30} << Polohy{95, 94, 50, 30};
        // One page up from 93 would pass 95, so the move is cut to 94 rather than refused.
        QTest::newRow("2 po stránce přes 1")
            << 1 << "stránka" << Polohy{95, 93, 50, 30} << Polohy{95, 94, 50, 30};
        QTest::newRow("4 šipkou na 3") << 3 << "vpravo" << Polohy{95, 80, 50, 49} << Polohy{95, 80, 50, 49};
        QTest::newRow("1 šipkou na 2") << 0 << "vlevo" << Polohy{81, 80, 50, 30} << Polohy{81, 80, 50, 30};
        QTest::newRow("1 šipkou volně") << 0 << "vpravo" << d << Polohy{96, 80, 50, 30};
    }

    void klesajici() {
        QFETCH(int, bar);
        QFETCH(QString, pohyb);
        QFETCH(Polohy, pred);
        QFETCH(Polohy, po);
        TemporaryWorkingDir slozka;
        slozka.write(QStringLiteral("CONFIG.CFG"), words({95, 80, 50, 30}));
        TZnamkovaciStupnice dialog;
        dialog.show();
        nastav(dialog, pred);
        QScrollBar* posuvnik = dialog.ScrollBar[bar];
        // The target lies 40 pixels beyond the bar's end, so the drag reaches the end of the range
        // whatever the bar's width.
        if (pohyb == QLatin1String("konec"))
            tahni(posuvnik, posuvnik->width() + 40);
        else if (pohyb == QLatin1String("zacatek"))
            tahni(posuvnik, -40);
        else if (pohyb == QLatin1String("vpravo"))
            QTest::keyClick(posuvnik, Qt::Key_Right);
        else if (pohyb == QLatin1String("vlevo"))
            QTest::keyClick(posuvnik, Qt::Key_Left);
        else
            QTest::keyClick(posuvnik, Qt::Key_PageDown);
        QCOMPARE(polohy(dialog), po);
        QCOMPARE(dialog.Label[bar]->text(), QString::number(po[bar]) + QLatin1Char('%'));
    }

    // The recommended scale is set by the program and is not corrected on the way.
    void doporucena() {
        TemporaryWorkingDir slozka;
        // All bounds start far below the recommended ones. Under the user's rule, bar 4 could not
        // rise to 30 while bar 3 stands at 6; it would stop at 5.
        slozka.write(QStringLiteral("CONFIG.CFG"), words({10, 8, 6, 4}));
        TZnamkovaciStupnice dialog;
        dialog.show();
        QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
        QCOMPARE(polohy(dialog), (Polohy{95, 80, 50, 30}));
        QCOMPARE(popisy(dialog), (QStringList{"95%", "80%", "50%", "30%"}));
    }

    void ulozeni_data() {
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<std::string>("pred");
        QTest::addColumn<std::string>("po");
        const std::string nove = words({95, 80, 50, 30});
        // The first four words, 8 bytes, are replaced and the rest is expected unchanged: here 41
        // bytes stay 41, with words 1004 to 1019 and the odd byte.
        QTest::newRow("20 slov a lichý bajt")
            << "CONFIG.CFG" << ocislovanaSlova(20, true) << nove + ocislovanaSlova(20, true).substr(8);
        QTest::newRow("přesně 4 slova") << "CONFIG.CFG" << ocislovanaSlova(4) << nove;
        QTest::newRow("kratší než 4 slova") << "CONFIG.CFG" << ocislovanaSlova(3, true) << nove;
        QTest::newRow("prázdný") << "CONFIG.CFG" << std::string() << nove;
        QTest::newRow("450 slov") << "CONFIG.CFG" << ocislovanaSlova(450)
                                  << nove + ocislovanaSlova(450).substr(8);
        // The file is found under its lower-case name and keeps it; the test's listing shows that
        // no CONFIG.CFG appears beside it.
        QTest::newRow("malými písmeny")
            << "config.cfg" << ocislovanaSlova(6) << nove + ocislovanaSlova(6).substr(8);
    }

    void ulozeni() {
        QFETCH(QString, jmeno);
        QFETCH(std::string, pred);
        QFETCH(std::string, po);
        TemporaryWorkingDir slozka;
        slozka.write(jmeno, pred);
        ErrorRecorder chyby;
        TZnamkovaciStupnice dialog;
        QVERIFY(ulozDoporucenou(dialog));
        QCOMPARE(readBytes(jmeno), po);
        QCOMPARE(QDir(slozka.path()).entryList(QDir::Files), QStringList{jmeno});
    }

    // "&OK" creates a missing file; the teacher has been told once, on showing.
    void chybiSoubor() {
        TemporaryWorkingDir slozka;
        ErrorRecorder chyby;
        TZnamkovaciStupnice dialog;
        QVERIFY(ulozDoporucenou(dialog));
        QCOMPARE(chyby.messages.size(), 1);
        QCOMPARE(readBytes(QStringLiteral("CONFIG.CFG")), words({95, 80, 50, 30}));
    }

    // Where the folder allows no new file, the file itself is rewritten in place: its head only.
    void slozkaJenKeCteni() {
        if (geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
        TemporaryWorkingDir slozka;
        const std::string ostatni = ocislovanaSlova(16, true); // the settings after the scale
        slozka.write(QStringLiteral("CONFIG.CFG"), words({90, 70, 40, 20}) + ostatni);
        // Without the write bit no file can be created, renamed or removed in the folder, while
        // CONFIG.CFG itself stays writable.
        QFile::setPermissions(slozka.path(), QFile::ReadOwner | QFile::ExeOwner);
        ErrorRecorder chyby;
        TZnamkovaciStupnice dialog;
        const bool ulozeno = ulozDoporucenou(dialog);
        // Restored before the first check: a failing QVERIFY leaves the slot at once, and the
        // temporary folder could then not be cleaned up.
        QFile::setPermissions(slozka.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(ulozeno);
        QCOMPARE(chyby.messages, QStringList());
        QCOMPARE(readBytes(QStringLiteral("CONFIG.CFG")),
                 words({95, 80, 50, 30}) + ocislovanaSlova(20, true).substr(8));
        QCOMPARE(QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"CONFIG.CFG"});
    }

    // A write that fails must leave the teacher's old file as it was.
    void selhaniZapisu_data() {
        QTest::addColumn<QString>("prekazka");
        QTest::newRow("složka i soubor jen ke čtení") << "slozka";
        QTest::newRow("zápis utnutý v půli") << "velikost";
    }

    void selhaniZapisu() {
        QFETCH(QString, prekazka);
        if (prekazka == QLatin1String("slozka") && geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
        TemporaryWorkingDir slozka;
        const std::string puvodni = words({90, 70, 40, 20}) + ocislovanaSlova(16, true);
        slozka.write(QStringLiteral("CONFIG.CFG"), puvodni);
        ErrorRecorder chyby;
        TZnamkovaciStupnice dialog;
        bool otevreny = false;
        onNextModal([&](QWidget*) {
            QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
            // Both are locked only now, after loading. Locking the folder alone would not do, as
            // the dialog can then still rewrite the file in place. Both are unlocked inside the
            // handler so that the later checks and the clean-up work.
            if (prekazka == QLatin1String("slozka")) {
                const QString soubor = slozka.path() + QStringLiteral("/CONFIG.CFG");
                QFile::setPermissions(soubor, QFile::ReadOwner);
                QFile::setPermissions(slozka.path(), QFile::ReadOwner | QFile::ExeOwner);
                QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
                QFile::setPermissions(slozka.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QFile::setPermissions(soubor, QFile::ReadOwner | QFile::WriteOwner);
            } else {
                // Files of this process may not grow past 4 bytes: the write stops in the middle.
                rlimit puvodniLimit{};
                getrlimit(RLIMIT_FSIZE, &puvodniLimit);
                // Only the soft limit is lowered; a process may raise that again up to its hard
                // limit without special rights.
                rlimit limit = puvodniLimit;
                limit.rlim_cur = 4;
                // By default SIGXFSZ ends the process when a write exceeds the limit; ignored, it
                // lets the write fail with an error the dialog can report.
                const auto puvodniSignal = std::signal(SIGXFSZ, SIG_IGN);
                setrlimit(RLIMIT_FSIZE, &limit);
                QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
                // Put back right after the click, as the limit covers whatever file the process
                // writes, a test log included.
                setrlimit(RLIMIT_FSIZE, &puvodniLimit);
                std::signal(SIGXFSZ, puvodniSignal);
            }
            otevreny = dialog.isVisible();
        });
        dialog.exec();
        QVERIFY(modalHandled());
        QVERIFY(otevreny);
        QCOMPARE(chyby.messages.size(), 1);
        QVERIFY2(chyby.messages[0].contains(QStringLiteral("CONFIG.CFG")), qPrintable(chyby.messages[0]));
        QCOMPARE(readBytes(QStringLiteral("CONFIG.CFG")), puvodni);
        QCOMPARE(QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"CONFIG.CFG"});
    }

    void zavritBezUlozeni() {
        TemporaryWorkingDir slozka;
        slozka.write(QStringLiteral("CONFIG.CFG"), words({90, 70, 40, 20}));
        TZnamkovaciStupnice dialog;
        onNextModal([&](QWidget*) {
            QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
            zavriRamem(&dialog); // the close box
            QVERIFY(!dialog.isVisible());
        });
        // The recommended values were in the bars but not in the file; closing by the frame
        // rejects the dialog and must not save them.
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(modalHandled());
        QCOMPARE(readBytes(QStringLiteral("CONFIG.CFG")), words({90, 70, 40, 20}));
    }

    // The menu command creates the dialog, shows it modally and frees it.
    void prikazMenu() {
        TemporaryWorkingDir slozka;
        slozka.write(QStringLiteral("CONFIG.CFG"), words({90, 70, 40, 20}));
        TForm1 hlavni(QSize(640, 480));
        auto* prikaz = hlavni.findChild<QAction*>(QStringLiteral("ZnStupnice1"));
        QVERIFY(prikaz);
        // QPointer turns null when its object is deleted, so after the command it shows that the
        // dialog was freed, apart from the global pointer being cleared.
        QPointer<TZnamkovaciStupnice> otevreny;
        onNextModal([&](QWidget* modal) {
            otevreny = ZnamkovaciStupnice;
            QCOMPARE(modal, static_cast<QWidget*>(ZnamkovaciStupnice.data()));
            QCOMPARE(modal->parentWidget(), static_cast<QWidget*>(&hlavni));
            QCOMPARE(polohy(*ZnamkovaciStupnice), (Polohy{90, 70, 40, 20}));
            QTest::mouseClick(ZnamkovaciStupnice->BitBtn2, Qt::LeftButton);
            QTest::mouseClick(ZnamkovaciStupnice->BitBtn1, Qt::LeftButton);
        });
        prikaz->trigger();
        QVERIFY(modalHandled());
        QVERIFY(!otevreny);
        QVERIFY(!ZnamkovaciStupnice);
        QCOMPARE(readBytes(QStringLiteral("CONFIG.CFG")), words({95, 80, 50, 30}));
    }

    // The shipped scale is the recommended one.
    void dodanaStupnice() {
        // Reads the file from the source tree, through a path fixed at compile time, not from a
        // temporary folder.
        QCOMPARE(readBytes(QStringLiteral(CHEMIE_SOURCE_DIR "/data/CONFIG.CFG")), words({95, 80, 50, 30}));
    }
};

QObject* novyTestStupnice() {
    return new TestStupnice;
}

#include "tst_znamstu.moc"
