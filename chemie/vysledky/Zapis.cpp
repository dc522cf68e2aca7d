#include "vysledky/Zapis.h"

#include "base/Cp1250.h"
#include "flow/Chybodp.h"
#include "flow/ZaznamZkouseni.h"
#include "flow/Zkouseni.h"
#include "shell/Nabidka.h"
#include "shell/Stav.h"
#include "vysledky/CteniNaPozadi.h"
#include "vysledky/Souhrn.h"
#include "vysledky/Uloziste.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QUuid>
#include <exception>
#include <functional>

namespace {

struct Probihajici {
    QPointer<const Zkouseni> zkouseni; // the examination this record belongs to
    Vysledek vysledek;                 // its uid given when it is first written
    bool uzavreno = false;
};

Probihajici& probihajici() {
    static Probihajici zaznam;
    return zaznam;
}

// Where the store of the run is, also while it cannot be opened: its spool is beside it.
NastaveniVysledku& nastaveniProgramu() {
    static NastaveniVysledku nastaveni = NastaveniVysledku::zeSouboru();
    return nastaveni;
}

std::unique_ptr<UlozisteVysledku>& uloziste() {
    static std::unique_ptr<UlozisteVysledku> ulozeni;
    // Closed with the application, while Qt's database connections still exist.
    static const bool uklid = [] {
        qAddPostRoutine([] { ulozeni.reset(); });
        return true;
    }();
    Q_UNUSED(uklid);
    return ulozeni;
}

void doplnPocty(Vysledek& v, const Zkouseni& zkouseni) {
    const Pocitadla& pocitadla = zkouseni.pocitadla();
    v.otazek = pocitadla.otazek;
    v.zodpovezeno = pocitadla.otazek - pocitadla.zbyva;
    v.chyb = pocitadla.chyb;
    v.uspesnost.reset();
    v.znamka.reset();
    if (const auto& hodnoceni = zkouseni.hodnoceni()) {
        v.uspesnost = static_cast<int>(hodnoceni->uspesnost);
        v.znamka = hodnoceni->znamka;
    }
}

QLabel* poznamka() {
    auto* hlavni = qobject_cast<QMainWindow*>(HlavniOkno());
    if (!hlavni)
        return nullptr;
    auto* label = qobject_cast<QLabel*>(hlavni->menuBar()->cornerWidget());
    if (!label) {
        label = new QLabel(hlavni->menuBar());
        label->setObjectName(QStringLiteral("PoznamkaVysledku"));
        label->setContentsMargins(8, 0, 8, 0);
        hlavni->menuBar()->setCornerWidget(label);
    }
    return label;
}

void ukazPoznamku(const QString& text) {
    if (QLabel* label = poznamka()) {
        label->setText(text);
        label->setVisible(!text.isEmpty());
    }
}

// While results wait for the server, it is asked again every minute.
void naplanujOdeslani(bool cekaji) {
    static QPointer<QTimer> casovac;
    if (!casovac && HlavniOkno()) {
        casovac = new QTimer(HlavniOkno());
        casovac->setObjectName(QStringLiteral("TimerVysledky"));
        casovac->setInterval(60 * 1000);
        QObject::connect(casovac, &QTimer::timeout, casovac, OdesliCekajiciVysledky);
    }
    if (casovac) {
        if (cekaji)
            casovac->start();
        else
            casovac->stop();
    }
}

// Runs a step of recording; a failure becomes the note instead of an error box.
template <class F> void bezChyby(F krok) {
    try {
        krok();
    } catch (const std::exception& chyba) {
        ukazPoznamku(QStringLiteral("Výsledek nebyl uložen: ") + QString::fromUtf8(chyba.what()));
    }
}

// Writes into the store of the run (zapsat, false when the store put it into its spool instead); while the
// store cannot be opened, into the spool beside it (odlozit, which throws IoError only when not even that can
// be written).
void uloz(const std::function<bool(UlozisteVysledku&)>& zapsat, const std::function<void(const QString&)>& odlozit) {
    UlozisteVysledku* ulozeni = UlozisteProgramu();
    if (ulozeni && zapsat(*ulozeni))
        return;
    if (!ulozeni)
        odlozit(nastaveniProgramu().soubor);
    ukazPoznamku(QStringLiteral("Soubor s výsledky teď nelze zapsat: výsledek je odložen v %1 a zapíše se, "
                                "až to půjde.")
                     .arg(OdkladaciSoubor(nastaveniProgramu().soubor)));
    naplanujOdeslani(true);
}

void uloz(const Vysledek& v) {
    uloz([&v](UlozisteVysledku& ulozeni) { return ulozeni.zapis(v); },
         [&v](const QString& soubor) { OdlozVysledek(soubor, v); });
}

// Writes the record of the examination, or rewrites it; false when its record is already final.
bool zapis(const Zkouseni& zkouseni, bool preruseno = false) {
    Probihajici& zaznam = probihajici();
    const bool nove = zaznam.zkouseni != &zkouseni;
    if (!nove && zaznam.uzavreno)
        return false;
    if (nove) {
        // Tied to its examination only once written, so that a failed write is tried again.
        zaznam = Probihajici{nullptr, Vysledek{}, false};
        zaznam.vysledek.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        zaznam.vysledek.cas = QDateTime::currentDateTime();
        zaznam.vysledek.cviceni = zkouseni.nazev();
        zaznam.vysledek.obsah = zkouseni.obsah();
        zaznam.vysledek.obtiznost = Obtiznost;
    }
    Vysledek& v = zaznam.vysledek;
    doplnPocty(v, zkouseni);
    v.zak = zkouseni.jmenoZaka();
    v.trida = zkouseni.zak().trida.trimmed();
    v.chyby.clear();
    for (const std::string& radek : zkouseni.textyRadku())
        v.chyby << VysledekText(radek);
    v.preruseno = preruseno;
    uloz(v);
    if (nove)
        zaznam.zkouseni = &zkouseni;
    return true;
}

void uzavri() {
    probihajici().uzavreno = true;
    OdesliCekajiciVysledky();
}

// What a sending found, for the note on the menu bar.
struct StavOdeslani {
    bool hotovo = true; // nothing waits, in the spool or for the server
    int cekajicich = 0;
    ChybaServeru druh = ChybaServeru::Zadna;
    QString chyba; // the server's reason, or why the file cannot be written
};

StavOdeslani stavUloziste(UlozisteVysledku* ulozeni) {
    StavOdeslani stav;
    if (!ulozeni)
        return stav;
    stav.cekajicich = ulozeni->cekajicich();
    stav.hotovo = stav.cekajicich == 0;
    return stav;
}

void ukazStav(const StavOdeslani& stav) {
    naplanujOdeslani(!stav.hotovo);
    if (stav.hotovo)
        ukazPoznamku({});
    else if (stav.druh == ChybaServeru::Odmitnuto)
        ukazPoznamku(QStringLiteral("%1 Výsledky (%2) zůstávají uloženy v tomto počítači a odešlou se, až to "
                                    "správce serveru napraví.")
                         .arg(stav.chyba)
                         .arg(stav.cekajicich));
    else if (stav.druh == ChybaServeru::Nedostupny)
        ukazPoznamku(
            QStringLiteral("Server s výsledky není dostupný: výsledky (%1) jsou uloženy v tomto počítači "
                           "a odešlou se později.")
                .arg(stav.cekajicich));
    else
        ukazPoznamku(
            QStringLiteral("Soubor s výsledky teď nelze zapsat%1: výsledky čekají v %2 a zapíší se, až "
                           "to půjde.")
                .arg(stav.chyba.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(stav.chyba),
                     OdkladaciSoubor(nastaveniProgramu().soubor)));
}

// Writing the spool into a locked file and sending to the server run on a thread of their own, with a store
// of their own: a file another program holds, or a server that accepts and does not answer, never holds the
// window. One sending at a time; one asked for meanwhile follows it.
class Odesilani {
public:
    static Odesilani& instance() {
        static Odesilani odesilani;
        return odesilani;
    }

    // False when there is nothing to do off the window's thread (no server, nothing spooled).
    bool spust() {
        const NastaveniVysledku nastaveni = nastaveniProgramu();
        if (nastaveni.sluzba.isEmpty() && !QFileInfo::exists(OdkladaciSoubor(nastaveni.soubor)))
            return false;
        if (bezi_) {
            znovu_ = true;
            return true;
        }
        bezi_ = true;
        vlakno_.spust([this, nastaveni] {
            const StavOdeslani stav = odesli(nastaveni);
            QMetaObject::invokeMethod(
                qApp, [this, stav] { hotovo(stav); }, Qt::QueuedConnection);
        });
        return true;
    }

    bool bezi() const { return bezi_; }

    // Lets the running sending end (the store of the run is about to change).
    void pockej() {
        while (bezi_)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

private:
    // Runs on the sending thread.
    StavOdeslani odesli(const NastaveniVysledku& nastaveni) {
        StavOdeslani stav;
        try {
            if (!ulozeni_ || ulozeni_->nastaveni() != nastaveni)
                ulozeni_ = std::make_unique<UlozisteVysledku>(nastaveni, UlozisteVysledku::Rezim::Zapis,
                                                              UlozisteVysledku::kDlouheCekani);
            ulozeni_->zapisOdlozene();
            const bool odeslano = ulozeni_->odesli();
            stav.druh = ulozeni_->druhChybyServeru();
            stav.chyba = ulozeni_->chybaServeru();
            stav.cekajicich = ulozeni_->cekajicich();
            stav.hotovo = odeslano && stav.cekajicich == 0;
        } catch (const std::exception& chyba) {
            ulozeni_.reset();
            stav.hotovo = false;
            stav.chyba = QString::fromUtf8(chyba.what());
        }
        return stav;
    }

    void hotovo(const StavOdeslani& stav) {
        bezi_ = false;
        ukazStav(stav);
        if (znovu_) {
            znovu_ = false;
            spust();
        }
    }

    // The thread's store is closed on its thread at the end of the program.
    VlaknoVysledku vlakno_{QStringLiteral("OdesilaniVysledku"), [this] { ulozeni_.reset(); }};
    std::unique_ptr<UlozisteVysledku> ulozeni_; // used only on the sending thread
    bool bezi_ = false;
    bool znovu_ = false;
};

} // namespace

void ZaregistrujZapis() {
    ZaznamZkouseni& zaznam = Zaznam();
    zaznam.konecHodnoceni = ZaznamenejKonecHodnoceni;
    zaznam.rekapitulace = ZaznamenejRekapitulaci;
    zaznam.uzavreni = UzavriZaznam;
    zaznam.preruseni = ZaznamenejPreruseni;
    zaznam.odpoved = ZaznamenejOdpoved;
    zaznam.historie = HistorieOdpovedi;
    zaznam.popis = PopisZkouseni;
}

// An examination with a recap has its final record when the recap closes; one without it, here.
void ZaznamenejKonecHodnoceni(const Zkouseni& zkouseni) {
    bezChyby([&] {
        if (zapis(zkouseni) && zkouseni.popis().rekapitulace == RekapitulaceUkazuje::Nikdo)
            uzavri();
    });
}

void ZaznamenejOdpoved(const Zkouseni& zkouseni, const QString& klic, bool spravne, qint64 doba) {
    bezChyby([&] {
        const std::vector<Odpoved> odpoved = {{zkouseni.jmenoZaka(), klic.toStdString(), spravne,
                                              QDateTime::currentMSecsSinceEpoch(), static_cast<int>(doba)}};
        uloz([&odpoved](UlozisteVysledku& ulozeni) { return ulozeni.zapisOdpovedi(odpoved); },
             [&odpoved](const QString& soubor) { OdlozOdpovedi(soubor, odpoved); });
    });
}

void HistorieOdpovedi(const QString& zak, QObject* prijemce, std::function<void(HistorieZaka)> hotovo) {
    CtiHistorie(
        nastaveniProgramu(), UlozisteVysledku::Rezim::Zapis, {zak}, prijemce,
        [](std::vector<HistorieZaka> historie) { return std::move(historie.front()); }, std::move(hotovo));
}

void ZaznamenejRekapitulaci(const Zkouseni& zkouseni) {
    bezChyby([&] { zapis(zkouseni); });
}

void UzavriZaznam(const Zkouseni& zkouseni) {
    bezChyby([&] {
        if (zapis(zkouseni))
            uzavri();
    });
}

void OdesliCekajiciVysledky() {
    if (!Odesilani::instance().spust())
        bezChyby([] { ukazStav(stavUloziste(UlozisteProgramu())); });
}

bool OdesilaniVysledkuBezi() {
    return Odesilani::instance().bezi();
}

// Written here and now, on this thread: the program ends next. A server gets the record on the next run.
void ZaznamenejPreruseni(const Zkouseni& zkouseni) {
    bezChyby([&] {
        if (zapis(zkouseni, true))
            probihajici().uzavreno = true;
    });
}

QString PopisZkouseni() {
    const Vysledek& v = probihajici().vysledek;
    return v.cas.isValid() ? PopisVysledku(v) : QString();
}

UlozisteVysledku* UlozisteProgramu() {
    if (!uloziste())
        bezChyby([] { uloziste() = std::make_unique<UlozisteVysledku>(nastaveniProgramu()); });
    return uloziste().get();
}

const NastaveniVysledku& NastaveniVysledkuProgramu() {
    return nastaveniProgramu();
}

void NastavUlozisteProgramu(std::unique_ptr<UlozisteVysledku> nove) {
    Odesilani::instance().pockej();
    nastaveniProgramu() = nove ? nove->nastaveni() : NastaveniVysledku::zeSouboru();
    uloziste() = std::move(nove);
    probihajici() = {};
}
