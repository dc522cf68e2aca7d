#include "exercises/Rovnice.h"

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

QPointer<TChemickeRovniceForm> ChemickeRovniceForm;

TChemickeRovniceForm::TChemickeRovniceForm(QWidget* vlastnik)
    : OknoRovnice(vlastnik, "ChemickeRovniceForm", 562, 408) {
    const QFont rovnice = chemicalFont(21, true);

    Panel_Zadani = place(new Panel(this), "Panel_Zadani", 1, 1, 560, 72);
    Panel_Zadani->setColour(Colors::buttonFace());
    Label1 = place(PopisekRovnice(Panel_Zadani, "Label1", rovnice), "Label1", 8, 24, 240, 24);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3 = PopisekRovnice(Panel_Zadani, "Label3", designFont(QStringLiteral("System"), 21, true));
    place(Label3, "Label3", 259, 28);
    NastavSipku(Label3, QStringLiteral("--------->"), 311 - 259);
    Label2 = place(PopisekRovnice(Panel_Zadani, "Label2", rovnice), "Label2", 311, 24, 242, 24);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The red preview is opaque, so it covers the black text of the member it is laid over.
    Label6 = place(PopisekRovnice(Panel_Zadani, "Label6", rovnice), "Label6", 0, 24, 0, 24);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label6->setAutoFillBackground(true);
    NastavBarvuTextu(Label6, Colors::Red);
    Label7 = place(PopisekRovnice(Panel_Zadani, "Label7", rovnice), "Label7", 0, 24, 0, 24);
    Label7->hide();

    for (int tag = 1; tag <= 3; ++tag) {
        const std::string jmeno = "ListBox_Odpoved" + std::to_string(tag);
        auto* seznam = place(new SeznamVolby(this, 21), jmeno.c_str(), 7 + 185 * (tag - 1), 80, 178, 320);
        seznam->setProperty("Tag", tag);
        seznam->setFont(chemicalFont(19));
        seznam->priKliknuti = [this, tag] { Zmena(tag); };
        seznam->priDvojkliku = [this, tag] { Odpovida(tag); };
        seznam->priZnaku = [this, tag](char znak) { ListBox_Odpoved1KeyPress(tag, znak); };
        seznam->priUvolneni = [this, tag](int klavesa) { ListBox_Odpoved1KeyUp(tag, klavesa); };
        ListBox_Odpoved[static_cast<std::size_t>(tag)] = seznam;
    }

    Panel_Spravne =
        PanelSNapisem(Panel_Zadani, "Panel_Spravne", "Správně", Colors::Green, 32, QRect(189, 16, 185, 41));
    Panel_Spatne =
        PanelSNapisem(Panel_Zadani, "Panel_Spatne", "Špatně", Colors::Red, 32, QRect(189, 16, 185, 41));

    Panel_Oprava = place(new Panel(Panel_Zadani), "Panel_Oprava", 84, 8, 393, 57);
    Panel_Oprava->setColour(Colors::buttonFace());
    Panel_Oprava->hide();
    Label4 = place(new QLabel(QStringLiteral("Správná odpověď:"), Panel_Oprava), "Label4", 8, 6, 200, 16);
    Label4->setAlignment(Qt::AlignCenter);
    Label5 = place(PopisekRovnice(Panel_Oprava, "Label5", chemicalFont(16)), "Label5", 8, 26, 200, 24);
    Label5->setAlignment(Qt::AlignCenter);
    setBackground(Label5, Colors::Teal);
    NastavBarvuTextu(Label5, Colors::Aqua);
    BitBtn1 =
        place(new QPushButton(QStringLiteral("&Zapamatuji si"), Panel_Oprava), "BitBtn1", 224, 12, 161, 33);
    connect(BitBtn1, &QPushButton::clicked, this, guarded(this, &TChemickeRovniceForm::BitBtn1Click));
    // Over the top of the disabled lists while the correction stands; empty where the engine knows no reason.
    Label_Proc = place(new QLabel(this), "Label_Proc", 7, 80, 548, 20);
    Label_Proc->setAlignment(Qt::AlignCenter);
    setBackground(Label_Proc, Colors::Teal);
    NastavBarvuTextu(Label_Proc, Colors::Aqua);
    Label_Proc->hide();

    Panel_Ukonceni = PanelSNapisem(Panel_Zadani, "Panel_Ukonceni", "Všechny otázky jsou vyčerpány",
                                   Colors::Red, 23, QRect(84, 8, 393, 57));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, guarded(this, &TChemickeRovniceForm::Timer1Timer));
}

void TChemickeRovniceForm::ZahajZkouseni() {
    const int zpusobilych = Pravidla.zahaj(NactiReakce("REAKCE.DAT"), OblastiZkouseni(zkouseni_), Obtiznost);
    for (int tag = 1; tag <= 3; ++tag) {
        SeznamVolby* s = sloupec(tag);
        s->clear();
        for (const std::string& odpoved : Pravidla.sloupce()[static_cast<std::size_t>(tag) - 1])
            s->pridej(odpoved);
    }
    Label6->clear();
    zvolPocet(Pravidla, zpusobilych);
    DalsiOtazka();
}

void TChemickeRovniceForm::povolSloupce(bool povolit) {
    for (int tag = 1; tag <= 3; ++tag)
        sloupec(tag)->setEnabled(povolit);
}

void TChemickeRovniceForm::DalsiOtazka() {
    Pravidla.dalsiOtazka();
    ukazOtazku();
}

// The member the rules ask now, or the end of the questions.
void TChemickeRovniceForm::ukazOtazku() {
    UkazPocitadla(zkouseni_, Pravidla.pocitadla());
    if (Pravidla.faze() == Faze::Konec) {
        UkazKonec(zkouseni_, Panel_Ukonceni);
        Panel_Ukonceni->raise();
        ZobrazRovnici(1, 0);
        povolSloupce(false);
        OhlasVycerpani(zkouseni_, Timer1);
        return;
    }
    // Each member asked starts at "..." in the first column, where the pupil's next key goes.
    sloupec(1)->vyber(0);
    sloupec(2)->vyber(-1);
    sloupec(3)->vyber(-1);
    sloupec(1)->setFocus();
    ZobrazRovnici(1, Pravidla.ptaneMisto());
    PolozOtazku(zkouseni_);
}

void TChemickeRovniceForm::ZobrazRovnici(int tag, int misto) {
    if (Pravidla.aktualniReakce() < 1)
        return;
    std::string vybrany = kNicNevybrano;
    if (tag >= 1 && tag <= 3 && sloupec(tag)->vybrany() >= 0)
        vybrany = sloupec(tag)->text(sloupec(tag)->vybrany());

    bool nahled = false;
    for (auto [label, prvni] : {std::pair{Label1, 1}, std::pair{Label2, 5}}) {
        const StranaRovnice strana = Pravidla.strana(prvni, misto, vybrany);
        label->setText(toQString(strana.text()));
        if (const std::size_t zacatek = strana.zacatekClenu(misto); zacatek != StranaRovnice::npos) {
            UkazPopisekNa(Label6, vybrany, ZacatekUseku(label, Label7, strana.text(), zacatek));
            nahled = true;
        }
    }
    // Nothing is asked: no preview may stay over a member that has been answered or corrected since.
    if (!nahled) {
        Label6->clear();
        Label6->hide();
    }
}

void TChemickeRovniceForm::Zmena(int tag) {
    for (int t = 1; t <= 3; ++t)
        if (t != tag)
            sloupec(t)->vyber(-1);
    ZobrazRovnici(tag, Pravidla.ptaneMisto());
}

void TChemickeRovniceForm::ListBox_Odpoved1KeyPress(int tag, char znak) {
    if (znak == '\r')
        Odpovida(tag);
}

void TChemickeRovniceForm::ListBox_Odpoved1KeyUp(int tag, int klavesa) {
    if (klavesa != Qt::Key_Left && klavesa != Qt::Key_Right)
        return;
    const bool vlevo = klavesa == Qt::Key_Left;
    // Left goes 1 -> 3 -> 2 -> 1, Right 1 -> 2 -> 3 -> 1.
    const int cil = vlevo ? (tag == 1 ? 3 : tag - 1) : (tag == 3 ? 1 : tag + 1);
    const int treti = 6 - tag - cil;
    SeznamVolby* zdroj = sloupec(tag);
    SeznamVolby* kam = sloupec(cil);
    if (kam->count() == 0) {
        // Nowhere to go: the key only moved the choice within this column.
        ZobrazRovnici(tag, Pravidla.ptaneMisto());
        return;
    }
    // The row the source column had before the key moved it.
    int radek = zdroj->vybrany() + (vlevo ? 1 : -1);
    if (radek < 0 || radek >= kam->count())
        radek = kam->count() - 1;
    kam->vyber(radek);
    zdroj->vyber(-1);
    kam->setFocus();
    sloupec(treti)->vyber(-1);
    ZobrazRovnici(cil, Pravidla.ptaneMisto());
}

// Only a question waiting for its answer takes one: while a verdict is shown the member has been answered
// already, and a second confirmation would count it twice.
void TChemickeRovniceForm::Odpovida(int tag) {
    const int radek = sloupec(tag)->vybrany();
    if (Pravidla.faze() != Faze::Ptani || radek < 0)
        return;
    const std::string odpoved = sloupec(tag)->text(radek);
    Pravidla.odpovez(odpoved);
    if (Pravidla.faze() == Faze::Spravne) {
        Panel_Spravne->raise();
        UkazVerdikt(Panel_Spravne, Timer1);
    } else if (Pravidla.faze() == Faze::Spatne) {
        Label5->setText(toQString(Pravidla.spravnaOdpoved()));
        Panel_Oprava->show();
        Panel_Oprava->raise();
        const std::string proc = Pravidla.procSpatne(odpoved);
        Label_Proc->setText(QString::fromStdString(proc));
        Label_Proc->setVisible(!proc.empty());
        Label_Proc->raise();
        BitBtn1->setEnabled(false);
        povolSloupce(false);
        // Over the correction, which shares its place.
        Panel_Spatne->raise();
        UkazVerdikt(Panel_Spatne, Timer1);
    } else {
        return; // "..." answers nothing
    }
    // This exercise shows no recap, but its lines go to the record and its questions to the repeat.
    ohlasOdpoved(Pravidla, Pravidla.klicOtazky(),
                 Pravidla.faze() == Faze::Spatne ? Pravidla.radekRekapitulace(odpoved) : RadekRekapitulace{},
                 Pravidla.aktualniReakce());
}

void TChemickeRovniceForm::Timer1Timer() {
    Timer1->stop();
    ukonciVerdikt(Pravidla, Panel_Spravne, Panel_Spatne, BitBtn1);
}

// Only a correction on screen can be dismissed: Enter on the hidden button brings no uncounted member.
void TChemickeRovniceForm::BitBtn1Click() {
    if (Pravidla.faze() != Faze::Oprava)
        return;
    Panel_Oprava->hide();
    Label_Proc->hide();
    povolSloupce(true);
    Pravidla.zapamatujSi();
    ukazOtazku();
    if (sloupec(1)->isEnabled())
        sloupec(1)->setFocus();
}

// ---------------------------------------------------------------------------------------------------------------
// The launcher of "Doplňování rovnic"

void ZaregistrujSpoustecRovnic() {
    ZaregistrujZkouseni<TChemickeRovniceForm>(Spoustec::DoplnovaniRovnic, {{570, 370}}, [](Zkouseni&) {
        ChemickeRovniceForm = new TChemickeRovniceForm(HlavniOkno());
        ChemickeRovniceForm->move(PosunX, PosunY);
        ChemickeRovniceForm->setWindowTitle(QStringLiteral("Doplňování chemických rovnic"));
        return ChemickeRovniceForm.data();
    });
}
