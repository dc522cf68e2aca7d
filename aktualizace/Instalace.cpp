#include "Instalace.h"

#include "Soubory.h"

#include "base/DataFolders.h"
#include "base/IoError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace aktualizace {

namespace {

constexpr qint64 kMezVelikostiSpojovacek = 3000;

bool zapisKrok(const Krok& krok, const Zdroje& zdroje) {
    if (krok.druh == Krok::Druh::Slozka) {
        // An existing folder is no error.
        QDir().mkdir(bezOhleduNaVelikost(krok.cesta));
        return true;
    }
    // Outside the guard below: a resource that is not carried is the updater's fault, not the target's.
    const QByteArray obsah = zdroje.nacti(krok.zdroj);
    try {
        return zapisCely(krok.cesta, obsah, krok.program);
    } catch (...) {
        return false;
    }
}

} // namespace

NalezenaInstalace rozpoznejInstalaci(const QString& slozka) {
    if (isSystemShareFolder(QFile::encodeName(slozka).toStdString()))
        return NalezenaInstalace::Systemova;
    const QString cesta = bezOhleduNaVelikost(spoj(slozka, QStringLiteral("spojovan.dat")));
    if (!QFileInfo(cesta).isFile())
        return NalezenaInstalace::Zadna;
    QFile spojovacky(cesta);
    if (!spojovacky.open(QIODevice::ReadOnly))
        throw IoError(QStringLiteral("Soubor %1 nelze otevřít: ").arg(cesta).toStdString() +
                      czechSystemReason(spojovacky.errorString()) + ".");
    return spojovacky.size() > kMezVelikostiSpojovacek ? NalezenaInstalace::Slozkova
                                                       : NalezenaInstalace::Zadna;
}

bool instaluj(const std::vector<Krok>& kroky, const Zdroje& zdroje,
              const std::function<void(const QString& cesta)>& ohlasNezdar) {
    bool ok = true;
    for (const Krok& krok : kroky) {
        if (zapisKrok(krok, zdroje))
            continue;
        if (ok)
            ohlasNezdar(krok.cesta);
        ok = false;
    }
    return ok;
}

} // namespace aktualizace
