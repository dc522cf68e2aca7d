#pragma once

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

// Working folders and data files for the tests, windows or none: the readers of the model are tested with
// these alone.

// Makes a fresh temporary folder the working directory while it lives.
class TemporaryWorkingDir {
public:
    TemporaryWorkingDir();
    ~TemporaryWorkingDir();
    QString path() const { return dir_.path(); }
    // Writes bytes to a file of the folder.
    void write(const QString& name, const std::string& bytes) const;
    // Copies a shipped data file (from the runtime folder) into the folder.
    void copyFromRuntime(const QString& name) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

std::string readBytes(const QString& fileName);

// UTF-8 lines written as the data files are: code page 1250, each ended by CR LF.
std::string radkyDat(const std::vector<std::string>& radky);

// UTF-8 text whose lines end in "\n", written the same way.
std::string textDat(QString text);

// The message of the IoError that cteni throws; empty when it throws none.
QString chybaCteni(const std::function<void()>& cteni);

// One block of a reaction file: title, left members, "-->", right members, "~", not used, group, level.
std::string blokReakce(const std::string& nazev, const std::vector<std::string>& leva,
                       const std::vector<std::string>& prava, int skupina, int uroven);
// A reaction file of the given blocks, all of them to be read.
std::string souborReakci(const std::vector<std::string>& bloky);
// Text in the chemical face's code, from markup.
std::string pis(const char* markup);
