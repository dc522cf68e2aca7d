#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Where the program's files are. There are two kinds of installation.
//
// A folder installation (build/run, and every folder the updater serves): the working folder holds the data,
// which is recognised by PRVKY.DAT in it (in any letter case). Every file, the settings too, is opened there
// by bare name and the settings are saved there.
//
// A system installation (cmake --install, the package): the programs are in <prefix>/bin and their files in
// <prefix>/share/prvkovna, which holds the marker kSystemInstallationMarker. Started in any folder that does
// not hold the data, the program reads the share folder; a teacher's own copy of a data file in the user's
// data folder ($XDG_DATA_HOME/prvkovna, by default ~/.local/share/prvkovna) takes the place of the shipped
// one by name. A settings file is read from the user's config folder ($XDG_CONFIG_HOME/prvkovna, by default
// ~/.config/prvkovna), else from /etc/prvkovna (one setting for every user of the machine), else the shipped
// one, and it is saved to the user's config folder.
//
// A program that is not part of a system installation always works as a folder installation.

inline constexpr const char* kSystemInstallationMarker = "systemova-instalace";
inline constexpr const char* kSystemSettingsFolder = "/etc/prvkovna";

// The path to open for a data file. A bare name is looked up by the rule above; a name with a folder is
// opened in that folder. Names are matched without regard to case, so "spojovan.dat" finds "SPOJOVAN.DAT". A
// file found nowhere yields the path where it was expected, for the error message.
std::string findDataFile(const std::string& name);

// File names are matched without regard to case, as on the file systems the data and the installations come
// from: "spojovan.dat" answers to "SPOJOVAN.DAT". Names in UTF-8 fold every letter ("Vědci" is "VĚDCI"),
// other bytes only the ASCII ones.
bool sameFileNameIgnoringCase(std::string_view a, std::string_view b);
// The entry of the folder with that name in any letter case: the exact name first, else the first in the
// order of names; nothing when there is none.
std::optional<std::filesystem::path> findIgnoringCase(const std::filesystem::path& folder,
                                                      const std::string& name);
// The path with each of its parts that does not exist as written replaced by an existing entry of another
// case; parts with no such entry stay as they are, so a file yet to be written keeps the name asked for.
// Separators stay as written, doubled ones too.
std::string matchPathIgnoringCase(const std::string& path);

// The path to open for a settings file, by the same rule with the config folders in place of the data folder.
std::string findSettingsFile(const std::string& name);

// Where a settings file is saved; in a system installation the user's config folder, which is created when it
// is missing.
std::string settingsSavePath(const std::string& name);

// How a message names a file the program asked for by name and opens at path: by that name when it lies in
// the working folder, otherwise by the whole path, so a teacher knows which copy is meant.
std::string shownFileName(const std::string& name, const std::string& path);

// True when the folder is the share folder of a system installation.
bool isSystemShareFolder(const std::filesystem::path& folder);

// For tools that read the files named on their command line: bare names mean the working folder, whatever
// the kind of installation.
void openDataInWorkingFolder();
