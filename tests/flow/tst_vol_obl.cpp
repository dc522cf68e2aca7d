// The topic dialog: what "&Začít zkoušení" and "Zpět do &menu" leave in VybraneOblasti and SmerZkouseni.
#include "Pomocnik.h"
#include "common/Testing.h"
#include "flow/Vol_obl.h"
#include "platform/Controls.h"
#include "shell/Stav.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

namespace {

using Kody = QList<int>;

// Entry 0 is left out because the codes start at entry 1; the result is always 20 long.
QList<int> zvoleneOblasti() {
    QList<int> kody;
    for (int i = 1; i <= 20; ++i)
        kody << VybraneOblasti[i];
    return kody;
}

// Pads the expected codes to the length zvoleneOblasti() returns: {3, 4} becomes 3, 4 and eighteen
// zeros, so a comparison also proves that the remaining entries were cleared.
Kody sNulami(Kody kody) {
    while (kody.size() < 20)
        kody << 0;
    return kody;
}

// Nine is neither a code nor a direction that these tests expect, so an entry the dialog fails to
// overwrite shows up in the comparison.
void zaneradStav() {
    VybraneOblasti.fill(9);
    SmerZkouseni.fill(9);
}

} // namespace

// Each test builds its own dialog, but VybraneOblasti and SmerZkouseni are shared and outlive it,
// so a test that depends on their earlier content fills them first.
class TestVolbyOblasti : public QObject {
    Q_OBJECT

private slots:
    void zacitZkouseni_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<Kody>("zaskrtnute");
        QTest::addColumn<bool>("druhySmer");
        QTest::addColumn<Kody>("oblasti");
        QTest::addColumn<int>("smer");
        QTest::newRow("d- a f-prvky, číst") << "Panel_Prvky" << Kody{3, 4} << false << Kody{3, 4} << 1;
        QTest::newRow("d- a f-prvky, psát") << "Panel_Prvky" << Kody{3, 4} << true << Kody{3, 4} << 2;
        QTest::newRow("všechny prvky") << "Panel_Prvky" << Kody{1, 2, 3, 4} << false << Kody{1, 2, 3, 4} << 1;
        QTest::newRow("sloučeniny, vzorec")
            << "Panel_Slouceniny" << Kody{2, 5, 8} << true << Kody{2, 5, 8} << 2;
        // The equations expect direction 0, unlike the other panels, where the first radio button
        // gives 1 and the second 2.
        QTest::newRow("rovnice bez směru")
            << "Panel_Rovnice" << Kody{1, 2, 3, 4, 5, 6, 7, 8} << false << Kody{1, 2, 3, 4, 5, 6, 7, 8} << 0;
        QTest::newRow("rovnice, jen poslední") << "Panel_Rovnice" << Kody{8} << false << Kody{8} << 0;
        // Ticking nothing is still accepted: the list ends up all zeros, but the direction is
        // stored.
        QTest::newRow("nic nezaškrtnuto") << "Panel_Prvky" << Kody{} << false << Kody{} << 1;
    }

    void zacitZkouseni() {
        QFETCH(QString, panel);
        QFETCH(Kody, zaskrtnute);
        QFETCH(bool, druhySmer);
        QFETCH(Kody, oblasti);
        QFETCH(int, smer);

        TVolbaOblastiForm dialog;
        auto* vybrany = dialog.findChild<Panel*>(panel);
        QVERIFY(vybrany);
        dialog.ZobrazPanel(vybrany, QStringLiteral("Značky chemických prvků"));
        // Dirtied after the panel is shown and before exec(), so the values compared later must
        // have been written while the dialog ran.
        zaneradStav();
        onNextModal([&](QWidget*) {
            const auto boxy = vybrany->findChildren<QCheckBox*>();
            for (QCheckBox* box : boxy) {
                // The code is the last character of the object name, which works as long as codes
                // have a single digit.
                const int kod = box->objectName().right(1).toInt();
                // A click toggles, so only boxes that differ from the wanted state are clicked,
                // whatever state they start in. The point near the left edge aims at the box
                // itself, not at the middle of a widget that may be wider than its text.
                if (box->isChecked() != zaskrtnute.contains(kod))
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            }
            const auto prepinace = vybrany->findChildren<QRadioButton*>();
            if (!prepinace.isEmpty())
                QTest::mouseClick(prepinace[druhySmer ? 1 : 0], Qt::LeftButton, {}, QPoint(5, 8));
            QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(modalHandled());
        QCOMPARE(zvoleneOblasti(), sNulami(oblasti));
        QCOMPARE(int(SmerZkouseni[1]), smer);
        // The direction belongs in entry 1 alone; the nines in the entries after it must have
        // become zeros.
        QVERIFY(std::all_of(SmerZkouseni.begin() + 2, SmerZkouseni.end(), [](auto v) { return v == 0; }));
        // Once the dialog is closed its children are not visible anyway, so isHidden() is what
        // tells that the panel itself was hidden.
        QVERIFY(vybrany->isHidden());
    }

    void tlacitkaPodPanelem() {
        TVolbaOblastiForm dialog;
        dialog.ZobrazPanel(dialog.Panel_Slouceniny, QStringLiteral("Názvy sloučenin"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Názvy sloučenin"));
        QVERIFY(!dialog.Panel_Slouceniny->isHidden());
        QVERIFY(dialog.Panel_Prvky->isHidden() && dialog.Panel_Rovnice->isHidden());
        // The button panel moves up to 161, just below the shown panel, and the dialog shrinks to
        // 218 to fit, so the size depends on which panel is shown.
        QCOMPARE(dialog.Panel2->y(), 40 + 113 + 8);
        QCOMPARE(dialog.height(), 40 + 113 + 8 + 49 + 8);
    }

    // Going back must clear both arrays, not leave them as they were: the nines turn into zeros.
    void zpetDoMenu() {
        TVolbaOblastiForm dialog;
        dialog.ZobrazPanel(dialog.Panel_Rovnice, QStringLiteral("Doplňování chemických rovnic"));
        zaneradStav();
        onNextModal([&](QWidget*) { QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(modalHandled());
        QCOMPARE(zvoleneOblasti(), sNulami({}));
        QCOMPARE(int(SmerZkouseni[1]), 0);
        QVERIFY(dialog.Panel_Prvky->isHidden() && dialog.Panel_Slouceniny->isHidden() &&
                dialog.Panel_Rovnice->isHidden());
    }

    // The dialog lives for the run: the next use shows the boxes and the direction as the pupil left them,
    // and neither Escape nor the window frame gets round the two buttons.
    void volbaZustava() {
        // One dialog object serves both rounds, because the ticks and the direction are remembered
        // in its own controls.
        TVolbaOblastiForm dialog;
        dialog.ZobrazPanel(dialog.Panel_Prvky, QStringLiteral("Značky chemických prvků"));
        onNextModal([&](QWidget*) {
            // The boxes start ticked, so this click unticks code 1 and leaves 2, 3 and 4.
            QTest::mouseClick(dialog.Prvky[0], Qt::LeftButton, {}, QPoint(5, 8));
            QTest::mouseClick(dialog.Prvky1_2, Qt::LeftButton, {}, QPoint(5, 8));
            QTest::keyClick(&dialog, Qt::Key_Escape);
            zavriRamem(&dialog);
            QVERIFY(dialog.isVisible());
            QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        });
        dialog.exec();
        QCOMPARE(zvoleneOblasti(), sNulami({2, 3, 4}));
        QCOMPARE(int(SmerZkouseni[1]), 2);

        dialog.ZobrazPanel(dialog.Panel_Prvky, QStringLiteral("Značky chemických prvků"));
        onNextModal([&](QWidget*) {
            QVERIFY(!dialog.Prvky[0]->isChecked());
            QVERIFY(dialog.Prvky[1]->isChecked() && dialog.Prvky[2]->isChecked() &&
                    dialog.Prvky[3]->isChecked());
            QVERIFY(dialog.Prvky1_2->isChecked());
            QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        });
        dialog.exec();
        QVERIFY(modalHandled());
        // Accepting again rebuilds the list from its start; codes appended to the previous round
        // would show as 2, 3, 4, 2, 3, 4.
        QCOMPARE(zvoleneOblasti(), sNulami({2, 3, 4}));
    }

    // Adding relies on zeros marking the free entries, so the array is cleared before each run of
    // codes.
    void vybranaOblast() {
        VybraneOblasti.fill(0);
        for (int kod = 1; kod <= 4; ++kod)
            PridejOblast(kod);
        QCOMPARE(zvoleneOblasti(), sNulami({1, 2, 3, 4}));
        QVERIFY(JeVybranaOblast(4));
        QVERIFY(!JeVybranaOblast(5));
        QVERIFY(JeVybranaOblast(0)); // the zeros after the list count

        // Nineteen codes fill the compared entries; more go to entry 20, which is not compared.
        VybraneOblasti.fill(0);
        // Codes 1 to 19 take the entries of the same number; 20 goes to entry 20 and 21 then
        // overwrites it. With no zero left among the compared entries, code 0 is no longer found.
        for (int kod = 1; kod <= 21; ++kod)
            PridejOblast(kod);
        QCOMPARE(int(VybraneOblasti[19]), 19);
        QCOMPARE(int(VybraneOblasti[20]), 21);
        QVERIFY(!JeVybranaOblast(0));
        QVERIFY(JeVybranaOblast(19));
        QVERIFY(!JeVybranaOblast(21));
    }
};

QObject* novyTestVolbyOblasti() {
    return new TestVolbyOblasti;
}

#include "tst_vol_obl.moc"
