#include "exercises/Rovnice.h"

#include "base/Collation.h"
#include "base/Cp1250.h"
#include "base/DataFile.h"
#include "base/IoError.h"
#include "base/Random.h"
#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/Vol_obl.h"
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
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

QPointer<TChemickeRovniceForm> ChemickeRovniceForm;

// ---------------------------------------------------------------------------------------------------------------
// The common skeleton of the two files

namespace {

const std::string kOddelovac = "-->";
const std::string kKonec = "~";

std::string cislo(long long n) {
    return std::to_string(n);
}

std::string citace(const std::string& cp1250) {
    return "\"" + cp1250ToUtf8(cp1250) + "\"";
}

bool jePrazdny(const std::string& radek) {
    return radek.find_first_not_of(' ') == std::string::npos;
}

} // namespace

std::vector<ZapisRovnice> NactiZapisyRovnic(const std::string& jmeno) {
    TextFile soubor(jmeno);
    soubor.readInt(); // item 1: replaced by the count that follows
    const int pocet = soubor.readInt(0, kMaxRovnic, "počet záznamů");
    std::vector<ZapisRovnice> zapisy;
    zapisy.reserve(static_cast<std::size_t>(pocet));
    for (int j = 1; j <= pocet; ++j) {
        ZapisRovnice z;
        if (soubor.atEnd())
            soubor.fail("soubor končí, chybí záznam " + cislo(j) + " z " + cislo(pocet));
        z.nazev = soubor.readTextLine("název záznamu " + cislo(j));
        z.radekNazvu = soubor.lineNumber();
        soubor.refuseSpoiltMarker(z.nazev, kOddelovac);
        soubor.refuseSpoiltMarker(z.nazev, kKonec);
        std::vector<RadekClenu>* strana = &z.leva;
        for (;;) {
            if (soubor.atEnd())
                soubor.fail("soubor končí uprostřed záznamu " + cislo(j) + ", chybí řádek \"~\"");
            std::string radek = soubor.readLine();
            soubor.refuseSpoiltMarker(radek, kOddelovac);
            soubor.refuseSpoiltMarker(radek, kKonec);
            if (radek == kOddelovac) {
                if (strana == &z.prava)
                    soubor.fail("druhý řádek \"-->\" v jednom záznamu");
                if (z.leva.empty())
                    soubor.fail("levá strana nemá žádný člen");
                strana = &z.prava;
                continue;
            }
            if (radek == kKonec) {
                if (strana != &z.prava)
                    soubor.fail("záznam nemá řádek \"-->\" mezi levou a pravou stranou");
                if (z.prava.empty())
                    soubor.fail("pravá strana nemá žádný člen");
                break;
            }
            if (jePrazdny(radek))
                soubor.fail("očekáván člen rovnice, \"-->\" nebo \"~\", nalezen prázdný řádek");
            // The integer lines that close a block, read as members, mean that its "~" was lost.
            if (strana == &z.prava && radek.find_first_not_of("0123456789 ") == std::string::npos)
                soubor.fail("očekáván člen pravé strany nebo \"~\", nalezeno číslo " + citace(radek) +
                            "; chybí řádek \"~\" před ním?");
            if (radek.starts_with(kBezClenu))
                soubor.fail("člen nesmí začínat znakem \"#\", který značí prázdné místo rovnice");
            if (static_cast<int>(strana->size()) == kMaxClenuStrany)
                soubor.fail(std::string(strana == &z.leva ? "levá" : "pravá") + " strana má víc než " +
                            cislo(kMaxClenuStrany) + " členy, očekáván řádek \"" +
                            (strana == &z.leva ? kOddelovac : kKonec) + "\", nalezeno " + citace(radek));
            strana->push_back({std::move(radek), soubor.lineNumber()});
        }
        soubor.readInt(); // not used
        z.skupina = soubor.readInt();
        z.radekSkupiny = soubor.lineNumber();
        z.uroven = soubor.readInt(1, kNejvyssiUroven, "obtížnost");
        z.radekUrovne = soubor.lineNumber();
        zapisy.push_back(std::move(z));
    }
    while (!soubor.atEnd())
        if (!jePrazdny(soubor.readLine()))
            soubor.fail("za posledním ze " + cislo(pocet) +
                        " záznamů, které udává řádek 2, následuje další text; opravte počet záznamů");
    return zapisy;
}

void ZkontrolujSkupinu(const std::string& soubor, const ZapisRovnice& z, int skupin) {
    if (z.skupina < 1 || z.skupina > skupin)
        failAtLine(soubor, z.radekSkupiny,
                   "číslo skupiny musí být 1 až " + cislo(skupin) + ", nalezeno " + cislo(z.skupina));
}

int OznacZpusobile(int pocet, const Tabulka<std::int32_t>& skupiny, const Tabulka<std::int32_t>& urovne,
                   Tabulka<std::uint8_t>& pouzito) {
    int oblasti = 0;
    while (oblasti < 20 && VybraneOblasti[static_cast<std::size_t>(oblasti) + 1] != 0)
        ++oblasti;
    pouzito.fill(1);
    int zpusobilych = 0;
    for (int j = 1; j <= std::min(pocet, kMaxRovnic); ++j)
        for (int k = 1; k <= oblasti; ++k)
            if (VybraneOblasti[static_cast<std::size_t>(k)] == skupiny[static_cast<std::size_t>(j)] &&
                Obtiznost >= urovne[static_cast<std::size_t>(j)]) {
                pouzito[static_cast<std::size_t>(j)] = 0;
                ++zpusobilych;
                break;
            }
    return zpusobilych;
}

int LosujOtazku(int pocet, int zbyva, Tabulka<std::uint8_t>& pouzito) {
    pocet = std::min(pocet, kMaxRovnic);
    const int s =
        NahodneZbyvajiciMisto(pocet, zbyva, [&](int j) { return pouzito[static_cast<std::size_t>(j)] == 0; });
    if (s != 0)
        pouzito[static_cast<std::size_t>(s)] = 1;
    return s;
}

// ---------------------------------------------------------------------------------------------------------------
// Reactions

DataReakci NactiReakce(const std::string& soubor) {
    DataReakci data;
    for (const ZapisRovnice& z : NactiZapisyRovnic(soubor)) {
        ZkontrolujSkupinu(soubor, z, kSkupinReakci);
        Reakce r;
        r.cleny.fill(kBezClenu);
        bool skryty = false;
        auto uloz = [&](const std::vector<RadekClenu>& strana, std::size_t prvni) {
            for (std::size_t i = 0; i < strana.size(); ++i) {
                const std::string& radek = strana[i].text;
                const std::string clen = PrevodPisma(radek);
                // The stored member keeps its "?", so a hidden formula has one character less of the field.
                if (clen.size() > kDelkaClenu)
                    failAtLine(soubor, strana[i].radek,
                               std::string(radek.starts_with('?') ? "skrytý vzorec" : "člen") + " " +
                                   citace(radek) + " má po převodu " +
                                   cislo(static_cast<long long>(clen.size())) + " znaků, vejde se nejvýše " +
                                   cislo(kDelkaClenu));
                r.cleny[prvni + i] = clen;
                if (!radek.starts_with('?'))
                    continue;
                skryty = true;
                const std::string vzorec = PrevodPisma(std::string_view(radek).substr(1));
                if (jePrazdny(vzorec))
                    failAtLine(soubor, strana[i].radek, "za \"?\" chybí skrytý vzorec");
                if (std::none_of(data.odpovedi.begin(), data.odpovedi.end(),
                                 [&](const std::string& o) { return StejnyVzorecAzNaVelikost(o, vzorec); }))
                    data.odpovedi.push_back(vzorec);
            }
        };
        uloz(z.leva, 1);
        uloz(z.prava, 5);
        if (!skryty)
            failAtLine(soubor, z.radekNazvu,
                       "reakce " + citace(z.nazev) + " nemá žádný skrytý člen (řádek začínající \"?\")");
        r.skupina = z.skupina;
        r.uroven = z.uroven;
        data.reakce.push_back(std::move(r));
    }
    return data;
}

std::vector<std::string> SestavNabidku(const std::vector<std::string>& odpovedi) {
    std::vector<std::string> serazene;
    for (const std::string& o : odpovedi)
        if (!sameTextIgnoringCase(o, kNicNevybrano))
            serazene.push_back(o);
    sortCzech(serazene);
    // "..." heads the first column whatever the formulas begin with: it is what a new question selects.
    serazene.insert(serazene.begin(), kNicNevybrano);
    return serazene;
}

std::array<std::vector<std::string>, 3> RozdelDoSloupcu(std::vector<std::string> nabidka) {
    const std::size_t t = nabidka.size();
    const std::size_t doTretiho = t / 3;
    const std::size_t presouvany = t / 3 + (t % 3) / 2;
    std::array<std::vector<std::string>, 3> sloupce;
    sloupce[1].assign(nabidka.begin() + static_cast<long>(presouvany),
                      nabidka.begin() + static_cast<long>(2 * presouvany));
    sloupce[2].assign(nabidka.begin() + static_cast<long>(2 * presouvany),
                      nabidka.begin() + static_cast<long>(2 * presouvany + doTretiho));
    nabidka.erase(nabidka.begin() + static_cast<long>(presouvany),
                  nabidka.begin() + static_cast<long>(2 * presouvany + doTretiho));
    sloupce[0] = std::move(nabidka);
    return sloupce;
}

void NastavSipku(QLabel* sipka, const QString& text, int sirka) {
    QFont pismo = sipka->font();
    pismo.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    // Four pixels stay free at either end, so that the arrow does not touch the formulas. The ink is
    // measured, not the advance: the head of the last dash reaches out past its advance once squeezed.
    const int delka = sirka - 8;
    for (qreal mezera = 0; !text.isEmpty() && QFontMetrics(pismo).boundingRect(text).width() > delka &&
                           mezera > -QFontMetrics(pismo).averageCharWidth();
         mezera -= 0.25)
        pismo.setLetterSpacing(QFont::AbsoluteSpacing, mezera);
    sipka->setFont(pismo);
    sipka->setAlignment(Qt::AlignCenter);
    sipka->setText(text);
    sipka->resize(sirka, sipka->height());
}

// ---------------------------------------------------------------------------------------------------------------
// The list box

SeznamVolby::SeznamVolby(QWidget* parent, int vyskaPolozky)
    : QListWidget(parent), vyskaPolozky_(vyskaPolozky) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void SeznamVolby::pridej(const std::string& text) {
    auto* polozka = new QListWidgetItem(toQString(text), this);
    polozka->setSizeHint(QSize(0, vyskaPolozky_));
}

std::string SeznamVolby::text(int radek) const {
    const QListWidgetItem* polozka = item(radek);
    return polozka ? toCp1250(polozka->text()) : std::string();
}

int SeznamVolby::vybrany() const {
    const int radek = currentRow();
    return radek >= 0 && item(radek)->isSelected() ? radek : -1;
}

void SeznamVolby::vyber(int radek) {
    if (radek >= 0 && radek < count()) {
        setCurrentRow(radek, QItemSelectionModel::ClearAndSelect);
    } else {
        clearSelection();
        setCurrentRow(-1);
    }
}

void SeznamVolby::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) && priKliknuti)
        runGuarded(priKliknuti);
}

void SeznamVolby::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && priDvojkliku)
        runGuarded(priDvojkliku);
}

void SeznamVolby::keyPressEvent(QKeyEvent* event) {
    const int predtim = vybrany();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (priZnaku)
            runGuarded(priZnaku, '\r');
        return;
    case Qt::Key_Left:
        vyber(predtim < 0 ? 0 : std::max(0, predtim - 1));
        break;
    case Qt::Key_Right:
        vyber(predtim < 0 ? 0 : std::min(count() - 1, predtim + 1));
        break;
    default:
        QListWidget::keyPressEvent(event);
        if (!event->text().isEmpty() && event->text().at(0).unicode() >= 0x20 && priZnaku)
            runGuarded(priZnaku, toCp1250(event->text().left(1)).front());
        break;
    }
    if (vybrany() != predtim && priKliknuti)
        runGuarded(priKliknuti);
}

void SeznamVolby::keyReleaseEvent(QKeyEvent* event) {
    QListWidget::keyReleaseEvent(event);
    if (!event->isAutoRepeat() && priUvolneni)
        runGuarded(priUvolneni, event->key());
}

// ---------------------------------------------------------------------------------------------------------------
// The window

namespace {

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

Panel* verdikt(QWidget* rodic, const char* jmeno, const char* text, const QColor& barva) {
    auto* panel = place(new Panel(rodic, QString::fromUtf8(text)), jmeno, 189, 16, 185, 41);
    panel->setColour(barva);
    panel->setTextColour(Colors::White);
    panel->setFont(designFont(QStringLiteral("MS Sans Serif"), 32, true));
    panel->hide();
    return panel;
}

void obnovHodnoceni() {
    if (HodnoceniForm)
        HodnoceniForm->ObnovHodnoceni();
}

} // namespace

TChemickeRovniceForm::TChemickeRovniceForm(QWidget* vlastnik) : QDialog(vlastnik) {
    setObjectName(QStringLiteral("ChemickeRovniceForm"));
    applyWindowStyle(this, WindowStyle::StaysOnTopDialog);
    setClientSize(this, 562, 408);
    setBackground(this, Colors::Teal);
    const QFont rovnice = chemicalFont(21, true);

    Panel_Zadani = place(new Panel(this), "Panel_Zadani", 1, 1, 560, 72);
    Panel_Zadani->setColour(Colors::buttonFace());
    Label1 = place(popisek(Panel_Zadani, "Label1", rovnice), "Label1", 8, 24, 240, 24);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3 = popisek(Panel_Zadani, "Label3", designFont(QStringLiteral("System"), 21, true));
    place(Label3, "Label3", 259, 28);
    NastavSipku(Label3, QStringLiteral("--------->"), 311 - 259);
    Label2 = place(popisek(Panel_Zadani, "Label2", rovnice), "Label2", 311, 24, 242, 24);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The red preview is opaque, so it covers the black text of the member it is laid over.
    Label6 = place(popisek(Panel_Zadani, "Label6", rovnice), "Label6", 0, 24, 0, 24);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label6->setAutoFillBackground(true);
    nastavBarvuTextu(Label6, Colors::Red);
    Label7 = place(popisek(Panel_Zadani, "Label7", rovnice), "Label7", 0, 24, 0, 24);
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

    Panel_Spravne = verdikt(Panel_Zadani, "Panel_Spravne", "Správně", Colors::Green);
    Panel_Spatne = verdikt(Panel_Zadani, "Panel_Spatne", "Špatně", Colors::Red);

    Panel_Oprava = place(new Panel(Panel_Zadani), "Panel_Oprava", 84, 8, 393, 57);
    Panel_Oprava->setColour(Colors::buttonFace());
    Panel_Oprava->hide();
    Label4 = place(new QLabel(QStringLiteral("Správná odpověď:"), Panel_Oprava), "Label4", 8, 6, 200, 16);
    Label4->setAlignment(Qt::AlignCenter);
    Label5 = place(popisek(Panel_Oprava, "Label5", chemicalFont(16)), "Label5", 8, 26, 200, 24);
    Label5->setAlignment(Qt::AlignCenter);
    setBackground(Label5, Colors::Teal);
    nastavBarvuTextu(Label5, Colors::Aqua);
    BitBtn1 =
        place(new QPushButton(QStringLiteral("&Zapamatuji si"), Panel_Oprava), "BitBtn1", 224, 12, 161, 33);
    connect(BitBtn1, &QPushButton::clicked, this, guarded(this, &TChemickeRovniceForm::BitBtn1Click));

    Panel_Ukonceni = place(new Panel(Panel_Zadani, QStringLiteral("Všechny otázky jsou vyčerpány")),
                           "Panel_Ukonceni", 84, 8, 393, 57);
    Panel_Ukonceni->setColour(Colors::Red);
    Panel_Ukonceni->setTextColour(Colors::White);
    Panel_Ukonceni->setFont(designFont(QStringLiteral("MS Sans Serif"), 23, true));
    Panel_Ukonceni->fitCaption();
    Panel_Ukonceni->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, guarded(this, &TChemickeRovniceForm::Timer1Timer));
}

void TChemickeRovniceForm::ZahajZkouseni() {
    SeznamVolby* prvni = sloupec(1);
    prvni->clear();
    prvni->pridej(kNicNevybrano);
    if (SeznamChybForm)
        SeznamChybForm->SmazSeznam();

    DataReakci data = NactiReakce("REAKCE.DAT");
    PocetReakci = static_cast<std::int32_t>(data.reakce.size());
    Cleny.assign(static_cast<std::size_t>(PocetReakci) + 1, {});
    for (int j = 1; j <= PocetReakci; ++j) {
        const Reakce& r = data.reakce[static_cast<std::size_t>(j) - 1];
        Cleny[static_cast<std::size_t>(j)] = r.cleny;
        Skupiny[static_cast<std::size_t>(j)] = r.skupina;
        Urovne[static_cast<std::size_t>(j)] = r.uroven;
    }

    const std::vector<std::string> nabidka = SestavNabidku(data.odpovedi);
    const auto t = static_cast<std::int32_t>(nabidka.size());
    PocetDoTretiho = t / 3;
    PrvniPresouvany = t / 3 + (t % 3) / 2;
    const auto sloupce = RozdelDoSloupcu(nabidka);
    for (int tag = 1; tag <= 3; ++tag) {
        SeznamVolby* s = sloupec(tag);
        s->clear();
        for (const std::string& odpoved : sloupce[static_cast<std::size_t>(tag) - 1])
            s->pridej(odpoved);
    }

    PocetOtazek = static_cast<std::int16_t>(OznacZpusobile(PocetReakci, Skupiny, Urovne, Pouzito));
    PocetChyb = 0;
    ZbyvaOtazek = PocetOtazek;
    Label6->clear();
    if (PocetOtazek <= 0)
        throw ZadnaOtazka();

    ZvolPocetOtazek(PocetOtazek);
    DalsiOtazka();
}

// Each member asked starts at "..." in the first column, where the pupil's next key goes.
void TChemickeRovniceForm::vyberPrvniOdpoved() {
    sloupec(1)->vyber(0);
    sloupec(2)->vyber(-1);
    sloupec(3)->vyber(-1);
    sloupec(1)->setFocus();
}

void TChemickeRovniceForm::povolSloupce(bool povolit) {
    for (int tag = 1; tag <= 3; ++tag)
        sloupec(tag)->setEnabled(povolit);
}

void TChemickeRovniceForm::DalsiOtazka() {
    int s = 0;
    if (ZbyvaOtazek > 0)
        s = LosujOtazku(PocetReakci, ZbyvaOtazek, Pouzito);
    if (s == 0) {
        Panel_Ukonceni->show();
        Panel_Ukonceni->raise();
        ZobrazRovnici(1, 0);
        povolSloupce(false);
        return;
    }
    AktualniReakce = s;
    PocetSkrytych = 0;
    const auto& cleny = Cleny[static_cast<std::size_t>(s)];
    for (int k = 1; k <= 8; ++k)
        if (cleny[static_cast<std::size_t>(k)].starts_with('?'))
            SkrytaMista[static_cast<std::size_t>(++PocetSkrytych)] = k;
    PocetOtazek = plus16(PocetOtazek, PocetSkrytych - 1);
    ZbyvaOtazek = plus16(ZbyvaOtazek, PocetSkrytych - 1);
    PoradiSkryteho = 1;
    vyberPrvniOdpoved();
    ZobrazRovnici(1, SkrytaMista[1]);
}

int TChemickeRovniceForm::sirkaTextu(const std::string& text) {
    // The advance of the text, trailing blanks included, as the next character would be placed after it.
    Label7->setText(toQString(text));
    const int sirka = text.empty() ? 0 : QFontMetrics(Label7->font()).horizontalAdvance(Label7->text());
    Label7->resize(sirka, Label7->height());
    return sirka;
}

void TChemickeRovniceForm::umisti(QLabel* label, const std::string& text, int left) {
    label->setText(toQString(text));
    // A pixel to spare for the overhang of the bold glyphs.
    label->setGeometry(left, label->y(), QFontMetrics(label->font()).horizontalAdvance(label->text()) + 1,
                       label->height());
}

void TChemickeRovniceForm::ZobrazRovnici(int tag, int misto) {
    const int r = AktualniReakce;
    if (r < 1 || r > PocetReakci)
        return;
    const auto& cleny = Cleny[static_cast<std::size_t>(r)];
    std::string vybrany = kNicNevybrano;
    if (tag >= 1 && tag <= 3 && sloupec(tag)->vybrany() >= 0)
        vybrany = sloupec(tag)->text(sloupec(tag)->vybrany());

    // One side: the members joined by " + ", a hidden one as "...", the asked one as the chosen entry.
    // Returns the length of the text in front of the asked member (when it is on this side).
    auto strana = [&](int od, std::string& s) {
        std::size_t pred = 0;
        for (int k = od; k < od + 4; ++k) {
            std::string m = cleny[static_cast<std::size_t>(k)];
            if (k == misto) {
                m = vybrany;
                pred = s.size();
            }
            if (m.starts_with(kBezClenu))
                continue;
            s += m.starts_with('?') ? "... + " : m + " + ";
        }
        if (s.ends_with(' '))
            s.erase(s.size() - 3);
        return pred;
    };

    std::string leva;
    const std::size_t predLevou = strana(1, leva);
    Label1->setText(toQString(leva));
    std::string prava;
    const std::size_t predPravou = strana(5, prava);
    Label2->setText(toQString(prava));

    if (misto >= 1 && misto <= 4) {
        const int zbytek = sirkaTextu(leva.substr(predLevou));
        umisti(Label6, vybrany, Label1->x() + Label1->width() - zbytek);
        Label6->show();
        Label6->raise();
    } else if (misto >= 5 && misto <= 8) {
        // Label2 is left-aligned: the member starts after the text in front of it.
        umisti(Label6, vybrany, Label2->x() + sirkaTextu(prava.substr(0, predPravou)));
        Label6->show();
        Label6->raise();
    } else {
        // Nothing is asked: no preview may stay over a member that has been answered or corrected since.
        Label6->clear();
        Label6->hide();
    }
}

void TChemickeRovniceForm::Zmena(int tag) {
    for (int t = 1; t <= 3; ++t)
        if (t != tag)
            sloupec(t)->vyber(-1);
    ZobrazRovnici(tag, SkrytaMista[static_cast<std::size_t>(PoradiSkryteho)]);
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
        ZobrazRovnici(tag, SkrytaMista[static_cast<std::size_t>(PoradiSkryteho)]);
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
    ZobrazRovnici(cil, SkrytaMista[static_cast<std::size_t>(PoradiSkryteho)]);
}

void TChemickeRovniceForm::Odpovida(int tag) {
    // While a verdict is shown the member has been answered already; a second confirmation would count it
    // twice.
    if (Timer1->isActive() || !Panel_Oprava->isHidden() || !Panel_Ukonceni->isHidden())
        return;
    SeznamVolby* s = sloupec(tag);
    const int radek = s->vybrany();
    if (radek < 0)
        return;
    const std::string odpoved = s->text(radek);
    if (odpoved == kNicNevybrano)
        return;
    ZbyvaOtazek = plus16(ZbyvaOtazek, -1);
    if (OverOdpoved(odpoved)) {
        Panel_Spravne->show();
        Panel_Spravne->raise();
        Panel_Spravne->repaint();
        Timer1->start();
    } else {
        Label5->setText(toQString(SpravnaOdpoved));
        PocetChyb = plus16(PocetChyb, 1);
        Panel_Spatne->show();
        Panel_Spatne->raise();
        Panel_Spatne->repaint();
        Timer1->start();
        Panel_Oprava->show();
        Panel_Oprava->raise();
        Panel_Spatne->raise();
        BitBtn1->setEnabled(false);
        povolSloupce(false);
    }
    obnovHodnoceni();
}

bool TChemickeRovniceForm::OverOdpoved(const std::string& odpoved) {
    auto& cleny = Cleny[static_cast<std::size_t>(AktualniReakce)];
    const int misto = SkrytaMista[static_cast<std::size_t>(PoradiSkryteho)];
    std::string& ptany = cleny[static_cast<std::size_t>(misto)];
    SpravnaOdpoved = ptany.substr(std::min<std::size_t>(1, ptany.size()));
    const int od = misto <= 4 ? 1 : 5;
    bool spravne = false;
    // Any member still hidden on the asked side may be named first: the two then change places.
    for (int k = od; k < od + 4 && !spravne; ++k) {
        const std::string& clen = cleny[static_cast<std::size_t>(k)];
        if (clen.starts_with('?') && clen.substr(1) == odpoved) {
            std::swap(ptany, cleny[static_cast<std::size_t>(k)]);
            spravne = true;
        }
    }
    if (spravne)
        ptany.erase(0, 1);
    return spravne;
}

void TChemickeRovniceForm::dalsiSkryty() {
    if (PoradiSkryteho < PocetSkrytych) {
        ++PoradiSkryteho;
        vyberPrvniOdpoved();
        ZobrazRovnici(1, SkrytaMista[static_cast<std::size_t>(PoradiSkryteho)]);
    } else {
        DalsiOtazka();
        obnovHodnoceni();
    }
}

void TChemickeRovniceForm::Timer1Timer() {
    Timer1->stop();
    if (!Panel_Spravne->isHidden()) {
        Panel_Spravne->hide();
        dalsiSkryty();
    } else {
        Panel_Spatne->hide();
        BitBtn1->setEnabled(true);
        BitBtn1->setFocus();
    }
}

// Only a correction on screen can be dismissed: Enter on the hidden button brings no uncounted member.
void TChemickeRovniceForm::BitBtn1Click() {
    if (Panel_Oprava->isHidden())
        return;
    Panel_Oprava->hide();
    povolSloupce(true);
    const int misto = SkrytaMista[static_cast<std::size_t>(PoradiSkryteho)];
    Cleny[static_cast<std::size_t>(AktualniReakce)][static_cast<std::size_t>(misto)] =
        SpravnaOdpoved.substr(0, kDelkaClenu);
    dalsiSkryty();
    if (sloupec(1)->isEnabled())
        sloupec(1)->setFocus();
}

void TChemickeRovniceForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TChemickeRovniceForm::closeEvent(QCloseEvent* event) {
    if (refuseCloseFromFrame(event))
        return;
    QDialog::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------------------------
// The launcher of "Doplňování rovnic"

namespace {

void spustRovnice() {
    SkryjNabidku();
    VolbaOblastiForm->ZobrazPanel(VolbaOblastiForm->Panel_Rovnice,
                                  QStringLiteral("Doplňování chemických rovnic"));
    VolbaOblastiForm->exec();
    if (VybraneOblasti[1] == 0) {
        ZobrazNabidku();
        return;
    }
    DruhZkouseni = ZkouseniRovnic;
    ChemickeRovniceForm = new TChemickeRovniceForm(HlavniOkno());
    ZaregistrujOknoZkouseni(ChemickeRovniceForm);
    ChemickeRovniceForm->move(PosunX, PosunY);
    ChemickeRovniceForm->setWindowTitle(QStringLiteral("Doplňování chemických rovnic"));
    ChemickeRovniceForm->show();
    ChemickeRovniceForm->ZahajZkouseni();

    ZobrazHodnoceni(HlavniOkno(), PosunX + 570, PosunY + 370)->ObnovHodnoceni();
    ChemickeRovniceForm->activateWindow();
    ChemickeRovniceForm->setFocus();
}

} // namespace

void ZaregistrujSpoustecRovnic() {
    ZaregistrujSpoustec(Spoustec::DoplnovaniRovnic, spustRovnice);
}
