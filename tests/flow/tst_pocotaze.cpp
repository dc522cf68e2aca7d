// The question-count dialog: the sentence, the protocol with the exercises, and the controls kept in step.
#include "common/Testing.h"
#include "flow/pocotaze.h"
#include "shell/Spoustece.h"
#include "shell/Stav.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <stdexcept>

namespace {

QToolButton* klavesa(TVolbaPoctuOtazekForm& dialog, int cislo) {
    return dialog.findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(cislo));
}

QToolButton* sipka(TVolbaPoctuOtazekForm& dialog, const char* jmeno) {
    return dialog.SpinButton1->findChild<QToolButton*>(QString::fromLatin1(jmeno));
}

// The state that must always agree: the count, the bar, the sentence.
void overSoulad(TVolbaPoctuOtazekForm& dialog, int pocet) {
    QCOMPARE(dialog.ZvolenyPocet, pocet);
    QCOMPARE(dialog.ScrollBar1->value(), pocet);
    QCOMPARE(dialog.Label4->text(), VetaVolby(pocet));
}

} // namespace

class TestPoctuOtazek : public QObject {
    Q_OBJECT

private slots:
    void popisVolby_data() {
        QTest::addColumn<int>("pocet");
        QTest::addColumn<QString>("veta");
        const std::pair<int, const char*> tabulka[] = {
            {1, "Zvolena 1 otázka"},     {2, "Zvoleny 2 otázky"},     {4, "Zvoleny 4 otázky"},
            {5, "Zvoleno 5 otázek"},     {10, "Zvoleno 10 otázek"},   {11, "Zvoleno 11 otázek"},
            {12, "Zvoleno 12 otázek"},   {14, "Zvoleno 14 otázek"},   {21, "Zvolena 21 otázka"},
            {22, "Zvoleny 22 otázky"},   {25, "Zvoleno 25 otázek"},   {101, "Zvolena 101 otázka"},
            {111, "Zvoleno 111 otázek"}, {114, "Zvoleno 114 otázek"}, {1000, "Zvoleno 1000 otázek"},
        };
        for (const auto& [pocet, veta] : tabulka)
            QTest::newRow(veta) << pocet << QString::fromUtf8(veta);
    }

    // Shown by the dialog itself: a fresh dialog offers the full maximum.
    void popisVolby() {
        QFETCH(int, pocet);
        QFETCH(QString, veta);
        TVolbaPoctuOtazekForm dialog;
        dialog.NastavMaximum(pocet);
        QCOMPARE(dialog.Label4->text(), veta);
        QCOMPARE(dialog.SpinEdit1->text(), QString::number(pocet));
    }

    // An exercise that counted 58 questions lets the pupil choose 10: the counters follow the choice.
    void protokol() {
        TVolbaPoctuOtazekForm dialog;
        VolbaPoctuOtazekForm = &dialog;
        QCOMPARE(dialog.ZvolenyPocet, 10000);
        dialog.NastavMaximum(58);
        QCOMPARE(dialog.Label1->text(), QStringLiteral("Maximální možný počet otázek: 58"));
        QCOMPARE(dialog.Label6->text(), QStringLiteral("58"));
        QCOMPARE(dialog.ScrollBar1->maximum(), 58);
        overSoulad(dialog, 58);

        onNextModal([&](QWidget*) {
            // The dialog's own focus widget: whether the window system has activated the dialog yet is no
            // concern of the protocol.
            QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(dialog.BitBtn1));
            QTest::keyClick(dialog.BitBtn1, '1');
            QTest::keyClick(dialog.BitBtn1, '0');
            QCOMPARE(dialog.SpinEdit1->text(), QStringLiteral("10"));
            QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        });
        QCOMPARE(ZvolPocetOtazek(58), std::int16_t(10));
        QVERIFY(modalHandled());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.ZvolenyPocet, 10);

        dialog.NastavMaximum(58);
        overSoulad(dialog, 10);
        QCOMPARE(dialog.SpinEdit1->text(), QStringLiteral("10"));
        dialog.NastavMaximum(7);
        overSoulad(dialog, 7);
        QCOMPARE(dialog.SpinEdit1->text(), QStringLiteral("7"));
        dialog.NastavMaximum(58); // never raised again
        overSoulad(dialog, 7);
    }

    // The first key replaces the offered number; a number above the maximum shows but is not taken.
    void prvniKlavesaPrepise_data() {
        QTest::addColumn<QString>("cesta");
        QTest::newRow("klávesnice u tlačítka") << "BitBtn1";
        QTest::newRow("klávesnice u posuvníku") << "ScrollBar1";
        QTest::newRow("tlačítka na obrazovce") << "SpeedButton9";
    }

    void prvniKlavesaPrepise() {
        QFETCH(QString, cesta);
        TVolbaPoctuOtazekForm dialog;
        dialog.NastavMaximum(50);
        auto devitka = [&] {
            if (cesta == QLatin1String("SpeedButton9"))
                QTest::mouseClick(klavesa(dialog, 9), Qt::LeftButton);
            else
                QTest::keyClick(dialog.findChild<QWidget*>(cesta), '9');
        };
        onNextModal([&](QWidget*) {
            devitka();
            QCOMPARE(dialog.SpinEdit1->text(), QStringLiteral("9"));
            overSoulad(dialog, 9);
            devitka();
            QCOMPARE(dialog.SpinEdit1->text(), QStringLiteral("99"));
            overSoulad(dialog, 9);
            QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        });
        dialog.exec();
        QVERIFY(modalHandled());
        QCOMPARE(dialog.ZvolenyPocet, 9);
    }

    void sipkyKonci() {
        TVolbaPoctuOtazekForm dialog;
        dialog.NastavMaximum(3);
        QTest::mouseClick(sipka(dialog, "UpButton"), Qt::LeftButton);
        QCOMPARE(dialog.SpinEdit1->text(), QStringLiteral("3"));
        overSoulad(dialog, 3);
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(sipka(dialog, "DownButton"), Qt::LeftButton);
        QCOMPARE(dialog.SpinEdit1->text(), QStringLiteral("1"));
        overSoulad(dialog, 1);
        QTest::mouseClick(sipka(dialog, "UpButton"), Qt::LeftButton);
        overSoulad(dialog, 2);
    }

    void mazani() {
        TVolbaPoctuOtazekForm dialog;
        dialog.NastavMaximum(25);
        QTest::keyClick(dialog.BitBtn1, Qt::Key_Backspace); // the first key empties the box
        QCOMPARE(dialog.SpinEdit1->text(), QString());
        QTest::keyClick(dialog.BitBtn1, Qt::Key_Backspace);
        QTest::mouseClick(klavesa(dialog, 11), Qt::LeftButton);
        QCOMPARE(dialog.SpinEdit1->text(), QString());
        overSoulad(dialog, 25);

        QTest::mouseClick(klavesa(dialog, 1), Qt::LeftButton);
        QTest::mouseClick(klavesa(dialog, 10), Qt::LeftButton);
        overSoulad(dialog, 10);
        QTest::keyClick(dialog.ScrollBar1, Qt::Key_Backspace);
        QCOMPARE(dialog.SpinEdit1->text(), QStringLiteral("1"));
        overSoulad(dialog, 1);
    }

    // Texts that are no count stay in the box and leave the count alone; the bar's own moves go into the box.
    void nepouzitelnyText() {
        TVolbaPoctuOtazekForm dialog;
        dialog.NastavMaximum(30);
        QTest::mouseClick(klavesa(dialog, 10), Qt::LeftButton);
        QCOMPARE(dialog.SpinEdit1->text(), QStringLiteral("0"));
        overSoulad(dialog, 30);
        dialog.SpinEdit1->selectAll();
        QTest::keyClicks(dialog.SpinEdit1, QStringLiteral("x7"));
        QCOMPARE(dialog.SpinEdit1->text(), QStringLiteral("x7"));
        overSoulad(dialog, 30);
        QTest::keyClick(dialog.ScrollBar1, Qt::Key_Left);
        QCOMPARE(dialog.SpinEdit1->text(), QStringLiteral("29"));
        overSoulad(dialog, 29);
    }

    // Nothing to offer: refused before the dialog shows, which stays as it was.
    void maximumPodJedna() {
        TVolbaPoctuOtazekForm dialog;
        VolbaPoctuOtazekForm = &dialog;
        dialog.NastavMaximum(12);
        QVERIFY_THROWS_EXCEPTION(ZadnaOtazka, ZvolPocetOtazek(0));
        QCOMPARE(dialog.MaximalniPocet, 12);
        QCOMPARE(dialog.Label6->text(), QStringLiteral("12"));
        overSoulad(dialog, 12);
    }

    // No cancel: Escape and the window frame do not close it; it returns only through its button.
    void bezZruseni() {
        TVolbaPoctuOtazekForm dialog;
        dialog.NastavMaximum(4);
        onNextModal([&](QWidget*) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(dialog.isVisible());
            QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.ZvolenyPocet, 4);
    }
};

QObject* novyTestPoctuOtazek() {
    return new TestPoctuOtazek;
}

#include "tst_pocotaze.moc"
