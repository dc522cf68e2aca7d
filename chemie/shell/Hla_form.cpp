#include "shell/Hla_form.h"

#include "Sestava.h"
#include "base/Random.h"
#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/VolbaZaka.h"
#include "flow/ZaznamZkouseni.h"
#include "model/Zaci.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Dotaz.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "shell/Pozadi.h"
#include "shell/Stav.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>

QPointer<TForm1> Form1;

namespace {

// Places of the panels in the 640 x 480 design area.
const QPoint kHlavniPanel(156, 100);
const QPoint kVolbaObtiznosti(231, 333);
const QPoint kRadekZaka(156, 59); // above the buttons, as wide as their panel

// A first guess only: the window manager's frame is known once the window is shown maximised, and the
// design area follows the client area it then gets.
QSize screenClientSize(int menuHeight) {
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    return {screen.width(), screen.height() - menuHeight};
}

QPushButton* tlacitko(QWidget* panel, const char* jmeno, const char* popis, int x, int y) {
    return place(new QPushButton(QString::fromUtf8(popis), panel), jmeno, x, y, 145, 33);
}

QSet<QWidget*> oknaVlastnena(QWidget* vlastnik) {
    QSet<QWidget*> okna;
    for (QWidget* dite : vlastnik->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (dite->isWindow())
            okna.insert(dite);
    return okna;
}

} // namespace

TForm1::TForm1(QSize clientSize) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Prvkovna"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    vytvorMenu();

    auto* klient = new QWidget(this);
    setCentralWidget(klient);
    const int vyskaMenu = menuBar()->sizeHint().height();
    if (clientSize.isValid()) {
        setFixedSize(clientSize.width(), clientSize.height() + vyskaMenu);
    } else {
        clientSize = screenClientSize(vyskaMenu);
        resize(clientSize.width(), clientSize.height() + vyskaMenu);
    }

    Image1 = place(new Pozadi(klient), "Image1", 0, 0, 0, 0);
    vytvorHlavniPanel(klient);
    vytvorVolbuObtiznosti(klient);
    Panel_Zak = VytvorRadekZaka(klient, kRadekZaka, ZaciProgramu());
    RozvrhniPlochu(clientSize);
    Panel_Hlavni->show();
    Panel_VolbaObtiznosti->show();
    Obtiznost = 1;
    Randomize();
    ZapojCasti();
    propojTlacitka();
    PridejNabidku(this, this);
}

TForm1::~TForm1() {
    // Before the members go: closing the children could still ask for the menu.
    OdeberNabidku(this);
    unregisterChemicalFonts();
}

// The design area is centred in the client area; the background fills all of it and scatters its formulas
// anew in the new size.
void TForm1::RozvrhniPlochu(QSize klient) {
    PosunX = (klient.width() - 640) / 2;
    PosunY = (klient.height() - 480) / 2;
    Panel_Hlavni->move(kHlavniPanel + QPoint(PosunX, PosunY));
    Panel_VolbaObtiznosti->move(kVolbaObtiznosti + QPoint(PosunX, PosunY));
    Panel_Zak->move(kRadekZaka + QPoint(PosunX, PosunY));
    Image1->resize(klient);
}

QAction* TForm1::prikaz(const char* jmeno, const char* popis, Spoustec spoustec) {
    QAction* akce = menuBar()->addAction(QString::fromUtf8(popis));
    akce->setObjectName(QString::fromLatin1(jmeno));
    connect(akce, &QAction::triggered, this, guarded([spoustec] { Spust(spoustec); }));
    return akce;
}

void TForm1::vytvorMenu() {
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    ZnStupnice1 = prikaz("ZnStupnice1", "&Známkovací stupnice", Spoustec::ZnamkovaciStupnice);
    Hudba1 = prikaz("Hudba1", "&Hudba", Spoustec::Hudba);
    Vysledky1 = prikaz("Vysledky1", "&Výsledky", Spoustec::Vysledky);
    Oprogramu1 = prikaz("Oprogramu1", "&O programu", Spoustec::OProgramu);
    Napoveda1 = prikaz("Napoveda1", "&Nápověda", Spoustec::Napoveda);
    Napoveda1->setShortcut(Qt::Key_F1);
    // The exercise windows are windows of their own; the manual is asked for from there too.
    Napoveda1->setShortcutContext(Qt::ApplicationShortcut);
}

// The tests and the crosswords are offered as a fourth row of the button grid, the practice round beside the
// end of the program in the fifth; the panel grows by the fourth row and the difficulty panel moves down by
// the same 40 pixels so that the two do not overlap.
void TForm1::vytvorHlavniPanel(QWidget* klient) {
    Panel_Hlavni = place(new Panel(klient), "Panel_Hlavni", kHlavniPanel.x(), kHlavniPanel.y(), 329, 217);
    Panel_Hlavni->setColour(Colors::Teal);
    Panel_Hlavni->hide();
    tlacitko(Panel_Hlavni, "BitBtn1", "Značky prvků", 16, 12);
    tlacitko(Panel_Hlavni, "BitBtn2", "Názvy sloučenin", 16, 52);
    tlacitko(Panel_Hlavni, "BitBtn11", "Doplňování rovnic", 16, 92);
    tlacitko(Panel_Hlavni, "BitBtn3", "Vyrovnávání rovnic", 168, 12);
    tlacitko(Panel_Hlavni, "BitBtn7", "Spojovačky", 168, 52);
    tlacitko(Panel_Hlavni, "BitBtn8", "Poznávačky vědců", 168, 92);
    tlacitko(Panel_Hlavni, "BitBtn_Testy", "Testy", 16, 132);
    tlacitko(Panel_Hlavni, "BitBtn_Krizovky", "Křížovky", 168, 132);
    tlacitko(Panel_Hlavni, "BitBtn_Procvicovani", "Procvičování", 16, 172);
    tlacitko(Panel_Hlavni, "BitBtn_Konec", "Konec programu", 168, 172);
}

void TForm1::vytvorVolbuObtiznosti(QWidget* klient) {
    Panel_VolbaObtiznosti = place(new Panel(klient), "Panel_VolbaObtiznosti", kVolbaObtiznosti.x(),
                                  kVolbaObtiznosti.y(), 177, 121);
    Panel_VolbaObtiznosti->setColour(Colors::buttonFace());
    Panel_VolbaObtiznosti->hide();
    auto* nadpis =
        place(new Panel(Panel_VolbaObtiznosti, QStringLiteral("Stupeň obtížnosti:"), Panel::Bevel::Lowered),
              "Panel1", 1, 1, 175, 39);
    QFont tucne = nadpis->font();
    tucne.setBold(true);
    nadpis->setFont(tucne);
    const struct {
        const char* jmeno;
        const char* popis;
        int y;
        int tag;
    } volby[] = {{"Obtiznost_ZS", "Základní škola", 48, 1},
                 {"Obtiznost_MG", "Střední škola", 72, 2},
                 {"Obtiznost_TH", "Pro nadšence", 96, 3}};
    for (const auto& volba : volby) {
        auto* radio = place(new QRadioButton(QString::fromUtf8(volba.popis), Panel_VolbaObtiznosti),
                            volba.jmeno, 32, volba.y);
        radio->setProperty("Tag", volba.tag);
        radio->setChecked(volba.tag == 1);
        connect(radio, &QRadioButton::clicked, this, guarded([this, radio] { ZmenaObtiznosti(radio); }));
    }
}

void TForm1::propojTlacitka() {
    auto propoj = [this](const char* jmeno, Spoustec spoustec) {
        auto* button = findChild<QPushButton*>(QString::fromLatin1(jmeno));
        connect(button, &QPushButton::clicked, this, [this, button, spoustec] {
            posledniSpoustec_ = button;
            SpustCviceni(spoustec);
        });
    };
    propoj("BitBtn1", Spoustec::ZnackyPrvku);
    propoj("BitBtn2", Spoustec::NazvySloucenin);
    propoj("BitBtn8", Spoustec::Poznavacky);
    propoj("BitBtn_Krizovky", Spoustec::Krizovky);
    propoj("BitBtn11", Spoustec::DoplnovaniRovnic);
    propoj("BitBtn3", Spoustec::VyrovnavaniRovnic);
    propoj("BitBtn7", Spoustec::Spojovacky);
    propoj("BitBtn_Testy", Spoustec::Testy);
    propoj("BitBtn_Procvicovani", Spoustec::Procvicovani);
    connect(findChild<QPushButton*>(QStringLiteral("BitBtn_Konec")), &QPushButton::clicked, this,
            guarded(this, &TForm1::BitBtn_KonecClick));
}

void TForm1::SkryjMenu() {
    Panel_Hlavni->hide();
    Panel_VolbaObtiznosti->hide();
    Panel_Zak->hide();
    ZnStupnice1->setVisible(false);
    Vysledky1->setVisible(false);
}

// The focus goes back to the exercise's button, so that the pupil's next Space starts it again.
void TForm1::ZobrazMenu() {
    Panel_Hlavni->show();
    Panel_VolbaObtiznosti->show();
    Panel_Zak->show();
    ZnStupnice1->setVisible(true);
    Vysledky1->setVisible(true);
    if (posledniSpoustec_)
        posledniSpoustec_->setFocus();
    if (isVisible())
        activateWindow();
}

void TForm1::ZobrazPozadi() {
    Image1->show();
    Image1->repaint();
}

void TForm1::SpustZnovu() {
    if (posledniSpoustec_)
        posledniSpoustec_->click();
}

void TForm1::ZmenaObtiznosti(QRadioButton* tlacitko) {
    Obtiznost = tlacitko->property("Tag").toInt();
}

void TForm1::SpustCviceni(Spoustec spoustec) {
    const QSet<QWidget*> predtim = oknaVlastnena(this);
    auto zavriNova = [&] {
        for (QWidget* okno : oknaVlastnena(this))
            if (!predtim.contains(okno)) {
                okno->hide();
                delete okno;
            }
        ZobrazMenu();
    };
    try {
        Spust(spoustec);
    } catch (const ZadnaOtazka& zadna) {
        zavriNova();
        QMessageBox zprava(QMessageBox::Information, QStringLiteral("Prvkovna"),
                           QString::fromUtf8(zadna.what()), QMessageBox::Ok, this);
        zprava.setObjectName(QStringLiteral("ZadnaOtazka"));
        zprava.exec();
    } catch (...) {
        zavriNova();
        reportCurrentException();
    }
}

void TForm1::BitBtn_KonecClick() {
    close();
}

bool TForm1::PotvrdKonec() {
    const QString otazka =
        ProbihaZkouseni()
            ? QStringLiteral("Probíhá zkoušení (%1). Ukončit program a zapsat zkoušení jako přerušené?")
                  .arg(BeziciZkouseni()->nazev())
            : QStringLiteral("Přejete si ukončit program?");
    return ZeptejSeAnoNe(this, otazka, QStringLiteral("KonecDotaz"));
}

// An examination that the end of the program cuts short is recorded as interrupted, with the counts so far;
// one whose recap is open has its record already and only closes it.
void TForm1::UlozZkouseniPredKoncem() {
    Zkouseni* zkouseni = BeziciZkouseni();
    if (!zkouseni)
        return;
    if (SeznamChybForm && SeznamChybForm->isVisible())
        Zaznam().uzavreni(*zkouseni);
    else if (ProbihaZkouseni())
        Zaznam().preruseni(*zkouseni);
}

void TForm1::KonecRelace() {
    bezDotazu_ = true;
    close();
    QCoreApplication::quit();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const QSize klient = centralWidget()->size();
    if (klient != Image1->size())
        RozvrhniPlochu(klient);
}

// Every way of closing the main window asks first, but the end of the desktop session, which waits for no
// answer.
void TForm1::closeEvent(QCloseEvent* event) {
    if (!bezDotazu_ && !PotvrdKonec()) {
        event->ignore();
        return;
    }
    runGuarded([this] { UlozZkouseniPredKoncem(); });
    ZrusZkouseni();
    unregisterChemicalFonts();
    QMainWindow::closeEvent(event);
}
