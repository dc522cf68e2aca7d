// Times the updater on the files it carries (the manifest, the font, the stripped main program, verze.dat):
//   reading the manifest,
//   checking the carried files (each zstd frame unpacked, its size and SHA-256 compared with the manifest),
//   recognising an installation (the matching-pairs file, the marker, dpkg -S where there is dpkg),
//   a full update of a folder installation (the check, the files written beside, synced and renamed over
//   the old ones, the kept old ones removed).
// Usage: bench_aktualizace   (in a temporary folder)

#include "Instalace.h"
#include "Manifest.h"
#include "Mereni.h"
#include "VlozeneZdroje.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

void zapis(const QString& cesta, const QByteArray& obsah) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(obsah) != obsah.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(cesta));
}

// An earlier installation: the matching pairs, an old program, font and version file.
void pripravInstalaci(const QTemporaryDir& slozka) {
    zapis(slozka.filePath(QStringLiteral("SPOJOVAN.DAT")), QByteArray(5000, 'x'));
    zapis(slozka.filePath(QStringLiteral("chemie")), QByteArray(900000, 'p'));
    zapis(slozka.filePath(QStringLiteral("chemical.zal")), QByteArray(750000, 'f'));
    zapis(slozka.filePath(QStringLiteral("verze.dat")), "Aktualizace\r\n3\r\n1.1.2005\r\n");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    aktualizace::zaregistrujVlozeneZdroje();
    const aktualizace::Zdroje zdroje;
    const QByteArray text = zdroje.nacti(QStringLiteral("chemakt_dat"));
    const aktualizace::Manifest manifest(text);
    const std::vector<aktualizace::Krok> kroky = manifest.kroky(QStringLiteral("/inst"));
    qint64 nesene = 0;
    for (const aktualizace::NovySoubor& soubor : aktualizace::prectiNesene(kroky, zdroje))
        nesene += soubor.obsah.size();
    std::printf("carried: %zu files, %lld bytes unpacked\n", kroky.size(), static_cast<long long>(nesene));

    zmer(
        "reading the manifest", 200, [] {}, [&] { aktualizace::Manifest{text}; });
    zmer(
        "checking the carried files", 20, [] {}, [&] { aktualizace::prectiNesene(kroky, zdroje); });

    std::unique_ptr<QTemporaryDir> slozka;
    const auto nova = [&] {
        slozka = std::make_unique<QTemporaryDir>();
        pripravInstalaci(*slozka);
    };
    zmer("recognising an installation (with dpkg -S)", 5, nova,
         [&] { aktualizace::rozpoznejInstalaci(slozka->path()); });
    zmer("a full update: check, write, rename", 20, nova, [&] {
        if (aktualizace::instaluj(manifest.kroky(slozka->path()), zdroje))
            std::fprintf(stderr, "the update failed\n");
    });
    return 0;
}
