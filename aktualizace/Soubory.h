#pragma once

#include <QString>

namespace aktualizace {

// Joins a folder and a name with the platform's separator. A folder that already ends with one gives a
// doubled separator, which the file system accepts.
QString spoj(const QString& adresar, const QString& jmeno);

// File names are compared without regard to case, as on the file systems the installations come from: an
// existing "SPOJOVAN.DAT" answers to "spojovan.dat". Each part of the path is matched as the data files'
// names are (matchPathIgnoringCase); a part that matches nothing stays as written.
QString bezOhleduNaVelikost(const QString& cesta);

// A file name of the manifest, written for the platform the installations were first made on, as this
// platform names it: backslashes become the platform's separator, and a program ("….exe") gets this
// platform's name for programs and must be made executable.
struct CilovySoubor {
    QString jmeno;
    bool program = false;
};
CilovySoubor naPlatforme(const QString& jmenoVManifestu);
QString cestaNaPlatforme(const QString& cestaVManifestu);

} // namespace aktualizace
