#include "exercises/Obs_zkum.h"

#include "base/Cp1250.h"
#include "exercises/Cviceni.h"
#include "flow/Hodnocen.h"
#include "flow/Zkouseni.h"
#include "flow/pocotaze.h"
#include "model/NapsanaOdpoved.h"
#include "model/PrevPis.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "shell/Nabidka.h"
#include "shell/Spoustece.h"
#include "shell/Stav.h"
#include "text/Grafika.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

QPointer<TObsahZkumavekForm> ObsahZkumavekForm;

namespace {

Panel* verdikt(QWidget* rodic, const char* jmeno, const QString& popis, const QColor& barva, int vyska) {
    return verdictPanel(rodic, jmeno, popis, QRect(2, 164, 440, 69),
                        designFont(QStringLiteral("MS Sans Serif"), vyska, true), barva, Colors::Silver);
}

QLabel* chemickyPopisek(QWidget* rodic, const char* jmeno, int x, int y, int sirka) {
    auto* popisek = place(new QLabel(rodic), jmeno, x, y, sirka, 24);
    popisek->setAlignment(Qt::AlignCenter);
    popisek->setFont(chemicalFont(19));
    setPaletteColour(popisek, QPalette::WindowText, Colors::Aqua);
    return popisek;
}

// The bulb of BANKA.MAP as the quiz draws it at (35, 12): its centre and the radius inside its glass. A
// question is written on one line centred where the design has it, above the liquid, when it fits there;
// longer ones go on more lines around the bulb's centre, in a smaller face when they must.
constexpr double kStredBankyX = 83.5;
constexpr double kStredBankyY = 107.5;
constexpr double kPolomerBanky = 41;
constexpr double kStredRadkuNavrhu = 100.5;
constexpr int kNejvetsiBody = 11;
constexpr int kNejmensiBody = 7;
constexpr int kNejviceRadku = 4;
// A word wider than the bulb is broken with a hyphen, in a small face so that the rest stays whole; the text
// may then go smaller still and on one line more.
constexpr int kNejvetsiBodyDeleni = 8;
constexpr int kNejmensiBodyDeleni = 5;
constexpr int kNejviceRadkuDeleni = 5;

struct RozvrzeniOtazky {
    QFont pismo;
    std::vector<std::string> radky;   // stored text; each line is converted as it is written
    double stred = kStredRadkuNavrhu; // the height of the middle of the lines
};

int sirkaRadku(const QFontMetrics& m, const std::string& radek) {
    return m.horizontalAdvance(toQString(PrevodPisma(radek)));
}

// The widest line that fits into the bulb as line i of n lines of this height centred on the bulb's axis
// around the height stred; negative when the line lies outside it.
double volnaSirka(int i, int n, int vyska, double stred) {
    const double nahore = stred - vyska * n / 2.0 + vyska * i;
    const double dy = std::max(std::abs(nahore - kStredBankyY), std::abs(nahore + vyska - kStredBankyY));
    return dy >= kPolomerBanky ? -1 : 2 * (std::sqrt(kPolomerBanky * kPolomerBanky - dy * dy) - 1);
}

// The parts of a question's text: its words, each with the blank or hyphen that ends it, so that a line may
// break after either; with rozdelit, a word wider than the bulb is split into its characters, and a line that
// ends inside the word gets a hyphen (deleni).
struct CastiTextu {
    std::vector<std::string> casti;
    std::vector<bool> deleni;
};

CastiTextu castiTextu(const std::string& text, const QFontMetrics& m, bool rozdelit) {
    std::vector<std::string> slova(1);
    for (char znak : text) {
        if (znak == ' ' && slova.back().empty())
            continue;
        slova.back() += znak;
        if (znak == ' ' || znak == '-')
            slova.emplace_back();
    }
    CastiTextu vysledek;
    for (std::string& slovo : slova) {
        if (slovo.empty())
            continue;
        if (!rozdelit || sirkaRadku(m, slovo) <= 2 * kPolomerBanky - 2) {
            vysledek.casti.push_back(slovo);
            vysledek.deleni.push_back(false);
            continue;
        }
        const std::string konec = slovo.ends_with(' ') ? " " : "";
        slovo.resize(slovo.size() - konec.size());
        for (std::size_t i = 0; i < slovo.size(); ++i) {
            const bool posledni = i + 1 == slovo.size();
            vysledek.casti.push_back(std::string(1, slovo[i]) + (posledni ? konec : ""));
            vysledek.deleni.push_back(!posledni);
        }
    }
    return vysledek;
}

// Breaks the parts into n lines of consecutive parts that fit into the bulb around the height stred, with as
// few words broken as can be and then the widest line as narrow as it can be; a blank at the end of a line is
// dropped. Empty when no such lines fit.
std::vector<std::string> naRadky(const CastiTextu& text, int n, const QFontMetrics& m, double stred) {
    const auto pocet = static_cast<int>(text.casti.size());
    if (n < 1 || pocet < n)
        return {};
    // The line and its width of parts a .. b - 1.
    std::vector<std::vector<std::string>> radek(pocet, std::vector<std::string>(pocet + 1));
    std::vector<std::vector<int>> sirka(pocet, std::vector<int>(pocet + 1));
    for (int a = 0; a < pocet; ++a) {
        std::string spojene;
        for (int b = a + 1; b <= pocet; ++b) {
            spojene += text.casti[b - 1];
            radek[a][b] = text.deleni[b - 1]       ? spojene + "-"
                          : spojene.ends_with(' ') ? spojene.substr(0, spojene.size() - 1)
                                                   : spojene;
            sirka[a][b] = sirkaRadku(m, radek[a][b]);
        }
    }
    std::vector<int> zlomy(n + 1, 0); // line i holds parts zlomy[i] .. zlomy[i + 1] - 1
    zlomy[n] = pocet;
    std::vector<int> nejlepsi;
    std::pair<int, int> nejlepsiCena{std::numeric_limits<int>::max(), 0}; // broken words, widest line
    auto zkus = [&](auto&& self, int i, int deleni, int nejsirsi) -> void {
        if (std::pair{deleni, nejsirsi} >= nejlepsiCena)
            return;
        const double volno = volnaSirka(i, n, m.height(), stred);
        if (i == n - 1) {
            const std::pair cena{deleni, std::max(nejsirsi, sirka[zlomy[i]][pocet])};
            if (sirka[zlomy[i]][pocet] <= volno && cena < nejlepsiCena) {
                nejlepsiCena = cena;
                nejlepsi = zlomy;
            }
            return;
        }
        for (int b = zlomy[i] + 1; b <= pocet - (n - 1 - i) && sirka[zlomy[i]][b] <= volno; ++b) {
            zlomy[i + 1] = b;
            self(self, i + 1, deleni + (text.deleni[b - 1] ? 1 : 0), std::max(nejsirsi, sirka[zlomy[i]][b]));
        }
    };
    zkus(zkus, 0, 0, 0);
    if (nejlepsi.empty())
        return {};
    std::vector<std::string> radky;
    for (int i = 0; i < n; ++i)
        radky.push_back(radek[nejlepsi[i]][nejlepsi[i + 1]]);
    return radky;
}

// The largest face and the fewest lines that fit the question into the bulb with its words whole; only a
// text that fits so at no size has its over-long words broken.
RozvrzeniOtazky rozvrhniOtazku(const std::string& otazka) {
    for (bool rozdelit : {false, true}) {
        const int nejmensi = rozdelit ? kNejmensiBodyDeleni : kNejmensiBody;
        for (int body = rozdelit ? kNejvetsiBodyDeleni : kNejvetsiBody; body >= nejmensi; --body) {
            const QFont pismo = chemicalPointFont(body);
            const QFontMetrics m(pismo);
            const CastiTextu casti = castiTextu(otazka, m, rozdelit);
            for (int n = 1; n <= (rozdelit ? kNejviceRadkuDeleni : kNejviceRadku); ++n)
                for (double stred : {kStredRadkuNavrhu, kStredBankyY})
                    if (auto radky = naRadky(casti, n, m, stred); !radky.empty())
                        return {pismo, std::move(radky), stred};
        }
    }
    // Nothing fits (not with the characters a record holds): the smallest face, the text in equal runs.
    std::vector<std::string> radky;
    const std::size_t delka = (otazka.size() + kNejviceRadkuDeleni - 1) / kNejviceRadkuDeleni;
    for (std::size_t od = 0; od < otazka.size(); od += delka)
        radky.push_back(otazka.substr(od, delka));
    return {chemicalPointFont(kNejmensiBodyDeleni), radky, kStredBankyY};
}

} // namespace

TObsahZkumavekForm::TObsahZkumavekForm(QWidget* vlastnik) : QDialog(vlastnik), zkouseni_(ZkouseniOkna()) {
    setObjectName(QStringLiteral("ObsahZkumavekForm"));
    applyWindowStyle(this, WindowStyle::StaysOnTopDialog);
    setClientSize(this, 446, 539);
    setBackground(this, Colors::Teal);

    auto* zadani = place(new Panel(this), "Panel_Zadani", 139, 1, 169, 161);
    Image1 = place(new ImageControl(zadani), "Image1", 1, 1, 167, 159);
    Image1->resizeImage(167, 159, Colors::Silver);

    ListBox_Odpoved = place(new QListWidget(this), "ListBox_Odpoved", 2, 235, 440, 301);
    ListBox_Odpoved->setFont(chemicalFont(19));
    ListBox_Odpoved->setUniformItemSizes(true);
    ListBox_Odpoved->setStyleSheet(QStringLiteral("QListWidget::item { height: 21px; color: black; }"));
    ListBox_Odpoved->installEventFilter(this);
    connect(ListBox_Odpoved, &QListWidget::itemSelectionChanged, this,
            guarded(this, &TObsahZkumavekForm::ZmenaUkazovatka));
    connect(ListBox_Odpoved, &QListWidget::itemDoubleClicked, this,
            guarded(this, &TObsahZkumavekForm::Odpovida));

    // Left of the flask, where the design leaves the window empty.
    CheckBox_Psat =
        place(new QCheckBox(QStringLiteral("&Psát odpověď"), this), "CheckBox_Psat", 8, 8, 125, 20);
    setPaletteColour(CheckBox_Psat, QPalette::WindowText, Colors::White);
    connect(CheckBox_Psat, &QCheckBox::toggled, this, guarded(this, &TObsahZkumavekForm::PsaniZmena));
    Edit_Odpoved = place(new QLineEdit(this), "Edit_Odpoved", 2, 235, 440, 32);
    Edit_Odpoved->setFont(designFont(QStringLiteral("MS Sans Serif"), 19));
    Edit_Odpoved->setPlaceholderText(QStringLiteral("Napište odpověď a stiskněte Enter"));
    Edit_Odpoved->hide();
    Edit_Odpoved->installEventFilter(this);
    connect(Edit_Odpoved, &QLineEdit::textChanged, this, guarded(this, &TObsahZkumavekForm::ZmenaNapsaneho));

    auto* odpoved = place(new Panel(this), "Panel_Odpoved", 2, 164, 440, 69);
    odpoved->setColour(Colors::Teal);
    auto* panel1 = place(new Panel(odpoved, {}, Panel::Bevel::Lowered), "Panel1", 2, 2, 436, 65);
    panel1->setColour(Colors::Teal);
    Label1 = place(new QLabel(panel1), "Label1", 9, 9, 420, 17);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(designFont(QStringLiteral("MS Sans Serif"), 16));
    Label_Odpoved = chemickyPopisek(panel1, "Label_Odpoved", 8, 33, 422);

    Panel_Ukonceni =
        verdikt(this, "Panel_Ukonceni", QStringLiteral("Všechny otázky jsou vyčerpány"), Colors::Red, 23);

    Panel_Oprava = place(new Panel(this), "Panel_Oprava", 2, 164, 440, 69);
    Panel_Oprava->setColour(Colors::Teal);
    Panel_Oprava->hide();
    auto* panel2 = place(new Panel(Panel_Oprava, {}, Panel::Bevel::Lowered), "Panel2", 2, 2, 436, 65);
    panel2->setColour(Colors::Teal);
    auto* label2 = place(new QLabel(QStringLiteral("Správná odpověď:"), panel2), "Label2", 8, 8, 313, 17);
    label2->setAlignment(Qt::AlignCenter);
    Label4 = chemickyPopisek(panel2, "Label4", 8, 32, 313);
    BitBtn1 = place(new QPushButton(QStringLiteral("&Zapamatuji si"), panel2), "BitBtn1", 328, 17, 103, 33);
    connect(BitBtn1, &QPushButton::clicked, this, guarded(this, &TObsahZkumavekForm::BitBtn1Click));

    // Over the top of the disabled list while the correction stands; empty where the engine knows no reason.
    Label_Proc = place(new QLabel(this), "Label_Proc", 2, 235, 440, 20);
    Label_Proc->setAlignment(Qt::AlignCenter);
    Label_Proc->setAutoFillBackground(true);
    setPaletteColour(Label_Proc, QPalette::Window, Colors::Teal);
    setPaletteColour(Label_Proc, QPalette::WindowText, Colors::Aqua);
    Label_Proc->hide();

    Panel_Spatne = verdikt(this, "Panel_Spatne", QStringLiteral("Špatně"), Colors::Red, 32);
    Panel_Preklep = verdikt(this, "Panel_Preklep", QStringLiteral("Špatně – překlep?"), Colors::Red, 32);
    Panel_Spravne = verdikt(this, "Panel_Spravne", QStringLiteral("Správně"), Colors::Green, 32);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1500);
    connect(Timer1, &QTimer::timeout, this, guarded(this, &TObsahZkumavekForm::Timer1Timer));
}

void TObsahZkumavekForm::KresliBanku() {
    Canvas& platno = Image1->canvas();
    Obdelnik(platno, 0, 0, Image1->width(), Image1->height(), 7, 1, 7);
    KresliMapu(platno, "BANKA.MAP", 35, 12);
    Image1->update();
}

// Each line is centred by the width of what is written, so that no line reaches out of the flask.
void TObsahZkumavekForm::NapisOtazku(const std::string& otazka) {
    const RozvrzeniOtazky rozvrzeni = rozvrhniOtazku(otazka);
    const QFontMetrics m(rozvrzeni.pismo);
    Canvas& platno = Image1->canvas();
    platno.setFont(rozvrzeni.pismo);
    platno.setFontColour(Colors::Black);
    int y = static_cast<int>(
        std::lround(rozvrzeni.stred - m.height() * static_cast<double>(rozvrzeni.radky.size()) / 2));
    for (const std::string& radek : rozvrzeni.radky) {
        const std::string text = PrevodPisma(radek);
        platno.textOut(
            static_cast<int>(std::lround(kStredBankyX - m.horizontalAdvance(toQString(text)) / 2.0)), y,
            text);
        y += m.height();
    }
    Image1->update();
}

void TObsahZkumavekForm::ZahajZkouseni() {
    Label_Odpoved->clear();
    PovolOdpoved(true);
    ListBox_Odpoved->clear();
    KresliBanku();
    const Oblasti oblasti = OblastiZkouseni(zkouseni_);
    const std::vector<int> opakovat = OtazkyKOpakovani(zkouseni_);

    pravidla_.emplace(
        DruhDat == 1 ? NactiNazvy("PRVKY.DAT", kOblastiPrvku) : NactiNazvy("SLOUC.DAT", kOblastiSloucenin),
        Smer, [&oblasti](int oblast) { return JeVOblastech(oblasti, oblast); }, Obtiznost);
    ListBox_Odpoved->addItem(QStringLiteral("..."));
    for (const std::string& odpoved : pravidla_->Nabidka())
        ListBox_Odpoved->addItem(toQString(PrevodPisma(odpoved)));
    UkazPocitadla(zkouseni_, pravidla_->pocitadla());
    if (pravidla_->PocetMoznych() < 1)
        throw ZadnaOtazka();

    if (opakovat.empty())
        pravidla_->NastavPocet(ZvolPocetOtazek(pravidla_->pocitadla().otazek));
    else
        pravidla_->OmezNa(opakovat);
    UkazPocitadla(zkouseni_, pravidla_->pocitadla());
    DalsiOtazka();
}

void TObsahZkumavekForm::DalsiOtazka() {
    if (!pravidla_->DalsiOtazka()) {
        UkazKonec(zkouseni_, Panel_Ukonceni);
        PovolOdpoved(false);
        OhlasVycerpani(zkouseni_, Timer1);
        return;
    }
    PovolOdpoved(true);
    KresliBanku();
    NapisOtazku(pravidla_->Otazka());
    ListBox_Odpoved->setCurrentRow(0);
    Edit_Odpoved->clear();
    Label_Odpoved->setText(Psani() ? QString() : ListBox_Odpoved->item(0)->text());
    if (Psani())
        Edit_Odpoved->setFocus();
    else
        ListBox_Odpoved->setFocus();
    PolozOtazku(zkouseni_);
}

void TObsahZkumavekForm::ZmenaUkazovatka() {
    if (auto* vybrana = ListBox_Odpoved->currentItem())
        Label_Odpoved->setText(vybrana->text());
}

// Row 0 is "...", the rows after it the rules' offer in its order.
void TObsahZkumavekForm::Odpovida() {
    Vyhodnot(pravidla_->Odpovez(ListBox_Odpoved->currentRow() - 1));
}

void TObsahZkumavekForm::OdpovidaNapsanim() {
    Vyhodnot(pravidla_->OdpovezNapsane(Edit_Odpoved->text().toStdString()));
}

bool TObsahZkumavekForm::Psani() const {
    return CheckBox_Psat->isChecked();
}

void TObsahZkumavekForm::PovolOdpoved(bool povolit) {
    ListBox_Odpoved->setEnabled(povolit);
    Edit_Odpoved->setEnabled(povolit);
}

// The question on screen stays; only the way of answering it changes.
void TObsahZkumavekForm::PsaniZmena() {
    ListBox_Odpoved->setVisible(!Psani());
    Edit_Odpoved->setVisible(Psani());
    if (Psani()) {
        ZmenaNapsaneho();
        Edit_Odpoved->setFocus();
    } else {
        ZmenaUkazovatka();
        ListBox_Odpoved->setFocus();
    }
}

// The label shows the typed formula as the answer will be read, subscripts and all.
void TObsahZkumavekForm::ZmenaNapsaneho() {
    Label_Odpoved->setText(toQString(NapsaneKZobrazeni(Edit_Odpoved->text().toStdString(), Smer == 2)));
}

void TObsahZkumavekForm::Vyhodnot(const PravidlaNazvu::Odpoved& odpoved) {
    if (odpoved.verdikt == Verdikt::Zadny)
        return;
    OhlasOdpoved(zkouseni_, pravidla_->pocitadla(), pravidla_->KlicOtazky(DruhDat), odpoved.verdikt,
                 odpoved.radek, pravidla_->AktualniOtazka());
    if (odpoved.verdikt == Verdikt::Spravne) {
        Panel_Spravne->show();
        Panel_Spravne->raise();
        Timer1->start();
        DalsiOtazka();
        return;
    }
    PovolOdpoved(false);
    Label4->setText(toQString(odpoved.oprava));
    Panel_Oprava->show();
    Panel_Oprava->raise();
    Label_Proc->setText(QString::fromStdString(odpoved.proc));
    Label_Proc->setVisible(!odpoved.proc.empty());
    Label_Proc->raise();
    Panel* verdikt = odpoved.preklep ? Panel_Preklep : Panel_Spatne;
    verdikt->show();
    verdikt->raise();
    BitBtn1->setFocus();
    Timer1->start();
}

void TObsahZkumavekForm::Timer1Timer() {
    Panel_Spravne->hide();
    Panel_Spatne->hide();
    Panel_Preklep->hide();
    Timer1->stop();
    if (!pravidla_)
        return;
    pravidla_->PoVerdiktu();
    if (pravidla_->faze() == Faze::Konec)
        OhlasVycerpani(zkouseni_, Timer1);
}

// Only a correction on screen can be dismissed, and only once the verdict no longer lies over it.
void TObsahZkumavekForm::BitBtn1Click() {
    if (!pravidla_ || pravidla_->faze() != Faze::Oprava)
        return;
    Panel_Oprava->hide();
    Label_Proc->hide();
    DalsiOtazka();
}

bool TObsahZkumavekForm::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == ListBox_Odpoved || watched == Edit_Odpoved) && event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(event)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            runGuarded([this, watched] { watched == Edit_Odpoved ? OdpovidaNapsanim() : Odpovida(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TObsahZkumavekForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TObsahZkumavekForm::closeEvent(QCloseEvent* event) {
    if (refuseCloseFromFrame(event))
        return;
    QDialog::closeEvent(event);
}

namespace {

// Both directions and both data files: the window of the topics chosen.
TObsahZkumavekForm* oknoNazvu(Zkouseni& zkouseni, int druhDat) {
    auto* okno = new TObsahZkumavekForm(HlavniOkno());
    ObsahZkumavekForm = okno;
    okno->move(PosunX, PosunY);
    okno->setWindowTitle(zkouseni.nazev());
    okno->Smer = zkouseni.smer();
    if (druhDat == 1)
        okno->Label1->setText(okno->Smer == 1 ? QStringLiteral("Název prvku:")
                                              : QStringLiteral("Značka prvku:"));
    else
        okno->Label1->setText(okno->Smer == 1 ? QStringLiteral("Název sloučeniny:")
                                              : QStringLiteral("Vzorec sloučeniny:"));
    okno->DruhDat = druhDat;
    return okno;
}

} // namespace

void ZaregistrujSpousteceNazvu() {
    const RozmisteniZkouseni kde{{455, 280}};
    ZaregistrujZkouseni<TObsahZkumavekForm>(Spoustec::ZnackyPrvku, kde,
                                            [](Zkouseni& zkouseni) { return oknoNazvu(zkouseni, 1); });
    ZaregistrujZkouseni<TObsahZkumavekForm>(Spoustec::NazvySloucenin, kde,
                                            [](Zkouseni& zkouseni) { return oknoNazvu(zkouseni, 2); });
}
