#include "model/Stupnice.h"

#include "base/DataFile.h"
#include "base/DataFolders.h"
#include "base/IoError.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

// The settings file whose head is the scale; nothing else in the program names it.
const char* const kSouborStupnice = "CONFIG.CFG";
constexpr std::size_t kBajtuStupnice = 8;

// Why the recommended scale stands in for the file, as the teacher was last told; empty while the file is
// good.
std::string oznamenyDuvod;

std::string zprava(const std::string& soubor, const std::string& duvod) {
    return "Soubor " + shownFileName(kSouborStupnice, soubor) + " " + duvod + ".";
}

std::string celySoubor(const std::string& soubor) {
    BinaryFile vstup(soubor);
    std::string obsah;
    char blok[4096];
    while (const std::size_t precteno = vstup.read(blok, sizeof blok))
        obsah.append(blok, precteno);
    return obsah;
}

std::string hlavaStupnice(const Stupnice& stupnice) {
    std::string hlava;
    for (const std::int16_t hranice : stupnice) {
        const auto slovo = static_cast<std::uint16_t>(hranice);
        hlava.push_back(static_cast<char>(slovo & 0xFF));
        hlava.push_back(static_cast<char>(slovo >> 8));
    }
    return hlava;
}

// The whole new content through a temporary file in the same folder; false when that file cannot be made.
bool zapisPresDocasny(const std::string& soubor, const std::string& obsah, std::string& chyba) {
    QSaveFile vystup(QFile::decodeName(QByteArray::fromStdString(soubor)));
    // Unbuffered, so that a write cut short shows here: a buffered one can fail in the final flush
    // unreported.
    if (!vystup.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        chyba = czechSystemReason(vystup.errorString());
        return false;
    }
    if (vystup.write(obsah.data(), static_cast<qint64>(obsah.size())) != static_cast<qint64>(obsah.size())) {
        chyba = czechSystemReason(vystup.errorString());
        vystup.cancelWriting();
        throw IoError(zprava(soubor, "nelze zapsat, stupnice zůstává beze změny: " + chyba));
    }
    if (!vystup.commit())
        throw IoError(zprava(soubor, "nelze zapsat, stupnice zůstává beze změny: " +
                                         czechSystemReason(vystup.errorString())));
    return true;
}

// The eight bytes of the scale over the head of the existing file, in one write within its first disk block,
// which the disk writes whole or not at all; the rest of the file is not touched.
bool prepisHlavu(const std::string& soubor, const std::string& hlava) {
    const int fd = ::open(soubor.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool zapsano =
        ::pwrite(fd, hlava.data(), hlava.size(), 0) == static_cast<ssize_t>(hlava.size()) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && zapsano;
}

} // namespace

std::string SouborStupnice() {
    return findSettingsFile(kSouborStupnice);
}

std::string CilStupnice() {
    return settingsSavePath(kSouborStupnice);
}

Stupnice NactiStupnici(const std::string& soubor) {
    BinaryFile vstup(soubor);
    char bajty[kBajtuStupnice];
    if (vstup.read(bajty, sizeof bajty) < sizeof bajty)
        vstup.fail("soubor je kratší než čtyři hranice stupnice (8 bajtů)");
    Stupnice stupnice{};
    for (std::size_t i = 0; i < stupnice.size(); ++i)
        stupnice[i] = wordAt(bajty + 2 * i);
    if (!std::is_sorted(stupnice.rbegin(), stupnice.rend()))
        vstup.fail("hranice stupnice " + std::to_string(stupnice[0]) + ", " + std::to_string(stupnice[1]) +
                   ", " + std::to_string(stupnice[2]) + ", " + std::to_string(stupnice[3]) +
                   " nesmějí stoupat od známky 1 ke známce 4");
    return stupnice;
}

Stupnice StupniceKHodnoceni(const std::function<void(const std::string&)>& oznam) {
    try {
        const Stupnice stupnice = NactiStupnici();
        oznamenyDuvod.clear();
        return stupnice;
    } catch (const IoError& e) {
        if (oznamenyDuvod != e.what()) {
            oznamenyDuvod = e.what();
            oznam(oznamenyDuvod +
                  "\nZnámky se udělují podle doporučené stupnice 95, 80, 50 a 30 %. Vlastní stupnici uložíte "
                  "příkazem Známkovací stupnice.");
        }
        return kDoporucenaStupnice;
    }
}

void UlozStupnici(const Stupnice& stupnice, const std::string& soubor) {
    std::error_code chybaHledani;
    const bool existuje = std::filesystem::exists(soubor, chybaHledani);
    // An existing file that cannot be read is left alone: its other settings could not be kept.
    // A first save to a new place (the user's config folder) keeps what follows the scale in the file read so
    // far.
    const std::string zdroj = existuje ? soubor : SouborStupnice();
    std::string obsah;
    if (existuje || std::filesystem::exists(zdroj, chybaHledani))
        obsah = celySoubor(zdroj);
    const std::string hlava = hlavaStupnice(stupnice);
    obsah.replace(0, std::min(obsah.size(), kBajtuStupnice), hlava);

    std::string chyba;
    if (!zapisPresDocasny(soubor, obsah, chyba) && !(existuje && prepisHlavu(soubor, hlava)))
        throw IoError(zprava(soubor, "nelze zapsat, stupnice zůstává beze změny: " + chyba));
    oznamenyDuvod.clear();
}
