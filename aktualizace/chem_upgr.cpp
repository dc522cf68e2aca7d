/*
 * Builds the updater's main form and runs an update from it. The manifest is read before any
 * control is made, so a refused one leaves no form behind. The radio buttons and the directory
 * dialog merely fill Edit1, and Button1Click takes the folder from there: rozpoznejInstalaci
 * classifies it, and only a folder installation goes on to Instaluj. That method hands the
 * manifest's steps to instaluj, reports the outcome through ShowMessage and closes the form.
 */
#include "chem_upgr.h"

#include "Instalace.h"
#include "Zprava.h"
#include "seldir.h"

#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>

namespace aktualizace {

// A QPointer turns null by itself when the form is destroyed, so it does not dangle.
QPointer<TForm1> Form1;

namespace {

const QString kFormFace = QStringLiteral("MS Sans Serif");

// The two usual places of an installation: a program folder of the machine and the school network drive.
#ifdef Q_OS_WIN
const QString kTypickeMisto1 = QStringLiteral("C:\\Program Files\\Prvkovna");
const QString kTypickeMisto2 = QStringLiteral("K:\\TARVOCH\\PRVKOV");
#else
const QString kTypickeMisto1 = QStringLiteral("/opt/Prvkovna");
const QString kTypickeMisto2 = QStringLiteral("/mnt/k/TARVOCH/PRVKOV");
#endif

const QString kDoporuceni = QStringLiteral("Před provedením této aktualizace doporučujeme pozavírat všechny "
                                           "ostatní aplikace a restartovat počítač.");
const QString kNerozpoznano = QStringLiteral(
    "Program nerozpoznal v zadaném adresáři předchozí instalaci. Upgrade nemůže pokračovat. Ujistěte se, zda "
    "jste zadali správnou cestu k předchozí instalaci programu.");
// A system installation belongs to the package manager: writing the program into its share folder would
// leave the installed program untouched and the package's files changed behind its back.
const QString kSystemovaInstalace = QStringLiteral(
    "V zadaném adresáři je Prvkovna nainstalovaná do systému (z balíčku nebo příkazem „cmake --install“). "
    "Takovou instalaci aktualizuje správce balíčků, například příkazem „apt install“ s novým balíčkem. Tento "
    "program aktualizuje jen instalace uložené celé v jednom adresáři.");
const QString kProblemSe = QStringLiteral("Problém se: ");
const QString kUspech = QStringLiteral("AKTUALIZACE PROBĚHLA VPOŘÁDKU");
const QString kNeuspech = QStringLiteral(
    "BĚHEM AKTUALIZACE DOŠLO K PROBLÉMŮM, pravděpodobně bylo špatně detekováno nebo zvoleno umístění "
    "programů. Aktualizace se neprovedla: všechny soubory v adresáři zůstaly tak, jak byly před ní. "
    "Pokuste se o aktualizaci ještě jednou.");
// Ends in a colon because Instaluj appends the entries of nevraceno, one to a line.
const QString kNeuspechNevraceno = QStringLiteral(
    "BĚHEM AKTUALIZACE DOŠLO K PROBLÉMŮM A NĚKTERÉ ZMĚNY SE NEPODAŘILO VRÁTIT. Adresář s programem už není "
    "celý v původní podobě:");

// The form's face at a height in pixels. The face it stands in for is narrower, so its letters are
// narrowed to keep the designed lines inside the form.
QFont pismoFormulare(int vyska, bool tucne = false) {
    QFont pismo = designFont(kFormFace, vyska, tucne);
    // The stretch is a percentage of the normal width.
    pismo.setStretch(90);
    return pismo;
}

QLabel* popisek(QWidget* rodic, const char* jmeno, const QString& text, int x, int y, int vyska,
                bool tucne = false) {
    auto* label = new QLabel(text, rodic);
    label->setFont(pismoFormulare(vyska, tucne));
    return place(label, jmeno, x, y);
}

// The label is as wide as the form, 472 pixels, so centring the text in it centres it on the form.
QLabel* nadpis(QWidget* rodic, const char* jmeno, const QString& text, int y) {
    auto* label = place(new QLabel(text, rodic), jmeno, 0, y, 472, 40);
    label->setFont(pismoFormulare(32));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A small tree of folders: one folder with two below it.
QPixmap stromAdresaru(bool sedy) {
    QPixmap obrazek(16, 16);
    // A new pixmap has undefined content; without the fill the gaps between the lines would show
    // it.
    obrazek.fill(Qt::transparent);
    QPainter kresba(&obrazek);
    const QColor obrys = sedy ? Colors::Gray : Colors::Black;
    const QColor slozka = sedy ? Colors::Silver : Colors::Yellow;
    kresba.setPen(obrys);
    // The trunk runs down x = 3, and its branches at y = 9 and y = 13 lead to the two lower
    // folders, which begin at x = 7.
    kresba.drawLine(3, 7, 3, 13);
    kresba.drawLine(4, 9, 6, 9);
    kresba.drawLine(4, 13, 6, 13);
    const QPoint slozky[] = {{1, 1}, {7, 6}, {7, 11}};
    for (const QPoint& roh : slozky) {
        kresba.setBrush(slozka);
        // A one-pixel pen makes the rectangle a pixel wider and higher than its arguments. For the
        // corner (7, 6) the body covers x 7 to 14 and y 7 to 10, and the tab lies above it on y =
        // 6, from x 7 to 10.
        kresba.drawRect(roh.x(), roh.y() + 1, 7, 3);
        kresba.drawLine(roh.x(), roh.y(), roh.x() + 3, roh.y());
    }
    return obrazek;
}

} // namespace

// zdroje_ is declared before manifest_ and so initialised first. The manifest has to be read
// through the member, as the parameter has been moved from by then.
TForm1::TForm1(Zdroje zdroje)
    : zdroje_(std::move(zdroje)), manifest_(zdroje_.nacti(QStringLiteral("chemakt_dat"))) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Aktualizace Prvkovna"));
    setFont(pismoFormulare(11));
    auto* panel = new Panel(this, {}, Panel::Bevel::None);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken); // lowered outer and raised inner bevel
    setCentralWidget(panel);
    setClientSize(this, 472, 412);
    vytvorOvladani(panel);
    // The size must be final here, since half of it is subtracted. With 1920 x 1080 pixels
    // available from (0, 0) and a form of 472 x 412, the centres are (959, 539) and (235, 205),
    // and the form goes to (724, 334).
    if (const QScreen* obrazovka = QGuiApplication::primaryScreen())
        move(obrazovka->availableGeometry().center() - rect().center());

    Memo1->setPlainText(manifest_.radky().join(QLatin1Char('\n')));
    // Checking RadioButton1 in code emits no clicked signal, so its path is put into Edit1 by
    // hand.
    Edit1->setText(RadioButton1->text());
}

// The panel is the parent of every control made here and deletes them with itself; the members
// only point to them. Qt's tab order follows the order of creation, so moving a block changes it.
void TForm1::vytvorOvladani(QWidget* panel) {
    Memo1 = place(new QPlainTextEdit(panel), "Memo1", 8, 300, 185, 89);
    Memo1->hide();

    auto* adresa = popisek(panel, "Label8", QStringLiteral("www.prvkovna.example"), 0, 4, 11);
    // Aligned to the right by the label's own width: one 100 pixels wide would start at 472 - 6 -
    // 100 = 366.
    adresa->move(472 - 6 - adresa->width(), 4);
    QPalette modra = adresa->palette();
    modra.setColor(QPalette::WindowText, Colors::Blue);
    adresa->setPalette(modra);
    nadpis(panel, "Label4", QStringLiteral("PRVKOVNA"), 22);
    nadpis(panel, "Label5", QStringLiteral("Aktualizace č.4 - 27.5.2006"), 62);
    popisek(panel, "Label6",
            QStringLiteral("Zadejte adresář, v němž máte na disku umístěnu instalaci programu "), 8, 112, 13);
    popisek(panel, "Label7", QStringLiteral("Prvkovna. Adresáš můžete nalistovat pomocí ikony vpravo."), 8,
            129, 13);
    popisek(panel, "Label1", QStringLiteral("Prvkovna"), 8, 152, 16, true);

    Edit1 = place(new QLineEdit(panel), "Edit1", 8, 173, 401, 24);
    SpeedButton1 = place(new QToolButton(panel), "SpeedButton1", 413, 174, 23, 22);
    QIcon strom;
    strom.addPixmap(stromAdresaru(false), QIcon::Normal);
    strom.addPixmap(stromAdresaru(true), QIcon::Disabled);
    SpeedButton1->setIcon(strom);
    SpeedButton1->setIconSize(QSize(16, 16));
    SpeedButton1->setAutoRaise(true);

    popisek(panel, "Label2",
            QStringLiteral("Můžete také zkusit zvolit jedno z typických umístění programu na disku."), 8, 214,
            13);
    // The captions are the paths themselves. The click handlers copy them into Edit1, so any word
    // added to a caption would become part of the folder's name.
    RadioButton1 = place(new QRadioButton(kTypickeMisto1, panel), "RadioButton1", 24, 240);
    RadioButton2 = place(new QRadioButton(kTypickeMisto2, panel), "RadioButton2", 24, 266);
    RadioButton1->setChecked(true);
    // Placed 12 pixels behind the second path, whose length depends on the platform.
    popisek(panel, "Label3", QStringLiteral("(doporučeno pro instalaci ve školní síti SKOLNET)"),
            RadioButton2->x() + RadioButton2->width() + 12, 268, 11);

    Button1 = place(new QPushButton(QStringLiteral("Aktualizovat"), panel), "Button1", 104, 352, 121, 33);
    Button2 = place(new QPushButton(QStringLiteral("Zrušit"), panel), "Button2", 248, 352, 121, 33);
    Button1->setDefault(true);

    connect(Button1, &QPushButton::clicked, this, guarded(this, &TForm1::Button1Click));
    connect(Button2, &QPushButton::clicked, this, guarded(this, &TForm1::Button2Click));
    connect(SpeedButton1, &QToolButton::clicked, this, guarded(this, &TForm1::SpeedButton1Click));
    // Connected to clicked and not to toggled, so a change of state made by setChecked leaves the
    // text of Edit1 alone.
    connect(RadioButton1, &QRadioButton::clicked, this, guarded(this, &TForm1::RadioButton1Click));
    connect(RadioButton2, &QRadioButton::clicked, this, guarded(this, &TForm1::RadioButton2Click));
}

const QStringList& TForm1::radkyManifestu() const {
    return manifest_.radky();
}

// Spontaneous events come from the window system, for instance when a minimised window is
// restored, and do not bring the advice again. The queued call has the form as its context, so it
// is dropped if the form is destroyed first.
void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The advice comes once the form is on the screen, so that it stands in front of it.
    if (!event->spontaneous())
        QMetaObject::invokeMethod(
            this, [this] { runGuarded(&TForm1::FormShow, this); }, Qt::QueuedConnection);
}

// The default message box blocks until it is closed, so the focus is set after it.
void TForm1::FormShow() {
    ShowMessage(kDoporuceni);
    Button1->setFocus();
}

void TForm1::RadioButton1Click() {
    Edit1->setText(RadioButton1->text());
}

void TForm1::RadioButton2Click() {
    Edit1->setText(RadioButton2->text());
}

// The dialog's Adresar decides, not the result of exec: it stays empty unless OK was pressed, and
// Edit1 then keeps its text.
void TForm1::SpeedButton1Click() {
    TSelectDirForm dialog(this);
    dialog.setWindowTitle(QStringLiteral("Zvolte adresář s programem Prvkovna"));
    dialog.exec();
    if (!dialog.Adresar.isEmpty())
        Edit1->setText(dialog.Adresar);
}

// Reads Edit1 at the moment of the click, so a typed path is treated like a chosen one. After
// either refusal the form stays open for another path.
void TForm1::Button1Click() {
    switch (rozpoznejInstalaci(Edit1->text())) {
    case NalezenaInstalace::Slozkova:
        Instaluj();
        break;
    case NalezenaInstalace::Zadna:
        ShowMessage(kNerozpoznano);
        break;
    case NalezenaInstalace::Systemova:
        ShowMessage(kSystemovaInstalace);
        break;
    }
}

// An empty optional means success. An exception from the preparation or from instaluj skips the
// reports and close alike.
void TForm1::Instaluj() {
    const std::optional<Nezdar> nezdar = instaluj(manifest_.kroky(slozkaNaDisku(Edit1->text())), zdroje_);
    if (!nezdar) {
        ShowMessage(kUspech);
    } else {
        ShowMessage(kProblemSe + nezdar->cesta + QStringLiteral(" (") + nezdar->duvod + QLatin1Char(')'));
        // The second message depends on whether everything was put back: an empty nevraceno means
        // that the folder is as before.
        ShowMessage(nezdar->nevraceno.isEmpty()
                        ? kNeuspech
                        : kNeuspechNevraceno + QLatin1Char('\n') + nezdar->nevraceno.join(QLatin1Char('\n')));
    }
    close();
}

void TForm1::Button2Click() {
    close();
}

} // namespace aktualizace
