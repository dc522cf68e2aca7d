#include "vysledky/ModulPrehledu.h"

#include "base/IoError.h"
#include "shell/Spoustece.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

QStringList SlozkyPrehledu() {
    const QString program = QCoreApplication::applicationDirPath();
    return {program, QDir::cleanPath(program + QLatin1Char('/') + QStringLiteral(CHEMIE_SLOZKA_PREHLEDU))};
}

ZobrazPrehled NactiPrehled(const QStringList& slozky) {
    for (const QString& slozka : slozky) {
        const QString cesta = QDir(slozka).filePath(QString::fromLatin1(kModulPrehledu));
        if (!QFileInfo(cesta).isFile())
            continue;
        const std::string jmeno = QDir::toNativeSeparators(cesta).toStdString();
        // Every symbol is bound as the library opens: one the program lacks is a fault reported here, not a
        // crash in the middle of the overview.
        QLibrary knihovna(cesta);
        knihovna.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        const auto verze = reinterpret_cast<VerzePrehledu>(knihovna.resolve(kVerzePrehledu));
        const auto zobraz = reinterpret_cast<ZobrazPrehled>(knihovna.resolve(kZobrazPrehled));
        if (!verze || !zobraz) {
            // The loader's own words (which library of the system is missing, which symbol) are for whoever
            // looks after the computer.
            qWarning("%s", qPrintable(knihovna.errorString()));
            throw IoError(
                "Přehled výsledků nelze otevřít: soubor " + jmeno +
                " nelze načíst. Je poškozený, nepatří k tomuto programu, nebo v systému chybí knihovna "
                "Qt Charts, kterou potřebuje. Přeinstalujte program.");
        }
        if (std::string(verze()) != CHEMIE_VERZE)
            throw IoError("Přehled výsledků nelze otevřít: soubor " + jmeno + " patří k verzi " + verze() +
                          ", program je ve verzi " + CHEMIE_VERZE + ". Přeinstalujte program.");
        return zobraz;
    }
    throw IoError("Přehled výsledků nelze otevřít: soubor " + std::string(kModulPrehledu) +
                  " chybí ve složkách " +
                  QDir::toNativeSeparators(slozky.join(QStringLiteral(", "))).toStdString() +
                  ". Přeinstalujte program.");
}

void ZaregistrujSpoustecVysledku(const QStringList& slozky) {
    ZaregistrujSpoustec(Spoustec::Vysledky, [slozky] { NactiPrehled(slozky)(); });
}
