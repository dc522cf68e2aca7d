/*
 * Builds data files as byte strings, puts them in a temporary directory that is the current one
 * while its object lives, and reads results back. The text helpers convert UTF-8 to code page 1250
 * with CR LF; the reaction helpers join their strings unconverted.
 */
#include "common/Soubory.h"

#include "base/Cp1250.h"
#include "base/IoError.h"
#include "model/PrevPis.h"

#include <QDir>
#include <QFile>

TemporaryWorkingDir::TemporaryWorkingDir() : previous_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
}

TemporaryWorkingDir::~TemporaryWorkingDir() {
    // Runs before the members are destroyed, so the process has left dir_ by then.
    QDir::setCurrent(previous_);
}

void TemporaryWorkingDir::write(const QString& name, const std::string& bytes) const {
    QFile file(dir_.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void TemporaryWorkingDir::copyFromRuntime(const QString& name) const {
    // QFile::copy does not overwrite: a file of that name already in the directory stays.
    QFile::copy(QStringLiteral(CHEMIE_RUNTIME_DIR "/") + name, dir_.filePath(name));
}

std::string readBytes(const QString& fileName) {
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
}

std::string radkyDat(const std::vector<std::string>& radky) {
    std::string data;
    for (const std::string& radek : radky)
        data += toCp1250(QString::fromStdString(radek)) + "\r\n";
    return data;
}

std::string textDat(QString text) {
    // Expects bare LF, since an existing CR LF would become CR CR LF.
    return toCp1250(text.replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

// Returns an empty string when nothing is thrown; exceptions other than IoError pass through.
QString chybaCteni(const std::function<void()>& cteni) {
    try {
        cteni();
    } catch (const IoError& chyba) {
        return QString::fromUtf8(chyba.what());
    }
    return {};
}

std::string blokReakce(const std::string& nazev, const std::vector<std::string>& leva,
                       const std::vector<std::string>& prava, int skupina, int uroven) {
    std::string s = nazev + "\r\n";
    for (const auto& c : leva)
        s += c + "\r\n";
    s += "-->\r\n";
    for (const auto& c : prava)
        s += c + "\r\n";
    // Sides {A, B} and {C} with 1, 2 give the lines nazev, A, B, -->, C, ~, 1, 1, 2.
    return s + "~\r\n1\r\n" + std::to_string(skupina) + "\r\n" + std::to_string(uroven) + "\r\n";
}

std::string souborReakci(const std::vector<std::string>& bloky) {
    std::string s = std::to_string(bloky.size()) + "\r\n" + std::to_string(bloky.size()) + "\r\n";
    for (const auto& b : bloky)
        s += b;
    return s;
}

std::string pis(const char* markup) {
    return PrevodPisma(markup);
}
