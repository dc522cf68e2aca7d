#pragma once

#include "Manifest.h"
#include "Zdroje.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace aktualizace {

// What the chosen folder holds.
enum class NalezenaInstalace {
    Slozkova,  // an earlier installation, whole in this folder: it can be brought up to date
    Zadna,     // no installation that the updater recognises
    Systemova, // the share folder of a system installation, or a folder of a package: the package manager's
};

// The folder as it is on disk: each part of the path that does not exist as written is matched without
// regard to case, as the data files' names are.
QString slozkaNaDisku(const QString& slozka);

// An earlier installation has a matching-pairs file ("spojovan.dat" in any case) larger than 3000 bytes.
// The folder is looked up as it is on disk, so that no spelling of a system installation's share folder
// passes for another folder: one that holds the marker of a system installation (in any case), or that the
// package manager says belongs to a package (dpkg -S, where there is dpkg), is refused.
// IoError when the matching-pairs file is there but cannot be opened.
NalezenaInstalace rozpoznejInstalaci(const QString& slozka);

// A carried file, read, checked and ready to be written.
struct NovySoubor {
    QString cil; // the file in the installation, as the manifest names it
    QByteArray obsah;
    bool program = false; // to be made executable
};

// The carried files of the steps, each checked against the manifest (rozbal), the version file last. IoError
// naming the first that is not carried or is damaged.
std::vector<NovySoubor> prectiNesene(const std::vector<Krok>& kroky, const Zdroje& zdroje);

// An update that could not be finished: where and why, and what could not be put back as it was.
struct Nezdar {
    QString cesta;
    QString duvod;
    QStringList
        nevraceno; // Czech sentences, one for each file or folder left changed; empty: nothing changed
};

// Called after each step that changes the installation, with the path it changed. An exception it throws is
// taken as that step's failure (the tests make every step fail in turn so).
using PoKroku = std::function<void(const QString& cesta)>;

// Brings the installation up to date as a whole or not at all. Every carried file is read and checked before
// anything in the installation changes (IoError when one is missing or damaged, and nothing is written).
// Then the folders asked for are made, the new files written under temporary names beside their targets,
// each old file kept under another name and the new one renamed over it (a running program keeps the old
// file it was started from), verze.dat last. When any step fails, the files renamed so far are put back from
// the kept ones, the temporary files and the new folders are removed, and the failure is returned; the kept
// files are removed only once every file is in place. A folder that cannot be made is passed over: the
// failing write below it tells.
std::optional<Nezdar> instaluj(const std::vector<Krok>& kroky, const Zdroje& zdroje,
                               const PoKroku& poKroku = {});

} // namespace aktualizace
