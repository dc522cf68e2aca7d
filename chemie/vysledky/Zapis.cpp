#include "vysledky/Zapis.h"

#include "base/Cp1250.h"
#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/Nabidkat.h"
#include "flow/Vol_obl.h"
#include "flow/ZaznamZkouseni.h"
#include "platform/Controls.h"
#include "shell/Nabidka.h"
#include "shell/Stav.h"
#include "vysledky/Souhrn.h"
#include "vysledky/Uloziste.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <exception>
#include <pwd.h>
#include <unistd.h>

namespace {

struct Probihajici {
    QPointer<THodnoceniForm> hodnoceni; // the examination this record belongs to
    qint64 id = 0;
    Vysledek vysledek;
    bool uzavreno = false;
};

Probihajici& probihajici() {
    static Probihajici zaznam;
    return zaznam;
}

// What was examined, noted when the evaluation window is shown: later the exercise window may be gone.
struct Zacatek {
    QPointer<THodnoceniForm> hodnoceni;
    QString cviceni;
    QString obsah;
};

Zacatek& zacatek() {
    static Zacatek zacatek;
    return zacatek;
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

bool maRekapitulaci(int druh) {
    return druh == ZkouseniNazvu || druh == ZkouseniSpojovacek || druh == ZkouseniPoznavacek ||
           druh == ZkouseniVyrovnavani;
}

QString prihlasovaciJmeno() {
    if (const passwd* ucet = getpwuid(getuid()))
        return QString::fromLocal8Bit(ucet->pw_name);
    return qEnvironmentVariable("USER");
}

// The name and class typed in the recap; before any is typed, the login name.
void doplnZaka(Vysledek& v) {
    v.zak.clear();
    v.trida.clear();
    if (SeznamChybForm) {
        v.zak = (SeznamChybForm->EditJmeno->text().trimmed() + QLatin1Char(' ') +
                 SeznamChybForm->EditPrijmeni->text().trimmed())
                    .trimmed();
        v.trida = SeznamChybForm->EditTrida->text().trimmed();
    }
    if (v.zak.isEmpty())
        v.zak = prihlasovaciJmeno();
}

QString nazevCviceni() {
    static const char* const nazvy[] = {"",
                                        "Názvy sloučenin",
                                        "Spojovačky",
                                        "Doplňování chemických rovnic",
                                        "Testy",
                                        "Osobnosti vědy a techniky",
                                        "Vyrovnávání chemických rovnic"};
    // The naming quiz says in its caption whether it asks elements or compounds.
    const QWidget* okno = RegistrovaneOknoZkouseni();
    if (DruhZkouseni == ZkouseniNazvu && okno)
        return okno->windowTitle();
    return QString::fromUtf8(nazvy[DruhZkouseni]);
}

// The topics ticked on the panel that the topic dialog showed last. The dialog hides its panels as it closes,
// so the panel is the one it remembers, not the one visible now.
QString vybraneOblasti() {
    if (!VolbaOblastiForm)
        return {};
    const QList<QCheckBox*>& seznam = VolbaOblastiForm->ZobrazeneOblasti();
    QStringList oblasti;
    for (int i = 1; i < static_cast<int>(VybraneOblasti.size()) && VybraneOblasti[i] != 0; ++i)
        if (VybraneOblasti[i] <= seznam.size())
            oblasti << seznam.at(VybraneOblasti[i] - 1)->text().remove(QLatin1Char('&'));
    return oblasti.join(QStringLiteral(", "));
}

QString obsahZkouseni() {
    switch (DruhZkouseni) {
    case ZkouseniNazvu:
    case ZkouseniRovnic:
        return vybraneOblasti();
    case ZkouseniSpojovacek:
    case ZkouseniTestu:
    case ZkouseniPoznavacek:
        return VysledekText(toCp1250(NazevVybraneSady));
    default:
        return {};
    }
}

void doplnPocty(Vysledek& v) {
    v.otazek = PocetOtazek;
    v.zodpovezeno = PocetOtazek - ZbyvaOtazek;
    v.chyb = PocetChyb;
    v.uspesnost.reset();
    v.znamka.reset();
    if (const auto hodnoceni = SpoctiHodnoceni()) {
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

// Writes the record of the running examination, or rewrites it; false when there is no examination to record
// or its record is already final.
bool zapisProbihajici(const std::vector<std::string>* radky) {
    if (!HodnoceniForm || DruhZkouseni < ZkouseniNazvu || DruhZkouseni > ZkouseniVyrovnavani)
        return false;
    Probihajici& zaznam = probihajici();
    const bool nove = zaznam.hodnoceni != HodnoceniForm;
    if (!nove && zaznam.uzavreno)
        return false;
    UlozisteVysledku* ulozeni = UlozisteProgramu();
    if (!ulozeni)
        return false;
    if (nove) {
        // Tied to its evaluation window only once written, so that a failed write is tried again.
        zaznam = Probihajici{nullptr, 0, Vysledek{}, false};
        zaznam.vysledek.cas = QDateTime::currentDateTime();
        const bool znamyZacatek = zacatek().hodnoceni == HodnoceniForm;
        zaznam.vysledek.cviceni = znamyZacatek ? zacatek().cviceni : nazevCviceni();
        zaznam.vysledek.obsah = znamyZacatek ? zacatek().obsah : obsahZkouseni();
        zaznam.vysledek.obtiznost = Obtiznost;
    }
    Vysledek& v = zaznam.vysledek;
    doplnPocty(v);
    doplnZaka(v);
    if (radky) {
        v.chyby.clear();
        for (const std::string& radek : *radky)
            v.chyby << VysledekText(radek);
    }
    if (nove) {
        zaznam.id = ulozeni->zapis(v);
        zaznam.hodnoceni = HodnoceniForm;
    } else
        ulozeni->oprav(zaznam.id, v);
    return true;
}

void uzavri() {
    probihajici().uzavreno = true;
    OdesliCekajiciVysledky();
}

} // namespace

void ZaregistrujZapis() {
    ZaznamZkouseni& zaznam = Zaznam();
    zaznam.zacatek = ZaznamenejZacatek;
    zaznam.konecHodnoceni = ZaznamenejKonecHodnoceni;
    zaznam.rekapitulace = ZaznamenejRekapitulaci;
    zaznam.uzavreni = UzavriZaznam;
    zaznam.popis = PopisZkouseni;
}

void ZaznamenejZacatek() {
    if (HodnoceniForm && DruhZkouseni >= ZkouseniNazvu && DruhZkouseni <= ZkouseniVyrovnavani)
        zacatek() = {HodnoceniForm, nazevCviceni(), obsahZkouseni()};
}

// The kinds without a recap gather their wrong-answer lines in its list all the same, unseen; their record is
// final here, with those lines.
void ZaznamenejKonecHodnoceni() {
    bezChyby([] {
        if (maRekapitulaci(DruhZkouseni)) {
            zapisProbihajici(nullptr);
            return;
        }
        if (zapisProbihajici(SeznamChybForm ? &SeznamChybForm->Radky() : nullptr))
            uzavri();
    });
}

void ZaznamenejRekapitulaci(const std::vector<std::string>& radky) {
    bezChyby([&] { zapisProbihajici(&radky); });
}

void UzavriZaznam() {
    bezChyby([] {
        if (zapisProbihajici(nullptr))
            uzavri();
    });
}

void OdesliCekajiciVysledky() {
    bezChyby([] {
        UlozisteVysledku* ulozeni = UlozisteProgramu();
        if (!ulozeni)
            return;
        const bool odeslano = ulozeni->odesli();
        naplanujOdeslani(!odeslano);
        ukazPoznamku(odeslano
                         ? QString()
                         : QStringLiteral("Server s výsledky není dostupný: výsledky (%1) jsou uloženy v "
                                          "tomto počítači a odešlou se později.")
                               .arg(ulozeni->cekajicich()));
    });
}

QString PopisZkouseni() {
    const Vysledek& v = probihajici().vysledek;
    return v.cas.isValid() ? PopisVysledku(v) : QString();
}

UlozisteVysledku* UlozisteProgramu() {
    if (!uloziste())
        bezChyby([] { uloziste() = std::make_unique<UlozisteVysledku>(NastaveniVysledku::zeSouboru()); });
    return uloziste().get();
}

void NastavUlozisteProgramu(std::unique_ptr<UlozisteVysledku> nove) {
    uloziste() = std::move(nove);
    probihajici() = {};
}
