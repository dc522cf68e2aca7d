#include "exercises/vyrov.h"

#include "base/Cp1250.h"
#include "base/DataFile.h"
#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/pocotaze.h"
#include "model/PrevPis.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "shell/Nabidka.h"
#include "shell/Spoustece.h"
#include "shell/Stav.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

QPointer<TVyrovRovnicForm> VyrovRovnicForm;

// ---------------------------------------------------------------------------------------------------------------
// The file of equations

int KoeficientClenu(std::string_view radek, std::string& vzorec) {
    std::size_t cislic = 0;
    long long hodnota = 0;
    while (cislic < radek.size() && radek[cislic] >= '0' && radek[cislic] <= '9') {
        // Anything past three digits is far outside the offered range; stop growing before it could overflow.
        if (hodnota < 1000)
            hodnota = hodnota * 10 + (radek[cislic] - '0');
        ++cislic;
    }
    vzorec = std::string(radek.substr(cislic));
    return cislic == 0 ? 1 : static_cast<int>(hodnota);
}

std::vector<VyrovnavanaRovnice> NactiVyrovnavani(const std::string& soubor) {
    std::vector<VyrovnavanaRovnice> rovnice;
    for (const ZapisRovnice& z : NactiZapisyRovnic(soubor)) {
        ZkontrolujSkupinu(soubor, z, kSkupinRovnic);
        VyrovnavanaRovnice r;
        r.cleny.fill(kBezClenu);
        r.koeficienty.fill(-1);
        auto uloz = [&](const std::vector<RadekClenu>& strana, std::size_t prvni) {
            for (std::size_t i = 0; i < strana.size(); ++i) {
                std::string vzorec;
                const int koeficient = KoeficientClenu(strana[i].text, vzorec);
                if (koeficient < 1 || koeficient > kNejvyssiKoeficient)
                    failAtLine(soubor, strana[i].radek,
                               "koeficient členu \"" + cp1250ToUtf8(strana[i].text) + "\" musí být 1 až " +
                                   std::to_string(kNejvyssiKoeficient) + ", aby jej šlo zvolit");
                if (vzorec.find_first_not_of(' ') == std::string::npos)
                    failAtLine(soubor, strana[i].radek,
                               "člen \"" + cp1250ToUtf8(strana[i].text) +
                                   "\" má jen koeficient, chybí vzorec");
                r.cleny[prvni + i] = PrevodPisma(vzorec);
                if (r.cleny[prvni + i].size() > kDelkaClenu)
                    failAtLine(soubor, strana[i].radek,
                               "vzorec \"" + cp1250ToUtf8(vzorec) + "\" má po převodu " +
                                   std::to_string(r.cleny[prvni + i].size()) + " znaků, vejde se nejvýše " +
                                   std::to_string(kDelkaClenu));
                r.koeficienty[prvni + i] = koeficient;
            }
        };
        uloz(z.leva, 1);
        uloz(z.prava, 5);
        r.skupina = z.skupina;
        r.uroven = z.uroven;
        rovnice.push_back(std::move(r));
    }
    return rovnice;
}

// ---------------------------------------------------------------------------------------------------------------
// The window

namespace {

const QColor kCervena{255, 0, 0};
const QColor kZelena{0, 128, 0};

QLabel* popisek(QWidget* rodic, const char* jmeno, const QFont& pismo) {
    auto* label = new QLabel(rodic);
    label->setObjectName(QString::fromLatin1(jmeno));
    label->setTextFormat(Qt::PlainText);
    label->setFont(pismo);
    return label;
}

void nastavBarvuTextu(QWidget* w, const QColor& barva) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, barva);
    w->setPalette(p);
}

Panel* panelSNapisem(QWidget* rodic, const char* jmeno, const char* text, const QColor& barva, int vyska,
                     const QRect& misto) {
    auto* panel = place(new Panel(rodic, QString::fromUtf8(text)), jmeno, misto.x(), misto.y(), misto.width(),
                        misto.height());
    panel->setColour(barva);
    panel->setTextColour(Colors::White);
    panel->setFont(designFont(QStringLiteral("MS Sans Serif"), vyska, true));
    panel->fitCaption();
    panel->hide();
    return panel;
}

// A correction label: aqua on teal.
QLabel* oprava(QWidget* rodic, const char* jmeno, const QFont& pismo, Qt::Alignment zarovnani) {
    auto* label = popisek(rodic, jmeno, pismo);
    label->setAlignment(zarovnani | Qt::AlignVCenter);
    setBackground(label, Colors::Teal);
    nastavBarvuTextu(label, Colors::Aqua);
    label->setGeometry(0, 36, 0, 20);
    return label;
}

std::string text(const QLabel* label) {
    return toCp1250(label->text());
}

void obnovHodnoceni() {
    if (HodnoceniForm)
        HodnoceniForm->ObnovHodnoceni();
}

} // namespace

TVyrovRovnicForm::TVyrovRovnicForm(QWidget* vlastnik) : QDialog(vlastnik) {
    setObjectName(QStringLiteral("VyrovRovnicForm"));
    applyWindowStyle(this, WindowStyle::StaysOnTopDialog);
    setClientSize(this, 603, 349);
    setBackground(this, Colors::Teal);
    const QFont rovnice = chemicalFont(21, true);
    const QFont sipka = designFont(QStringLiteral("System"), 21, true);

    Panel_Zadani = place(new Panel(this), "Panel_Zadani", 1, 1, 600, 72);
    Panel_Zadani->setColour(Colors::buttonFace());
    Label1 = place(popisek(Panel_Zadani, "Label1", rovnice), "Label1", 8, 24, 260, 24);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3 = popisek(Panel_Zadani, "Label3", sipka);
    place(Label3, "Label3", 278, 28);
    // The right side begins where the arrow ends, at 331 as designed.
    NastavSipku(Label3, QStringLiteral("--------->"), 331 - 278);
    Label2 = place(popisek(Panel_Zadani, "Label2", rovnice), "Label2", 331, 24, 262, 24);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label7 = place(popisek(Panel_Zadani, "Label7", rovnice), "Label7", 0, 24, 0, 24);
    Label7->hide();

    for (int k = 1; k <= 8; ++k) {
        const std::string jmenoL = "L" + std::to_string(k);
        // Opaque, so that the coloured coefficient covers the black one of the equation under it.
        auto* l = place(popisek(Panel_Zadani, jmenoL.c_str(), rovnice), jmenoL.c_str(), 0, 24, 0, 24);
        l->setAutoFillBackground(true);
        nastavBarvuTextu(l, kCervena);
        l->hide();
        L[static_cast<std::size_t>(k)] = l;

        const std::string jmenoLB = "LB" + std::to_string(k);
        auto* seznam = place(new SeznamVolby(this, 15), jmenoLB.c_str(), 0, 80, 49, 260);
        seznam->setProperty("Tag", k);
        seznam->setFont(chemicalFont(13));
        seznam->pridej("?");
        for (int c = 1; c <= kNejvyssiKoeficient; ++c)
            seznam->pridej(std::to_string(c));
        seznam->priKliknuti = [this] { Zmena(); };
        seznam->priDvojkliku = [this] { BitBtnHotovoClick(); };
        seznam->priZnaku = [this](char znak) { LB1KeyPress(znak); };
        seznam->priUvolneni = [this, k](int klavesa) { LB1KeyUp(k, klavesa); };
        seznam->hide();
        LB[static_cast<std::size_t>(k)] = seznam;
    }

    BitBtnHotovo = place(new QPushButton(QStringLiteral("HOTOVO"), this), "BitBtnHotovo", 0, 307, 69, 34);
    BitBtnHotovo->setFont(designFont(QStringLiteral("System"), 14, true));
    BitBtnHotovo->hide();
    connect(BitBtnHotovo, &QPushButton::clicked, this, guarded(this, &TVyrovRovnicForm::BitBtnHotovoClick));

    PanelVarovani = panelSNapisem(this, "PanelVarovani", "Nejsou  vybrána množství u všech členů rovnice",
                                  Colors::Red, 24, QRect(9, 235, 585, 41));
    Panel_Spravne =
        panelSNapisem(Panel_Zadani, "Panel_Spravne", "Správně", Colors::Green, 32, QRect(209, 16, 185, 41));
    Panel_Spatne =
        panelSNapisem(Panel_Zadani, "Panel_Spatne", "Špatně", Colors::Red, 32, QRect(209, 16, 185, 41));

    Panel_Oprava = place(new Panel(this), "Panel_Oprava", 9, 80, 585, 105);
    Panel_Oprava->setColour(Colors::buttonFace());
    Panel_Oprava->hide();
    Label9 = place(new QLabel(QStringLiteral("Správné řešení:"), Panel_Oprava), "Label9", 8, 12, 569, 16);
    Label9->setAlignment(Qt::AlignCenter);
    LabelSpravne1 = oprava(Panel_Oprava, "LabelSpravne1", chemicalFont(16), Qt::AlignRight);
    LabelSpatneSipka = oprava(Panel_Oprava, "LabelSpatneSipka", sipka, Qt::AlignHCenter);
    NastavSipku(LabelSpatneSipka, QStringLiteral("----->"), 331 - 278);
    LabelSpatneSipka->move(0, 36);
    LabelSpravne2 = oprava(Panel_Oprava, "LabelSpravne2", chemicalFont(16), Qt::AlignLeft);
    BitBtnOprava = place(new QPushButton(QStringLiteral("&Zapamatuji si"), Panel_Oprava), "BitBtnOprava", 236,
                         64, 113, 33);
    connect(BitBtnOprava, &QPushButton::clicked, this, guarded(this, &TVyrovRovnicForm::BitBtnOpravaClick));

    Panel_Ukonceni = panelSNapisem(this, "Panel_Ukonceni", "Všechny otázky jsou vyčerpány", Colors::Red, 23,
                                   QRect(105, 141, 393, 57));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, guarded(this, &TVyrovRovnicForm::Timer1Timer));
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(4000);
    connect(Timer2, &QTimer::timeout, this, guarded(this, &TVyrovRovnicForm::Timer2Timer));

    FormCreate();
}

void TVyrovRovnicForm::FormCreate() {
    SipkaLeft = Label3->x();
}

bool TVyrovRovnicForm::jeClen(int k) const {
    return AktualniRovnice >= 1 && AktualniRovnice <= PocetRovnic &&
           Koeficienty[static_cast<std::size_t>(AktualniRovnice)][static_cast<std::size_t>(k)] != -1;
}

std::string TVyrovRovnicForm::koeficientText(int k) const {
    const SeznamVolby* seznam = LB[static_cast<std::size_t>(k)];
    const int radek = seznam->vybrany();
    return radek < 0 ? std::string("?") : seznam->text(radek);
}

int TVyrovRovnicForm::sirkaTextu(const std::string& text) {
    // The advance of the text, trailing blanks included, as the next character would be placed after it.
    Label7->setText(toQString(text));
    const int sirka = text.empty() ? 0 : QFontMetrics(Label7->font()).horizontalAdvance(Label7->text());
    Label7->resize(sirka, Label7->height());
    return sirka;
}

void TVyrovRovnicForm::povolSeznamy(bool povolit) {
    for (int k = 1; k <= 8; ++k)
        LB[static_cast<std::size_t>(k)]->setEnabled(povolit);
}

void TVyrovRovnicForm::ZahajZkouseni() {
    if (SeznamChybForm)
        SeznamChybForm->SmazSeznam();
    const std::vector<VyrovnavanaRovnice> rovnice = NactiVyrovnavani("vyrov.dat");
    PocetRovnic = static_cast<std::int32_t>(rovnice.size());
    Cleny.assign(static_cast<std::size_t>(PocetRovnic) + 1, {});
    Koeficienty.assign(static_cast<std::size_t>(PocetRovnic) + 1, {});
    for (int j = 1; j <= PocetRovnic; ++j) {
        const VyrovnavanaRovnice& r = rovnice[static_cast<std::size_t>(j) - 1];
        Cleny[static_cast<std::size_t>(j)] = r.cleny;
        Koeficienty[static_cast<std::size_t>(j)] = r.koeficienty;
        Skupiny[static_cast<std::size_t>(j)] = r.skupina;
        Urovne[static_cast<std::size_t>(j)] = r.uroven;
    }
    for (int k = 1; k <= 8; ++k)
        L[static_cast<std::size_t>(k)]->hide();

    PocetOtazek = static_cast<std::int16_t>(OznacZpusobile(PocetRovnic, Skupiny, Urovne, Pouzito));
    PocetChyb = 0;
    ZbyvaOtazek = PocetOtazek;
    if (PocetOtazek <= 0)
        throw ZadnaOtazka();

    ZvolPocetOtazek(PocetOtazek);
    DalsiOtazka();
}

void TVyrovRovnicForm::DalsiOtazka() {
    int s = 0;
    if (ZbyvaOtazek > 0)
        s = LosujOtazku(PocetRovnic, ZbyvaOtazek, Pouzito);
    if (s == 0) {
        BitBtnHotovo->hide();
        Panel_Ukonceni->show();
        Panel_Ukonceni->raise();
        povolSeznamy(false);
        return;
    }
    AktualniRovnice = s;
    for (int k = 1; k <= 8; ++k) {
        LB[static_cast<std::size_t>(k)]->vyber(0);
        LB[static_cast<std::size_t>(k)]->setEnabled(true);
        nastavBarvuTextu(L[static_cast<std::size_t>(k)], kCervena);
    }
    RozvrhniRovnici();
    ZobrazRovnici();
}

void TVyrovRovnicForm::RozvrhniRovnici() {
    const auto& cleny = Cleny[static_cast<std::size_t>(AktualniRovnice)];
    BitBtnHotovo->show();
    int vlevo = 0;
    int vpravo = 0;
    for (int k = 1; k <= 8; ++k) {
        LB[static_cast<std::size_t>(k)]->setVisible(jeClen(k));
        if (jeClen(k))
            ++(k <= 4 ? vlevo : vpravo);
    }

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
    std::string s;
    for (int k = 4; k >= 1; --k) {
        if (!jeClen(k))
            continue;
        if (!s.empty())
            s = " + " + s;
        s = cleny[static_cast<std::size_t>(k)] + s;
        LB[static_cast<std::size_t>(k)]->move(Label1->x() + Label1->width() - sirkaTextu(s), 80);
        s = koeficientText(k) + s;
    }
    s.clear();
    for (int k = 5; k <= 8; ++k) {
        if (!jeClen(k))
            continue;
        if (!s.empty())
            s += " + ";
        s += koeficientText(k);
        const int odsazeni = sirkaTextu(s);
        s += cleny[static_cast<std::size_t>(k)];
        LB[static_cast<std::size_t>(k)]->move(Label2->x() + odsazeni, 80);
    }

    BitBtnHotovo->move(Label1->x() + Label1->width(), BitBtnHotovo->y());
    for (int k = 1; k <= 8; ++k)
        if (jeClen(k)) {
            LB[static_cast<std::size_t>(k)]->setFocus();
            break;
        }
}

void TVyrovRovnicForm::ZobrazRovnici() {
    if (AktualniRovnice < 1 || AktualniRovnice > PocetRovnic)
        return;
    const auto& cleny = Cleny[static_cast<std::size_t>(AktualniRovnice)];
    for (int k = 1; k <= 8; ++k)
        L[static_cast<std::size_t>(k)]->hide();
    auto ukaz = [this](int k, int left) {
        QLabel* l = L[static_cast<std::size_t>(k)];
        l->setText(toQString(koeficientText(k)));
        // A pixel to spare for the overhang of the bold glyphs.
        l->setGeometry(left, l->y(), QFontMetrics(l->font()).horizontalAdvance(l->text()) + 1, l->height());
        l->show();
        l->raise();
    };

    std::string s;
    for (int k = 4; k >= 1; --k) {
        if (!jeClen(k))
            continue;
        if (!s.empty())
            s = " + " + s;
        s = koeficientText(k) + cleny[static_cast<std::size_t>(k)] + s;
        ukaz(k, Label1->x() + Label1->width() - sirkaTextu(s));
    }
    Label1->setText(toQString(s));
    s.clear();
    for (int k = 5; k <= 8; ++k) {
        if (!jeClen(k))
            continue;
        if (!s.empty())
            s += " + ";
        const int odsazeni = sirkaTextu(s);
        s += koeficientText(k) + cleny[static_cast<std::size_t>(k)];
        ukaz(k, Label2->x() + odsazeni);
    }
    Label2->setText(toQString(s));
}

// The coefficients follow the lists only while an answer is open: once it is confirmed, the release of Enter
// or of the double-click would draw them again over the verdict.
void TVyrovRovnicForm::Zmena() {
    if (!BitBtnHotovo->isHidden())
        ZobrazRovnici();
}

void TVyrovRovnicForm::LB1KeyUp(int tag, int klavesa) {
    PosunVyber(tag, klavesa);
}

void TVyrovRovnicForm::PosunVyber(int tag, int klavesa) {
    if (BitBtnHotovo->isHidden())
        return;
    if ((klavesa == Qt::Key_Left || klavesa == Qt::Key_Right) && jeClen(tag)) {
        const bool vlevo = klavesa == Qt::Key_Left;
        // The members of both sides form one ring.
        int k = tag;
        do
            k = vlevo ? (k == 1 ? 8 : k - 1) : (k == 8 ? 1 : k + 1);
        while (!jeClen(k));
        LB[static_cast<std::size_t>(k)]->setFocus();
        // Undo the move the key made in the list that is left.
        SeznamVolby* zdroj = LB[static_cast<std::size_t>(tag)];
        const int radek = zdroj->vybrany() + (vlevo ? 1 : -1);
        zdroj->vyber(std::clamp(radek, 0, zdroj->count() - 1));
    }
    ZobrazRovnici();
}

void TVyrovRovnicForm::LB1KeyPress(char znak) {
    if (znak == '\r')
        Vyhodnot();
}

void TVyrovRovnicForm::BitBtnHotovoClick() {
    Vyhodnot();
}

bool TVyrovRovnicForm::VsechnoVybrano() const {
    for (int k = 1; k <= 8; ++k)
        if (jeClen(k) && LB[static_cast<std::size_t>(k)]->vybrany() <= 0)
            return false;
    return true;
}

bool TVyrovRovnicForm::OverKoeficienty() {
    const auto& koeficienty = Koeficienty[static_cast<std::size_t>(AktualniRovnice)];
    bool spravne = true;
    for (int k = 1; k <= 8; ++k) {
        if (!jeClen(k))
            continue;
        // Entry i of a list is the coefficient i.
        if (LB[static_cast<std::size_t>(k)]->vybrany() == koeficienty[static_cast<std::size_t>(k)])
            nastavBarvuTextu(L[static_cast<std::size_t>(k)], kZelena);
        else
            spravne = false;
    }
    return spravne;
}

void TVyrovRovnicForm::Vyhodnot() {
    // An answer can be confirmed only while "HOTOVO" is offered: not during a verdict, which would count the
    // same equation twice, nor after the last question.
    if (BitBtnHotovo->isHidden() || AktualniRovnice < 1)
        return;
    if (!VsechnoVybrano()) {
        PanelVarovani->show();
        PanelVarovani->raise();
        Timer2->start();
        return;
    }
    BitBtnHotovo->hide();
    ZbyvaOtazek = plus16(ZbyvaOtazek, -1);
    if (OverKoeficienty()) {
        Panel_Spravne->show();
        Panel_Spravne->raise();
        Panel_Spravne->repaint();
        Timer1->start();
    } else {
        const auto& cleny = Cleny[static_cast<std::size_t>(AktualniRovnice)];
        const auto& koeficienty = Koeficienty[static_cast<std::size_t>(AktualniRovnice)];
        auto strana = [&](int od) {
            std::string s;
            for (int k = od; k < od + 4; ++k) {
                if (!jeClen(k))
                    continue;
                if (!s.empty())
                    s += " + ";
                s += std::to_string(koeficienty[static_cast<std::size_t>(k)]) +
                     cleny[static_cast<std::size_t>(k)];
            }
            return s;
        };
        LabelSpravne1->setText(toQString(strana(1)));
        LabelSpravne2->setText(toQString(strana(5)));

        // The correct equation lines up under the pupil's.
        LabelSpatneSipka->setGeometry(Label3->x() - Panel_Oprava->x(), LabelSpatneSipka->y(), Label3->width(),
                                      LabelSpatneSipka->height());
        LabelSpravne1->setGeometry(5, LabelSpravne1->y(), LabelSpatneSipka->x() - 5, LabelSpravne1->height());
        const int pravyZacatek = LabelSpatneSipka->x() + LabelSpatneSipka->width();
        LabelSpravne2->setGeometry(pravyZacatek, LabelSpravne2->y(), Panel_Oprava->width() - pravyZacatek - 5,
                                   LabelSpravne2->height());

        PocetChyb = plus16(PocetChyb, 1);
        Panel_Spatne->show();
        Panel_Spatne->raise();
        Panel_Spatne->repaint();
        Timer1->start();
        Panel_Oprava->show();
        Panel_Oprava->raise();
        BitBtnOprava->setEnabled(false);
        povolSeznamy(false);

        if (SeznamChybForm)
            SeznamChybForm->PridejRadek({{"Rovnice: "},
                                         {text(LabelSpravne1), true},
                                         {" ---> "},
                                         {text(LabelSpravne2), true},
                                         {toCp1250(QStringLiteral("  Odpovězeno: "))},
                                         {text(Label1), true},
                                         {" ---> "},
                                         {text(Label2), true}});
    }
    obnovHodnoceni();
}

void TVyrovRovnicForm::Timer1Timer() {
    Timer1->stop();
    if (!Panel_Spravne->isHidden()) {
        Panel_Spravne->hide();
        DalsiOtazka();
        obnovHodnoceni();
    } else {
        Panel_Spatne->hide();
        BitBtnOprava->setEnabled(true);
        BitBtnOprava->setFocus();
    }
}

void TVyrovRovnicForm::Timer2Timer() {
    Timer2->stop();
    PanelVarovani->hide();
}

// Only a correction on screen can be dismissed: Enter on the hidden button brings no uncounted equation.
void TVyrovRovnicForm::BitBtnOpravaClick() {
    if (Panel_Oprava->isHidden())
        return;
    Panel_Oprava->hide();
    povolSeznamy(false);
    DalsiOtazka();
    obnovHodnoceni();
}

void TVyrovRovnicForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TVyrovRovnicForm::closeEvent(QCloseEvent* event) {
    if (refuseCloseFromFrame(event))
        return;
    QDialog::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------------------------
// The launcher of "Vyrovnávání rovnic"

namespace {

void spustVyrovnavani() {
    SkryjNabidku();
    for (int i = 1; i <= 10; ++i)
        VybraneOblasti[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    DruhZkouseni = ZkouseniVyrovnavani;
    // The instance created at start is never shown; each examination has a new one.
    delete VyrovRovnicForm.data();
    VyrovRovnicForm = new TVyrovRovnicForm(HlavniOkno());
    ZaregistrujOknoZkouseni(VyrovRovnicForm);
    VyrovRovnicForm->move(PosunX, PosunY);
    VyrovRovnicForm->setWindowTitle(QStringLiteral("Vyrovnávání chemických rovnic"));
    VyrovRovnicForm->show();
    VyrovRovnicForm->ZahajZkouseni();

    ZobrazHodnoceni(HlavniOkno(), PosunX + 570, PosunY + 370)->ObnovHodnoceni();
    VyrovRovnicForm->activateWindow();
}

} // namespace

void ZaregistrujSpoustecVyrovnavani() {
    ZaregistrujSpoustec(Spoustec::VyrovnavaniRovnic, spustVyrovnavani);
}
