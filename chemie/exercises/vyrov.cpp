/*
 * Runs the balancing exercise in one window. The launcher at the end builds the window,
 * ZahajZkouseni loads the equations into Pravidla, and ukazOtazku draws either the equation asked
 * now or the end of the round. A choice in a list goes through prevezmiVolby into the rules, and
 * ZobrazRovnici draws the equation back from them, so the rules and not the labels hold the
 * answer. Vyhodnot asks the rules for the verdict, Timer1 ends it, and a wrong answer then waits
 * on the correction panel for BitBtnOpravaClick. The handlers of the lists and buttons depend on
 * the phase kept by the rules, which must be tested before anything is changed.
 */
#include "exercises/vyrov.h"

#include "base/Cp1250.h"
#include "exercises/Cviceni.h"
#include "exercises/SeznamVolby.h"
#include "flow/Zkouseni.h"
#include "model/SouboryRovnic.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "shell/Nabidka.h"
#include "shell/Spoustece.h"
#include "shell/Stav.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

QPointer<TVyrovRovnicForm> VyrovRovnicForm;

namespace {

const QColor kCervena{255, 0, 0};
const QColor kZelena{0, 128, 0};

// A correction label: aqua on teal.
QLabel* popisekOpravy(QWidget* rodic, const char* jmeno, const QFont& pismo, Qt::Alignment zarovnani) {
    auto* label = PopisekRovnice(rodic, jmeno, pismo);
    label->setAlignment(zarovnani | Qt::AlignVCenter);
    setBackground(label, Colors::Teal);
    NastavBarvuTextu(label, Colors::Aqua);
    // The width starts at 0 because ukazOpravu gives the three labels their real places, once the
    // arrow of the equation stands where the question needs it.
    label->setGeometry(0, 36, 0, 20);
    return label;
}

} // namespace

TVyrovRovnicForm::TVyrovRovnicForm(QWidget* vlastnik) : OknoRovnice(vlastnik, "VyrovRovnicForm", 603, 349) {
    const QFont rovnice = chemicalFont(21, true);
    const QFont sipka = designFont(QStringLiteral("System"), 21, true);

    Panel_Zadani = place(new Panel(this), "Panel_Zadani", 1, 1, 600, 72);
    Panel_Zadani->setColour(Colors::buttonFace());
    Label1 = place(PopisekRovnice(Panel_Zadani, "Label1", rovnice), "Label1", 8, 24, 260, 24);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3 = PopisekRovnice(Panel_Zadani, "Label3", sipka);
    place(Label3, "Label3", 278, 28);
    // The right side begins where the arrow ends, at 331 as designed.
    NastavSipku(Label3, QStringLiteral("--------->"), 331 - 278);
    Label2 = place(PopisekRovnice(Panel_Zadani, "Label2", rovnice), "Label2", 331, 24, 262, 24);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Stays hidden: it serves just as an argument of ZacatekUseku, which finds where a part of the
    // equation begins.
    Label7 = place(PopisekRovnice(Panel_Zadani, "Label7", rovnice), "Label7", 0, 24, 0, 24);
    Label7->hide();

    // Slots 1 to 4 are the left side and 5 to 8 the right. The arrays have nine entries so that
    // the slot number is the index; entry 0 stays null, so loops must start at 1.
    for (int k = 1; k <= 8; ++k) {
        const std::string jmenoL = "L" + std::to_string(k);
        // Opaque, so that the coloured coefficient covers the black one of the equation under it.
        auto* l = place(PopisekRovnice(Panel_Zadani, jmenoL.c_str(), rovnice), jmenoL.c_str(), 0, 24, 0, 24);
        l->setAutoFillBackground(true);
        NastavBarvuTextu(l, kCervena);
        l->hide();
        L[static_cast<std::size_t>(k)] = l;

        const std::string jmenoLB = "LB" + std::to_string(k);
        auto* seznam = place(new SeznamVolby(this, 15), jmenoLB.c_str(), 0, 80, 49, 260);
        seznam->setProperty("Tag", k);
        seznam->setFont(chemicalFont(13));
        // Row c offers the coefficient c, row 0 "?" for none chosen.
        for (int c = 0; c <= kNejvyssiKoeficient; ++c)
            seznam->pridej(TextKoeficientu(c));
        seznam->priKliknuti = [this] { Zmena(); };
        seznam->priDvojkliku = [this] { BitBtnHotovoClick(); };
        seznam->priZnaku = [this](char znak) { LB1KeyPress(znak); };
        // The slot is captured by value, since the callback outlives the loop. It tells PosunVyber
        // which list is being left.
        seznam->priUvolneni = [this, k](int klavesa) { LB1KeyUp(k, klavesa); };
        seznam->hide();
        LB[static_cast<std::size_t>(k)] = seznam;
    }

    BitBtnHotovo = place(new QPushButton(QStringLiteral("HOTOVO"), this), "BitBtnHotovo", 0, 307, 69, 34);
    BitBtnHotovo->setFont(designFont(QStringLiteral("System"), 14, true));
    BitBtnHotovo->hide();
    connect(BitBtnHotovo, &QPushButton::clicked, this, guarded(this, &TVyrovRovnicForm::BitBtnHotovoClick));

    PanelVarovani = PanelSNapisem(this, "PanelVarovani", "Nejsou  vybrána množství u všech členů rovnice",
                                  Colors::Red, 24, QRect(9, 235, 585, 41));
    Panel_Spravne =
        PanelSNapisem(Panel_Zadani, "Panel_Spravne", "Správně", Colors::Green, 32, QRect(209, 16, 185, 41));
    Panel_Spatne =
        PanelSNapisem(Panel_Zadani, "Panel_Spatne", "Špatně", Colors::Red, 32, QRect(209, 16, 185, 41));

    Panel_Oprava = place(new Panel(this), "Panel_Oprava", 9, 80, 585, 105);
    Panel_Oprava->setColour(Colors::buttonFace());
    Panel_Oprava->hide();
    Label9 = place(new QLabel(QStringLiteral("Správné řešení:"), Panel_Oprava), "Label9", 8, 12, 569, 16);
    Label9->setAlignment(Qt::AlignCenter);
    LabelSpravne1 = popisekOpravy(Panel_Oprava, "LabelSpravne1", chemicalFont(16), Qt::AlignRight);
    LabelSpatneSipka = popisekOpravy(Panel_Oprava, "LabelSpatneSipka", sipka, Qt::AlignHCenter);
    NastavSipku(LabelSpatneSipka, QStringLiteral("----->"), 331 - 278);
    LabelSpatneSipka->move(0, 36);
    LabelSpravne2 = popisekOpravy(Panel_Oprava, "LabelSpravne2", chemicalFont(16), Qt::AlignLeft);
    BitBtnOprava = place(new QPushButton(QStringLiteral("&Zapamatuji si"), Panel_Oprava), "BitBtnOprava", 236,
                         64, 113, 33);
    connect(BitBtnOprava, &QPushButton::clicked, this, guarded(this, &TVyrovRovnicForm::BitBtnOpravaClick));

    Panel_Ukonceni = PanelSNapisem(this, "Panel_Ukonceni", "Všechny otázky jsou vyčerpány", Colors::Red, 23,
                                   QRect(105, 141, 393, 57));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Both timers repeat by default, so their handlers stop them first and each start gives a
    // single timeout: one second for a verdict, four for the warning.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, guarded(this, &TVyrovRovnicForm::Timer1Timer));
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(4000);
    connect(Timer2, &QTimer::timeout, this, guarded(this, &TVyrovRovnicForm::Timer2Timer));

    FormCreate();
}

// Remembers where the arrow was designed to stand, so it must run after Label3 is placed.
// RozvrhniRovnici counts its shifts from this value and not from the arrow's present place, so
// they do not add up from question to question.
void TVyrovRovnicForm::FormCreate() {
    SipkaLeft = Label3->x();
}

void TVyrovRovnicForm::povolSeznamy(bool povolit) {
    for (int k = 1; k <= kMistClenu; ++k)
        LB[static_cast<std::size_t>(k)]->setEnabled(povolit);
}

// The rules take the coefficient chosen in each list: row c of a list offers the coefficient c.
void TVyrovRovnicForm::prevezmiVolby() {
    // A negative row, when the list has no row chosen, is taken as row 0, that is "?" for no
    // coefficient.
    for (int k = 1; k <= kMistClenu; ++k)
        Pravidla.zvol(k, std::max(0, LB[static_cast<std::size_t>(k)]->vybrany()));
}

void TVyrovRovnicForm::ZahajZkouseni() {
    const int zpusobilych =
        Pravidla.zahaj(NactiVyrovnavani("vyrov.dat"), OblastiZkouseni(zkouseni_), Obtiznost);
    for (int k = 1; k <= kMistClenu; ++k)
        L[static_cast<std::size_t>(k)]->hide();
    zvolPocet(Pravidla, zpusobilych);
    DalsiOtazka();
}

void TVyrovRovnicForm::DalsiOtazka() {
    // The rules step first, because ukazOtazku draws just what they hold at that moment.
    Pravidla.dalsiOtazka();
    ukazOtazku();
}

// The equation the rules ask now with nothing chosen, or the end of the questions.
void TVyrovRovnicForm::ukazOtazku() {
    UkazPocitadla(zkouseni_, Pravidla.pocitadla());
    // At the end the lists are disabled and the old equation is left in place. The return keeps
    // the code below from laying out a question that does not exist.
    if (Pravidla.faze() == Faze::Konec) {
        BitBtnHotovo->hide();
        UkazKonec(zkouseni_, Panel_Ukonceni);
        Panel_Ukonceni->raise();
        povolSeznamy(false);
        OhlasVycerpani(zkouseni_, Timer1);
        return;
    }
    // Clears what the last question left behind: the rows chosen, the lists disabled by a
    // correction and the green of the coefficients that were right.
    for (int k = 1; k <= kMistClenu; ++k) {
        LB[static_cast<std::size_t>(k)]->vyber(0);
        LB[static_cast<std::size_t>(k)]->setEnabled(true);
        NastavBarvuTextu(L[static_cast<std::size_t>(k)], kCervena);
    }
    // The layout comes before the drawing: the coloured coefficients are placed by the positions
    // of Label1 and Label2, which are set here.
    RozvrhniRovnici();
    ZobrazRovnici();
    PolozOtazku(zkouseni_);
}

void TVyrovRovnicForm::RozvrhniRovnici() {
    BitBtnHotovo->show();
    int vlevo = 0;
    int vpravo = 0;
    for (int k = 1; k <= kMistClenu; ++k) {
        LB[static_cast<std::size_t>(k)]->setVisible(Pravidla.jeClen(k));
        if (Pravidla.jeClen(k))
            ++(k <= 4 ? vlevo : vpravo);
    }

    // A side with four members gets 60 pixels more, and the left side wins when both have four.
    // With the arrow designed at 278 and 53 wide, four members on the left move it to 338: Label1
    // is then 333 wide instead of 273, and the right side starts at 391.
    int sipka = SipkaLeft;
    if (vlevo == 4)
        sipka = SipkaLeft + 60;
    else if (vpravo == 4)
        sipka = SipkaLeft - 60;
    Label3->move(sipka, Label3->y());
    Label1->setGeometry(5, Label1->y(), Label3->x() - 5, Label1->height());
    const int levaPravy = Label3->x() + Label3->width();
    Label2->setGeometry(levaPravy, Label2->y(), Panel_Zadani->width() - levaPravy - 5, Label2->height());

    // Each list starts where the formula of its member starts, just right of the coefficient.
    for (auto [label, prvni] : {std::pair{Label1, 1}, std::pair{Label2, 5}}) {
        // The side is asked for by its first slot: 1 gives members 1 to 4, 5 gives members 5 to 8.
        const StranaRovnice strana = Pravidla.strana(prvni);
        for (int k = prvni; k < prvni + 4; ++k)
            if (Pravidla.jeClen(k))
                LB[static_cast<std::size_t>(k)]->move(
                    ZacatekUseku(label, Label7, strana.text(), strana.zacatekVzorce(k)), 80);
    }

    // The right edge of Label1 is the left edge of the arrow, for example 5 + 273 = 278, so the
    // button follows the arrow when it shifts.
    BitBtnHotovo->move(Label1->x() + Label1->width(), BitBtnHotovo->y());
    // The first member's list takes the focus, so that the pupil can go on with the keyboard at
    // once.
    for (int k = 1; k <= kMistClenu; ++k)
        if (Pravidla.jeClen(k)) {
            LB[static_cast<std::size_t>(k)]->setFocus();
            break;
        }
}

void TVyrovRovnicForm::ZobrazRovnici() {
    // Below 1 no equation is being asked and there is nothing to draw.
    if (Pravidla.aktualniRovnice() < 1)
        return;
    // All the labels are hidden first, since the equation before may have had members in slots
    // that this one leaves empty.
    for (int k = 1; k <= kMistClenu; ++k)
        L[static_cast<std::size_t>(k)]->hide();
    // Each coefficient is overlaid by its coloured label.
    for (auto [label, prvni] : {std::pair{Label1, 1}, std::pair{Label2, 5}}) {
        const StranaRovnice strana = Pravidla.strana(prvni);
        for (int k = prvni; k < prvni + 4; ++k)
            if (Pravidla.jeClen(k))
                UkazPopisekNa(L[static_cast<std::size_t>(k)], TextKoeficientu(Pravidla.zvoleny(k)),
                              ZacatekUseku(label, Label7, strana.text(), strana.zacatekClenu(k)));
        label->setText(toQString(strana.text()));
    }
}

// The coefficients follow the lists only while an answer is open: once it is confirmed, the release of Enter
// or of the double-click would draw them again over the verdict.
void TVyrovRovnicForm::Zmena() {
    if (Pravidla.faze() != Faze::Ptani)
        return;
    // The order matters: ZobrazRovnici reads the coefficients from the rules, not from the lists,
    // and would otherwise draw the choice before this one.
    prevezmiVolby();
    ZobrazRovnici();
}

void TVyrovRovnicForm::LB1KeyUp(int tag, int klavesa) {
    PosunVyber(tag, klavesa);
}

void TVyrovRovnicForm::PosunVyber(int tag, int klavesa) {
    if (Pravidla.faze() != Faze::Ptani)
        return;
    // Other keys skip this block but still reach the redraw below, so a row changed with the
    // keyboard shows up in the equation.
    if ((klavesa == Qt::Key_Left || klavesa == Qt::Key_Right) && Pravidla.jeClen(tag)) {
        const bool vlevo = klavesa == Qt::Key_Left;
        // The members of both sides form one ring.
        int k = tag;
        // With members in slots 1, 2 and 5, Right goes from 2 over 3 and 4 to 5, and from 5 over
        // 6, 7 and 8 back to 1. The search must end, because tag itself is a member, as tested
        // above.
        do
            k = vlevo ? (k == 1 ? kMistClenu : k - 1) : (k == kMistClenu ? 1 : k + 1);
        while (!Pravidla.jeClen(k));
        LB[static_cast<std::size_t>(k)]->setFocus();
        // Undo the move the key made in the list that is left.
        SeznamVolby* zdroj = LB[static_cast<std::size_t>(tag)];
        const int radek = zdroj->vybrany() + (vlevo ? 1 : -1);
        zdroj->vyber(std::clamp(radek, 0, zdroj->count() - 1));
    }
    prevezmiVolby();
    ZobrazRovnici();
}

void TVyrovRovnicForm::LB1KeyPress(char znak) {
    // Enter arrives here as a carriage return and confirms the answer just as the button does;
    // other characters are ignored.
    if (znak == '\r')
        Vyhodnot();
}

void TVyrovRovnicForm::BitBtnHotovoClick() {
    Vyhodnot();
}

// An answer can be confirmed only while "HOTOVO" is offered: not during a verdict, which would count the same
// equation twice, nor after the last question.
void TVyrovRovnicForm::Vyhodnot() {
    if (Pravidla.faze() != Faze::Ptani)
        return;
    // The lists are read once more, so that the answer judged is the one they show now.
    prevezmiVolby();
    // With a coefficient still missing the answer is not judged or reported, and "HOTOVO" stays
    // for another try. Starting Timer2 while it runs begins its four seconds anew.
    if (!Pravidla.vyhodnot()) {
        PanelVarovani->show();
        PanelVarovani->raise();
        Timer2->start();
        return;
    }
    BitBtnHotovo->hide();
    // Every coefficient that is right turns green, even when the answer as a whole is wrong.
    for (int k = 1; k <= kMistClenu; ++k)
        if (Pravidla.spravnyKoeficient(k))
            NastavBarvuTextu(L[static_cast<std::size_t>(k)], kZelena);
    // After a right answer the lists stay enabled; it is the phase test in Zmena, PosunVyber and
    // Vyhodnot that makes them ineffective until the next question.
    if (Pravidla.faze() == Faze::Spravne) {
        Panel_Spravne->raise();
        UkazVerdikt(Panel_Spravne, Timer1);
    } else {
        ukazOpravu();
    }
    // Reported while the phase still tells the verdict. A right answer passes an empty line, a
    // wrong one the line for the recap.
    ohlasOdpoved(Pravidla, Pravidla.klicOtazky(),
                 Pravidla.faze() == Faze::Spatne ? Pravidla.radekRekapitulace() : RadekRekapitulace{},
                 Pravidla.aktualniRovnice());
}

// The verdict "Špatně" and the correct equation lined up under the pupil's.
void TVyrovRovnicForm::ukazOpravu() {
    LabelSpravne1->setText(toQString(Pravidla.spravnaStrana(1)));
    LabelSpravne2->setText(toQString(Pravidla.spravnaStrana(5)));
    // The arrow's place is turned into the panel's own coordinates: 278 - 9 = 269. The left side
    // then gets 269 - 5 = 264 pixels, and with an arrow 53 wide the right side starts at 322 and
    // gets 585 - 322 - 5 = 258.
    LabelSpatneSipka->setGeometry(Label3->x() - Panel_Oprava->x(), LabelSpatneSipka->y(), Label3->width(),
                                  LabelSpatneSipka->height());
    LabelSpravne1->setGeometry(5, LabelSpravne1->y(), LabelSpatneSipka->x() - 5, LabelSpravne1->height());
    const int pravyZacatek = LabelSpatneSipka->x() + LabelSpatneSipka->width();
    LabelSpravne2->setGeometry(pravyZacatek, LabelSpravne2->y(), Panel_Oprava->width() - pravyZacatek - 5,
                               LabelSpravne2->height());

    Panel_Spatne->raise();
    UkazVerdikt(Panel_Spatne, Timer1);
    Panel_Oprava->show();
    Panel_Oprava->raise();
    // The button waits until the verdict is over: Timer1Timer hands it to ukonciVerdikt. The lists
    // are disabled until ukazOtazku shows another equation.
    BitBtnOprava->setEnabled(false);
    povolSeznamy(false);
}

void TVyrovRovnicForm::Timer1Timer() {
    Timer1->stop();
    ukonciVerdikt(Pravidla, Panel_Spravne, Panel_Spatne, BitBtnOprava);
}

void TVyrovRovnicForm::Timer2Timer() {
    Timer2->stop();
    PanelVarovani->hide();
}

// Only a correction on screen can be dismissed: Enter on the hidden button brings no uncounted equation.
void TVyrovRovnicForm::BitBtnOpravaClick() {
    if (Pravidla.faze() != Faze::Oprava)
        return;
    Panel_Oprava->hide();
    povolSeznamy(false);
    // The rules leave the correction first and then the window draws their state. DalsiOtazka is
    // not used here, since it would call dalsiOtazka on the rules as well.
    Pravidla.zapamatujSi();
    ukazOtazku();
}

// ---------------------------------------------------------------------------------------------------------------
// The launcher of "Vyrovnávání rovnic"

void ZaregistrujSpoustecVyrovnavani() {
    ZaregistrujZkouseni<TVyrovRovnicForm>(Spoustec::VyrovnavaniRovnic, {{570, 370}}, [](Zkouseni& zkouseni) {
        zkouseni.nastavOblasti(VsechnySkupinyVyrovnavani(), 0, {});
        // Each examination has a window of its own.
        delete VyrovRovnicForm.data();
        VyrovRovnicForm = new TVyrovRovnicForm(HlavniOkno());
        VyrovRovnicForm->move(PosunX, PosunY);
        VyrovRovnicForm->setWindowTitle(QStringLiteral("Vyrovnávání chemických rovnic"));
        return VyrovRovnicForm.data();
    });
}
