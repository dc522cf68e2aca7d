#include "Soubory.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace aktualizace {

QString spoj(const QString& adresar, const QString& jmeno) {
    return adresar + QDir::separator() + jmeno;
}

QString bezOhleduNaVelikost(const QString& cesta) {
    if (cesta.isEmpty() || QFileInfo::exists(cesta))
        return cesta;
    const qsizetype lomitko = cesta.lastIndexOf(QLatin1Char('/'));
    const QString jmeno = cesta.mid(lomitko + 1);
    if (jmeno.isEmpty())
        return cesta;
    QString rodic;
    if (lomitko < 0)
        rodic = QStringLiteral(".");
    else if (lomitko == 0)
        rodic = QStringLiteral("/");
    else
        rodic = bezOhleduNaVelikost(cesta.left(lomitko));
    QString nalezene = jmeno;
    const QStringList polozky =
        QDir(rodic).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& polozka : polozky)
        if (polozka.compare(jmeno, Qt::CaseInsensitive) == 0)
            nalezene = polozka;
    if (lomitko < 0)
        return nalezene;
    // The folder may have been found under another case even where its entry is yet to be made.
    return (rodic.endsWith(QLatin1Char('/')) ? rodic : rodic + QLatin1Char('/')) + nalezene;
}

QString cestaNaPlatforme(const QString& cestaVManifestu) {
    QString cesta = cestaVManifestu;
    return cesta.replace(QLatin1Char('\\'), QDir::separator());
}

CilovySoubor naPlatforme(const QString& jmenoVManifestu) {
    CilovySoubor soubor{cestaNaPlatforme(jmenoVManifestu)};
#ifndef Q_OS_WIN
    const QString pripona = QStringLiteral(".exe");
    if (soubor.jmeno.endsWith(pripona, Qt::CaseInsensitive)) {
        soubor.jmeno.chop(pripona.size());
        soubor.program = true;
    }
#endif
    return soubor;
}

bool zapisCely(const QString& cesta, const QByteArray& obsah, bool program) {
    QSaveFile soubor(bezOhleduNaVelikost(cesta));
    if (!soubor.open(QIODevice::WriteOnly))
        return false;
    if (soubor.write(obsah) != obsah.size())
        return false; // the temporary file is dropped, the target stays as it was
    if (program) {
        // Whoever may read the program may run it.
        QFileDevice::Permissions prava = soubor.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser;
        if (prava & QFileDevice::ReadGroup)
            prava |= QFileDevice::ExeGroup;
        if (prava & QFileDevice::ReadOther)
            prava |= QFileDevice::ExeOther;
        if (!soubor.setPermissions(prava))
            return false;
    }
    return soubor.commit();
}

} // namespace aktualizace
