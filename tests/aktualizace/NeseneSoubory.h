#pragma once

// What the updater's tests share: carried files packed as the build packs them, with their KONTROLA lines,
// and the state of a folder to compare before and after an update.

#include "Nesene.h"
#include "Zdroje.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

// The KONTROLA line of a resource, written out here rather than by the updater's own writer.
inline QByteArray radekKontroly(const QString& zdroj, const QByteArray& obsah) {
    return "KONTROLA:" + zdroj.toUtf8() + ' ' + QByteArray::number(obsah.size()) + ' ' +
           QCryptographicHash::hash(obsah, QCryptographicHash::Sha256).toHex() + "\r\n";
}

inline void zapisSoubor(const QString& cesta, const QByteArray& obsah) {
    QFile soubor(cesta);
    QVERIFY2(soubor.open(QIODevice::WriteOnly), qPrintable(cesta));
    QCOMPARE(soubor.write(obsah), obsah.size());
}

inline QByteArray prectiSoubor(const QString& cesta) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return "<nelze číst: " + cesta.toUtf8() + ">";
    return soubor.readAll();
}

// A folder of carried files, each a zstd frame, and the KONTROLA lines that go with them.
struct NeseneSoubory {
    QTemporaryDir slozka;
    QByteArray kontroly;

    explicit NeseneSoubory(const QMap<QString, QByteArray>& obsahy) {
        for (auto i = obsahy.begin(); i != obsahy.end(); ++i) {
            zapisSoubor(slozka.filePath(i.key()), aktualizace::zabal(i.value()));
            kontroly += radekKontroly(i.key(), i.value());
        }
    }
    aktualizace::Zdroje zdroje() const { return aktualizace::Zdroje(slozka.path()); }
    // The manifest of these records, with the KONTROLA lines before them.
    QByteArray manifest(const QByteArray& zaznamy) const { return kontroly + zaznamy; }
};

// Every file and folder below a folder, hidden ones too, with each one's permissions and each file's content:
// two states are equal only when the folder is as it was to the byte.
inline QMap<QString, QByteArray> stavSlozky(const QString& koren) {
    QMap<QString, QByteArray> stav;
    QDirIterator projdi(koren, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
    while (projdi.hasNext()) {
        const QString cesta = projdi.next();
        const QFileInfo polozka(cesta);
        QByteArray popis = QByteArray::number(int(polozka.permissions()), 16);
        popis += polozka.isDir() ? QByteArray(" složka") : " " + prectiSoubor(cesta);
        stav.insert(QDir(koren).relativeFilePath(cesta), popis);
    }
    return stav;
}
