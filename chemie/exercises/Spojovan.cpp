#include "exercises/Spojovan.h"

#include "base/Cp1250.h"
#include "base/DataFile.h"
#include "base/Random.h"
#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/Nabidkat.h"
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
#include <QTimer>
#include <QToolButton>
#include <stdexcept>

QPointer<TSpojovackyForm> SpojovackyForm;

// ---------------------------------------------------------------------------------------------------------------
// The matching file

namespace {

std::string cislo(long long n) {
    return std::to_string(n);
}

} // namespace

std::vector<SadaDvojic> NactiSpojovacky(const std::string& jmeno) {
    TextFile soubor(jmeno);
    const int sad = soubor.readInt(1, kNejviceSad, "počet sad");
    std::vector<SadaDvojic> sady(static_cast<std::size_t>(sad));
    for (int s = 1; s <= sad; ++s)
        sady[static_cast<std::size_t>(s) - 1].nazev = soubor.readTextLine("název sady " + cislo(s));
    for (int s = 1; s <= sad; ++s) {
        SadaDvojic& sada = sady[static_cast<std::size_t>(s) - 1];
        const std::string nadpis = soubor.readTextLine("nadpis sady " + cislo(s));
        if (nadpis != sada.nazev)
            soubor.fail("očekáván nadpis sady " + cislo(s) + " \"" + cp1250ToUtf8(sada.nazev) +
                        "\", jak jej uvádí začátek souboru, nalezeno \"" + cp1250ToUtf8(nadpis) + "\"");
        for (int i = 1; i <= kDvojicVSade; ++i) {
            const std::string ktera = cislo(i) + ". dvojice sady " + cislo(s);
            sada.dvojice[i].Levy = soubor.readTextLine("levý pojem " + ktera).substr(0, kDelkaPojmu);
            sada.dvojice[i].Pravy = soubor.readTextLine("pravý pojem " + ktera).substr(0, kDelkaPojmu);
        }
    }
    while (!soubor.atEnd())
        if (soubor.readLine().find_first_not_of(' ') != std::string::npos)
            soubor.fail("za poslední sadou následuje další text, počet sad na řádku 1 je " + cislo(sad));
    return sady;
}

DvojiceSady NactiSaduDvojic(const std::string& jmeno, int cisloSady) {
    const std::vector<SadaDvojic> sady = NactiSpojovacky(jmeno);
    if (cisloSady < 1 || cisloSady > static_cast<int>(sady.size()))
        failAtLine(jmeno, 1,
                   "sada " + cislo(cisloSady) + " v souboru není, počet sad je " +
                       cislo(static_cast<long long>(sady.size())));
    return sady[static_cast<std::size_t>(cisloSady) - 1].dvojice;
}

void UlozNaVolneMisto(TextySloupce& sloupec, const std::string& pojem) {
    const int misto = NahodneVolneMisto(kDvojicVSade, [&](int i) { return sloupec[i].empty(); });
    if (misto == 0)
        throw std::logic_error("Sloupec pojmů je už plný.");
    sloupec[misto] = pojem;
}

void RozmistiDvojice(const DvojiceSady& dvojice, TextySloupce& leve, TextySloupce& prave) {
    leve.fill({});
    prave.fill({});
    for (int i = 1; i <= kDvojicVSade; ++i) {
        UlozNaVolneMisto(leve, dvojice[i].Levy);
        UlozNaVolneMisto(prave, dvojice[i].Pravy);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The window

namespace {

Panel* panelVerdiktu(QWidget* rodic, const char* jmeno, const char* popis, int x) {
    auto* panel = place(new Panel(rodic, QString::fromUtf8(popis)), jmeno, x, 144, 185, 41);
    panel->setColour(Colors::buttonFace());
    panel->setTextColour(Colors::Red);
    panel->setFont(designFont(QStringLiteral("Arial CE"), 27, true));
    panel->hide();
    return panel;
}

// A button caption shows "&" as it is instead of taking it for a mnemonic.
QString popisTlacitka(const std::string& pojem) {
    return toQString(PrevodPisma(pojem)).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

QFont PismoPojmu(const QString& pojem) {
    QFont pismo = chemicalFont(kVyskaPismaPojmu);
    for (int vyska = kVyskaPismaPojmu - 1; vyska >= kNejmensiVyskaPismaPojmu &&
                                           QFontMetrics(pismo).horizontalAdvance(pojem) > kSirkaTlacitka - 8;
         --vyska)
        pismo = chemicalFont(vyska);
    return pismo;
}

TSpojovackyForm::TSpojovackyForm(QWidget* vlastnik) : QDialog(vlastnik) {
    setObjectName(QStringLiteral("SpojovackyForm"));
    setWindowTitle(QStringLiteral("Spojovačky"));
    applyWindowStyle(this, WindowStyle::StaysOnTopDialog);
    setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    setClientSize(this, 427, 364);

    Panel1 = place(new Panel(this, {}, Panel::Bevel::None), "Panel1", 0, 0, 427, 329);
    Panel1->setColour(Colors::Teal);
    for (int tag = 1; tag <= 2 * kDvojicVSade; ++tag) {
        const bool levy = tag <= kDvojicVSade;
        const int radek = levy ? tag : tag - kDvojicVSade;
        const QByteArray jmeno = "SpeedButton" + QByteArray::number(tag);
        auto* tlacitko = place(new QToolButton(Panel1), jmeno.constData(), levy ? 8 : 216,
                               8 + 32 * (radek - 1), kSirkaTlacitka, 25);
        tlacitko->setCheckable(true);
        tlacitko->setFocusPolicy(Qt::StrongFocus);
        tlacitko->installEventFilter(this);
        showFocusFrame(tlacitko);
        tlacitko->setFont(chemicalFont(kVyskaPismaPojmu));
        QPalette cerna = tlacitko->palette();
        cerna.setColor(QPalette::ButtonText, Colors::Black);
        tlacitko->setPalette(cerna);
        tlacitko->setProperty("Tag", tag);
        SpeedButton[tag] = tlacitko;
        connect(tlacitko, &QToolButton::clicked, this, guarded([this, tlacitko](bool dole) {
                    if (dole)
                        PustOstatni(tlacitko);
                    StisklTlacitko(tlacitko);
                }));
    }
    Panel_Spravne = panelVerdiktu(Panel1, "Panel_Spravne", "Správně", 121);
    Panel_Spatne = panelVerdiktu(Panel1, "Panel_Spatne", "Špatně", 120);

    Panel2 = place(new Panel(this, QStringLiteral("Které pojmy lze spojit? ( pro potvrzení dvojklik )")),
                   "Panel2", 0, 331, 427, 33);
    Panel2->setColour(Colors::buttonFace());
    Panel2->setWordWrap(false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, guarded(this, &TSpojovackyForm::Timer1Timer));
}

void TSpojovackyForm::ZahajZkouseni() {
    if (SeznamChybForm)
        SeznamChybForm->SmazSeznam();
    for (int tag = 1; tag <= 2 * kDvojicVSade; ++tag)
        SpeedButton[tag]->show();
    UvolniTlacitka();

    // The whole set is read before anything changes, so that a broken file leaves the counters alone.
    Dvojice = NactiSaduDvojic(JmenoSouboru, CisloSady);
    RozmistiDvojice(Dvojice, LeveTexty, PraveTexty);
    for (int k = 1; k <= kDvojicVSade; ++k) {
        for (QToolButton* tlacitko : {SpeedButton[k], SpeedButton[kDvojicVSade + k]}) {
            const std::string& pojem = tlacitko == SpeedButton[k] ? LeveTexty[k] : PraveTexty[k];
            tlacitko->setFont(PismoPojmu(toQString(PrevodPisma(pojem))));
            tlacitko->setText(popisTlacitka(pojem));
        }
    }
    SpeedButton[1]->setFocus();

    VybranyLevy = 0;
    VybranyPravy = 0;
    PocetOtazek = kDvojicVSade;
    ZbyvaOtazek = kDvojicVSade;
    PocetChyb = 0;
    if (HodnoceniForm)
        HodnoceniForm->ObnovHodnoceni();
}

// Each column is a group: at most one button is down, and a button that is down goes up when clicked again.
void TSpojovackyForm::PustOstatni(QToolButton* dole) {
    const int prvni = dole->property("Tag").toInt() <= kDvojicVSade ? 1 : kDvojicVSade + 1;
    for (int tag = prvni; tag < prvni + kDvojicVSade; ++tag)
        if (SpeedButton[tag] != dole)
            SpeedButton[tag]->setChecked(false);
}

// The focus leaves a matched term for the nearest term still shown, in the same column first.
void TSpojovackyForm::fokusZaSkrytym(int tag) {
    const int radek = (tag - 1) % kDvojicVSade;
    const int sloupec = (tag - 1) / kDvojicVSade;
    for (int s : {sloupec, 1 - sloupec})
        for (int vzdalenost = 0; vzdalenost < kDvojicVSade; ++vzdalenost)
            for (int r : {radek + vzdalenost, radek - vzdalenost})
                if (r >= 0 && r < kDvojicVSade && !SpeedButton[s * kDvojicVSade + r + 1]->isHidden()) {
                    SpeedButton[s * kDvojicVSade + r + 1]->setFocus();
                    return;
                }
}

void TSpojovackyForm::UvolniTlacitka() {
    for (int tag = 1; tag <= 2 * kDvojicVSade; ++tag)
        SpeedButton[tag]->setChecked(false);
}

// A click selects a term; a click on the term already selected in its column confirms when the other column
// has a selection too.
void TSpojovackyForm::StisklTlacitko(QToolButton* tlacitko) {
    const int tag = tlacitko->property("Tag").toInt();
    bool potvrzeni = false;
    if (tag <= kDvojicVSade) {
        if (tag == VybranyLevy && VybranyPravy != 0)
            potvrzeni = true;
        else
            VybranyLevy = tag;
    } else {
        if (tag - kDvojicVSade == VybranyPravy && VybranyLevy != 0)
            potvrzeni = true;
        else
            VybranyPravy = tag - kDvojicVSade;
    }
    if (potvrzeni)
        Potvrd();
    if (ZbyvaOtazek == 0)
        Konec();
}

void TSpojovackyForm::Potvrd() {
    const std::string levy = LeveTexty[VybranyLevy];
    const std::string pravy = PraveTexty[VybranyPravy];
    bool spravne = false;
    for (int i = 1; i <= kDvojicVSade; ++i)
        spravne = spravne || (Dvojice[i].Levy == levy && Dvojice[i].Pravy == pravy);

    if (spravne) {
        Panel_Spravne->show();
        Panel_Spravne->repaint();
        if (!Timer1->isActive())
            Timer1->start();
        ZbyvaOtazek = plus16(ZbyvaOtazek, -1);
        SpeedButton[VybranyLevy]->hide();
        SpeedButton[kDvojicVSade + VybranyPravy]->hide();
        if (auto* fokus = qobject_cast<QToolButton*>(focusWidget()); fokus && fokus->isHidden())
            fokusZaSkrytym(fokus->property("Tag").toInt());
    } else {
        std::string partner; // of the first pair in file order with this left term
        for (int i = 1; i <= kDvojicVSade; ++i)
            if (Dvojice[i].Levy == levy) {
                partner = Dvojice[i].Pravy;
                break;
            }
        static const std::string chybne = toCp1250(QStringLiteral(" - chybně spojeno s - "));
        static const std::string misto = toCp1250(QStringLiteral(" - místo s - "));
        if (SeznamChybForm)
            SeznamChybForm->PridejRadek(levy + chybne + pravy + misto + partner);
        Panel_Spatne->show();
        Panel_Spatne->repaint();
        if (!Timer1->isActive())
            Timer1->start();
        PocetOtazek = plus16(PocetOtazek, 1);
        PocetChyb = plus16(PocetChyb, 1);
        UvolniTlacitka();
    }
    VybranyLevy = 0;
    VybranyPravy = 0;
    if (HodnoceniForm)
        HodnoceniForm->ObnovHodnoceni();
}

// The last pair is matched: the window goes, the recap is shown, and the evaluation window is hidden after it
// (the next examination releases it). The window itself is released once the recap has been closed.
void TSpojovackyForm::Konec() {
    close();
    if (SeznamChybForm)
        SeznamChybForm->exec();
    if (HodnoceniForm)
        HodnoceniForm->close();
    deleteLater();
}

void TSpojovackyForm::Timer1Timer() {
    Panel_Spravne->hide();
    Panel_Spatne->hide();
    Timer1->stop();
}

bool TSpojovackyForm::eventFilter(QObject* watched, QEvent* event) {
    // Row by row, left term then right term, as the columns stand on screen.
    std::vector<QWidget*> mrizka;
    for (int radek = 1; radek <= kDvojicVSade; ++radek) {
        mrizka.push_back(SpeedButton[radek]);
        mrizka.push_back(SpeedButton[kDvojicVSade + radek]);
    }
    if (moveFocusInGrid(mrizka, 2, watched, event))
        return true;
    if (event->type() == QEvent::KeyPress && isChoosingKey(static_cast<QKeyEvent*>(event))) {
        if (auto* tlacitko = qobject_cast<QToolButton*>(watched)) {
            tlacitko->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TSpojovackyForm::closeEvent(QCloseEvent* event) {
    ZavriCviceni(event, Timer1);
}

// ---------------------------------------------------------------------------------------------------------------
// The launcher

namespace {

void spustSpojovacky() {
    const std::int32_t sada = VyberSadu(HlavniOkno(), QStringLiteral("Spojovačky"),
                                        QStringLiteral("Zvolte si spojovačku:"), "SPOJOVAN.DAT");
    if (sada <= 0)
        return;

    SkryjNabidku();
    DruhZkouseni = ZkouseniSpojovacek;
    ZobrazHodnoceni(HlavniOkno(), PosunX + 635, PosunY + 60, RohHodnoceni::PravyHorni);

    auto* okno = new TSpojovackyForm(HlavniOkno());
    SpojovackyForm = okno;
    ZaregistrujOknoZkouseni(okno);
    okno->move(PosunX + 4, PosunY + 60);
    okno->JmenoSouboru = "SPOJOVAN.DAT";
    okno->CisloSady = sada;
    okno->show();
    okno->ZahajZkouseni();
    okno->activateWindow();
}

} // namespace

void ZaregistrujSpoustecSpojovacek() {
    ZaregistrujSpoustec(Spoustec::Spojovacky, spustSpojovacky);
}
