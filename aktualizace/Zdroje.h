#pragma once

#include <QByteArray>
#include <QString>

namespace aktualizace {

// The files the updater carries, each under its resource name, looked up without regard to case. By
// default the resource tree built into the program; tests hand in a folder of their own.
class Zdroje {
public:
    explicit Zdroje(QString koren = QStringLiteral(":/FILE"));

    // The whole content of the named resource; IoError when the updater does not carry it.
    QByteArray nacti(const QString& jmeno) const;

private:
    QString koren_;
};

} // namespace aktualizace
