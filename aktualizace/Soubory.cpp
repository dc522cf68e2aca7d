/*
 * Turns file names of the manifest into names and paths of this platform, the separators first and
 * then the ending of a program.
 */
#include "Soubory.h"

#include "base/DataFolders.h"

#include <QDir>
#include <QFile>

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
        // Outside Windows "bin\Chemie.EXE" is "bin/Chemie.EXE" by now and leaves as "bin/Chemie"
        // with program set.
        soubor.jmeno.chop(pripona.size());
        soubor.program = true;
    }
#endif
    return soubor;
}

} // namespace aktualizace
