#pragma once

#include "base/Cp1250.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

// A data file for the readers in a temporary folder of its own, written as the program's data files are:
// the lines (UTF-8 here) in code page 1250, each ended by CR LF. The readers get its whole path.
class DatovySoubor {
public:
    DatovySoubor(const char* jmeno, const std::vector<std::string>& radky)
        : cesta_(QDir(slozka_.path()).filePath(QString::fromLatin1(jmeno)).toStdString()) {
        prepis(radky);
    }

    void prepis(const std::vector<std::string>& radky) const {
        std::string obsah;
        for (const std::string& radek : radky)
            obsah += toCp1250(QString::fromStdString(radek)) + "\r\n";
        QFile soubor(QString::fromStdString(cesta_));
        if (soubor.open(QIODevice::WriteOnly))
            soubor.write(obsah.data(), static_cast<qint64>(obsah.size()));
    }

    const std::string& cesta() const { return cesta_; }

private:
    QTemporaryDir slozka_;
    std::string cesta_;
};

// Text of the data in code page 1250, as the rules hold it.
inline std::string cp(const char* utf8) {
    return toCp1250(QString::fromUtf8(utf8));
}
