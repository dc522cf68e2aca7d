#include "Manifest.h"

#include "Soubory.h"

#include "base/Cp1250.h"

#include <QRegularExpression>

namespace aktualizace {

namespace {

// CR LF, CR or LF ends a line, and a final line end opens no further line.
QStringList radkyTextu(const QString& text) {
    if (text.isEmpty())
        return {};
    QStringList radky = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (radky.size() > 1 && radky.back().isEmpty())
        radky.removeLast();
    return radky;
}

} // namespace

Manifest::Manifest(const QByteArray& text) : radky_(radkyTextu(toQString(text.toStdString()))) {}

std::vector<Krok> Manifest::kroky(const QString& slozka) const {
    enum class Stav { Ceka, JmenoZdroje, JmenoSouboru };
    std::vector<Krok> kroky;
    QString jmenoZdroje;
    QString cilovaCesta;
    Stav stav = Stav::Ceka;
    for (const QString& radek : radky_) {
        if (radek == QLatin1String("***"))
            break;
        if (radek.isEmpty() || radek.startsWith(QLatin1Char(';')))
            continue;
        switch (stav) {
        case Stav::Ceka:
            if (radek == QLatin1String("CHEM")) {
                cilovaCesta = slozka;
                jmenoZdroje.clear();
            }
            stav = Stav::JmenoZdroje;
            if (radek.startsWith(QLatin1String("DIR:"))) {
                kroky.push_back({Krok::Druh::Slozka, spoj(slozka, cestaNaPlatforme(radek.mid(4))), {}});
                stav = Stav::Ceka;
            }
            break;
        case Stav::JmenoZdroje:
            jmenoZdroje += radek;
            stav = Stav::JmenoSouboru;
            break;
        case Stav::JmenoSouboru: {
            const CilovySoubor soubor = naPlatforme(radek);
            cilovaCesta = spoj(cilovaCesta, soubor.jmeno);
            kroky.push_back({Krok::Druh::Soubor, cilovaCesta, jmenoZdroje, soubor.program});
            stav = Stav::Ceka;
            break;
        }
        }
    }
    return kroky;
}

} // namespace aktualizace
