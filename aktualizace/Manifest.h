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
    qint64 velikost = 0;  // of the file's content, as the manifest gives it
    QByteArray sha256;    // the content's SHA-256 (32 bytes), as the manifest gives it

    bool operator==(const Krok&) const = default;
};

// The manifest the updater carries: which resource becomes which file, and how large each file is and what
// its SHA-256 is.
//
// It is text in code page 1250, read line by line. An empty line or one that begins with ";" is skipped;
// "***" ends it (so does its last line). While no record is open, "DIR:" and a path asks for that folder of
// the installation, "KONTROLA:" with a resource name, the size in bytes and the SHA-256 in hexadecimal gives
// what that resource must hold, "CHEM" opens a record whose target starts afresh from the installation's
// folder and any other line opens one that goes on from the previous target and resource name. The first
// line of a record is appended to the resource name, the second is the file name: it is appended to the
// target path and closes the record. The build writes the KONTROLA lines (aktualizace_balic).
//
// The paths are checked as the manifest is read, so that a manifest that would write anywhere but below the
// installation's folder is refused before anything is written: every path must be a name inside the folder
// (no "..", no absolute path, no drive letter, no empty part, no part longer than a file name may be), no
// two files may have one name in any letter case, no file may stand where a folder is asked for, and every
// file must have its KONTROLA line. IoError at the line at fault otherwise.
class Manifest {
public:
    explicit Manifest(const QByteArray& text);

    // The lines, as a memo takes them.
    const QStringList& radky() const { return radky_; }
    // What to do, in order, for the installation in slozka.
    std::vector<Krok> kroky(const QString& slozka) const;

    // The KONTROLA line of a resource with that content, as the build writes it.
    static QByteArray radekKontroly(const QString& zdroj, const QByteArray& obsah);

private:
    QStringList radky_;
    std::vector<Krok> polozky_; // with paths relative to the installation, parts joined by "/"
};

} // namespace aktualizace
