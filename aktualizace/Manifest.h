#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace aktualizace {

// One thing the manifest asks for: a folder to make, or a carried file to write.
struct Krok {
    enum class Druh { Slozka, Soubor };
    Druh druh = Druh::Soubor;
    QString cesta;        // the folder or the file, as the manifest builds its path
    QString zdroj;        // the resource written there; empty for a folder
    bool program = false; // the file is a program and must be made executable

    bool operator==(const Krok&) const = default;
};

// The manifest the updater carries: which resource becomes which file.
//
// It is text in code page 1250, read line by line. An empty line or one that begins with ";" is skipped;
// "***" ends it (so does its last line). While no record is open, "DIR:" and a path asks for that folder of
// the installation, "CHEM" opens a record whose target starts afresh from the installation's folder and any
// other line opens one that goes on from the previous target and resource name. The first line of a record
// is appended to the resource name, the second is the file name: it is appended to the target path and
// closes the record.
class Manifest {
public:
    explicit Manifest(const QByteArray& text);

    // The lines, as a memo takes them.
    const QStringList& radky() const { return radky_; }
    // What to do, in order, for the installation in slozka.
    std::vector<Krok> kroky(const QString& slozka) const;

private:
    QStringList radky_;
};

} // namespace aktualizace
