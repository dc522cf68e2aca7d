#include "exercises/Obs_zkum.h"

#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/Vol_obl.h"
#include "flow/pocotaze.h"
#include "platform/Canvas.h"
#include "platform/Collation.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Cp1250.h"
#include "platform/DataFile.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "shell/Hla_form.h"
#include "shell/Stav.h"
#include "text/Grafika.h"
#include "text/PrevPis.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

QPointer<TObsahZkumavekForm> ObsahZkumavekForm;

namespace {

std::string oriznuty(std::string text) {
    if (text.size() > kDelkaTextuNazvu)
        text.resize(kDelkaTextuNazvu);
    return text;
}

Panel* verdikt(QWidget* rodic, const char* jmeno, const QString& popis, const QColor& barva, int vyska) {
    auto* panel = place(new Panel(rodic, popis), jmeno, 2, 164, 440, 69);
    panel->setFont(designFont(QStringLiteral("MS Sans Serif"), vyska, true));
    panel->setTextColour(barva);
    panel->setColour(Colors::Silver);
    panel->hide();
    return panel;
}

QLabel* chemickyPopisek(QWidget* rodic, const char* jmeno, int x, int y, int sirka) {
    auto* popisek = place(new QLabel(rodic), jmeno, x, y, sirka, 24);
    popisek->setAlignment(Qt::AlignCenter);
    popisek->setFont(chemicalFont(19));
    QPalette p = popisek->palette();
    p.setColor(QPalette::WindowText, Colors::Aqua);
    popisek->setPalette(p);
    return popisek;
}

} // namespace

std::vector<ZaznamNazvu> NactiNazvy(const std::string& soubor, int oblasti) {
    TextFile file(soubor);
    file.readInt();
    const int pocet = file.readInt(0, kMaxZaznamuNazvu, "počet záznamů");
    std::vector<ZaznamNazvu> zaznamy(static_cast<std::size_t>(pocet));
    for (auto& zaznam : zaznamy) {
        const std::string oddelovac = file.readTextLine("oddělovač záznamu \"+++\"");
        if (!oddelovac.starts_with("+++"))
            file.fail("očekáván oddělovač záznamu \"+++\", nalezeno \"" + cp1250ToUtf8(oddelovac) + "\"");
        zaznam.prvni = oriznuty(file.readTextLine("značka nebo vzorec"));
        zaznam.druhy = oriznuty(file.readTextLine("název"));
        file.readInt();
        zaznam.skupina = static_cast<std::uint8_t>(file.readInt(1, oblasti, "číslo oblasti"));
        zaznam.uroven = static_cast<std::uint8_t>(file.readInt(1, kNejvyssiUroven, "obtížnost"));
    }
    return zaznamy;
}

TObsahZkumavekForm::TObsahZkumavekForm(QWidget* vlastnik) : QDialog(vlastnik) {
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

    Panel_Spatne = verdikt(this, "Panel_Spatne", QStringLiteral("Špatně"), Colors::Red, 32);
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

// The width is measured on the stored text, as the hidden measuring label always did, and the converted text
// is centred by it.
void TObsahZkumavekForm::NapisOtazku(const std::string& otazka) {
    const QFont pismo = chemicalPointFont(11);
    const int sirka = QFontMetrics(pismo).horizontalAdvance(toQString(otazka));
    Canvas& platno = Image1->canvas();
    platno.setFont(pismo);
    platno.setFontColour(Colors::Black);
    platno.textOut(83 - sirka / 2, 92, PrevodPisma(otazka));
    Image1->update();
}

void TObsahZkumavekForm::ZahajZkouseni() {
    Label_Odpoved->clear();
    ListBox_Odpoved->setEnabled(true);
    SeznamChybForm->SmazSeznam();
    ListBox_Odpoved->clear();
    KresliBanku();

    const auto zaznamy =
        DruhDat == 1 ? NactiNazvy("PRVKY.DAT", kOblastiPrvku) : NactiNazvy("SLOUC.DAT", kOblastiSloucenin);
    PocetZaznamu = static_cast<std::int32_t>(zaznamy.size());
    std::vector<std::string> odpovedi;
    for (int i = 1; i <= PocetZaznamu; ++i) {
        const auto& zaznam = zaznamy[static_cast<std::size_t>(i - 1)];
        Otazky[i] = Smer == 1 ? zaznam.prvni : zaznam.druhy;
        Odpovedi[i] = Smer == 1 ? zaznam.druhy : zaznam.prvni;
        Skupiny[i] = zaznam.skupina;
        Urovne[i] = zaznam.uroven;
        if (JeVybranaOblast(Skupiny[i]))
            odpovedi.push_back(Odpovedi[i]);
    }
    // Sorted by the stored texts, then shown converted in that order.
    sortCzech(odpovedi);
    ListBox_Odpoved->addItem(QStringLiteral("..."));
    for (const auto& odpoved : odpovedi)
        ListBox_Odpoved->addItem(toQString(PrevodPisma(odpoved)));

    PocetOtazek = 0;
    Pouzito.fill(1);
    for (int i = 1; i <= PocetZaznamu; ++i)
        for (int t = 1; t <= 20 && VybraneOblasti[static_cast<std::size_t>(t)] != 0; ++t)
            if (VybraneOblasti[static_cast<std::size_t>(t)] == Skupiny[i] && Urovne[i] <= Obtiznost) {
                Pouzito[i] = 0;
                PocetOtazek = plus16(PocetOtazek, 1);
            }
    PocetChyb = 0;
    ZbyvaOtazek = PocetOtazek;
    if (PocetOtazek < 1)
        throw ZadnaOtazka();

    VolbaPoctuOtazekForm->NastavMaximum(PocetOtazek);
    VolbaPoctuOtazekForm->exec();
    PocetOtazek = static_cast<std::int16_t>(VolbaPoctuOtazekForm->ZvolenyPocet);
    ZbyvaOtazek = PocetOtazek;
    DalsiOtazka();
}

void TObsahZkumavekForm::DalsiOtazka() {
    if (ZbyvaOtazek <= 0) {
        Panel_Ukonceni->show();
        ListBox_Odpoved->setEnabled(false);
        return;
    }
    ListBox_Odpoved->setEnabled(true);
    const int start = Random(PocetZaznamu) + 1;
    const int k = Random(ZbyvaOtazek) + 1;
    int i = start, nalezeno = 0;
    while (nalezeno < k) {
        i = i % PocetZaznamu + 1;
        if (Pouzito[i] == 0)
            ++nalezeno;
    }
    Pouzito[i] = 1;
    AktualniOtazka = i;

    KresliBanku();
    NapisOtazku(Otazky[i]);
    ListBox_Odpoved->setCurrentRow(0);
    Label_Odpoved->setText(ListBox_Odpoved->item(0)->text());
    ListBox_Odpoved->setFocus();
}

void TObsahZkumavekForm::ZmenaUkazovatka() {
    if (auto* vybrana = ListBox_Odpoved->currentItem())
        Label_Odpoved->setText(vybrana->text());
}

void TObsahZkumavekForm::Odpovida() {
    const std::string zvoleno = toCp1250(Label_Odpoved->text());
    if (zvoleno == "...")
        return;
    ZbyvaOtazek = plus16(ZbyvaOtazek, -1);
    const std::string& spravne = Odpovedi[AktualniOtazka];
    if (zvoleno == PrevodPisma(spravne)) {
        HodnoceniForm->ObnovHodnoceni();
        Panel_Spravne->show();
        Panel_Spravne->raise();
        Timer1->start();
        DalsiOtazka();
        return;
    }
    static const std::string urceno = toCp1250(QStringLiteral(" - určeno jako - "));
    // The list offers converted formulas when formulas are asked for, names otherwise.
    SeznamChybForm->PridejRadek({{Otazky[AktualniOtazka] + " = " + spravne + urceno}, {zvoleno, Smer == 2}});
    PocetChyb = plus16(PocetChyb, 1);
    HodnoceniForm->ObnovHodnoceni();
    ListBox_Odpoved->setEnabled(false);
    Label4->setText(toQString(PrevodPisma(spravne)));
    Panel_Oprava->show();
    Panel_Oprava->raise();
    Panel_Spatne->show();
    Panel_Spatne->raise();
    BitBtn1->setFocus();
    Timer1->start();
}

void TObsahZkumavekForm::Timer1Timer() {
    Panel_Spravne->hide();
    Panel_Spatne->hide();
    Timer1->stop();
}

void TObsahZkumavekForm::BitBtn1Click() {
    if (!Panel_Spatne->isHidden())
        return;
    Panel_Oprava->hide();
    DalsiOtazka();
}

bool TObsahZkumavekForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListBox_Odpoved && event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(event)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            runGuarded([this] { Odpovida(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

namespace {

// The launcher of both directions and both data files: topic dialog, the quiz, then the evaluation window.
void spustNazvy(TForm1* hlavni, int druhDat) {
    const bool prvky = druhDat == 1;
    hlavni->SkryjMenu();
    VolbaOblastiForm->ZobrazPanel(prvky ? VolbaOblastiForm->Panel_Prvky : VolbaOblastiForm->Panel_Slouceniny,
                                  prvky ? QStringLiteral("Značky chemických prvků")
                                        : QStringLiteral("Názvy sloučenin"));
    VolbaOblastiForm->exec();
    if (VybraneOblasti[1] == 0) {
        hlavni->ZobrazMenu();
        return;
    }
    DruhZkouseni = ZkouseniNazvu;
    auto* okno = new TObsahZkumavekForm(hlavni);
    ObsahZkumavekForm = okno;
    ZaregistrujOknoZkouseni(okno);
    okno->move(PosunX, PosunY);
    okno->setWindowTitle(prvky ? QStringLiteral("Značky prvků") : QStringLiteral("Názvy sloučenin"));
    okno->Smer = SmerZkouseni[1];
    if (prvky)
        okno->Label1->setText(okno->Smer == 1 ? QStringLiteral("Název prvku:")
                                              : QStringLiteral("Značka prvku:"));
    else
        okno->Label1->setText(okno->Smer == 1 ? QStringLiteral("Název sloučeniny:")
                                              : QStringLiteral("Vzorec sloučeniny:"));
    okno->DruhDat = druhDat;
    okno->show();
    okno->ZahajZkouseni();

    ZobrazHodnoceni(hlavni, PosunX + 455, PosunY + 280)->ObnovHodnoceni();
    okno->activateWindow();
}

} // namespace

void TForm1::ZnackyPrvku() {
    spustNazvy(this, 1);
}

void TForm1::JmenaSloucenin() {
    spustNazvy(this, 2);
}
