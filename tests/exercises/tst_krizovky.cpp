/*
 * Tests the crossword window from its layout and drawing to typing, mouse, solving and closing.
 * Most tests write a crossword file into a fresh folder, load the first crossword into a window
 * without a main window, call the window's own handlers for keys, mouse and timer ticks, and then
 * compare both the rules object and the pixels of the drawn image. The others start the window
 * through the launcher, under a main window, and close it by its button or shortcut. Columns and
 * rows count from 1, and a cell is 20 pixels wide and high from the grid's origin.
 */
#include "base/Cp1250.h"
#include "base/IoError.h"
#include "common/SouborKrizovek.h"
#include "common/Testing.h"
#include "exercises/Krizovky.h"
#include "flow/Zkouseni.h"
#include "platform/Colors.h"
#include "shell/Hla_form.h"
#include "shell/Stav.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

std::string cp(const char* utf8) {
    return toCp1250(QString::fromUtf8(utf8));
}

QRgb barva(const QColor& c) {
    return c.rgb();
}

// Pixels of a cell's inside (its one-pixel border left out).
QList<QRgb> vnitrekPolicka(const TKrizovkyForm& okno, int c, int r) {
    QList<QRgb> body;
    // Cell (3, 2) starts at 40, 20 from the grid's origin, and its inside runs from 41 to 59 and
    // from 21 to 39. The lines at 40 and 60 are borders shared with the neighbours, so they would
    // spoil a check for a plain colour.
    const int x0 = (c - 1) * 20 + okno.OkrajX, y0 = (r - 1) * 20 + okno.OkrajY;
    for (int y = y0 + 1; y < y0 + 20; ++y)
        for (int x = x0 + 1; x < x0 + 20; ++x)
            body << okno.obraz().pixel(x, y);
    return body;
}

// The middle of a cell's cursor square.
QRgb stredPolicka(const TKrizovkyForm& okno, int c, int r) {
    // c * 20 - 10 is the same as (c - 1) * 20 + 10, so column 1 gives 10 pixels from the grid's
    // left edge.
    return okno.obraz().pixel(c * 20 + okno.OkrajX - 10, r * 20 + okno.OkrajY - 10);
}

} // namespace

class TestKrizovky : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rozvrzeniOkna();
    void sirkaOkna();
    void vykresleni();
    void navigace_data();
    void navigace();
    void prepnutiZahodiVyplnene();
    void chybaPriPrepnutiNechaOkno();

    void psaniVelkymPismenem_data();
    void psaniVelkymPismenem();
    void psaniPosouvaKurzor();
    void backspaceTeckaAMezera();
    void sipkyAEnter();
    void klavesnicePresTlacitko();
    void zkratkyTlacitek();

    void spatnyRadekSeSmaze();
    void vyresenoPodleTajenky();
    void vylustitABlikani();
    void mysVybiraPolicko_data();
    void mysVybiraPolicko();

    void spoustecAKonec();
    void spoustecBezSouboru();

private:
    // Loads crossword 1 into a window that is not shown, so no timer tick comes by itself and the
    // tests call the ticks by hand.
    TKrizovkyForm* noveOkno(const QString& data = kTriKrizovky);
    // The three crosswords, started as the main window's button starts them.
    TKrizovkyForm* spustZMenu();

    // One test object serves all test functions; the optional lets each of them get a new folder
    // and a new recorder.
    std::optional<ProstrediOken> prostredi_;
    // Turns null when the window deletes itself, so cleanup never deletes it twice.
    QPointer<TKrizovkyForm> okno_;
};

void TestKrizovky::init() {
    prostredi_.emplace();
}

// A test that expects an error box takes its message off the recorder.
void TestKrizovky::cleanup() {
    // The windows go while the folder and the recorder still exist. The check comes last because
    // QVERIFY2 returns when it fails, which would skip the reset and leave the working folder and
    // the error handler to the next test.
    const QString chyby = prostredi_->ukonci(okno_);
    prostredi_.reset();
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby));
}

TKrizovkyForm* TestKrizovky::noveOkno(const QString& data) {
    // The file has to be there before the load, and the number has to be set before it too, as it
    // chooses the crossword that is read.
    zapisKrizovky(prostredi_->slozka, data);
    okno_ = new TKrizovkyForm(nullptr);
    okno_->CisloKrizovky = 1;
    okno_->NactiKrizovku();
    return okno_;
}

TKrizovkyForm* TestKrizovky::spustZMenu() {
    zapisKrizovky(prostredi_->slozka, kTriKrizovky);
    // Goes through the launcher and not through the button itself, so the caller sets Form1 first.
    // The window is not kept in okno_; a test that uses this closes it itself.
    Spust(Spoustec::Krizovky);
    return KrizovkyForm;
}

void TestKrizovky::rozvrzeniOkna() {
    auto* okno = noveOkno();
    QCOMPARE(okno->windowTitle(), QStringLiteral("Chemické křížovky"));
    QCOMPARE(okno->findChild<QLabel*>("Panel_Nadpis")->text(), QStringLiteral("Malá"));
    QCOMPARE(okno->findChild<QLabel*>("Label2")->text(), QStringLiteral("1/3"));
    QCOMPARE(okno->Pravidla.SirkaMrizky(), 3);
    QCOMPARE(okno->Pravidla.VyskaMrizky(), 3);
    // Index 1 is the first row. A "." marks a place without a cell in both the solution and the
    // filled grid, and a blank in the filled grid is a cell still empty.
    QCOMPARE(okno->Pravidla.Reseni()[1], "AB.");
    QCOMPARE(okno->Pravidla.Reseni()[2], cp(".ČD"));
    QCOMPARE(okno->Pravidla.Vyplneno()[1], "  .");
    QCOMPARE(okno->Pravidla.Vyplneno()[2], ".  ");
    QCOMPARE(okno->Pravidla.Vyplneno()[3], "   ");
    QCOMPARE(QPoint(okno->Pravidla.KurzorX(), okno->Pravidla.KurzorY()), QPoint(1, 1));
    QVERIFY(!okno->Pravidla.Vyreseno());
    QVERIFY(!okno->Timer1->isActive());

    // The grid area lies under the heading; the grid ends 14 pixels before its right edge and the controls
    // stand 8 pixels below it, centred.
    auto* krizovka = okno->findChild<QWidget*>("Panel_Krizovka");
    auto* ovladani = okno->findChild<QWidget*>("Panel_Ovladani");
    // Three rows take 60 pixels and the margins 30, so the area ends at 34 + 90 = 124. The
    // controls then start at 132, and the window is 132 + 49 + 8 = 189 pixels high.
    QCOMPARE(krizovka->geometry(), QRect(0, 34, okno->width(), 3 * 20 + 30));
    QCOMPARE(okno->OkrajY, 33 + 15);
    QCOMPARE(okno->OkrajX + 3 * 20 + 15, okno->width());
    QCOMPARE(ovladani->pos(), QPoint((okno->width() - 401) / 2, 34 + 90 + 8));
    QCOMPARE(okno->height(), ovladani->y() + 49 + 8);
}

void TestKrizovky::sirkaOkna() {
    // A one-column crossword with a short clue is held at 420 pixels.
    auto* okno = noveOkno();
    // Moves on to the second crossword of the file, the one with a single column.
    okno->Plus();
    QCOMPARE(okno->Pravidla.SirkaMrizky(), 1);
    QCOMPARE(okno->width(), 420);
    QCOMPARE(okno->OkrajX, 420 - 20 - 15);

    // A wide crossword makes room for its widest clue to the left of the grid.
    const QString dlouha = QStringLiteral("Nejdelší legenda této křížovky, která se musí vejít vedle mřížky");
    const QString radek(30, QLatin1Char('A'));
    // The file holds the number of crosswords, then for each a separator, a title, the row count,
    // the rows, a clue for each row and a closing number. The long clue belongs to row 2, after a
    // short one, so the width must come from the widest clue and not from the first.
    zapisKrizovky(prostredi_->slozka,
                  QStringLiteral("1\n***\nŠiroká\n2\n%1\n%1\nkrátká\n%2\n4\n").arg(radek, dlouha));
    // Plus left the number at 2, and the new file has only one crossword.
    okno->CisloKrizovky = 1;
    okno->NactiKrizovku();
    QVERIFY(okno->width() > 420);
    QCOMPARE(okno->OkrajX + 30 * 20 + 15, okno->width());
    int nejpravejsi = 0;
    // This is 25 pixels below the grid's top, and the 16 lines scanned reach to 40, the height of
    // row 2. The loops keep the rightmost pixel that is not white, which is where the long clue
    // ends.
    const int y0 = 2 * 20 + okno->OkrajY - 15;
    for (int y = y0; y < y0 + 16; ++y)
        for (int x = 0; x < okno->OkrajX; ++x)
            if (okno->obraz().pixel(x, y) != barva(Colors::White))
                nejpravejsi = std::max(nejpravejsi, x);
    QVERIFY2(nejpravejsi > okno->OkrajX - 60, "the clue is drawn");
    QVERIFY2(nejpravejsi < okno->OkrajX - 5, "the clue ends before the grid");
}

void TestKrizovky::vykresleni() {
    auto* okno = noveOkno();
    const QImage& obraz = okno->obraz();
    QCOMPARE(obraz.size(), okno->size());
    QCOMPARE(obraz.pixel(2, 2), barva(Colors::buttonFace()));
    // The secret column is red, the other cells white with a black border; "." has no cell.
    QCOMPARE(stredPolicka(*okno, 2, 1), barva(Colors::Red));
    QCOMPARE(stredPolicka(*okno, 1, 1), barva(Colors::White));
    // The left border line of cell (1, 1), halfway down the cell.
    QCOMPARE(obraz.pixel(okno->OkrajX, okno->OkrajY + 10), barva(Colors::Black));
    // The top edge of column 3 in row 1, where the solution has a "."; a border drawn there would
    // make it black.
    QCOMPARE(obraz.pixel(2 * 20 + okno->OkrajX + 10, okno->OkrajY), barva(Colors::White));
    // The clue is written left of the grid.
    bool legenda = false;
    for (int x = 15; x < 60; ++x)
        legenda |= obraz.pixel(x, okno->OkrajY + 10) != barva(Colors::White);
    QVERIFY(legenda);

    // A typed letter is drawn in the cell: black on white, white on red in the secret column.
    okno->FormKeyPress('Q');
    QVERIFY(vnitrekPolicka(*okno, 1, 1).contains(barva(Colors::Black)));
    QVERIFY(vnitrekPolicka(*okno, 2, 1).contains(barva(Colors::Black))); // the cursor moved there
    okno->FormKeyPress('W');
    QVERIFY(vnitrekPolicka(*okno, 2, 1).contains(barva(Colors::White)));

    // The cursor blinks on the ticks.
    okno->Blik = 1;
    okno->Timer1Timer();
    QCOMPARE(stredPolicka(*okno, okno->Pravidla.KurzorX(), okno->Pravidla.KurzorY()), barva(Colors::Black));
    // After Q and W the cursor stands at (2, 2), in the secret column, so the cell must turn red
    // again and not white.
    okno->Timer1Timer();
    QCOMPARE(stredPolicka(*okno, okno->Pravidla.KurzorX(), okno->Pravidla.KurzorY()),
             barva(Colors::Red)); // the cell's own colour
    QCOMPARE(okno->Blik, 1);
}

void TestKrizovky::navigace_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("cislo");
    QTest::addColumn<bool>("predchozi");
    QTest::addColumn<bool>("dalsi");
    QTest::newRow("první") << kTriKrizovky << 1 << false << true;
    QTest::newRow("prostřední") << kTriKrizovky << 2 << true << true;
    QTest::newRow("poslední") << kTriKrizovky << 3 << true << false;
    // A file with one crossword: neither direction leads anywhere, so both buttons must be
    // disabled.
    QTest::newRow("jediná") << QStringLiteral("1\n***\nK\n1\nAB\nl\n1\n") << 1 << false << false;
}

void TestKrizovky::navigace() {
    QFETCH(QString, data);
    QFETCH(int, cislo);
    QFETCH(bool, predchozi);
    QFETCH(bool, dalsi);
    auto* okno = noveOkno(data);
    auto* predchoziTlacitko = okno->findChild<QToolButton*>("SpeedButton1");
    auto* dalsiTlacitko = okno->findChild<QToolButton*>("SpeedButton2");
    // The window starts at crossword 1, so number 3 takes two clicks. A disabled button ignores
    // the click, and the number would then fall short.
    for (int i = 1; i < cislo; ++i)
        QTest::mouseClick(dalsiTlacitko, Qt::LeftButton);
    QCOMPARE(okno->CisloKrizovky, cislo);
    QCOMPARE(predchoziTlacitko->isEnabled(), predchozi);
    QCOMPARE(dalsiTlacitko->isEnabled(), dalsi);
    QCOMPARE(okno->findChild<QLabel*>("Label2")->text(),
             QStringLiteral("%1/%2").arg(cislo).arg(okno->Pravidla.PocetKrizovek()));
    if (predchozi) {
        QTest::mouseClick(predchoziTlacitko, Qt::LeftButton);
        QCOMPARE(okno->CisloKrizovky, cislo - 1);
    }
    QVERIFY(prostredi_->chyby.messages.isEmpty());
}

void TestKrizovky::prepnutiZahodiVyplnene() {
    auto* okno = noveOkno();
    okno->FormKeyPress('A');
    // Filling in the solution does not count as solved by itself; the tick that follows finds it.
    okno->Vylustit();
    okno->Timer1Timer();
    QVERIFY(okno->Pravidla.Vyreseno());
    okno->Plus();
    okno->Minus();
    QCOMPARE(okno->Pravidla.Vyplneno()[1], "  .");
    QVERIFY(!okno->Pravidla.Vyreseno());
    // A solved crossword ticks every 600 ms, so loading one again has to bring back the 400 ms of
    // the cursor as well as the empty cells.
    QCOMPARE(okno->Timer1->interval(), 400);
    QCOMPARE(okno->findChild<QLabel*>("Panel_Nadpis")->text(), QStringLiteral("Malá"));
}

void TestKrizovky::chybaPriPrepnutiNechaOkno() {
    auto* okno = noveOkno(QStringLiteral("2\n***\nK\n1\nAB\nl\n1\n***\nVadná\n1\nAB\nl\n7\n"));
    okno->FormKeyPress('X');
    QTest::mouseClick(okno->findChild<QToolButton*>("SpeedButton2"), Qt::LeftButton);
    QCOMPARE(prostredi_->chyby.messages.size(), 1);
    QVERIFY(prostredi_->chyby.messages.front().contains(QStringLiteral("KRIZOVKY.DAT, řádek 13")));
    prostredi_->chyby.messages.clear();
    // A failed load must leave the shown crossword whole: its number, its label and the letter
    // already typed.
    QCOMPARE(okno->CisloKrizovky, 1);
    QCOMPARE(okno->Pravidla.Vyplneno()[1], "X ");
    QCOMPARE(okno->findChild<QLabel*>("Label2")->text(), QStringLiteral("1/2"));
}

void TestKrizovky::psaniVelkymPismenem_data() {
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<QString>("ulozeno");
    QTest::newRow("a") << "a"
                       << "A";
    QTest::newRow("č") << "č"
                       << "Č";
    QTest::newRow("ů") << "ů"
                       << "Ů";
    QTest::newRow("ž") << "ž"
                       << "Ž";
    QTest::newRow("velké Ř") << "Ř"
                             << "Ř";
    // The one letter here that stays small, so the change to capitals does not reach every letter
    // of the code page.
    QTest::newRow("ö") << "ö"
                       << "ö";
    QTest::newRow("číslice") << "7"
                             << "7";
    QTest::newRow("pomlčka") << "-"
                             << "-";
}

void TestKrizovky::psaniVelkymPismenem() {
    QFETCH(QString, napsano);
    QFETCH(QString, ulozeno);
    auto* okno = noveOkno();
    // The handler takes one byte of code page 1250, in which each of these letters is a single
    // byte; in UTF-8 the accented ones would have two.
    okno->FormKeyPress(toCp1250(napsano).front());
    QCOMPARE(okno->Pravidla.Vyplneno()[1].substr(0, 1), toCp1250(ulozeno));
}

void TestKrizovky::psaniPosouvaKurzor() {
    auto* okno = noveOkno();
    auto kurzor = [okno] { return QPoint(okno->Pravidla.KurzorX(), okno->Pravidla.KurzorY()); };
    okno->FormKeyPress('x');
    QCOMPARE(kurzor(), QPoint(2, 1));
    // The next cell is "." : the first cell of the next row, which starts after its "."
    okno->FormKeyPress('y');
    QCOMPARE(kurzor(), QPoint(2, 2));
    // z fills (2, 2) and w fills (3, 2), the end of row 2, so the cursor goes on to row 3, where
    // all three cells are open.
    okno->FormKeyPress('z');
    okno->FormKeyPress('w');
    QCOMPARE(kurzor(), QPoint(1, 3)); // the last cell of the row
    okno->FormKeyPress('e');
    okno->FormKeyPress('f');
    okno->FormKeyPress('g');
    QCOMPARE(kurzor(), QPoint(1, 1)); // after the last row, row 1
    QCOMPARE(okno->Pravidla.Vyplneno()[1], "XY.");
    QCOMPARE(okno->Pravidla.Vyplneno()[2], ".ZW");
    QCOMPARE(okno->Pravidla.Vyplneno()[3], "EFG");
    QCOMPARE(okno->PosledniVstup, ' ');
}

void TestKrizovky::backspaceTeckaAMezera() {
    auto* okno = noveOkno();
    okno->FormKeyPress('\b'); // nothing left of the first column
    QCOMPARE(okno->Pravidla.KurzorX(), 1);
    okno->FormKeyPress('a');
    // "." and blank have a meaning of their own in the filled grid, no cell and empty cell, so
    // typing them must neither store anything nor move the cursor.
    okno->FormKeyPress('.');
    okno->FormKeyPress(' ');
    okno->FormKeyPress('\x1B'); // Escape types nothing
    QCOMPARE(okno->Pravidla.Vyplneno()[1], "A .");
    QCOMPARE(okno->Pravidla.KurzorX(), 2);
    // Backspace steps left and empties the cell it reaches: from (2, 1) back to (1, 1), where the
    // A stood.
    okno->FormKeyPress('\b');
    QCOMPARE(okno->Pravidla.KurzorX(), 1);
    QCOMPARE(okno->Pravidla.Vyplneno()[1], "  .");

    // In row 2 the cell left of the first cell is "." : Backspace does nothing there.
    okno->FormMouseUp(okno->OkrajX + 25, okno->OkrajY + 25);
    QCOMPARE(QPoint(okno->Pravidla.KurzorX(), okno->Pravidla.KurzorY()), QPoint(2, 2));
    okno->FormKeyPress('\b');
    QCOMPARE(QPoint(okno->Pravidla.KurzorX(), okno->Pravidla.KurzorY()), QPoint(2, 2));
}

void TestKrizovky::sipkyAEnter() {
    auto* okno = noveOkno();
    auto kurzor = [okno] { return QPoint(okno->Pravidla.KurzorX(), okno->Pravidla.KurzorY()); };
    okno->FormKeyUp(Qt::Key_Left); // off the grid
    QCOMPARE(kurzor(), QPoint(1, 1));
    okno->FormKeyUp(Qt::Key_Down); // onto "."
    QCOMPARE(kurzor(), QPoint(1, 1));
    // The arrows go (2, 1), (2, 2), (2, 3); the next Down would leave the grid and changes
    // nothing.
    okno->FormKeyUp(Qt::Key_Right);
    okno->FormKeyUp(Qt::Key_Down);
    okno->FormKeyUp(Qt::Key_Down);
    QCOMPARE(kurzor(), QPoint(2, 3));
    okno->FormKeyUp(Qt::Key_Down);
    QCOMPARE(kurzor(), QPoint(2, 3));
    okno->FormKeyUp(Qt::Key_Up);
    okno->FormKeyUp(Qt::Key_Right);
    QCOMPARE(kurzor(), QPoint(3, 2));
    // Enter goes to the first open cell of the next row, and from the last row back to row 1.
    okno->FormKeyUp(Qt::Key_Return);
    QCOMPARE(kurzor(), QPoint(1, 3));
    okno->FormKeyUp(Qt::Key_Enter);
    QCOMPARE(kurzor(), QPoint(1, 1));
    okno->FormKeyUp(Qt::Key_A); // other keys do not move
    QCOMPARE(kurzor(), QPoint(1, 1));
}

void TestKrizovky::klavesnicePresTlacitko() {
    TForm1 hlavni(QSize(640, 480));
    Form1 = &hlavni;
    QPointer<TKrizovkyForm> okno = spustZMenu();
    QVERIFY(okno);
    auto* tlacitko = okno->findChild<QPushButton*>("BitBtn1");
    // hasFocus is true only in the active window, which the test platform may not grant;
    // focusWidget tells which child would take the keys in an inactive one.
    QVERIFY(tlacitko->hasFocus() || okno->focusWidget() == tlacitko);
    QCOMPARE(tlacitko->focusPolicy() != Qt::NoFocus, true);
    for (const char* jmeno : {"SpeedButton1", "SpeedButton2", "SpeedButton3"})
        QCOMPARE(okno->findChild<QToolButton*>(jmeno)->focusPolicy(), Qt::NoFocus);

    // Letters typed on the focused button go into the grid; Enter, Space and Escape never work the button.
    QKeyEvent stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("č"));
    QApplication::sendEvent(tlacitko, &stisk);
    QCOMPARE(okno->Pravidla.Vyplneno()[1].substr(0, 1), cp("Č"));
    // A value that no key leaves behind, so the check below proves that the key press has reset
    // it.
    okno->PosledniVstup = 'a';
    QTest::keyClick(tlacitko, Qt::Key_Return);
    QCOMPARE(QPoint(okno->Pravidla.KurzorX(), okno->Pravidla.KurzorY()), QPoint(2, 2));
    QCOMPARE(okno->PosledniVstup, ' '); // a key, not the mouse, was the last input
    QTest::keyClick(tlacitko, Qt::Key_Space);
    QTest::keyClick(tlacitko, Qt::Key_Escape);
    QTest::keyClick(okno, Qt::Key_Escape);
    // The cursor is at (2, 2) with a "." to its left, so Backspace leaves it there and Down leads
    // to (2, 3).
    QTest::keyClick(tlacitko, Qt::Key_Backspace);
    QTest::keyClick(tlacitko, Qt::Key_Down);
    QCOMPARE(QPoint(okno->Pravidla.KurzorX(), okno->Pravidla.KurzorY()), QPoint(2, 3));
    // Carries out any deletion that a key might have asked for; otherwise a closed window would
    // still exist here and the next check would prove nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(okno);
    QVERIFY(okno->isVisible());
    QVERIFY(!hlavni.findChild<QWidget*>("Panel_Hlavni")->isVisible());
    // The mouse does.
    QTest::mouseClick(tlacitko, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!okno);
    // The main window itself is never shown in this test, so isVisible would be false in any case;
    // isVisibleTo asks whether the panel would appear along with it.
    QVERIFY(hlavni.findChild<QWidget*>("Panel_Hlavni")->isVisibleTo(&hlavni));
    QVERIFY(prostredi_->chyby.messages.isEmpty());
    Form1 = nullptr;
}

// Alt with a letter works the buttons; the same letters without Alt fill the grid.
void TestKrizovky::zkratkyTlacitek() {
    TForm1 hlavni(QSize(640, 480));
    Form1 = &hlavni;
    QPointer<TKrizovkyForm> okno = spustZMenu();
    QVERIFY(okno);
    QApplication::setActiveWindow(okno); // a window's shortcuts work while it is the active one
    auto* cislo = okno->findChild<QLabel*>("Label2");
    // Without Alt the N goes into the first cell and the crossword number must stay the same.
    QTest::keyClick(okno, Qt::Key_N);
    QCOMPARE(okno->Pravidla.Vyplneno()[1].substr(0, 1), std::string("N"));
    QCOMPARE(cislo->text(), QStringLiteral("1/3"));
    QTest::keyClick(okno, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(cislo->text(), QStringLiteral("2/3"));
    QTest::keyClick(okno, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(cislo->text(), QStringLiteral("1/3"));
    QTest::keyClick(okno, Qt::Key_P, Qt::AltModifier); // the first has no previous one
    QCOMPARE(cislo->text(), QStringLiteral("1/3"));
    // Fills in the whole solution, so every row must equal it, the "." places included.
    QTest::keyClick(okno, Qt::Key_V, Qt::AltModifier);
    for (int r = 1; r <= okno->Pravidla.VyskaMrizky(); ++r)
        QCOMPARE(okno->Pravidla.Vyplneno()[r], okno->Pravidla.Reseni()[r]);
    QTest::keyClick(okno, Qt::Key_Z, Qt::AltModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!okno);
    QVERIFY(hlavni.findChild<QWidget*>("Panel_Hlavni")->isVisibleTo(&hlavni));
    QVERIFY(prostredi_->chyby.messages.isEmpty());
    Form1 = nullptr;
}

void TestKrizovky::spatnyRadekSeSmaze() {
    auto* okno = noveOkno();
    // 5 and 45 pixels from the origin are column 1 and row 3.
    okno->FormMouseUp(okno->OkrajX + 5, okno->OkrajY + 45); // row 3
    for (char znak : cp("ůwž")) // an accent above and letters as wide as the face allows
        okno->FormKeyPress(znak);
    okno->FormKeyPress('a'); // row 1, not full yet
    okno->FormKeyPress('b'); // row 1 now right
    okno->FormKeyPress('c'); // row 2 started
    QCOMPARE(okno->Pravidla.Vyplneno()[3], cp("ŮWŽ"));
    // One tick judges the rows: row 3 is full and wrong and gets emptied, row 1 is full and right
    // and stays, row 2 is not full yet and stays too.
    okno->Timer1Timer();
    QCOMPARE(okno->Pravidla.Vyplneno()[3], "   ");
    QCOMPARE(okno->Pravidla.Vyplneno()[1], "AB.");
    QCOMPARE(okno->Pravidla.Vyplneno()[2], ".C ");
    // Nothing of the wiped letters stays.
    for (int c = 1; c <= 3; ++c) {
        const QList<QRgb> vnitrek = vnitrekPolicka(*okno, c, 3);
        // Column 2 is the secret one, so its empty cell is red. The cursor stands at (3, 2) after
        // the c, so no cursor square lies in row 3.
        const QRgb pozadi = barva(c == 2 ? Colors::Red : Colors::White);
        QVERIFY(std::all_of(vnitrek.begin(), vnitrek.end(), [pozadi](QRgb b) { return b == pozadi; }));
    }
    okno->Timer1Timer();
    QCOMPARE(okno->Pravidla.Vyplneno()[1], "AB.");
    QVERIFY(!okno->Pravidla.Vyreseno());
}

void TestKrizovky::vyresenoPodleTajenky() {
    auto* okno = noveOkno();
    // Stopped here so that the check further down shows that solving starts the timer again.
    okno->Timer1->stop();
    // Only the secret column, column 2, is typed.
    const char* tajenka[] = {"b", "č", "f"};
    for (int r = 1; r <= 3; ++r) {
        // Each letter needs its own click because typing moves the cursor on: after the č it would
        // stand at (3, 2), outside the secret column.
        okno->FormMouseUp(okno->OkrajX + 25, okno->OkrajY + 20 * (r - 1) + 5);
        okno->FormKeyPress(cp(tajenka[r - 1]).front());
    }
    QCOMPARE(okno->Pravidla.Vyplneno()[1], " B.");
    QCOMPARE(okno->Pravidla.Vyplneno()[2], cp(".Č "));
    QCOMPARE(okno->Pravidla.Vyplneno()[3], " F ");
    // No row is full, so nothing is wiped, and the crossword counts as solved by its secret column
    // alone.
    okno->Timer1Timer();
    QVERIFY(okno->Pravidla.Vyreseno());
    QCOMPARE(okno->Timer1->interval(), 600);
    QVERIFY(okno->Timer1->isActive());
    // Solved: the keyboard does nothing any more.
    const auto pred = okno->Pravidla.Vyplneno();
    const QPoint kurzor(okno->Pravidla.KurzorX(), okno->Pravidla.KurzorY());
    okno->FormKeyPress('q');
    okno->FormKeyUp(Qt::Key_Return);
    QCOMPARE(okno->Pravidla.Vyplneno(), pred);
    QCOMPARE(QPoint(okno->Pravidla.KurzorX(), okno->Pravidla.KurzorY()), kurzor);
}

void TestKrizovky::vylustitABlikani() {
    auto* okno = noveOkno();
    okno->Timer1->stop();
    QTest::mouseClick(okno->findChild<QToolButton*>("SpeedButton3"), Qt::LeftButton);
    for (int r = 1; r <= 3; ++r)
        QCOMPARE(okno->Pravidla.Vyplneno()[r], okno->Pravidla.Reseni()[r]);
    // Fixes the phase: the same tick that finds the crossword solved then hides the secret word,
    // the second writes it again and the third hides it.
    okno->Blik = 1;
    okno->Timer1Timer();
    QVERIFY(okno->Pravidla.Vyreseno());
    // The secret word blinks: hidden under plain red cells, then written again.
    for (int r = 1; r <= 3; ++r) {
        const QList<QRgb> skryto = vnitrekPolicka(*okno, 2, r);
        QVERIFY(std::all_of(skryto.begin(), skryto.end(), [](QRgb b) { return b == barva(Colors::Red); }));
    }
    okno->Timer1Timer();
    for (int r = 1; r <= 3; ++r)
        QVERIFY(vnitrekPolicka(*okno, 2, r).contains(barva(Colors::White)));
    QVERIFY(vnitrekPolicka(*okno, 1, 3).contains(barva(Colors::Black))); // the other letters stay
    okno->Timer1Timer();
    QVERIFY(!vnitrekPolicka(*okno, 2, 1).contains(barva(Colors::White)));
    // A click on a solved crossword moves the cursor but leaves no cursor square in the grid.
    const QList<QRgb> predKliknutim = vnitrekPolicka(*okno, 1, 3);
    okno->FormMouseUp(okno->OkrajX + 5, okno->OkrajY + 45);
    QCOMPARE(QPoint(okno->Pravidla.KurzorX(), okno->Pravidla.KurzorY()), QPoint(1, 3));
    QCOMPARE(vnitrekPolicka(*okno, 1, 3), predKliknutim);
}

void TestKrizovky::mysVybiraPolicko_data() {
    QTest::addColumn<QPoint>("odOkraje");
    QTest::addColumn<QPoint>("kurzor");
    // Offsets count from the grid's origin. The edge between 19 and 20 fits a whole-number
    // division that cuts toward zero: -19 / 20 is 0, still the first column, while -20 / 20 is -1,
    // outside the grid.
    QTest::newRow("19 vlevo") << QPoint(-19, 45) << QPoint(1, 3);
    QTest::newRow("19 nad") << QPoint(25, -19) << QPoint(2, 1);
    QTest::newRow("20 vlevo") << QPoint(-20, 45) << QPoint(3, 2);
    QTest::newRow("20 nad") << QPoint(25, -20) << QPoint(3, 2);
    // 45 and 5 lead to column 3 of row 1, where there is no cell, so the cursor stays where it
    // was.
    QTest::newRow("tečka") << QPoint(45, 5) << QPoint(3, 2);
    QTest::newRow("pod mřížkou") << QPoint(25, 60) << QPoint(3, 2);
    QTest::newRow("vpravo od mřížky") << QPoint(60, 25) << QPoint(3, 2);
    // 59 is the last pixel of the third cell both ways; 60, in the two cases before, is already
    // outside.
    QTest::newRow("poslední") << QPoint(59, 59) << QPoint(3, 3);
}

void TestKrizovky::mysVybiraPolicko() {
    QFETCH(QPoint, odOkraje);
    QFETCH(QPoint, kurzor);
    auto* okno = noveOkno();
    okno->show();
    // Starts from (3, 2), which no accepted click of the table leads to, so a refused click is
    // told from an accepted one.
    QTest::mouseClick(okno, Qt::LeftButton, {}, QPoint(okno->OkrajX + 45, okno->OkrajY + 25));
    QCOMPARE(QPoint(okno->Pravidla.KurzorX(), okno->Pravidla.KurzorY()), QPoint(3, 2));
    // The other mouse button, to show that either of them chooses a cell.
    QTest::mouseClick(okno, Qt::RightButton, {}, QPoint(okno->OkrajX, okno->OkrajY) + odOkraje);
    QCOMPARE(QPoint(okno->Pravidla.KurzorX(), okno->Pravidla.KurzorY()), kurzor);
    // The cursor square must be drawn by the click itself, without waiting for a tick.
    QCOMPARE(stredPolicka(*okno, kurzor.x(), kurzor.y()), barva(Colors::Black));
}

void TestKrizovky::spoustecAKonec() {
    prostredi_->slozka.copyFromRuntime(QStringLiteral("SLOUC.DAT")); // the main window's background
    TForm1 hlavni(QSize(640, 480));
    Form1 = &hlavni;
    hlavni.show();
    // Written before the click, because the launcher reads the file while it opens the window.
    zapisKrizovky(prostredi_->slozka, kTriKrizovky);
    QTest::mouseClick(hlavni.findChild<QPushButton*>("BitBtn_Krizovky"), Qt::LeftButton);
    QPointer<TKrizovkyForm> okno = KrizovkyForm;
    QVERIFY(okno);
    QVERIFY(okno->isVisible());
    QCOMPARE(okno->parentWidget(), static_cast<QWidget*>(&hlavni));
    QCOMPARE(okno->CisloKrizovky, 1);
    QCOMPARE(okno->Blik, 1);
    QCOMPARE(okno->findChild<QLabel*>("Panel_Nadpis")->text(), QStringLiteral("Malá"));
    QVERIFY(!hlavni.findChild<QWidget*>("Panel_Hlavni")->isVisible());
    // Centred over the main window.
    QCOMPARE(okno->pos(), QPoint(hlavni.x() + (hlavni.width() - okno->width()) / 2,
                                 hlavni.y() + (hlavni.height() - okno->height()) / 2));
    // The crosswords are no examination: none starts and no other window opens.
    QVERIFY(!BeziciZkouseni());
    const QWidgetList okna = QApplication::topLevelWidgets();
    // The two are the main window and the crossword window.
    QCOMPARE(std::count_if(okna.begin(), okna.end(), [](const QWidget* w) { return w->isVisible(); }), 2);
    // Showing the window starts the blinking.
    QTRY_VERIFY(okno->Timer1->isActive());
    QTest::mouseClick(okno->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    // The closed window waits for deferred deletion; once that is carried out the pointer turns
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!okno);
    QVERIFY(hlavni.findChild<QWidget*>("Panel_Hlavni")->isVisible());
    QVERIFY2(prostredi_->chyby.messages.isEmpty(),
             qPrintable(prostredi_->chyby.messages.join(QStringLiteral(" | "))));
    Form1 = nullptr;
}

void TestKrizovky::spoustecBezSouboru() {
    prostredi_->slozka.copyFromRuntime(QStringLiteral("SLOUC.DAT"));
    TForm1 hlavni(QSize(640, 480));
    Form1 = &hlavni;
    hlavni.show();
    // No crossword file was written, so the load fails on the way from the button. The user must
    // get one message with the file's name, no half-made window, and the main panel back.
    QTest::mouseClick(hlavni.findChild<QPushButton*>("BitBtn_Krizovky"), Qt::LeftButton);
    QCOMPARE(prostredi_->chyby.messages.size(), 1);
    QVERIFY(prostredi_->chyby.messages.front().contains(QStringLiteral("KRIZOVKY.DAT")));
    // Taken off once checked, because cleanup fails the test for any message left.
    prostredi_->chyby.messages.clear();
    QVERIFY(!KrizovkyForm);
    QVERIFY(hlavni.findChild<QWidget*>("Panel_Hlavni")->isVisible());
    Form1 = nullptr;
}

// Runs the private slots in the order of their declaration, with init and cleanup around each test
// and once more for each row of a _data table. As the Q_OBJECT class is defined in a source file,
// its generated moc code has to be included after it.
QTEST_MAIN(TestKrizovky)
#include "tst_krizovky.moc"
