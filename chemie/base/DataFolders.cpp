#include "base/DataFolders.h"

#include "base/Cp1250.h"
#include "base/IoError.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool dataForcedToWorkingFolder = false;

const char* const kDataMark = "PRVKY.DAT";

// The share folder of the system installation the running program belongs to, or empty.
const fs::path& systemShareFolder() {
    static const fs::path folder = [] {
        std::error_code error;
        const fs::path program = fs::read_symlink("/proc/self/exe", error);
        if (error)
            return fs::path();
        const fs::path share =
            fs::weakly_canonical(program.parent_path() / ".." / "share" / "prvkovna", error);
        return !error && isSystemShareFolder(share) ? share : fs::path();
    }();
    return folder;
}

bool dataStaysInWorkingFolder() {
    if (dataForcedToWorkingFolder || systemShareFolder().empty())
        return true;
    std::error_code error;
    // Started inside the share folder itself, the program must not try to save the scale there.
    return findIgnoringCase(".", kDataMark) && !fs::equivalent(".", systemShareFolder(), error);
}

// $XDG_<kind>_HOME/prvkovna, or ~/<fallback>/prvkovna; empty when neither the variable nor HOME is set.
fs::path userFolder(const char* variable, const char* fallback) {
    const char* set = std::getenv(variable);
    // The XDG rules ignore a relative path.
    if (set && fs::path(set).is_absolute())
        return fs::path(set) / "prvkovna";
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        return {};
    return fs::path(home) / fallback / "prvkovna";
}

fs::path userDataFolder() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

fs::path userConfigFolder() {
    return userFolder("XDG_CONFIG_HOME", ".config");
}

// The folders a bare name is looked up in, first match wins: the user's own, then the shipped one.
std::vector<fs::path> searchFolders(std::vector<fs::path> folders) {
    folders.push_back(systemShareFolder());
    std::erase_if(folders, [](const fs::path& f) { return f.empty(); });
    return folders;
}

// A found name keeps the form it was asked in: bare in the working folder, with its folder otherwise.
std::string inWorkingFolder(const fs::path& wanted) {
    const fs::path folder = wanted.has_parent_path() ? wanted.parent_path() : fs::path(".");
    const auto found = findIgnoringCase(folder, wanted.filename().string());
    if (!found)
        return wanted.string();
    return wanted.has_parent_path() ? found->string() : found->filename().string();
}

// A bare name in the working folder, else the first of the folders that holds it, else where it was expected.
std::string findIn(const std::string& name, const std::vector<fs::path>& folders) {
    const fs::path wanted(name);
    if (wanted.has_parent_path() || dataStaysInWorkingFolder())
        return inWorkingFolder(wanted);
    for (const fs::path& folder : folders)
        if (const auto found = findIgnoringCase(folder, name))
            return found->string();
    return (systemShareFolder() / name).string();
}

} // namespace

bool sameFileNameIgnoringCase(std::string_view a, std::string_view b) {
    if (isValidUtf8(a) && isValidUtf8(b))
        return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
                   .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())),
                            Qt::CaseInsensitive) == 0;
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return x == y || (x < 0x80 && y < 0x80 && std::tolower(x) == std::tolower(y));
    });
}

std::optional<fs::path> findIgnoringCase(const fs::path& folder, const std::string& name) {
    std::error_code error;
    if (fs::exists(folder / name, error))
        return folder / name;
    std::optional<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (sameFileNameIgnoringCase(entry.path().filename().string(), name) &&
            (!found || entry.path().filename() < found->filename()))
            found = entry.path();
    return found;
}

std::string matchPathIgnoringCase(const std::string& path) {
    std::error_code error;
    if (path.empty() || fs::exists(path, error))
        return path;
    const std::size_t end = path.find_last_not_of('/');
    if (end == std::string::npos)
        return path;
    if (end + 1 < path.size())
        return matchPathIgnoringCase(path.substr(0, end + 1)) + path.substr(end + 1);
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return findIgnoringCase(".", path).value_or(path).filename().string();
    // The folder may have been found under another case even where its entry is yet to be made.
    const std::string folder = matchPathIgnoringCase(path.substr(0, slash + 1));
    const std::string leaf = path.substr(slash + 1);
    return folder + findIgnoringCase(folder, leaf).value_or(leaf).filename().string();
}

std::string findDataFile(const std::string& name) {
    return findIn(name, searchFolders({userDataFolder()}));
}

std::string findSettingsFile(const std::string& name) {
    return findIn(name, searchFolders({userConfigFolder(), kSystemSettingsFolder}));
}

std::string settingsSavePath(const std::string& name) {
    if (dataStaysInWorkingFolder())
        return inWorkingFolder(name);
    const fs::path folder = userConfigFolder();
    if (folder.empty())
        throw IoError("Soubor " + name +
                      " nelze zapsat: není známa domovská složka uživatele (proměnná HOME).");
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw IoError("Složku " + folder.string() + " pro soubor " + name +
                      " nelze vytvořit: " + error.message() + ".");
    return findIgnoringCase(folder, name).value_or(folder / name).string();
}

std::string shownFileName(const std::string& name, const std::string& path) {
    return fs::path(path).has_parent_path() && !fs::path(name).has_parent_path() ? path : name;
}

bool isSystemShareFolder(const fs::path& folder) {
    std::error_code error;
    return fs::is_regular_file(folder / kSystemInstallationMarker, error);
}

void openDataInWorkingFolder() {
    dataForcedToWorkingFolder = true;
}
