#include "Soubory.h"

#include "base/DataFolders.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace aktualizace {

QString spoj(const QString& adresar, const QString& jmeno) {
    return adresar + QDir::separator() + jmeno;
}

QString bezOhleduNaVelikost(const QString& cesta) {
    return QFile::decodeName(
        QByteArray::fromStdString(matchPathIgnoringCase(QFile::encodeName(cesta).toStdString())));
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
