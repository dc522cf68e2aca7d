// The wrong-answer recap: the summary appended on showing, "&Zavřít", and the printout.
#include "Pomocnik.h"
#include "base/Cp1250.h"
#include "common/Testing.h"
#include "common/Zkouseni.h"
#include "flow/Chybodp.h"
#include "flow/Zkouseni.h"
#include "model/PrevPis.h"
#include "platform/Fonts.h"
#include "shell/Stav.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <QWindow>

namespace {

QStringList radky(const TSeznamChybForm& okno) {
    QStringList texty;
    for (const std::string& radek : okno.Radky())
        texty << toQString(radek);
    return texty;
}

void pridejRadky(TSeznamChybForm& okno, const QStringList& texty) {
    for (const QString& text : texty)
        okno.PridejRadek(toCp1250(text));
}

// Numbers run from 1, padded to three digits: n = 2 gives lines starting "Chyba 001" and "Chyba
// 002". The fixed width lets a test search the printed text for one number without hitting part of
// another.
QStringList ocislovaneRadky(int n) {
    QStringList texty;
    for (int i = 1; i <= n; ++i)
        texty << QStringLiteral("Chyba %1 = H%2O").arg(i, 3, 10, QLatin1Char('0')).arg(QChar(0xB2));
    return texty;
}

QString pdfDo(const QString& slozka, const QString& jmeno) {
    return QDir(slozka).filePath(jmeno);
}

// Prints without the dialog. The paper is set explicitly because the number of lines on a page is
// checked and must not follow the default printer.
void tiskniDoPdf(TSeznamChybForm& okno, const QString& soubor) {
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    tiskarna.setOutputFileName(soubor);
    tiskarna.setPageSize(QPageSize(QPageSize::A4));
    okno.TiskniSeznam(tiskarna);
}

} // namespace

class TestSeznamuChyb : public QObject {
    Q_OBJECT

private slots:
    void souhrn_data() {
        QTest::addColumn<int>("pocet");
        QTest::addColumn<int>("zbyva");
        QTest::addColumn<QStringList>("chyby");
        QTest::addColumn<QStringList>("souhrn");
        // With 7 of 10 answered and 2 wrong, 100 - 2 / 0.07 = 71.4 shows as 71 %, which lies
        // between the bounds 50 and 80 and so gives grade 3. The line holding one space separates
        // the errors from the summary.
        QTest::newRow("10 otázek, 3 zbývají, 2 chyby")
            << 10 << 3
            << QStringList{"Na = sodík - určeno jako - draslík", "Fe = železo - určeno jako - fluor"}
            << QStringList{" ",         "Zodpovězeno: 7", "Nezodpovězeno: 3 (Zkoušení předčasně ukončeno)",
                           "Chybně: 2", "Správně: 5",     "Úspěšnost: 71 %",
                           "Známka: 3"};
        // Nothing answered leaves no base for a percentage, so the rate and grade lines are
        // absent.
        QTest::newRow("ukončeno před první odpovědí")
            << 12 << 12 << QStringList{}
            << QStringList{"Zodpovězeno: 0", "Nezodpovězeno: 12 (Zkoušení předčasně ukončeno)", "Chybně: 0",
                           "Správně: 0"};
        // An empty text still counts as an error, so 2 of 4 are wrong; with an empty first line
        // the separating line is left out. A rate of exactly 50 reaches the bound for grade 3.
        QTest::newRow("první řádek prázdný")
            << 4 << 0 << QStringList{"", "x"}
            << QStringList{"Zodpovězeno: 4", "Chybně: 2", "Správně: 2", "Úspěšnost: 50 %", "Známka: 3"};
        // An empty list gets no separating line either, and with no question left over the
        // "Nezodpovězeno" line is absent.
        QTest::newRow("bez chyby") << 8 << 0 << QStringList{}
                                   << QStringList{"Zodpovězeno: 8", "Chybně: 0", "Správně: 8",
                                                  "Úspěšnost: 100 %", "Známka: 1"};
        // 100 - 3 / 0.08 = 62.5: halves go to the even neighbour.
        QTest::newRow("půl procenta")
            << 8 << 0 << QStringList{"a", "b", "c"}
            << QStringList{" ", "Zodpovězeno: 8", "Chybně: 3", "Správně: 5", "Úspěšnost: 62 %", "Známka: 3"};
    }

    void souhrn() {
        QFETCH(int, pocet);
        QFETCH(int, zbyva);
        QFETCH(QStringList, chyby);
        QFETCH(QStringList, souhrn);
        TSeznamChybForm okno;
        // A line left from before, which is missing from the expected text: showing an examination
        // starts from an empty list.
        okno.PridejRadek("stale");
        // The lines are the examination's; the grade is the one it computed by its counters and scale.
        Zkouseni zkouseni(*CviceniSpoustece(Spoustec::ZnackyPrvku));
        for (const QString& chyba : chyby)
            zkouseni.chyba({{toCp1250(chyba)}});
        zkouseni.nastavStupnici({95, 80, 50, 30});
        zkouseni.nastavPocitadla({static_cast<std::int16_t>(pocet), static_cast<std::int16_t>(zbyva),
                                  static_cast<std::int16_t>(chyby.size())});
        QStringList zobrazeno;
        onNextModal([&](QWidget*) {
            // The text is copied while the window is open, since closing it empties the memo, the
            // lines and the counter, as checked below.
            zobrazeno = okno.Memo1->toPlainText().split(QLatin1Char('\n'));
            QCOMPARE(radky(okno), chyby + souhrn);
            QTest::mouseClick(okno.OKBitBtn, Qt::LeftButton);
        });
        okno.Zobraz(zkouseni);
        QCOMPARE(okno.result(), int(QDialog::Accepted));
        QVERIFY(modalHandled());
        QCOMPARE(zobrazeno, chyby + souhrn);
        QCOMPARE(okno.Radky().size(), std::size_t(0));
        QCOMPARE(okno.Memo1->toPlainText(), QString());
        QCOMPARE(okno.PocetRadku, 0);
    }

    // Lines keep their code page 1250 bytes, formula code points included, whatever face their pieces show
    // in.
    void radkyVBajtech() {
        TSeznamChybForm okno;
        // The literal is split after \xE8 because the following e is a hexadecimal digit and would
        // be read as part of the escape.
        const std::string radek = "H\xB2O = voda - ur\xE8"
                                  "eno jako - H\xB2O\xB2";
        // The cut after 20 bytes falls behind "určeno ", so the first formula sits in a plain
        // piece and the second in one flagged as a formula. Both pieces must join into one line
        // and raise the counter by one.
        okno.PridejRadek({{radek.substr(0, 20)}, {radek.substr(20), true}});
        QCOMPARE(okno.Radky().front(), radek);
        QCOMPARE(okno.Memo1->toPlainText(), toQString(radek));
        QCOMPARE(okno.PocetRadku, 1);
    }

    // The name and class stay for the run, and are the pupil of the examination shown and of the next one;
    // only "&Zavřít" closes the window.
    void jmenoZustava() {
        TSeznamChybForm okno;
        Zkouseni zkouseni(*CviceniSpoustece(Spoustec::ZnackyPrvku));
        zkouseni.nastavPocitadla({1, 0, 0});
        onNextModal([&](QWidget*) {
            QTest::keyClicks(okno.EditJmeno, QStringLiteral("Jana"));
            okno.EditPrijmeni->insert(QStringLiteral("Nováková"));
            QTest::keyClicks(okno.EditTrida, QStringLiteral("8.A"));
            // Return in a text box, Escape and the frame must each leave the window open; the
            // visibility check afterwards covers all three.
            QTest::keyClick(okno.EditTrida, Qt::Key_Return);
            QTest::keyClick(okno.EditJmeno, Qt::Key_Escape);
            zavriRamem(&okno);
            QVERIFY(okno.isVisible());
            QTest::mouseClick(okno.OKBitBtn, Qt::LeftButton);
        });
        okno.Zobraz(zkouseni);
        QCOMPARE(zkouseni.jmenoZaka(), QStringLiteral("Jana Nováková"));
        QCOMPARE(zkouseni.zak().trida, QStringLiteral("8.A"));
        // The next examination is created only after the first window has closed, and already
        // carries the pupil before any window shows it.
        Zkouseni dalsi(*CviceniSpoustece(Spoustec::Spojovacky));
        QCOMPARE(dalsi.jmenoZaka(), QStringLiteral("Jana Nováková"));
        onNextModal([&](QWidget*) {
            QCOMPARE(okno.EditJmeno->text(), QStringLiteral("Jana"));
            QCOMPARE(okno.EditPrijmeni->text(), QStringLiteral("Nováková"));
            QCOMPARE(okno.EditTrida->text(), QStringLiteral("8.A"));
            QTest::mouseClick(okno.OKBitBtn, Qt::LeftButton);
        });
        okno.Zobraz(dalsi);
        QVERIFY(modalHandled());
        QCOMPARE(dalsi.zak().trida, QStringLiteral("8.A"));
    }

    void tisk_data() {
        QTest::addColumn<int>("pocetRadku");
        QTest::addColumn<QStringList>("stranky");
        // A page holds 50 lines: the 51st opens a second page, while exactly 50 do not leave an
        // empty one behind.
        QTest::newRow("51 řádků") << 51 << QStringList{"Stránka: 1/2", "Stránka: 2/2"};
        QTest::newRow("50 řádků") << 50 << QStringList{"Stránka: 1/1"};
        // An empty list still prints one page with the header, although the total in it is 0.
        QTest::newRow("prázdný seznam") << 0 << QStringList{"Stránka: 1/0"};
    }

    void tisk() {
        QFETCH(int, pocetRadku);
        QFETCH(QStringList, stranky);
        TemporaryWorkingDir slozka;
        TSeznamChybForm okno;
        const QStringList texty = ocislovaneRadky(pocetRadku);
        pridejRadky(okno, texty);
        okno.EditJmeno->setText(QStringLiteral("Jana"));
        okno.EditPrijmeni->setText(QStringLiteral("Nováková"));
        okno.EditTrida->setText(QStringLiteral("8.A"));
        const QString pdf = pdfDo(slozka.path(), QStringLiteral("seznam.pdf"));
        tiskniDoPdf(okno, pdf);

        QCOMPARE(pdfPages(pdf), int(stranky.size()));
        for (int s = 0; s < stranky.size(); ++s) {
            const QString text = pdfText(pdf, s + 1);
            QVERIFY2(text.contains(QStringLiteral("Jana Nováková, 8.A")), qPrintable(text));
            QVERIFY2(text.contains(stranky[s]), qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("-----")));
            for (int i = 0; i < texty.size(); ++i) {
                const QString cislo = QStringLiteral("Chyba %1").arg(i + 1, 3, 10, QLatin1Char('0'));
                // Each number must be on its own page and on no other: i = 49, printed as 050,
                // gives 49 / 50 = 0 for the first page, and i = 50, printed as 051, gives 1 for
                // the second.
                QCOMPARE(text.contains(cislo), i / 50 == s);
            }
        }
    }

    // Names are not drawn in the chemical face, whose subscripts sit on Czech and Polish letters ("ł" is
    // subscript 2); converted formulas are, on screen and in the printout.
    void jmenaObycejnymPismem() {
        pismoDat(10); // the chemical face registered, so that the printout names it
        TemporaryWorkingDir slozka;
        TSeznamChybForm okno;
        const QString jmeno = QStringLiteral("Marie Curie-Skłodowská - zaměněno za - Ernest Rutherford");
        okno.PridejRadek(toCp1250(jmeno));
        // A fragment is a run of characters with one format, so a line drawn in one face yields a
        // single entry keyed by its whole text, and a line of two faces yields two.
        const auto pismaRadku = [&okno](int radek) {
            QMap<QString, QString> pisma; // text of each piece -> its face
            const QTextBlock blok = okno.Memo1->document()->findBlockByNumber(radek);
            for (auto it = blok.begin(); !it.atEnd(); ++it)
                pisma[it.fragment().text()] = it.fragment().charFormat().font().family();
            return pisma;
        };
        // Checked first, because value() returns an empty string for a missing key and the
        // comparison with the face below would then pass for nothing.
        QVERIFY(pismaRadku(0).contains(jmeno));
        QVERIFY(pismaRadku(0).value(jmeno) != kChemicalFace);
        const QString pdf = pdfDo(slozka.path(), QStringLiteral("jmena.pdf"));
        tiskniDoPdf(okno, pdf);
        QVERIFY2(pdfText(pdf, 1).contains(jmeno), qPrintable(pdfText(pdf, 1)));
        QVERIFY2(!pdfFonts(pdf).contains(QStringLiteral("Chemical")), qPrintable(pdfFonts(pdf)));

        const std::string voda = PrevodPisma("H2O");
        // The counterpart on the same form: once a flagged piece is added, the face must show up
        // in the PDF's font listing, which proves that its absence above meant something. The
        // second printing goes to the same path.
        okno.PridejRadek({{cp("Rovnice: ")}, {voda, true}});
        QCOMPARE(pismaRadku(1).value(toQString(voda)), kChemicalFace);
        tiskniDoPdf(okno, pdf);
        QVERIFY2(pdfFonts(pdf).contains(QStringLiteral("Chemical")), qPrintable(pdfFonts(pdf)));
    }

    // The header's first line is "first name surname, class" even when all three boxes are empty.
    void tiskBezJmena() {
        TemporaryWorkingDir slozka;
        TSeznamChybForm okno;
        okno.PridejRadek("jediný");
        const QString pdf = pdfDo(slozka.path(), QStringLiteral("seznam.pdf"));
        tiskniDoPdf(okno, pdf);
        const QStringList radkyStranky = pdfText(pdf, 1).split(QLatin1Char('\n'));
        QVERIFY(radkyStranky.size() > 2);
        // The separators remain when the boxes are empty, giving " , ", which trimming reduces to
        // the comma.
        QCOMPARE(radkyStranky[0].trimmed(), QStringLiteral(","));
        QVERIFY(radkyStranky[1].contains(QStringLiteral("Stránka: 1/1")));
    }

    // Through the print dialog: one job per copy, identical pages; a cancelled dialog prints nothing.
    void kopie() {
        TemporaryWorkingDir slozka;
        TSeznamChybForm okno;
        pridejRadky(okno, ocislovaneRadky(3));
        okno.EditJmeno->setText(QStringLiteral("Petr"));
        const QString pdf = pdfDo(slozka.path(), QStringLiteral("seznam.pdf"));
        // Returns a handler for one pass through the dialog. The inner lambda copies its captures
        // because the parameters are gone by the time the dialog opens.
        auto nastavDialog = [&](int kopii, bool tisknout) {
            return [=](QWidget* modal) {
                QCOMPARE(modal->objectName(), QStringLiteral("PrintDialog1"));
                auto* soubor = modal->findChild<QLineEdit*>(QStringLiteral("filename"));
                auto* pocet = modal->findChild<QSpinBox*>(QStringLiteral("copies"));
                QVERIFY(soubor && pocet);
                soubor->setText(pdf);
                pocet->setValue(kopii);
                if (tisknout)
                    static_cast<QDialog*>(modal)->accept();
            };
        };
        // The cancelled pass fills in the file and the copies as well, so an empty folder shows
        // that only acceptance prints.
        onNextModal(nastavDialog(2, false));
        QTest::mouseClick(okno.SpeedButton1, Qt::LeftButton);
        QVERIFY(modalHandled());
        QCOMPARE(QDir(slozka.path()).entryList(QDir::Files), QStringList());

        onNextModal(nastavDialog(2, true));
        QTest::mouseClick(okno.SpeedButton1, Qt::LeftButton);
        QVERIFY(modalHandled());
        // A hyphen sorts before a dot, so the second copy, named by putting -2 before the
        // extension, comes first in the list.
        QCOMPARE(QDir(slozka.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{"seznam-2.pdf", "seznam.pdf"}));
        const QString druha = pdfDo(slozka.path(), QStringLiteral("seznam-2.pdf"));
        QCOMPARE(pdfPages(pdf), 1);
        QCOMPARE(pdfPages(druha), 1);
        QCOMPARE(pdfText(druha, 1), pdfText(pdf, 1));
        // Makes sure that the equal texts above are not merely both empty.
        QVERIFY(pdfText(pdf, 1).contains(QStringLiteral("Chyba 003")));
        QCOMPARE(okno.Tiskarna().copyCount(), 2); // offered again next time
    }
};

// The class is defined only in this source file, so main gets it as a QObject and owns it from
// then on.
QObject* novyTestSeznamuChyb() {
    return new TestSeznamuChyb;
}

#include "tst_chybodp.moc"
