#include "shell/Hla_form.h"

#include "accessories/Hudba.h"
#include "exercises/vyrov.h"
#include "flow/Chybodp.h"
#include "flow/Vol_obl.h"
#include "flow/pocotaze.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "shell/Pozadi.h"
#include "shell/Stav.h"
#include "text/Grafika.h"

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
    registerChemicalFonts();
    vytvorMenu();

    if (!clientSize.isValid())
        clientSize = screenClientSize(menuBar()->sizeHint().height());
    auto* klient = new QWidget(this);
    setCentralWidget(klient);
    setFixedSize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());

    PosunX = (clientSize.width() - 640) / 2;
    PosunY = (clientSize.height() - 480) / 2;

    Image1 = place(new ImageControl(klient), "Image1", 0, 0, clientSize.width(), clientSize.height());
    vytvorHlavniPanel(klient);
    vytvorVolbuObtiznosti(klient);
    Panel_Hlavni->move(Panel_Hlavni->pos() + QPoint(PosunX, PosunY));
    Panel_VolbaObtiznosti->move(Panel_VolbaObtiznosti->pos() + QPoint(PosunX, PosunY));

    Image1->resizeImage(clientSize.width(), clientSize.height(), Colors::Olive);
    KresliPozadi();
    Panel_Hlavni->show();
    Panel_VolbaObtiznosti->show();
    Obtiznost = 1;
    Randomize();
    propojTlacitka();
}

TForm1::~TForm1() {
    unregisterChemicalFonts();
}

void TForm1::vytvorMenu() {
    auto* menu = menuBar();
    menu->setObjectName(QStringLiteral("MainMenu1"));
    ZnStupnice1 = menu->addAction(QStringLiteral("&Známkovací stupnice"));
    ZnStupnice1->setObjectName(QStringLiteral("ZnStupnice1"));
    connect(ZnStupnice1, &QAction::triggered, this, guarded(this, &TForm1::ZnStupnice1Click));
    Hudba1 = menu->addAction(QStringLiteral("&Hudba"));
    Hudba1->setObjectName(QStringLiteral("Hudba1"));
    connect(Hudba1, &QAction::triggered, this, guarded(this, &TForm1::Hudba1Click));
    Oprogramu1 = menu->addAction(QStringLiteral("&O programu"));
    Oprogramu1->setObjectName(QStringLiteral("Oprogramu1"));
    connect(Oprogramu1, &QAction::triggered, this, guarded(this, &TForm1::Oprogramu1Click));
}

// The tests and the crosswords are offered as a fourth row of the button grid; the panel grows by that row
// and the difficulty panel moves down by the same 40 pixels so that the two do not overlap.
void TForm1::vytvorHlavniPanel(QWidget* klient) {
    Panel_Hlavni = place(new Panel(klient), "Panel_Hlavni", 156, 100, 329, 217);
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
    tlacitko(Panel_Hlavni, "BitBtn_Konec", "Konec programu", 92, 172);
}

void TForm1::vytvorVolbuObtiznosti(QWidget* klient) {
    Panel_VolbaObtiznosti = place(new Panel(klient), "Panel_VolbaObtiznosti", 231, 333, 177, 121);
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
    auto spoustec = [this](const char* jmeno, void (TForm1::*handler)()) {
        auto* button = findChild<QPushButton*>(QString::fromLatin1(jmeno));
        connect(button, &QPushButton::clicked, this, [this, handler] { Spust(handler); });
    };
    spoustec("BitBtn1", &TForm1::ZnackyPrvku);
    spoustec("BitBtn2", &TForm1::JmenaSloucenin);
    spoustec("BitBtn8", &TForm1::Poznavacky);
    spoustec("BitBtn_Krizovky", &TForm1::BitBtn_KrizovkyClick);
    spoustec("BitBtn11", &TForm1::Rovnice);
    spoustec("BitBtn3", &TForm1::DoplnovaniRovnic);
    spoustec("BitBtn7", &TForm1::ZapniSpojovacky);
    spoustec("BitBtn_Testy", &TForm1::ZapniTesty);
    connect(findChild<QPushButton*>(QStringLiteral("BitBtn_Konec")), &QPushButton::clicked, this,
            guarded(this, &TForm1::BitBtn_KonecClick));
}

void TForm1::SkryjMenu() {
    Panel_Hlavni->hide();
    Panel_VolbaObtiznosti->hide();
    ZnStupnice1->setVisible(false);
}

void TForm1::ZobrazMenu() {
    Panel_Hlavni->show();
    Panel_VolbaObtiznosti->show();
    ZnStupnice1->setVisible(true);
}

void TForm1::ZmenaObtiznosti(QRadioButton* tlacitko) {
    Obtiznost = tlacitko->property("Tag").toInt();
}

void TForm1::Spust(void (TForm1::*spoustec)()) {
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
        (this->*spoustec)();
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

const char* ZadnaOtazka::what() const noexcept {
    return "Zvoleným oblastem a obtížnosti neodpovídá žádná otázka.";
}

void TForm1::BitBtn_KonecClick() {
    QMessageBox dotaz(QMessageBox::Question, QStringLiteral("Prvkovna"),
                      QStringLiteral("Přejete si ukončit program?"), QMessageBox::Yes | QMessageBox::No,
                      this);
    dotaz.setObjectName(QStringLiteral("KonecDotaz"));
    if (dotaz.exec() == QMessageBox::Yes)
        close();
}

// Olive over the whole image; the brush stays olive, and the formulas are written on it.
void TForm1::KresliPozadi() {
    Obdelnik(Image1->canvas(), 0, 0, width(), height(), 6, 1, 6);
    Image1->update();
}

// Formulas scattered over the background. Pending events are let through after each one so that the window
// answers while the background grows; if the window goes away meanwhile, the drawing stops.
void TForm1::RozhazejVzorce() {
    QPointer<ImageControl> obraz = Image1;
    Canvas& platno = obraz->canvas();
    platno.setFont(chemicalPointFont(14));
    platno.setFontColour(Colors::White);
    RozhazejVzorcePozadi(
        obraz->width(), obraz->height(), "SLOUC.DAT",
        [&](int x, int y, const std::string& vzorec) { obraz->update(platno.textOut(x, y, vzorec)); },
        [&] {
            QApplication::processEvents();
            return !obraz.isNull();
        });
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!pozadiRozhazeno_) {
        pozadiRozhazeno_ = true;
        runGuarded([this] { RozhazejVzorce(); });
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    unregisterChemicalFonts();
    QMainWindow::closeEvent(event);
}

void VytvorOkna() {
    QApplication::setApplicationName(QStringLiteral("Prvkovna"));
    Form1 = new TForm1();
    Form1->setAttribute(Qt::WA_DeleteOnClose);
    // The long-lived windows belong to the application and live for the run; HudbaForm comes first.
    HudbaForm = new THudbaForm();
    VolbaOblastiForm = new TVolbaOblastiForm();
    SeznamChybForm = new TSeznamChybForm();
    VolbaPoctuOtazekForm = new TVolbaPoctuOtazekForm();
    VyrovRovnicForm = new TVyrovRovnicForm();
}
