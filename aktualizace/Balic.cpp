// Packs the files the updater carries, at build time:
//   aktualizace_balic VYSTUP MANIFEST ZDROJ=SOUBOR...
// writes each SOUBOR to VYSTUP/ZDROJ as a zstd frame with its checksum, and MANIFEST to VYSTUP/chemakt_dat
// with a KONTROLA line (size and SHA-256) for each of them before its end marker. The result is read back
// as the updater will read it, so that a manifest it would refuse fails the build instead.
#include "Instalace.h"
#include "Manifest.h"
#include "Nesene.h"

#include "base/IoError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>

namespace {

QByteArray precti(const QString& cesta) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        throw IoError(QStringLiteral("Soubor %1 nelze číst: ").arg(cesta).toStdString() +
                      czechSystemReason(soubor.errorString()) + ".");
    return soubor.readAll();
}

void zapis(const QString& cesta, const QByteArray& obsah) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(obsah) != obsah.size() || !soubor.flush())
        throw IoError(QStringLiteral("Soubor %1 nelze zapsat: ").arg(cesta).toStdString() +
                      czechSystemReason(soubor.errorString()) + ".");
}

// The lines go before the end marker "***", or at the end when there is none.
QByteArray sKontrolami(QByteArray manifest, const QByteArray& kontroly) {
    const QRegularExpressionMatch konec = QRegularExpression(QStringLiteral("(^|\\n)\\*\\*\\*(\\r?\\n|$)"))
                                              .match(QString::fromLatin1(manifest));
    if (konec.hasMatch())
        return manifest.insert(konec.capturedStart() + konec.capturedLength(1), kontroly);
    if (!manifest.isEmpty() && !manifest.endsWith('\n'))
        manifest += "\r\n";
    return manifest + kontroly;
}

void zabalVse(const QStringList& argumenty) {
    const QDir vystup(argumenty[0]);
    QByteArray kontroly;
    for (const QString& argument : argumenty.mid(2)) {
        const qsizetype rovnitko = argument.indexOf(QLatin1Char('='));
        if (rovnitko <= 0)
            throw IoError("Argument " + argument.toStdString() + " nemá tvar ZDROJ=SOUBOR.");
        const QString zdroj = argument.left(rovnitko);
        const QByteArray obsah = precti(argument.mid(rovnitko + 1));
        zapis(vystup.filePath(zdroj), aktualizace::zabal(obsah));
        kontroly += aktualizace::Manifest::radekKontroly(zdroj, obsah) + "\r\n";
    }
    const QByteArray manifest = sKontrolami(precti(argumenty[1]), kontroly);
    aktualizace::prectiNesene(aktualizace::Manifest(manifest).kroky(vystup.path()),
                              aktualizace::Zdroje(vystup.path()));
    zapis(vystup.filePath(QStringLiteral("chemakt_dat")), manifest);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList argumenty = app.arguments().mid(1);
    if (argumenty.size() < 2) {
        std::fprintf(stderr, "Použití: aktualizace_balic VYSTUP MANIFEST ZDROJ=SOUBOR...\n");
        return 2;
    }
    try {
        zabalVse(argumenty);
    } catch (const IoError& chyba) {
        std::fprintf(stderr, "aktualizace_balic: %s\n", chyba.what());
        return 1;
    }
    return 0;
}
