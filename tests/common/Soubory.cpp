#include "common/Soubory.h"

#include "base/Cp1250.h"
#include "base/IoError.h"

#include <QDir>
#include <QFile>

TemporaryWorkingDir::TemporaryWorkingDir() : previous_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
}

TemporaryWorkingDir::~TemporaryWorkingDir() {
    QDir::setCurrent(previous_);
}

void TemporaryWorkingDir::write(const QString& name, const std::string& bytes) const {
    QFile file(dir_.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void TemporaryWorkingDir::copyFromRuntime(const QString& name) const {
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
    return toCp1250(text.replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

QString chybaCteni(const std::function<void()>& cteni) {
    try {
        cteni();
    } catch (const IoError& chyba) {
        return QString::fromUtf8(chyba.what());
    }
    return {};
}
