/*
 * Finds a file by listing one folder and comparing names, then returns its bytes; a missing file
 * and one that cannot be opened both end in IoError.
 */
#include "Zdroje.h"

#include "base/IoError.h"

#include <QDir>
#include <QFile>

namespace aktualizace {

Zdroje::Zdroje(QString koren) : koren_(std::move(koren)) {}

QByteArray Zdroje::nacti(const QString& jmeno) const {
    const QDir koren(koren_);
    // Hidden and system files are listed too, so attributes do not hide a match.
    const QStringList polozky = koren.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& polozka : polozky) {
        if (polozka.compare(jmeno, Qt::CaseInsensitive) != 0)
            continue;
        QFile zdroj(koren.filePath(polozka));
        if (!zdroj.open(QIODevice::ReadOnly))
            throw IoError(
                QStringLiteral("Zdroj %1 programu aktualizace nelze číst.").arg(jmeno).toStdString());
        return zdroj.readAll();
    }
    throw IoError(QStringLiteral("Zdroj %1 nebyl v programu aktualizace nalezen.").arg(jmeno).toStdString());
}

} // namespace aktualizace
