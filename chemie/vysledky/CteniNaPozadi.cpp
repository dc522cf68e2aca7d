#include "vysledky/CteniNaPozadi.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <exception>
#include <memory>

namespace {

std::vector<VlaknoVysledku*>& spustenaVlakna() {
    static std::vector<VlaknoVysledku*> vlakna;
    return vlakna;
}

// The reading thread's store, kept from read to read while the settings and the mode stay the same: a
// pupil's PC checks the whole file as it opens it. Used only on the reading thread.
struct UlozisteCteni {
    std::unique_ptr<UlozisteVysledku> uloziste;
    UlozisteVysledku::Rezim rezim = UlozisteVysledku::Rezim::Zapis;
};

UlozisteCteni& ulozisteCteni() {
    static UlozisteCteni otevrene;
    return otevrene;
}

VlaknoVysledku& vlaknoCteni() {
    static VlaknoVysledku vlakno(QStringLiteral("CteniHistorii"), [] { ulozisteCteni().uloziste.reset(); });
    return vlakno;
}

// Throws IoError when the store cannot be opened.
UlozisteVysledku& otevri(const NastaveniVysledku& nastaveni, UlozisteVysledku::Rezim rezim) {
    UlozisteCteni& otevrene = ulozisteCteni();
    if (!otevrene.uloziste || otevrene.rezim != rezim || otevrene.uloziste->nastaveni() != nastaveni) {
        otevrene.uloziste.reset();
        otevrene.uloziste = std::make_unique<UlozisteVysledku>(nastaveni, rezim);
        otevrene.rezim = rezim;
    }
    return *otevrene.uloziste;
}

// Runs on the reading thread; stops at the next pupil once the read is no longer wanted.
std::vector<HistorieZaka> precti(const NastaveniVysledku& nastaveni, UlozisteVysledku::Rezim rezim,
                                 const QStringList& zaci, const std::atomic_bool& zruseno) {
    std::vector<HistorieZaka> historie(static_cast<std::size_t>(zaci.size()));
    UlozisteVysledku* uloziste = nullptr;
    try {
        uloziste = &otevri(nastaveni, rezim);
    } catch (const std::exception& chyba) {
        for (HistorieZaka& zadna : historie)
            zadna.proc =
                QStringLiteral("Úložiště výsledků teď nelze otevřít (%1): bere se, jako by žák dosud "
                               "nic neodpověděl.")
                    .arg(QString::fromUtf8(chyba.what()));
        return historie;
    }
    for (std::size_t i = 0; i < historie.size() && !zruseno && !vlaknoCteni().konci(); ++i) {
        try {
            historie[i] = uloziste->historie(zaci[static_cast<qsizetype>(i)]);
        } catch (const std::exception& chyba) {
            historie[i].proc = QString::fromUtf8(chyba.what());
        }
    }
    return historie;
}

} // namespace

VlaknoVysledku::VlaknoVysledku(QString jmeno, std::function<void()> naKonci)
    : jmeno_(std::move(jmeno)), naKonci_(std::move(naKonci)) {}

void VlaknoVysledku::spust(std::function<void()> prace) {
    if (!pracovnik_) {
        vlakno_ = new QThread;
        vlakno_->setObjectName(jmeno_);
        pracovnik_ = new QObject;
        pracovnik_->moveToThread(vlakno_);
        vlakno_->start();
        if (spustenaVlakna().empty())
            qAddPostRoutine(zastavVsechna);
        spustenaVlakna().push_back(this);
    }
    QMetaObject::invokeMethod(pracovnik_, std::move(prace), Qt::QueuedConnection);
}

void VlaknoVysledku::zastav() {
    konci_ = true;
    QMetaObject::invokeMethod(
        pracovnik_,
        [this] {
            naKonci_();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    if (vlakno_->wait(5000)) {
        delete pracovnik_;
        delete vlakno_;
    }
}

// At the end of the program, while Qt's database connections still exist.
void VlaknoVysledku::zastavVsechna() {
    for (VlaknoVysledku* vlakno : spustenaVlakna())
        vlakno->zastav();
    spustenaVlakna().clear();
}

void CtiHistorieNaPozadi(const NastaveniVysledku& nastaveni, UlozisteVysledku::Rezim rezim,
                         const QStringList& zaci, QObject* prijemce, ZpracovaniHistorii zpracuj) {
    auto zruseno = std::make_shared<std::atomic_bool>(false);
    QObject::connect(prijemce, &QObject::destroyed, [zruseno] { *zruseno = true; });
    vlaknoCteni().spust(
        [nastaveni, rezim, zaci, zruseno, zpracuj = std::move(zpracuj), komu = QPointer<QObject>(prijemce)] {
            std::vector<HistorieZaka> historie = precti(nastaveni, rezim, zaci, *zruseno);
            if (*zruseno)
                return;
            // The receiver is looked at only on its own thread.
            QMetaObject::invokeMethod(
                qApp,
                [komu, hotovo = zpracuj(std::move(historie))] {
                    if (komu)
                        hotovo();
                },
                Qt::QueuedConnection);
        });
}
