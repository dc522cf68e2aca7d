#include "exercises/Spojovan.h"

#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/Nabidkat.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Cp1250.h"
#include "platform/DataFile.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "shell/Hla_form.h"
#include "shell/Stav.h"
#include "text/PrevPis.h"

#include <QCloseEvent>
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

DvojiceSady NactiSaduDvojic(const std::string& jmeno, int cisloSady) {
    TextFile soubor(jmeno);
    const int sad = soubor.readInt();
    if (cisloSady < 1 || cisloSady > sad)
        soubor.fail("sada " + cislo(cisloSady) + " v souboru není, počet sad je " + cislo(sad));
    // Every line of the layout must be there: a file cut short would otherwise show empty buttons.
    auto radek = [&soubor](const std::string& co) {
        if (soubor.atEnd())
            soubor.fail("soubor končí, chybí " + co);
        return soubor.readLine();
    };
    for (int i = 1; i <= sad; ++i)
        radek("název sady " + cislo(i));
    for (int s = 1; s < cisloSady; ++s)
        for (int r = 1; r <= kRadkuBloku; ++r)
            radek("řádek " + cislo(r) + " sady " + cislo(s));
    radek("nadpis sady " + cislo(cisloSady));

    DvojiceSady dvojice;
    for (int i = 1; i <= kDvojicVSade; ++i) {
        dvojice[i].Levy =
            radek("levý pojem " + cislo(i) + ". dvojice sady " + cislo(cisloSady)).substr(0, kDelkaPojmu);
        dvojice[i].Pravy =
            radek("pravý pojem " + cislo(i) + ". dvojice sady " + cislo(cisloSady)).substr(0, kDelkaPojmu);
    }
    return dvojice;
}

void UlozNaVolneMisto(TextySloupce& sloupec, const std::string& pojem) {
    int misto = Random(kDvojicVSade) + 1;
    for (int krok = 0; !sloupec[misto].empty(); ++krok) {
        if (krok == kDvojicVSade)
            throw std::logic_error("Sloupec pojmů je už plný.");
        misto = misto % kDvojicVSade + 1;
    }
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
        auto* tlacitko =
            place(new QToolButton(Panel1), jmeno.constData(), levy ? 8 : 216, 8 + 32 * (radek - 1), 201, 25);
        tlacitko->setCheckable(true);
        tlacitko->setFocusPolicy(Qt::StrongFocus);
        tlacitko->installEventFilter(this);
        showFocusFrame(tlacitko);
        tlacitko->setFont(chemicalFont(15));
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
        SpeedButton[k]->setText(popisTlacitka(LeveTexty[k]));
        SpeedButton[kDvojicVSade + k]->setText(popisTlacitka(PraveTexty[k]));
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
    if (refuseCloseFromFrame(event))
        return;
    event->accept();
    runGuarded([this] {
        Timer1->stop();
        if (Form1)
            Form1->ZobrazMenu();
    });
}

// ---------------------------------------------------------------------------------------------------------------
// The launcher

void TForm1::ZapniSpojovacky() {
    const std::int32_t sada = VyberSadu(this, QStringLiteral("Spojovačky"),
                                        QStringLiteral("Zvolte si spojovačku:"), "SPOJOVAN.DAT");
    if (sada <= 0)
        return;

    SkryjMenu();
    DruhZkouseni = ZkouseniSpojovacek;
    ZobrazHodnoceni(this, PosunX + 635, PosunY + 60, RohHodnoceni::PravyHorni);

    auto* okno = new TSpojovackyForm(this);
    SpojovackyForm = okno;
    ZaregistrujOknoZkouseni(okno);
    okno->move(PosunX + 4, PosunY + 60);
    okno->JmenoSouboru = "SPOJOVAN.DAT";
    okno->CisloSady = sada;
    okno->show();
    okno->ZahajZkouseni();
    okno->activateWindow();
}
