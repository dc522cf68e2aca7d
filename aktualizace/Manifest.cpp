#include "Manifest.h"

#include "Soubory.h"

#include "base/Cp1250.h"
#include "base/DataFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace aktualizace {

namespace {

const QString kZnackaSlozky = QStringLiteral("DIR:");
const QString kZnackaKontroly = QStringLiteral("KONTROLA:");
// The longest name of a file or folder (in bytes) that the file systems of the installations take.
constexpr int kNejdelsiJmeno = 255;
// Far above anything the updater carries; a larger size is a damaged manifest, not a file to make room for.
constexpr qint64 kNejvetsiSoubor = qint64(1) << 30;

[[noreturn]] void odmitni(int radek, const QString& duvod) {
    failAtLine("chemakt_dat (manifest programu aktualizace)", radek, duvod.toStdString());
}

// A name as a message quotes it, a long one shortened.
QString ukazka(const QString& jmeno) {
    return jmeno.size() > 60 ? jmeno.left(60) + QStringLiteral("…") : jmeno;
}

// CR LF, CR or LF ends a line, and a final line end opens no further line.
QStringList radkyTextu(const QString& text) {
    if (text.isEmpty())
        return {};
    QStringList radky = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (radky.size() > 1 && radky.back().isEmpty())
        radky.removeLast();
    return radky;
}

// Refuses a path that would not name a file or folder inside the installation's folder. Both slashes
// separate its parts, as on the platform the installations were first made on, where a name made only of
// dots and blanks also leads to the folder itself or the one above.
void overCestu(const QString& cesta, int radek) {
    const QString tato = QStringLiteral("cesta „%1“ ").arg(ukazka(cesta));
    if (cesta.isEmpty())
        odmitni(radek, QStringLiteral("chybí název souboru nebo složky"));
    if (cesta.startsWith(QLatin1Char('\\')) || cesta.startsWith(QLatin1Char('/')))
        odmitni(radek,
                tato + QStringLiteral("je absolutní, smí však jen pojmenovat soubor v adresáři instalace"));
    if (cesta.contains(QLatin1Char(':')))
        odmitni(radek, tato + QStringLiteral("obsahuje dvojtečku (písmeno disku), smí však jen pojmenovat "
                                             "soubor v adresáři instalace"));
    for (const QString& cast : cesta.split(QRegularExpression(QStringLiteral("[\\\\/]")))) {
        if (cast.isEmpty())
            odmitni(radek,
                    tato + QStringLiteral("má prázdnou část (dvě lomítka za sebou nebo lomítko na konci)"));
        if (cast.count(QLatin1Char('.')) + cast.count(QLatin1Char(' ')) == cast.size())
            odmitni(radek, tato + QStringLiteral("má část „%1“ jen z teček a mezer, která vede mimo adresář "
                                                 "instalace nebo na něj samotný")
                                      .arg(cast));
        if (std::any_of(cast.begin(), cast.end(),
                        [](QChar znak) { return znak.unicode() < 0x20 || znak.unicode() == 0x7f; }))
            odmitni(radek, tato + QStringLiteral("obsahuje řídicí znak"));
        if (QFile::encodeName(cast).size() > kNejdelsiJmeno)
            odmitni(radek,
                    QStringLiteral("název „%1“ je delší než %2 bajtů").arg(ukazka(cast)).arg(kNejdelsiJmeno));
    }
}

struct Kontrola {
    qint64 velikost = 0;
    QByteArray sha256;
};

// "KONTROLA:" with the resource's name, its size and its SHA-256; the name goes to zdroj.
Kontrola prectiKontrolu(const QString& radek, int cislo, QString& zdroj) {
    static const QRegularExpression tvar(QStringLiteral("^(\\S+) +([0-9]{1,18}) +([0-9a-fA-F]{64})$"));
    const QRegularExpressionMatch shoda = tvar.match(radek.mid(kZnackaKontroly.size()));
    if (!shoda.hasMatch())
        odmitni(cislo, QStringLiteral("řádek KONTROLA má mít tvar „KONTROLA:zdroj velikost SHA-256“ "
                                      "(velikost v bajtech, SHA-256 jako 64 šestnáctkových číslic)"));
    zdroj = shoda.captured(1);
    const qint64 velikost = shoda.captured(2).toLongLong();
    if (velikost > kNejvetsiSoubor)
        odmitni(cislo,
                QStringLiteral("velikost zdroje %1 (%2 bajtů) je nesmyslně velká").arg(zdroj).arg(velikost));
    return {velikost, QByteArray::fromHex(shoda.captured(3).toLatin1())};
}

// A path in one form for comparing: one separator, any case.
QString srovnatelna(const QString& cesta) {
    QString jedna = cesta;
    return jedna.replace(QLatin1Char('\\'), QLatin1Char('/')).toCaseFolded();
}

struct Zaznam {
    Krok krok;
    int radek = 0;
};

Zaznam zaznam(int radek, Krok::Druh druh, const QString& cesta, const QString& zdroj = {},
              bool program = false) {
    Zaznam novy;
    novy.krok.druh = druh;
    novy.krok.cesta = cesta;
    novy.krok.zdroj = zdroj;
    novy.krok.program = program;
    novy.radek = radek;
    return novy;
}

// Refuses two files of one name (in any case) and a file where a folder is asked for or lies below it; the
// later of the two lines is at fault.
void overStretyCest(const std::vector<Zaznam>& zaznamy) {
    for (std::size_t pozdejsi = 1; pozdejsi < zaznamy.size(); ++pozdejsi)
        for (std::size_t drivejsi = 0; drivejsi < pozdejsi; ++drivejsi) {
            const Zaznam& prvni = zaznamy[drivejsi];
            const Zaznam& druhy = zaznamy[pozdejsi];
            if (prvni.krok.druh == Krok::Druh::Soubor && druhy.krok.druh == Krok::Druh::Soubor &&
                srovnatelna(prvni.krok.cesta) == srovnatelna(druhy.krok.cesta))
                odmitni(druhy.radek,
                        QStringLiteral("soubor „%1“ už manifest jednou zapisuje (řádek %2); názvy "
                                       "souborů se porovnávají bez ohledu na velikost písmen")
                            .arg(ukazka(druhy.krok.cesta))
                            .arg(prvni.radek));
            for (const auto& [soubor, jiny] : {std::pair(&prvni, &druhy), std::pair(&druhy, &prvni)}) {
                const QString cesta = srovnatelna(soubor->krok.cesta);
                const QString jina = srovnatelna(jiny->krok.cesta);
                if (soubor->krok.druh == Krok::Druh::Soubor &&
                    (cesta == jina || jina.startsWith(cesta + QLatin1Char('/'))))
                    odmitni(druhy.radek,
                            QStringLiteral("„%1“ je soubor (řádek %2), a nemůže proto být složkou "
                                           "pro „%3“ (řádek %4)")
                                .arg(ukazka(soubor->krok.cesta))
                                .arg(soubor->radek)
                                .arg(ukazka(jiny->krok.cesta))
                                .arg(jiny->radek));
            }
        }
}

// The records of the manifest's lines, their paths relative to the installation's folder, every one checked.
std::vector<Krok> prectiZaznamy(const QStringList& radky) {
    enum class Stav { Ceka, JmenoZdroje, JmenoSouboru };
    std::vector<Zaznam> zaznamy;
    QHash<QString, std::pair<Kontrola, int>> kontroly; // by the resource's name in one case; with its line
    QString jmenoZdroje;
    std::optional<QString> cilovaCesta; // none before the first "CHEM": the path would start at the root
    Stav stav = Stav::Ceka;
    for (int i = 0; i < radky.size(); ++i) {
        const QString& radek = radky[i];
        const int cislo = i + 1;
        if (radek == QLatin1String("***"))
            break;
        if (radek.isEmpty() || radek.startsWith(QLatin1Char(';')))
            continue;
        switch (stav) {
        case Stav::Ceka:
            if (radek.startsWith(kZnackaSlozky)) {
                overCestu(radek.mid(kZnackaSlozky.size()), cislo);
                zaznamy.push_back(
                    zaznam(cislo, Krok::Druh::Slozka, cestaNaPlatforme(radek.mid(kZnackaSlozky.size()))));
            } else if (radek.startsWith(kZnackaKontroly)) {
                QString zdroj;
                const Kontrola kontrola = prectiKontrolu(radek, cislo, zdroj);
                if (const auto drivejsi = kontroly.constFind(zdroj.toCaseFolded());
                    drivejsi != kontroly.cend())
                    odmitni(cislo, QStringLiteral("zdroj %1 už má řádek KONTROLA (řádek %2)")
                                       .arg(zdroj)
                                       .arg(drivejsi->second));
                kontroly.insert(zdroj.toCaseFolded(), {kontrola, cislo});
            } else {
                if (radek == QLatin1String("CHEM")) {
                    cilovaCesta = QString();
                    jmenoZdroje.clear();
                }
                stav = Stav::JmenoZdroje;
            }
            break;
        case Stav::JmenoZdroje:
            jmenoZdroje += radek;
            stav = Stav::JmenoSouboru;
            break;
        case Stav::JmenoSouboru: {
            overCestu(radek, cislo);
            const CilovySoubor soubor = naPlatforme(radek);
            overCestu(soubor.jmeno, cislo); // a program's name without its ".exe"
            if (!cilovaCesta)
                odmitni(cislo,
                        QStringLiteral("záznam souboru „%1“ nezačíná řádkem CHEM, a tak by soubor ležel "
                                       "mimo adresář instalace")
                            .arg(ukazka(radek)));
            cilovaCesta = cilovaCesta->isEmpty() ? soubor.jmeno : spoj(*cilovaCesta, soubor.jmeno);
            zaznamy.push_back(zaznam(cislo, Krok::Druh::Soubor, *cilovaCesta, jmenoZdroje, soubor.program));
            stav = Stav::Ceka;
            break;
        }
        }
    }
    overStretyCest(zaznamy);
    std::vector<Krok> kroky;
    for (Zaznam& soubor : zaznamy) {
        if (soubor.krok.druh == Krok::Druh::Soubor) {
            const auto kontrola = kontroly.constFind(soubor.krok.zdroj.toCaseFolded());
            if (kontrola == kontroly.cend())
                odmitni(soubor.radek, QStringLiteral("zdroj %1 nemá řádek KONTROLA s velikostí a kontrolním "
                                                     "součtem, bez nich jej nelze ověřit")
                                          .arg(soubor.krok.zdroj));
            soubor.krok.velikost = kontrola->first.velikost;
            soubor.krok.sha256 = kontrola->first.sha256;
        }
        kroky.push_back(std::move(soubor.krok));
    }
    return kroky;
}

} // namespace

Manifest::Manifest(const QByteArray& text)
    : radky_(radkyTextu(toQString(text.toStdString()))), polozky_(prectiZaznamy(radky_)) {}

std::vector<Krok> Manifest::kroky(const QString& slozka) const {
    std::vector<Krok> kroky = polozky_;
    for (Krok& krok : kroky)
        krok.cesta = spoj(slozka, krok.cesta);
    return kroky;
}

QByteArray Manifest::radekKontroly(const QString& zdroj, const QByteArray& obsah) {
    return QByteArray::fromStdString(toCp1250(kZnackaKontroly + zdroj)) + ' ' +
           QByteArray::number(obsah.size()) + ' ' +
           QCryptographicHash::hash(obsah, QCryptographicHash::Sha256).toHex();
}

} // namespace aktualizace
