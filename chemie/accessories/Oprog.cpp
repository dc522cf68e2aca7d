/*
 * Builds the about box from fixed texts and completes two of them when it is shown. The
 * constructor lays out the panel, icon, labels and button; showEvent then calls FormShow, which
 * reads the installed release and appends it to Version and Label1. Because FormShow adds to the
 * text already there, it must run once for each box, and the launcher therefore makes a new box
 * every time.
 */
#include "accessories/Oprog.h"

#include "accessories/Ikona.h"
#include "base/Cp1250.h"
#include "model/Verze.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "shell/Nabidka.h"
#include "shell/Spoustece.h"

#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

namespace {

// Makes one line of text on the panel, which owns the label. The pointer returned matters only for
// the two labels that FormShow changes later.
QLabel* popisek(QWidget* panel, const char* jmeno, const QString& text, int x, int y, bool tucne,
                const QColor& barva = Colors::Black) {
    auto* label = new QLabel(text, panel);
    label->setFont(designFont(QStringLiteral("MS Sans Serif"), 11, tucne));
    setPaletteColour(label, QPalette::WindowText, barva);
    return place(label, jmeno, x, y);
}

// The green tick of an OK button.
QIcon fajfka() {
    QPixmap obrazek(16, 16);
    obrazek.fill(Qt::transparent);
    QPainter p(&obrazek);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Colors::Green, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The pen is 2.5 wide, so the stroke reaches 1.25 beyond its points: the right end at 13.5
    // comes to 14.75 and still fits the 16-pixel picture.
    p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6, 12.5), QPointF(13.5, 3.5)}));
    return QIcon(obrazek);
}

// Who made the program, under which licence, and where its papers are: the texts of the installed package
// (/usr/share/doc/prvkovna holds the licence terms and the manual). The program has no address of its own to
// publish, so it shows none.
struct Kontakt {
    const char* jmeno;
    const char* text;
    int x;
    int y;
    // Chooses blue instead of black for the text; it does not make the label a link.
    bool modre;
};
// Positions are relative to Panel1. Label5 and Label6 share y 127, so the caption and its path
// read as one line.
const Kontakt kKontakty[] = {{"Label2", "Tým programu Prvkovna", 112, 79, false},
                             {"Label3", "licence GNU GPL 3+", 112, 95, false},
                             {"Label4", "příručka: klávesa F1", 112, 111, false},
                             {"Label5", "více:", 64, 127, false},
                             {"Label6", "/usr/share/doc/prvkovna", 112, 127, true},
                             {"Label7", "man chemie-kontrola", 112, 144, true}};

} // namespace

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("O programu"));
    applyWindowStyle(this, WindowStyle::StaysOnTopDialog);
    setClientSize(this, 313, 228);
    centreOnScreen(this);

    // A lowered outer bevel around a raised inner one.
    auto* Panel1 = place(new Panel(this, {}, Panel::Bevel::Lowered), "Panel1", 8, 8, 297, 169);
    // One pixel smaller than Panel1 on each side, which leaves the outer bevel visible. It is made
    // before the labels, so they are stacked above it.
    auto* vnitrek = place(new QFrame(Panel1), "Panel1Inner", 1, 1, 295, 167);
    vnitrek->setFrameStyle(QFrame::Panel | QFrame::Raised);

    auto* ProgramIcon = place(new QLabel(Panel1), "ProgramIcon", 32, 56, 33, 41);
    ProgramIcon->setPixmap(QPixmap::fromImage(ObrazekIkony(64)));
    // The picture is drawn at 64 x 64 and shrunk to the label's 33 x 41; without this only a part
    // of it would show.
    ProgramIcon->setScaledContents(true);

    auto* ProductName = place(new QLabel(QStringLiteral("Prvkovna"), Panel1), "ProductName", 0, 10, 297, 28);
    ProductName->setFont(designFont(QStringLiteral("Arial CE"), 21, true));
    ProductName->setAlignment(Qt::AlignCenter);
    setPaletteColour(ProductName, QPalette::WindowText, Colors::Black);

    // This text and the date below are only the beginnings; FormShow appends to both.
    Version = popisek(Panel1, "Version", QStringLiteral("verze: 2.0"), 112, 44, true);
    Label1 = popisek(Panel1, "Label1", QStringLiteral("30-10-2004"), 112, 60, true);
    for (const Kontakt& k : kKontakty)
        popisek(Panel1, k.jmeno, QString::fromUtf8(k.text), k.x, k.y, false,
                k.modre ? Colors::Blue : Colors::Black);

    auto* OKButton = place(new QPushButton(QStringLiteral("OK"), this), "OKButton", 118, 192, 77, 27);
    OKButton->setIcon(fajfka());
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::FormShow() {
    const ZaznamVerze verze = NactiVerzi();
    // The parts are joined as code page 1250 bytes, the encoding of the record's texts, and
    // converted back once at the end. With druh "A" and cislo "5" the label reads "verze: 2.0 ; A
    // č.5".
    Version->setText(toQString(toCp1250(Version->text()) + " ; " + verze.druh +
                               toCp1250(QStringLiteral(" č.")) + verze.cislo));
    Label1->setText(toQString(toCp1250(Label1->text()) + " ; " + verze.datum));
    // The labels were sized for the shorter texts and would cut off what was added.
    Version->adjustSize();
    Label1->adjustSize();
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Acting on them would append the release a second time.
    if (!event->spontaneous())
        runGuarded([this] { FormShow(); });
}

void ZaregistrujSpoustecOProgramu() {
    ZaregistrujSpoustec(Spoustec::OProgramu, [] {
        // The box lives on the stack: exec returns when it is closed, and the box is then
        // destroyed.
        TAboutBox box(HlavniOkno());
        box.exec();
    });
}
