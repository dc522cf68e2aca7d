/*
 * Takes an examination from its launcher's button to its windows and holds its state while it
 * runs. SpustZkouseni finds the launcher's row, gets the topics or the set from a dialog or from a
 * planned repeat, hands a new Zkouseni to the evaluation window and opens the exercise window
 * registered for the launcher. After that the counters, answers and mistakes reported to the
 * object are stored or passed on by signals, and answers also go to Zaznam(). Launchers and
 * windows must be registered before a start, as a missing window or row ends in std::logic_error.
 */
#include "flow/Zkouseni.h"

#include "base/Cp1250.h"
#include "flow/Hodnocen.h"
#include "flow/Nabidkat.h"
#include "flow/Vol_obl.h"
#include "flow/ZaznamZkouseni.h"
#include "platform/Guard.h"
#include "shell/Nabidka.h"
#include "shell/Stav.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

namespace {

// What "Zopakovat chyby" hands to the next start of the same launcher.
struct PlanOpakovani {
    // Null while no repeat is planned; otherwise the row's address, by which SpustZkouseni
    // recognises the launcher the plan belongs to.
    const PopisCviceni* popis = nullptr;
    VolbaZkouseni volba;
};

PlanOpakovani& planOpakovani() {
    static PlanOpakovani plan;
    return plan;
}

std::set<Spoustec>& spousteceZkouseni() {
    static std::set<Spoustec> spoustece;
    return spoustece;
}

} // namespace

Zkouseni::Zkouseni(const PopisCviceni& popis, QObject* rodic) : QObject(rodic), popis_(popis) {
    // A copy, so a pupil set later in the main window does not change an examination under way;
    // with nobody set it is an empty Zak.
    zak_ = ZaciProgramu().zak().value_or(Zak{});
    // Started here so that restart() in odpoved has a running clock even if polozOtazku was not
    // called.
    hodiny_.start();
    // Every answer is kept at once, for the pupil's memory of the question.
    connect(this, &Zkouseni::odpovezeno, this, [this](const QString& klic, bool spravne, qint64 doba) {
        Zaznam().odpoved(*this, klic, spravne, doba);
    });
}

void Zkouseni::nastavOblasti(const Oblasti& oblasti, int smer, const QStringList& nazvy) {
    volba_.oblasti = oblasti;
    volba_.smer = smer;
    volba_.nazvyOblasti = nazvy;
}

void Zkouseni::nastavSadu(int sada, const QString& nazev) {
    volba_.sada = sada;
    volba_.nazevSady = nazev;
}

QString Zkouseni::obsah() const {
    switch (popis_.volba) {
    case Volba::Oblasti:
    case Volba::Vlastni:
        return volba_.nazvyOblasti.join(QStringLiteral(", "));
    case Volba::Sada:
        return volba_.nazevSady;
    case Volba::Zadna:
        break;
    }
    return {};
}

void Zkouseni::nastavPocitadla(const Pocitadla& pocitadla) {
    pocitadla_ = pocitadla;
    ohodnot();
}

void Zkouseni::nastavStupnici(const Stupnice& stupnice) {
    stupnice_ = stupnice;
    ohodnot();
}

// Called after a change of either the counters or the scale, so they may come in any order. An
// exercise without grades keeps hodnoceni_ empty, yet the signal still goes out.
void Zkouseni::ohodnot() {
    if (popis_.znamkuje)
        hodnoceni_ = Ohodnot(pocitadla_.otazek, pocitadla_.zbyva, pocitadla_.chyb, stupnice_);
    emit zmenaPocitadel();
}

void Zkouseni::nastavPamet(int zvladnuto, int naZitra) {
    zvladnuto_ = zvladnuto;
    naZitra_ = naZitra;
    emit zmenaPocitadel();
}

void Zkouseni::polozOtazku() {
    hodiny_.restart();
}

void Zkouseni::odpoved(const std::string& klic, Verdikt verdikt) {
    // Leaves before the clock is touched, so the time to the real answer runs on.
    if (verdikt == Verdikt::Zadny)
        return;
    // Reads the time and starts it anew in one step: answers given 3 and 5 seconds after the
    // question report 3000 and 2000 ms.
    const qint64 cas = hodiny_.restart();
    emit odpovezeno(QString::fromStdString(klic), verdikt == Verdikt::Spravne, cas);
}

void Zkouseni::chyba(const RadekRekapitulace& radek, int otazka) {
    radky_.push_back(radek);
    // The line is kept each time, the question just once and in the order of first mistakes: calls
    // with 7, 0 and 7 leave three lines and the single question 7.
    if (otazka != 0 && std::find(chybne_.begin(), chybne_.end(), otazka) == chybne_.end())
        chybne_.push_back(otazka);
    emit zmenaChyb();
}

std::vector<std::string> Zkouseni::textyRadku() const {
    std::vector<std::string> texty;
    for (const RadekRekapitulace& radek : radky_) {
        std::string text;
        for (const UsekRadku& usek : radek)
            text += usek.text;
        texty.push_back(std::move(text));
    }
    return texty;
}

void Zkouseni::nastavZaka(const Zak& zak) {
    zak_ = zak;
}

QString Zkouseni::jmenoZaka() const {
    // The outer trim removes the joining space when one name is missing, and leaves an empty
    // string when both are, which selects the login name.
    const QString jmeno = (zak_.jmeno.trimmed() + QLatin1Char(' ') + zak_.prijmeni.trimmed()).trimmed();
    return jmeno.isEmpty() ? PrihlasovaciJmeno() : jmeno;
}

Zkouseni* BeziciZkouseni() {
    return HodnoceniForm ? HodnoceniForm->zkouseni() : nullptr;
}

Zkouseni* ZkouseniOkna() {
    Zkouseni* zkouseni = BeziciZkouseni();
    // In a practice round the window belongs to the round's current part. cast() becomes null when
    // that part is destroyed, and the round itself is returned again.
    return zkouseni && zkouseni->cast() ? zkouseni->cast() : zkouseni;
}

namespace {

std::map<Spoustec, OknoCviceni>& oknaCviceni() {
    static std::map<Spoustec, OknoCviceni> okna;
    return okna;
}

} // namespace

void ZaregistrujOknoCviceni(Spoustec id, OknoCviceni okno) {
    // Registering the same launcher again replaces its window.
    oknaCviceni()[id] = std::move(okno);
}

QDialog* OtevriOknoCviceni(Spoustec id, Zkouseni& zkouseni) {
    const auto okno = oknaCviceni().find(id);
    if (okno == oknaCviceni().end())
        throw std::logic_error("Cvičení " + std::to_string(static_cast<int>(id)) + " nemá zaregistrované okno.");
    QDialog* dialog = okno->second.vytvor(zkouseni);
    // Registered before it is shown and started, so the examination's window is already known when
    // the exercise begins.
    ZaregistrujOknoZkouseni(zkouseni, dialog);
    dialog->show();
    // The registered zahaj casts the dialog to its own class, so vytvor and zahaj of one entry
    // must belong to the same class.
    okno->second.zahaj(*dialog);
    return dialog;
}

namespace {

Panel* panelOblasti(PanelOblasti panel) {
    switch (panel) {
    case PanelOblasti::Prvky:
        return VolbaOblastiForm->Panel_Prvky;
    case PanelOblasti::Slouceniny:
        return VolbaOblastiForm->Panel_Slouceniny;
    case PanelOblasti::Rovnice:
        return VolbaOblastiForm->Panel_Rovnice;
    case PanelOblasti::Zadny:
        break;
    }
    // Reached by PanelOblasti::Zadny: a row that asks for topics must name a panel.
    throw std::logic_error("Cvičení s volbou oblastí nemá v tabulce zkoušení panel.");
}

// The topics of the examination from the topic dialog; false when the pupil goes back to the menu, which
// then shows again.
bool zvolOblasti(Zkouseni& zkouseni) {
    const PopisCviceni& popis = zkouseni.popis();
    VolbaOblastiForm->ZobrazPanel(panelOblasti(popis.panel), QString::fromUtf8(popis.titulekVolby));
    VolbaOblastiForm->exec();
    // The result of exec is not used: an empty first entry covers both going back and starting
    // with no box ticked. SpustZkouseni has hidden the menu by now, so it must be shown again.
    if (VybraneOblasti[1] == 0) {
        ZobrazNabidku();
        return false;
    }
    zkouseni.nastavOblasti(VybraneOblasti, SmerZkouseni[1], VolbaOblastiForm->NazvyVybranychOblasti());
    return true;
}

// The set of the examination from the set chooser; false when the pupil goes back to the menu.
bool zvolSadu(Zkouseni& zkouseni, const std::vector<std::string>& nazvySad) {
    const PopisCviceni& popis = zkouseni.popis();
    const QString titulek = QString::fromUtf8(popis.titulekVolby);
    const QString vyzva = QString::fromUtf8(popis.vyzva);
    // A file named in the row takes precedence; nazvySad serves rows without one.
    const std::int32_t sada = popis.souborSad ? VyberSadu(HlavniOkno(), titulek, vyzva, popis.souborSad)
                                              : VyberSadu(HlavniOkno(), titulek, vyzva, nazvySad);
    // The menu is still visible here, so going back needs no ZobrazNabidku.
    if (sada <= 0)
        return false;
    zkouseni.nastavSadu(sada, NazevVybraneSady);
    return true;
}

} // namespace

void SpustZkouseni(Spoustec id, const RozmisteniZkouseni& kde, const std::vector<std::string>& nazvySad) {
    const PopisCviceni* popis = CviceniSpoustece(id);
    if (!popis)
        throw std::logic_error("Spouštěč zkoušení " + std::to_string(static_cast<int>(id)) +
                               " nemá řádek v tabulce zkoušení.");
    // A repeat is for this start only, even when the start fails.
    PlanOpakovani plan = std::exchange(planOpakovani(), {});
    // Owned here until the evaluation window takes it, so a return from a dialog or an exception
    // frees it.
    auto zkouseni = std::make_unique<Zkouseni>(*popis);
    // A plan for another exercise, or one without wrong questions, is ignored and the usual
    // dialogs follow.
    if (plan.popis == popis && !plan.volba.opakovani.empty()) {
        // A repeat asks what the examination it repeats asked, without the dialogs.
        zkouseni->nastavVolbu(std::move(plan.volba));
    } else if (popis->volba == Volba::Oblasti) {
        // The menu goes before the topic dialog, which stands where the buttons were.
        SkryjNabidku();
        if (!zvolOblasti(*zkouseni))
            return;
    } else if (popis->volba == Volba::Sada && !zvolSadu(*zkouseni, nazvySad)) {
        return;
    }
    SkryjNabidku();

    auto* hodnoceni = new THodnoceniForm(zkouseni.release(), HlavniOkno());
    // Must be set before the exercise window is made, because ZkouseniOkna finds the examination
    // through HodnoceniForm.
    HodnoceniForm = hodnoceni;
    // For the right corner the point marks the window's right edge: with PosunX 100, x 600 and a
    // width of 200 the window is moved to 500.
    const int x = PosunX + kde.hodnoceni.x();
    hodnoceni->move(kde.roh == RohHodnoceni::PravyHorni ? x - hodnoceni->width() : x,
                    PosunY + kde.hodnoceni.y());
    QDialog* okno = OtevriOknoCviceni(id, *hodnoceni->zkouseni());
    hodnoceni->show();
    // The evaluation was shown last, so the exercise window is made active again for the pupil's
    // input.
    okno->activateWindow();
}

void ZaregistrujSpoustecZkouseni(Spoustec id, std::function<void()> spust) {
    spousteceZkouseni().insert(id);
    ZaregistrujSpoustec(id, std::move(spust));
}

std::vector<Spoustec> SpousteceZkouseni() {
    return {spousteceZkouseni().begin(), spousteceZkouseni().end()};
}

void NaplanujOpakovani(const Zkouseni& zkouseni) {
    PlanOpakovani& plan = planOpakovani();
    // The address of the row, not of the examination, so it stays usable after the examination is
    // gone. The choice is copied for the same reason.
    plan.popis = &zkouseni.popis();
    plan.volba = zkouseni.volba();
    // Replaces the questions asked by those answered wrong this time, so repeating a repeat
    // narrows the selection further.
    plan.volba.opakovani = zkouseni.chybneOtazky();
    // A zero timer fires only after control returns to the event loop, which lets the ending
    // examination finish its current step first.
    QTimer::singleShot(0, qApp, [] { runGuarded(SpustZnovuZNabidky); });
}
