#include "base/DataFolders.h"

#include "base/IoError.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool dataForcedToWorkingFolder = false;

const char* const kDataMark = "PRVKY.DAT";

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The entry of the folder named leaf in any letter case; the exact name wins.
std::optional<fs::path> findInFolder(const fs::path& folder, const std::string& leaf) {
    std::error_code error;
    if (fs::exists(folder / leaf, error))
        return folder / leaf;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (sameIgnoringCase(entry.path().filename().string(), leaf))
            return entry.path();
    return std::nullopt;
}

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
    return findInFolder(".", kDataMark) && !fs::equivalent(".", systemShareFolder(), error);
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
    const auto found = findInFolder(folder, wanted.filename().string());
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
        if (const auto found = findInFolder(folder, name))
            return found->string();
    return (systemShareFolder() / name).string();
}

} // namespace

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
    return findInFolder(folder, name).value_or(folder / name).string();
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
