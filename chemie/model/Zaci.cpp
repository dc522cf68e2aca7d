/*
 * Works out which pupil is practising on an operating-system account and keeps the list of known
 * pupils in a settings file. Settings entries and lines of an imported class list become Zak
 * values and pass through ChybaZaka: an unfit settings entry is skipped, while an unfit list line
 * stops the import. ZaciUctu holds the pupil set and the known pupils, sorted and without repeats.
 * Its two changing methods build the new list as a copy, save it with uloz and only then take it
 * over, so a throw while saving leaves the members as they were.
 */
#include "model/Zaci.h"

#include "base/Collation.h"
#include "base/Cp1250.h"
#include "base/DataFile.h"
#include "base/IoError.h"
#include "base/Pocty.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

// Trimming drops the joining space when a part is empty: the login name "novak" without a surname
// gives "novak", not "novak ".
QString Zak::celeJmeno() const {
    return (jmeno + QLatin1Char(' ') + prijmeni).trimmed();
}

QString Zak::popis() const {
    return trida.isEmpty() ? celeJmeno() : celeJmeno() + QStringLiteral(", ") + trida;
}

// Only case is ignored, diacritics still count: "Novak" and "Novák" are two pupils. The defaulted
// operator== is stricter and tells "jana" from "Jana".
bool Zak::stejny(const Zak& jiny) const {
    return jmeno.compare(jiny.jmeno, Qt::CaseInsensitive) == 0 &&
           prijmeni.compare(jiny.prijmeni, Qt::CaseInsensitive) == 0 &&
           trida.compare(jiny.trida, Qt::CaseInsensitive) == 0;
}

namespace {

std::string chybaCasti(const QString& cast, const char* nazev, int delka) {
    const std::string kde(nazev);
    // Counted in QString's UTF-16 units; a part of exactly `delka` still passes, so a name of 40
    // is kept and one of 41 refused.
    if (cast.size() > delka)
        return kde + " je delší než " + std::to_string(delka) + " znaků";
    if (cast.contains(QLatin1Char(';')))
        return kde + " obsahuje středník, který v seznamu žáků odděluje jméno, příjmení a třídu";
    if (std::any_of(cast.begin(), cast.end(),
                    [](QChar znak) { return znak.category() == QChar::Other_Control; }))
        return kde + " obsahuje řídicí znak";
    return {};
}

// Zero means that neither text sorts before the other, not that they are identical.
int porovnejCesky(const QString& a, const QString& b) {
    const std::string ca = toCp1250(a), cb = toCp1250(b);
    return czechLess(ca, cb) ? -1 : czechLess(cb, ca) ? 1 : 0;
}

Zak orezany(const Zak& zak) {
    return {zak.jmeno.trimmed(), zak.prijmeni.trimmed(), zak.trida.trimmed()};
}

// A part of a class list line without the blanks around it and the double quotes a spreadsheet may put
// around it ("" inside them stands for one).
std::string castRadku(std::string cast) {
    const auto zacatek = cast.find_first_not_of(" \t");
    if (zacatek == std::string::npos)
        return {};
    cast = cast.substr(zacatek, cast.find_last_not_of(" \t") - zacatek + 1);
    // A lone quote is both the first and the last character; the length test keeps it as it
    // stands.
    if (cast.size() >= 2 && cast.front() == '"' && cast.back() == '"') {
        cast = cast.substr(1, cast.size() - 2);
        // The search resumes behind the quote that was kept, so four quotes in a row become two.
        // Resuming at i would pair the kept quote again and leave one.
        for (std::size_t i = cast.find("\"\""); i != std::string::npos; i = cast.find("\"\"", i + 1))
            cast.erase(i, 1);
    }
    return cast;
}

// Splits before the quotes are removed, so a semicolon inside quotes still separates. The number
// of parts is one more than the number of semicolons: "Jana;Nováková;" gives three, the last one
// empty.
std::vector<std::string> rozdel(const std::string& radek) {
    std::vector<std::string> casti;
    std::size_t od = 0;
    for (std::size_t strednik; (strednik = radek.find(';', od)) != std::string::npos; od = strednik + 1)
        casti.push_back(castRadku(radek.substr(od, strednik - od)));
    casti.push_back(castRadku(radek.substr(od)));
    return casti;
}

// The parts are still in code page 1250, so the names with diacritics are converted from UTF-8
// before comparing. Each column may use either spelling independently of the others.
bool jeZahlavi(const std::vector<std::string>& casti) {
    static const char* const nazvy[3][2] = {{"jméno", "jmeno"}, {"příjmení", "prijmeni"}, {"třída", "trida"}};
    if (casti.size() != 3)
        return false;
    for (std::size_t i = 0; i < 3; ++i)
        if (!sameTextIgnoringCase(casti[i], toCp1250(QString::fromUtf8(nazvy[i][0]))) &&
            !sameTextIgnoringCase(casti[i], nazvy[i][1]))
            return false;
    return true;
}

// The spelling already in the list wins: "JANA Nováková" is not added beside "Jana Nováková" of
// the same class, but the same name in another class is.
void pridejZnameho(std::vector<Zak>& znami, const Zak& zak) {
    if (std::none_of(znami.begin(), znami.end(), [&](const Zak& z) { return z.stejny(zak); }))
        znami.push_back(zak);
}

const QString kSkupinaZaka = QStringLiteral("zak");
const QString kSeznamZaku = QStringLiteral("zaci");

// A missing key reads as an empty string, so an entry without a first name or surname gives
// nullopt, while one without a class is still a pupil. The keys must match those zapisZaka writes.
std::optional<Zak> nactiZaka(const QSettings& nastaveni, const QString& predpona = {}) {
    const Zak zak = orezany({nastaveni.value(predpona + QStringLiteral("jmeno")).toString(),
                             nastaveni.value(predpona + QStringLiteral("prijmeni")).toString(),
                             nastaveni.value(predpona + QStringLiteral("trida")).toString()});
    if (!ChybaZaka(zak).empty())
        return std::nullopt;
    return zak;
}

void zapisZaka(QSettings& nastaveni, const Zak& zak, const QString& predpona = {}) {
    nastaveni.setValue(predpona + QStringLiteral("jmeno"), zak.jmeno);
    nastaveni.setValue(predpona + QStringLiteral("prijmeni"), zak.prijmeni);
    nastaveni.setValue(predpona + QStringLiteral("trida"), zak.trida);
}

} // namespace

std::string ChybaZaka(const Zak& zak) {
    if (zak.jmeno.isEmpty())
        return "chybí jméno";
    if (zak.prijmeni.isEmpty())
        return "chybí příjmení";
    for (const std::string& chyba :
         {chybaCasti(zak.jmeno, "jméno", kDelkaJmena), chybaCasti(zak.prijmeni, "příjmení", kDelkaJmena),
          chybaCasti(zak.trida, "třída", kDelkaTridy)})
        if (!chyba.empty())
            return chyba;
    return {};
}

void SeradZaky(std::vector<Zak>& zaci) {
    std::stable_sort(zaci.begin(), zaci.end(), [](const Zak& a, const Zak& b) {
        // All three comparisons are made first, then the first nonzero one decides. For Nováková
        // Jana 8.A and Nováková Eva 9.B the surnames give 0 and the first names 1, so Eva comes
        // first and the class has no say.
        for (const int rozdil : {porovnejCesky(a.prijmeni, b.prijmeni), porovnejCesky(a.jmeno, b.jmeno),
                                 porovnejCesky(a.trida, b.trida)})
            if (rozdil != 0)
                return rozdil < 0;
        // Equal pupils must give false, as a sort's ordering requires; the stable sort then leaves
        // them in their previous order.
        return false;
    });
}

std::vector<Zak> NactiSeznamTridy(const std::string& soubor) {
    TextFile seznam(soubor);
    std::vector<Zak> zaci;
    bool prvni = true;
    while (!seznam.atEnd()) {
        const std::string radek = seznam.readLine();
        // Skipped before `prvni` is touched, so a header is still recognised after leading blank
        // lines.
        if (radek.find_first_not_of(" \t") == std::string::npos)
            continue;
        const std::vector<std::string> casti = rozdel(radek);
        // The exchange clears `prvni` at the first line with content, whether or not it is a
        // header. The same words further down are read as a pupil.
        if (std::exchange(prvni, false) && jeZahlavi(casti))
            continue;
        // The class may be empty, but its separator may not be missing: "Jana;Nováková" has two
        // parts and is refused. The indexing below relies on fail() not returning.
        if (casti.size() != 3)
            seznam.fail("řádek má mít tři části oddělené středníkem (jméno;příjmení;třída), má " +
                        PocetSlovem(static_cast<long long>(casti.size()), "část", "části", "částí"));
        const Zak zak{toQString(casti[0]), toQString(casti[1]), toQString(casti[2])};
        if (const std::string chyba = ChybaZaka(zak); !chyba.empty())
            seznam.fail(chyba);
        zaci.push_back(zak);
    }
    // Reached with an empty file, or one that holds only blank lines and a header.
    if (zaci.empty())
        failAtLine(seznam.name(), 0, "v seznamu není žádný žák");
    return zaci;
}

QString PrihlasovaciJmeno() {
    // The environment variable is used only when the account database has no entry for the user
    // id; if that is unset too, the name is empty.
    if (const passwd* ucet = getpwuid(getuid()))
        return QString::fromLocal8Bit(ucet->pw_name);
    return qEnvironmentVariable("USER");
}

QString ZaciUctu::VychoziSoubor() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("prvkovna/zaci.conf"));
}

ZaciUctu::ZaciUctu(QString soubor, QObject* parent) : QObject(parent), soubor_(std::move(soubor)) {
    QSettings nastaveni(soubor_, QSettings::IniFormat);
    // The pupil set is read as "zak/jmeno" and so on; inside the array below the same keys go
    // without a prefix, since QSettings adds the array's own.
    zak_ = nactiZaka(nastaveni, kSkupinaZaka + QLatin1Char('/'));
    const int pocet = nastaveni.beginReadArray(kSeznamZaku);
    for (int i = 0; i < pocet; ++i) {
        nastaveni.setArrayIndex(i);
        if (const std::optional<Zak> zak = nactiZaka(nastaveni))
            pridejZnameho(znami_, *zak);
    }
    nastaveni.endArray();
    // Keeps the pupil set among those to choose from even when the stored list lacks them.
    if (zak_)
        pridejZnameho(znami_, *zak_);
    SeradZaky(znami_);
}

Zak ZaciUctu::kdoProcvicuje() const {
    return zak_.value_or(Zak{PrihlasovaciJmeno(), {}, {}});
}

void ZaciUctu::nastav(const Zak& zak) {
    const Zak novy = orezany(zak);
    if (const std::string chyba = ChybaZaka(novy); !chyba.empty())
        throw std::runtime_error("Žáka nelze nastavit: " + chyba + ".");
    // From here to uloz only copies change, as uloz may throw.
    std::vector<Zak> znami = znami_;
    pridejZnameho(znami, novy);
    SeradZaky(znami);
    uloz(novy, znami);
    // Compared exactly, so a mere change of capitals is announced as well. Setting the identical
    // pupil again saves the file but emits nothing.
    const bool zmena = zak_ != novy;
    zak_ = novy;
    znami_ = std::move(znami);
    // Emitted last, so that a slot asking this object already finds the new pupil and list.
    if (zmena)
        emit zmenaZaka(novy);
}

void ZaciUctu::pridej(const std::vector<Zak>& zaci) {
    std::vector<Zak> znami = znami_;
    // Trimmed first because stejny counts blanks as a difference. The pupil set stays the same,
    // hence no signal.
    for (const Zak& zak : zaci)
        pridejZnameho(znami, orezany(zak));
    SeradZaky(znami);
    uloz(zak_, znami);
    znami_ = std::move(znami);
}

// The whole file is written anew; only the account may read it, since it names the pupils of a class.
void ZaciUctu::uloz(const std::optional<Zak>& zak, const std::vector<Zak>& znami) const {
    QSettings nastaveni(soubor_, QSettings::IniFormat);
    // Without this, entries of a longer earlier list, or an earlier pupil set, would stay in the
    // file.
    nastaveni.clear();
    if (zak)
        zapisZaka(nastaveni, *zak, kSkupinaZaka + QLatin1Char('/'));
    nastaveni.beginWriteArray(kSeznamZaku, static_cast<int>(znami.size()));
    for (int i = 0; i < static_cast<int>(znami.size()); ++i) {
        nastaveni.setArrayIndex(i);
        zapisZaka(nastaveni, znami[static_cast<std::size_t>(i)]);
    }
    nastaveni.endArray();
    // Writes now instead of in the destructor, so that status() below reports the result and the
    // file exists when its permissions are set.
    nastaveni.sync();
    // A format error is the old content's, which the new one replaces.
    if (nastaveni.status() == QSettings::AccessError ||
        !QFile::setPermissions(soubor_, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw IoError(
            "Soubor " + soubor_.toStdString() +
            " nelze zapsat, žák ani seznam žáků se proto nezmění. Zkontrolujte, zda do složky smíte "
            "zapisovat a zda disk není plný.");
}

ZaciUctu& ZaciProgramu() {
    static ZaciUctu zaci(ZaciUctu::VychoziSoubor());
    return zaci;
}
