/*
 * Shows the wrong answers of an examination in a modal window, adds the summary and prints the
 * list on request. ZobrazRekapitulaci opens it at most once for an examination; Zobraz fills it
 * and waits in exec(), during which showEvent appends the summary, and the closing button hands
 * over the pupil, closes the record and empties the list. Each line is kept as text in radky_, as
 * pieces in useky_ and as formatted text in Memo1, so the three must change together. Printing
 * starts from the pieces, which keep the mark for the chemical face, and TiskniStranky breaks them
 * into lines and pages.
 */
#include "flow/Chybodp.h"

#include "base/Cp1250.h"
#include "flow/ZaznamZkouseni.h"
#include "flow/Zkouseni.h"
#include "model/Zaci.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <stdexcept>

LazyWindow<TSeznamChybForm> SeznamChybForm;

namespace {

// Lines stand half a row apart from row 2 on, so the fiftieth is at row 26.5 of the 29 into which
// the page is divided. A higher number would run towards the lower edge.
constexpr int kRadkuNaStranu = 50;
constexpr int kVyskaPisma = 13; // on screen, pixels
constexpr int kBodyTisku = 10;  // in print, points

// The plain face has the chemical face's shapes for ordinary letters, so that the pieces of a line match.
QFont obycejnePismo(int vyska) {
    return designFont(QStringLiteral("MS Sans Serif"), vyska);
}

// Points and not pixels, so that the print keeps its size whatever the printer's resolution.
QFont obycejnePismoVBodech(int body) {
    QFont pismo(QStringLiteral("MS Sans Serif"));
    pismo.setPointSize(body);
    return pismo;
}

// The literals here are UTF-8, while the pieces of the list hold CP1250 text that toQString turns
// back for display and print.
std::string cp(const char* utf8) {
    return toCp1250(QString::fromUtf8(utf8));
}

// Rounds to the nearest integer, halves to the even one.
int rnd(double x) {
    // This relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(x));
}

QLabel* popisek(QWidget* rodic, const char* jmeno, const char* text, int x, int sirka) {
    auto* label = place(new QLabel(QString::fromUtf8(text), rodic), jmeno, x, 30, sirka, 16);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QFont tucne = label->font();
    tucne.setBold(true);
    label->setFont(tucne);
    return label;
}

// A small printer of our own drawing: the body, the paper going in at the back and coming out at the front.
QIcon obrazekTiskarny() {
    QPixmap obrazek(20, 20);
    obrazek.fill(Qt::transparent);
    QPainter p(&obrazek);
    p.setPen(Colors::Black);
    p.setBrush(Colors::White);
    p.drawRect(5, 1, 9, 7);
    p.setBrush(Colors::Silver);
    p.drawRect(1, 7, 17, 7);
    p.setBrush(Colors::Gray);
    p.drawRect(3, 14, 13, 3);
    // Drawn after the body so that the paper covers it; its lower edge, 12 + 7 = 19, is the last
    // row of the picture.
    p.setBrush(Colors::White);
    p.drawRect(5, 12, 9, 7);
    p.setPen(Colors::Gray);
    p.drawLine(7, 15, 12, 15);
    p.drawLine(7, 17, 11, 17);
    p.setPen(Colors::Lime);
    p.drawPoint(15, 9);
    return QIcon(obrazek);
}

// Copies after the first printed to a file go to files of their own: "seznam.pdf", "seznam-2.pdf", ...
QString souborKopie(const QString& soubor, int kopie) {
    // The first copy keeps the name chosen in the dialog. Later ones get the number before the
    // last suffix and stay in the same folder: copy 2 of "a.b.pdf" is "a.b-2.pdf", and of "a" it
    // is "a-2".
    if (kopie == 1)
        return soubor;
    const QFileInfo info(soubor);
    QString jmeno = info.completeBaseName() + QLatin1Char('-') + QString::number(kopie);
    if (!info.suffix().isEmpty())
        jmeno += QLatin1Char('.') + info.suffix();
    return info.dir().filePath(jmeno);
}

} // namespace

TSeznamChybForm::TSeznamChybForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SeznamChybForm"));
    applyWindowStyle(this, WindowStyle::StaysOnTopDialog);
    setModal(true);
    // "&Zavřít" is the only way out, so that the list is always emptied behind the pupil.
    closeOnlyFromProgram(this);
    setWindowTitle(QStringLiteral("Rekapitulace chybných odpovědí"));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    setClientSize(this, 503, 378);
    centreOnScreen(this);
    setBackground(this, Colors::Teal);

    Memo1 = place(new QPlainTextEdit(this), "Memo1", 7, 8, 489, 249);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFont(obycejnePismo(kVyskaPisma));

    GroupBox1 =
        place(new QGroupBox(QStringLiteral(" Identifikace žáka "), this), "GroupBox1", 7, 264, 489, 65);
    setPaletteColour(GroupBox1, QPalette::WindowText, Colors::White);
    popisek(GroupBox1, "Label1", "Jméno:", 6, 51);
    EditJmeno = place(new QLineEdit(GroupBox1), "EditJmeno", 62, 25, 99, 21);
    popisek(GroupBox1, "Label2", "Příjmení:", 163, 67);
    EditPrijmeni = place(new QLineEdit(GroupBox1), "EditPrijmeni", 235, 25, 99, 21);
    popisek(GroupBox1, "Label3", "Třída:", 338, 43);
    EditTrida = place(new QLineEdit(GroupBox1), "EditTrida", 386, 25, 63, 21);
    SpeedButton1 = place(new QToolButton(GroupBox1), "SpeedButton1", 456, 25, 25, 25);
    SpeedButton1->setIcon(obrazekTiskarny());
    SpeedButton1->setIconSize(QSize(20, 20));
    SpeedButton1->setToolTip(QStringLiteral("Tisk"));

    OKBitBtn = place(new QPushButton(QStringLiteral("&Zavřít"), this), "OKBitBtn", 195, 338, 113, 33);
    connect(OKBitBtn, &QPushButton::clicked, this, guarded(this, &TSeznamChybForm::OKBitBtnClick));
    BitBtn_Opakovat = place(new QPushButton(QStringLiteral("Zopakovat &chyby"), this), "BitBtn_Opakovat", 330,
                            338, 140, 33);
    // Hidden until showEvent finds wrong questions to repeat.
    BitBtn_Opakovat->hide();
    connect(BitBtn_Opakovat, &QPushButton::clicked, this, guarded(this, &TSeznamChybForm::OpakovatClick));
    connect(SpeedButton1, &QToolButton::clicked, this, guarded(this, &TSeznamChybForm::TiskBitBtnClick));
    for (QLineEdit* edit : {EditJmeno, EditPrijmeni, EditTrida})
        connect(edit, &QLineEdit::textChanged, this, guarded(this, &TSeznamChybForm::zmenaZaka));
}

// Defined here, where QPrinter is a complete type, as deleting the printer held by tiskarna_
// requires.
TSeznamChybForm::~TSeznamChybForm() = default;

// Adds a line without counting it, which is what the summary needs. Lines that stand for a wrong
// answer must come through PridejRadek.
void TSeznamChybForm::pridej(const std::vector<UsekRadku>& useky) {
    std::string radek;
    for (const UsekRadku& usek : useky)
        radek += usek.text;
    radky_.push_back(std::move(radek));
    useky_.push_back(useky);
    // Line by line, so that empty lines at the top are kept (appending to a memo without text would merge
    // them).
    QTextCursor konec(Memo1->document());
    konec.movePosition(QTextCursor::End);
    // The new line is already in radky_, so a size of 1 means the first one, which uses the empty
    // block a cleared document has.
    if (radky_.size() > 1)
        konec.insertBlock();
    for (const UsekRadku& usek : useky) {
        QTextCharFormat format;
        format.setFont(usek.vzorec ? chemicalFont(kVyskaPisma) : obycejnePismo(kVyskaPisma));
        konec.insertText(toQString(usek.text), format);
    }
    Memo1->setTextCursor(konec);
}

void TSeznamChybForm::PridejRadek(const std::vector<UsekRadku>& useky) {
    pridej(useky);
    // This count is the number of wrong answers from which DoplnSouhrn works out the right ones
    // and the success rate.
    ++PocetRadku;
}

void TSeznamChybForm::SmazSeznam() {
    radky_.clear();
    useky_.clear();
    Memo1->clear();
    PocetRadku = 0;
}

void TSeznamChybForm::Zobraz(Zkouseni& zkouseni) {
    SmazSeznam();
    // The window keeps just a pointer, so the examination must live until exec() returns;
    // OKBitBtnClick resets it.
    zkouseni_ = &zkouseni;
    for (const RadekRekapitulace& radek : zkouseni.radky())
        PridejRadek(radek);
    // The boxes show who the examination is for, as the main window names them.
    {
        const Zak& zak = zkouseni.zak();
        // Without the blockers the first setText would call zmenaZaka, and the examination would
        // get the new first name together with the surname and class left in the other boxes.
        const QSignalBlocker jmeno(EditJmeno), prijmeni(EditPrijmeni), trida(EditTrida);
        EditJmeno->setText(zak.jmeno);
        EditPrijmeni->setText(zak.prijmeni);
        EditTrida->setText(zak.trida);
    }
    exec();
}

void ZobrazRekapitulaci(Zkouseni& zkouseni) {
    if (!SeznamChybForm || zkouseni.rekapitulaceUkazana())
        return;
    // Marked before the window opens: exec() goes on handling events, and a second call during it
    // must find the mark already set.
    zkouseni.oznacRekapitulaci();
    SeznamChybForm->Zobraz(zkouseni);
}

void TSeznamChybForm::zmenaZaka() {
    // Each change goes to the examination as typed, spaces included; prevezmiZaka trims its own
    // copy later.
    if (zkouseni_)
        zkouseni_->nastavZaka({EditJmeno->text(), EditPrijmeni->text(), EditTrida->text()});
}

void TSeznamChybForm::DoplnSouhrn() {
    if (!zkouseni_)
        return;
    // A line with one space sets the summary apart, unless the list is empty or begins with an
    // empty line.
    if (!radky_.empty() && !radky_.front().empty())
        pridej({{" "}});
    const Pocitadla& pocitadla = zkouseni_->pocitadla();
    // With 20 questions and 5 left, 15 are answered; 3 lines of wrong answers leave 12 right ones.
    const int zodpovezeno = pocitadla.otazek - pocitadla.zbyva;
    pridej({{cp("Zodpovězeno: ") + std::to_string(zodpovezeno)}});
    if (pocitadla.zbyva != 0)
        pridej({{cp("Nezodpovězeno: ") + std::to_string(pocitadla.zbyva) +
                 cp(" (Zkoušení předčasně ukončeno)")}});
    pridej({{cp("Chybně: ") + std::to_string(PocetRadku)}});
    pridej({{cp("Správně: ") + std::to_string(zodpovezeno - PocetRadku)}});
    // With nothing answered there is no rate and no mark, which also avoids dividing by zero. For
    // 3 wrong out of 15 the share is 3 / 0.15 = 20, so the line says 80 %.
    if (zodpovezeno > 0) {
        // In extended precision and in this order, as the evaluation window computes its rate.
        const long double chyby =
            static_cast<long double>(PocetRadku) / (static_cast<long double>(zodpovezeno) / 100);
        pridej({{cp("Úspěšnost: ") + std::to_string(std::llrint(100 - chyby)) + " %"}});
        const std::optional<Hodnoceni>& hodnoceni = zkouseni_->hodnoceni();
        pridej({{cp("Známka: ") + (hodnoceni ? std::to_string(hodnoceni->znamka) : std::string())}});
    }
}

// A pupil named in the boxes becomes who is practising, as if chosen on the main window; a name the list
// cannot keep (a first name alone) stays this examination's only.
void TSeznamChybForm::prevezmiZaka() {
    if (!zkouseni_)
        return;
    Zak zak = zkouseni_->zak();
    // The trimming works on a copy; the examination keeps the name as it was typed.
    zak = {zak.jmeno.trimmed(), zak.prijmeni.trimmed(), zak.trida.trimmed()};
    const std::optional<Zak>& nastaveny = ZaciProgramu().zak();
    // A name with a fault, or the pupil who is already set, leaves the program's choice untouched.
    if (!ChybaZaka(zak).empty() || (nastaveny && nastaveny->stejny(zak)))
        return;
    ZaciProgramu().nastav(zak);
}

void TSeznamChybForm::OKBitBtnClick() {
    // Everything that needs the examination comes before the pointer is cleared: first the pupil,
    // then the closing of the record. SmazSeznam then leaves nothing of this list for the next
    // one, and accept() ends the exec() in Zobraz.
    runGuarded([this] { prevezmiZaka(); });
    if (zkouseni_)
        Zaznam().uzavreni(*zkouseni_);
    zkouseni_ = nullptr;
    SmazSeznam();
    accept();
}

void TSeznamChybForm::OpakovatClick() {
    // The repetition is planned first, because OKBitBtnClick clears zkouseni_.
    if (zkouseni_)
        NaplanujOpakovani(*zkouseni_);
    OKBitBtnClick();
}

QPrinter& TSeznamChybForm::Tiskarna() {
    // Created at the first print and then kept, so that the choices made in the print dialog are
    // still there the next time.
    if (!tiskarna_)
        tiskarna_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *tiskarna_;
}

void TSeznamChybForm::TiskBitBtnClick() {
    QPrinter& tiskarna = Tiskarna();
    QPrintDialog PrintDialog1(&tiskarna, this);
    PrintDialog1.setObjectName(QStringLiteral("PrintDialog1"));
    if (PrintDialog1.exec() != QDialog::Accepted)
        return;
    const int kopii = tiskarna.copyCount();
    if (kopii < 1)
        return;
    // One job per copy: the printer itself is asked for one copy each time.
    const QString soubor = tiskarna.outputFileName();
    // The destructor puts back the file name and the number of copies even when printing throws.
    // Otherwise the next dialog would start from the name of the last copy and a count of 1.
    struct Obnova {
        QPrinter& tiskarna;
        QString soubor;
        int kopii;
        ~Obnova() {
            tiskarna.setOutputFileName(soubor);
            tiskarna.setCopyCount(kopii);
        }
    } obnova{tiskarna, soubor, kopii};
    tiskarna.setCopyCount(1);
    for (int kopie = 1; kopie <= kopii; ++kopie) {
        // An empty name means that the output does not go to a named file. The copy's name is made
        // from the original one, so three copies give "seznam.pdf", "seznam-2.pdf" and
        // "seznam-3.pdf", not a chain of numbers.
        if (!soubor.isEmpty())
            tiskarna.setOutputFileName(souborKopie(soubor, kopie));
        TiskniSeznam(tiskarna);
    }
}

void TSeznamChybForm::TiskniSeznam(QPrinter& tiskarna) {
    RadkyTisku radky;
    // The summary is printed too, as it is part of the same pieces, and the heading takes the name
    // boxes as they stand now.
    for (const std::vector<UsekRadku>& useky : useky_) {
        radky.emplace_back();
        for (const UsekRadku& usek : useky)
            radky.back().push_back({toQString(usek.text), usek.vzorec});
    }
    TiskniStranky(tiskarna,
                  EditJmeno->text() + QLatin1Char(' ') + EditPrijmeni->text() + QStringLiteral(", ") +
                      EditTrida->text(),
                  radky, Zaznam().popis());
}

// Turns plain text into the form TiskniStranky takes: one piece for each line, none of it in the
// chemical face.
RadkyTisku ProsteRadky(const QStringList& radky) {
    RadkyTisku vysledek;
    for (const QString& radek : radky)
        vysledek.push_back({{radek, false}});
    return vysledek;
}

void TiskniStranky(QPrinter& tiskarna, const QString& zahlavi, const RadkyTisku& radky,
                   const QString& popis) {
    QPainter p;
    if (!p.begin(&tiskarna))
        throw std::runtime_error("Tisk nelze zahájit: tiskárna není k dispozici.");
    // All places on the page are counted in these fractions of its size, so the layout follows the
    // paper and the resolution.
    const int colUnit = rnd(p.device()->width() / 21.0);
    const int rowUnit = rnd(p.device()->height() / 29.0);
    const QFont obycejne = obycejnePismoVBodech(kBodyTisku);
    const QFont chemicke = chemicalPointFont(kBodyTisku);
    p.setFont(obycejne);
    // drawText takes the baseline, so the larger ascent of the two faces is added to y. Both faces
    // then share a baseline within a line, and y means the line's top.
    const int nadUpati = std::max(p.fontMetrics().ascent(), QFontMetrics(chemicke, p.device()).ascent());
    auto pis = [&](int x, int y, const QString& text) { p.drawText(x, y + nadUpati, text); };
    auto pisRadek = [&](int x, int y, const std::vector<UsekTisku>& useky) {
        for (const UsekTisku& usek : useky) {
            p.setFont(usek.vzorec ? chemicke : obycejne);
            pis(x, y, usek.text);
            x += p.fontMetrics().horizontalAdvance(usek.text);
        }
        p.setFont(obycejne);
    };

    // A line wider than the page goes on in further lines, indented, broken between words (inside a word only
    // when the word alone is wider): nothing is lost at the page's edge.
    const int sirka = p.device()->width() - 2 * colUnit;
    const int odsazeni = colUnit;
    auto zalom = [&](const std::vector<UsekTisku>& radek) {
        // Starting with one empty part keeps an empty line of the list as an empty line in print.
        std::vector<std::vector<UsekTisku>> casti(1);
        int x = 0;
        auto pridej = [&](const UsekTisku& kus, int delka) {
            // Neighbouring pieces in the same face are joined again, so that a line is not drawn
            // word by word.
            if (!casti.back().empty() && casti.back().back().vzorec == kus.vzorec)
                casti.back().back().text += kus.text;
            else
                casti.back().push_back(kus);
            x += delka;
        };
        // Each match is a word with the spaces after it, or spaces alone, so the matches together
        // make up the whole text.
        static const QRegularExpression slova(QStringLiteral("\\S+\\s*|\\s+"));
        for (const UsekTisku& usek : radek) {
            const QFontMetrics miry(usek.vzorec ? chemicke : obycejne, p.device());
            for (const QRegularExpressionMatch& slovo : slova.globalMatch(usek.text)) {
                QString text = slovo.captured();
                // The width is tested without the trailing spaces, which may hang over the edge.
                // With 1900 units available, a word of 250 at x = 1700 would end at 1950, so it
                // moves to the next line at 100, where at most one space is kept after it.
                if (x + miry.horizontalAdvance(text.trimmed()) > sirka && !casti.back().empty()) {
                    casti.emplace_back();
                    x = odsazeni;
                    text = text.trimmed() + (text.back().isSpace() ? QStringLiteral(" ") : QString());
                }
                // A word too wide even for a line of its own is cut where it stops fitting. At
                // least one character is taken each time, so the loop ends however narrow the line
                // is. The width passed is 0 because x is set anew right after.
                while (x + miry.horizontalAdvance(text.trimmed()) > sirka && text.size() > 1) {
                    int vejde = 1;
                    while (vejde < text.size() && x + miry.horizontalAdvance(text.left(vejde + 1)) <= sirka)
                        ++vejde;
                    pridej({text.left(vejde), usek.vzorec}, 0);
                    casti.emplace_back();
                    x = odsazeni;
                    text = text.mid(vejde);
                }
                pridej({text, usek.vzorec}, miry.horizontalAdvance(text));
            }
        }
        return casti;
    };
    std::vector<std::pair<std::vector<UsekTisku>, int>> tistene; // each printed line and its indent
    for (const std::vector<UsekTisku>& radek : radky) {
        const auto casti = zalom(radek);
        for (std::size_t i = 0; i < casti.size(); ++i)
            tistene.emplace_back(casti[i], i == 0 ? 0 : odsazeni);
    }

    const int radku = static_cast<int>(tistene.size());
    // Rounded up: 100 printed lines make 2 pages and 120 make 3. The lines must be broken before
    // this, since the heading of the first page already names the total.
    const int stranek = radku / kRadkuNaStranu + (radku % kRadkuNaStranu != 0 ? 1 : 0);
    int strana = 1;
    // Advances the page number itself, so it must be called exactly once for each page.
    auto hlavicka = [&] {
        pis(colUnit, rnd(0.5 * rowUnit), zahlavi);
        pis(colUnit, rowUnit, QStringLiteral("Stránka: %1/%2").arg(strana).arg(stranek));
        pis(6 * colUnit, rowUnit, popis);
        pis(0, rnd(1.5 * rowUnit), QString(164, QLatin1Char('-')));
        ++strana;
    };

    hlavicka();
    for (int i = 1; i <= radku; ++i) {
        const auto& [useky, odsazeniRadku] = tistene[static_cast<std::size_t>(i - 1)];
        pisRadek(colUnit + odsazeniRadku, rnd((((i - 1) % kRadkuNaStranu) * 0.5 + 2) * rowUnit), useky);
        // The second condition prevents a last page with nothing but a heading when the lines fill
        // the pages exactly, as 100 do.
        if (i % kRadkuNaStranu == 0 && i < radku) {
            if (!tiskarna.newPage())
                throw std::runtime_error("Tisk se nepodařil: další stránku nelze začít.");
            hlavicka();
        }
    }
    // end() is called first, as it finishes the job, and then the printer's state is asked, so
    // that a failure at the very end is reported too.
    if (!p.end() || tiskarna.printerState() == QPrinter::Error)
        throw std::runtime_error("Tisk se nepodařil.");
}

void TSeznamChybForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for instance when the window is restored;
    // the summary would then be appended a second time.
    if (!event->spontaneous())
        runGuarded([this] {
            BitBtn_Opakovat->setVisible(zkouseni_ && !zkouseni_->chybneOtazky().empty());
            if (zkouseni_)
                Zaznam().rekapitulace(*zkouseni_);
            DoplnSouhrn();
            // Not in a name box: a key meant for the list, or still held from the exercise, would change the
            // name or the class that the record and the printout carry.
            OKBitBtn->setFocus();
        });
}

void TSeznamChybForm::keyPressEvent(QKeyEvent* event) {
    // Enter in a name box must not close the list behind the pupil's back.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}
