#include "vysledky/Uloziste.h"

#include "base/Cp1250.h"
#include "base/IoError.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QLockFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <libpq-fe.h>
#include <memory>
#include <span>
#include <unistd.h>

namespace {

// The columns of a record but its uid, in the order every query here names them; a rewrite leaves the uid.
const QStringList kUdaje = {"cas",         "zak",  "trida",     "cviceni", "obsah", "obtiznost", "otazek",
                            "zodpovezeno", "chyb", "uspesnost", "znamka",  "chyby", "preruseno"};
const QString kSloupce = QStringLiteral("uid, ") + kUdaje.join(QStringLiteral(", "));
const QString kParametry = QStringList(kUdaje.size() + 1, QStringLiteral("?")).join(QStringLiteral(", "));
// The same columns with the wrong-answer lines left empty: the overview reads them only for what it prints.
const QString kSloupceBezRadku =
    QString(kSloupce).replace(QStringLiteral(", chyby,"), QStringLiteral(", '',"));

// A record written again under its uid takes the new values while it has not gone to the server.
QString prikazZapisu() {
    QStringList nove;
    for (const QString& sloupec : kUdaje)
        nove << QStringLiteral("excluded.") + sloupec;
    return QStringLiteral("INSERT INTO vysledky (%1) VALUES (%2) ON CONFLICT (uid) DO UPDATE SET (%3) = (%4)"
                          " WHERE odeslano = 0")
        .arg(kSloupce, kParametry, kUdaje.join(QStringLiteral(", ")), nove.join(QStringLiteral(", ")));
}

// The local file's schema, one step per version; a file records the version it has in PRAGMA user_version.
const std::vector<std::vector<const char*>> kKrokySchematu = {
    {"CREATE TABLE vysledky (id INTEGER PRIMARY KEY, cas TEXT NOT NULL, zak TEXT NOT NULL, trida TEXT NOT "
     "NULL,"
     " cviceni TEXT NOT NULL, obsah TEXT NOT NULL, obtiznost INTEGER NOT NULL, otazek INTEGER NOT NULL,"
     " zodpovezeno INTEGER NOT NULL, chyb INTEGER NOT NULL, uspesnost INTEGER, znamka INTEGER,"
     " chyby TEXT NOT NULL)"},
    // Version 2: a record can wait here for a shared server, and is known there by its uid.
    {"ALTER TABLE vysledky ADD COLUMN uid TEXT",
     "UPDATE vysledky SET uid = lower(hex(randomblob(16))) WHERE uid IS NULL",
     "ALTER TABLE vysledky ADD COLUMN odeslano INTEGER NOT NULL DEFAULT 0",
     "CREATE UNIQUE INDEX vysledky_uid ON vysledky (uid)", "CREATE INDEX vysledky_cas ON vysledky (cas)"},
    // Version 3: an examination ended by the end of the program is marked.
    {"ALTER TABLE vysledky ADD COLUMN preruseno INTEGER NOT NULL DEFAULT 0"},
    // Version 4: every answer. A pupil's history is read by the index alone, which also keeps an answer
    // written twice (a spool written again after a crash) once. Answers are only ever added, so those with
    // an id above the last one sent wait for the server.
    {"CREATE TABLE odpovedi (id INTEGER PRIMARY KEY, zak TEXT NOT NULL, klic TEXT NOT NULL,"
     " cas INTEGER NOT NULL, spravne INTEGER NOT NULL, doba INTEGER NOT NULL)",
     "CREATE UNIQUE INDEX odpovedi_zaka ON odpovedi (zak, klic, cas, spravne)",
     "CREATE TABLE odeslane_odpovedi (posledni INTEGER NOT NULL)",
     "INSERT INTO odeslane_odpovedi VALUES (0)"},
};

// An answer already kept is not added again, locally or on the server.
const QString kZapisOdpovedi =
    QStringLiteral("INSERT INTO odpovedi (zak, klic, cas, spravne, doba) VALUES %1 ON CONFLICT DO NOTHING");
// Answers a statement: few enough for the parameters any SQLite accepts, many enough that a PC's year of
// answers reaches the server in a few hundred statements.
constexpr int kOdpovediNaPrikaz = 150;

// SQLite's result codes (QSqlError::nativeErrorCode of the SQLite driver) that say the file is damaged.
bool poskozeni(const QSqlError& chyba) {
    const int kod = chyba.nativeErrorCode().toInt();
    return kod == 11 /* SQLITE_CORRUPT */ || kod == 26 /* SQLITE_NOTADB */;
}

QString novyNazevSpojeni() {
    static std::atomic<int> pocet{0};
    return QStringLiteral("vysledky-%1").arg(++pocet);
}

[[noreturn]] void selhani(const QString& soubor, const QString& duvod, const QSqlError& chyba) {
    throw IoError(QStringLiteral("%1: %2 (%3)").arg(soubor, duvod, chyba.text()).toStdString());
}

constexpr QFileDevice::Permissions kJenVlastnik = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Pupils share the computer: their results are for them and the teacher only.
void vytvorSoukromouSlozku(const QString& slozka) {
    if (QFileInfo::exists(slozka))
        return;
    if (!QDir().mkpath(slozka) || !QFile::setPermissions(slozka, kJenVlastnik | QFileDevice::ExeOwner))
        throw IoError(QStringLiteral("%1: složku pro výsledky nelze vytvořit").arg(slozka).toStdString());
}

QVariant volitelne(const std::optional<int>& hodnota) {
    return hodnota ? QVariant(*hodnota) : QVariant(QMetaType(QMetaType::Int));
}

std::optional<int> volitelne(const QVariant& hodnota) {
    if (hodnota.isNull())
        return std::nullopt;
    return hodnota.toInt();
}

// Texts are never NULL: an empty text is stored as one.
QVariant text(const QString& s) {
    return s.isNull() ? QStringLiteral("") : s;
}

// The local file keeps the PC's wall-clock time as text; the server an instant with its zone.
QVariant hodnotaCasu(const QDateTime& cas, bool jakoText) {
    return jakoText ? QVariant(cas.toLocalTime().toString(Qt::ISODate)) : QVariant(cas);
}

void svazHodnoty(QSqlQuery& dotaz, const Vysledek& v, bool casJakoText) {
    dotaz.addBindValue(v.uid);
    dotaz.addBindValue(hodnotaCasu(v.cas, casJakoText));
    dotaz.addBindValue(text(v.zak));
    dotaz.addBindValue(text(v.trida));
    dotaz.addBindValue(text(v.cviceni));
    dotaz.addBindValue(text(v.obsah));
    dotaz.addBindValue(v.obtiznost);
    dotaz.addBindValue(v.otazek);
    dotaz.addBindValue(v.zodpovezeno);
    dotaz.addBindValue(v.chyb);
    dotaz.addBindValue(volitelne(v.uspesnost));
    dotaz.addBindValue(volitelne(v.znamka));
    dotaz.addBindValue(text(v.chyby.join(QLatin1Char('\n'))));
    dotaz.addBindValue(v.preruseno);
}

// Adds the answers through the query's connection, a statement's worth at a time; the first error, if any.
QSqlError pridejOdpovedi(QSqlQuery& dotaz, std::span<const Odpoved> odpovedi) {
    for (std::size_t i = 0; i < odpovedi.size(); i += kOdpovediNaPrikaz) {
        const auto cast = odpovedi.subspan(i, std::min<std::size_t>(kOdpovediNaPrikaz, odpovedi.size() - i));
        dotaz.prepare(kZapisOdpovedi.arg(
            QStringList(static_cast<qsizetype>(cast.size()), QStringLiteral("(?, ?, ?, ?, ?)")).join(',')));
        for (const Odpoved& o : cast) {
            dotaz.addBindValue(text(o.zak));
            dotaz.addBindValue(QString::fromStdString(o.klic));
            dotaz.addBindValue(qlonglong(o.cas));
            dotaz.addBindValue(o.spravne);
            dotaz.addBindValue(o.doba);
        }
        if (!dotaz.exec())
            return dotaz.lastError();
    }
    return {};
}

// How the server is reached: the service names it; a server that accepts and does not answer is given up
// on after a few seconds, and a connection that stops answering while sending within half a minute.
const QString kMoznostiServeru =
    QStringLiteral("service=%1;connect_timeout=3;keepalives_idle=10;keepalives_interval=5;"
                   "keepalives_count=3;tcp_user_timeout=30000");

// A connection that failed: a server that answers (PQPING_OK) refused this role or database; one that does
// not answer, or is starting or stopping, is unreachable for now. libpq is opened here, not at start: the
// PostgreSQL driver that tried the connection has loaded it already, and a PC without a server needs it never.
ChybaServeru druhNepripojeni(const QString& sluzba) {
    using Ping = PGPing (*)(const char*);
    static const auto ping = reinterpret_cast<Ping>(QLibrary::resolve(QStringLiteral("pq"), 5, "PQping"));
    if (!ping)
        return ChybaServeru::Nedostupny;
    const QByteArray spojeni = QStringLiteral("service=%1 connect_timeout=3").arg(sluzba).toUtf8();
    switch (ping(spojeni.constData())) {
    case PQPING_OK:
    case PQPING_NO_ATTEMPT: // the service is not set up on this PC
        return ChybaServeru::Odmitnuto;
    default:
        return ChybaServeru::Nedostupny;
    }
}

// By the SQLSTATE the server gave: a lost connection, a server shutting down or out of resources, and a
// conflict with another transaction are passing; anything else is the server refusing the records.
ChybaServeru druhChybyDotazu(const QSqlError& chyba) {
    const QString stav = chyba.nativeErrorCode();
    if (stav.isEmpty() || stav.startsWith(QLatin1String("08")) || stav.startsWith(QLatin1String("57P")) ||
        stav.startsWith(QLatin1String("53")) || stav.startsWith(QLatin1String("40")))
        return ChybaServeru::Nedostupny;
    return ChybaServeru::Odmitnuto;
}

// The reason in Czech, and what the server's administrator must do about a refusal.
QString popisChybyDotazu(const QSqlError& chyba) {
    const QString stav = chyba.nativeErrorCode();
    const QString duvod = chyba.databaseText().trimmed();
    if (druhChybyDotazu(chyba) == ChybaServeru::Nedostupny)
        return QStringLiteral("Spojení se serverem se přerušilo (%1).").arg(duvod);
    QString naprava;
    if (stav == QLatin1String("42501"))
        naprava = QStringLiteral("roli žáků chybí právo zapisovat výsledky nebo odpovědi; správce serveru "
                                 "jí je přidělí souborem packaging/vysledky-server.sql (viz README)");
    else if (stav.startsWith(QLatin1String("42")))
        naprava =
            QStringLiteral("tabulka vysledky nebo odpovedi na serveru chybí nebo má starou podobu; správce "
                           "serveru ji založí nebo převede podle souboru packaging/vysledky-server.sql (viz "
                           "README)");
    else if (stav.startsWith(QLatin1String("23")))
        naprava = QStringLiteral("záznam porušuje omezení tabulky na serveru; správce serveru ji porovná se "
                                 "souborem packaging/vysledky-server.sql (viz README)");
    else
        naprava = QStringLiteral("správce serveru zkontroluje nastavení podle README");
    return QStringLiteral("Server záznam odmítl (%1): %2.").arg(duvod, naprava);
}

// The local file's "yyyy-MM-ddTHH:mm:ss", read without the general parser: a teacher's overview reads
// a hundred thousand of them.
QDateTime casZTextu(const QString& text) {
    if (text.size() != 19)
        return QDateTime::fromString(text, Qt::ISODate);
    auto cislo = [&](int od, int delka) {
        int n = 0;
        for (int i = od; i < od + delka; ++i)
            n = n * 10 + (text[i].unicode() - u'0');
        return n;
    };
    return QDateTime(QDate(cislo(0, 4), cislo(5, 2), cislo(8, 2)),
                     QTime(cislo(11, 2), cislo(14, 2), cislo(17, 2)));
}

// A row of the columns kSloupce, from the given column on.
Vysledek precti(const QSqlQuery& dotaz, int prvni) {
    Vysledek v;
    v.uid = dotaz.value(prvni).toString();
    const QVariant cas = dotaz.value(prvni + 1);
    // The server's instants are shown in this PC's time, whatever the server's zone.
    v.cas = cas.typeId() == QMetaType::QDateTime ? cas.toDateTime().toLocalTime() : casZTextu(cas.toString());
    v.zak = dotaz.value(prvni + 2).toString();
    v.trida = dotaz.value(prvni + 3).toString();
    v.cviceni = dotaz.value(prvni + 4).toString();
    v.obsah = dotaz.value(prvni + 5).toString();
    v.obtiznost = dotaz.value(prvni + 6).toInt();
    v.otazek = dotaz.value(prvni + 7).toInt();
    v.zodpovezeno = dotaz.value(prvni + 8).toInt();
    v.chyb = dotaz.value(prvni + 9).toInt();
    v.uspesnost = volitelne(dotaz.value(prvni + 10));
    v.znamka = volitelne(dotaz.value(prvni + 11));
    const QString chyby = dotaz.value(prvni + 12).toString();
    if (!chyby.isEmpty())
        v.chyby = chyby.split(QLatin1Char('\n'));
    v.preruseno = dotaz.value(prvni + 13).toBool();
    return v;
}

// The chemical face's digits and signs (see the font's code table) as their Unicode counterparts.
QChar znakChemickehoPisma(unsigned char bajt) {
    static const char16_t horni[] = u"⁰¹²³⁴⁵⁶⁷";
    if (bajt >= 0xB1 && bajt <= 0xB6)
        return QChar(0x2080 + (bajt - 0xB1));
    if (bajt >= 0xB8 && bajt <= 0xBB)
        return QChar(0x2086 + (bajt - 0xB8));
    if (bajt >= 0xA5 && bajt <= 0xAC)
        return QChar(horni[bajt - 0xA5]);
    if (bajt == 0xAE)
        return QChar(0x2078);
    if (bajt == 0xB0)
        return QChar(0x2079);
    if (bajt >= 0xBC && bajt <= 0xC0) // Roman I .. V
        return QChar(0x2160 + (bajt - 0xBC));
    if (bajt >= 0xC2 && bajt <= 0xC4) // Roman VI .. VIII
        return QChar(0x2165 + (bajt - 0xC2));
    if (bajt == 0xC6)
        return QChar(0x207A);
    if (bajt == 0xC7)
        return QChar(0x207B);
    return {};
}

} // namespace

QString VysledekText(std::string_view cp1250) {
    QString text;
    text.reserve(static_cast<qsizetype>(cp1250.size()));
    std::size_t usek = 0; // start of the ordinary text not yet converted
    for (std::size_t i = 0; i < cp1250.size(); ++i) {
        const QChar znak = znakChemickehoPisma(static_cast<unsigned char>(cp1250[i]));
        if (znak.isNull())
            continue;
        text += toQString(cp1250.substr(usek, i - usek));
        text += znak;
        usek = i + 1;
    }
    text += toQString(cp1250.substr(usek));
    return text;
}

NastaveniVysledku NastaveniVysledku::zeSouboru() {
    NastaveniVysledku nastaveni;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    nastaveni.soubor = QDir(data).filePath(QStringLiteral("prvkovna/vysledky.sqlite"));
    QString konfigurace = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                              .filePath(QStringLiteral("prvkovna/vysledky.conf"));
    if (!QFileInfo::exists(konfigurace))
        konfigurace = QStringLiteral("/etc/prvkovna/vysledky.conf");
    if (QFileInfo::exists(konfigurace)) {
        const QSettings soubor(konfigurace, QSettings::IniFormat);
        nastaveni.sluzba = soubor.value(QStringLiteral("vysledky/sluzba")).toString().trimmed();
    }
    return nastaveni;
}

QString OdkladaciSoubor(const QString& soubor) {
    return soubor + QStringLiteral(".cekajici");
}

namespace {

QJsonObject jakoJson(const Vysledek& v) {
    QJsonObject o;
    o[u"uid"] = v.uid;
    o[u"cas"] = v.cas.toLocalTime().toString(Qt::ISODate);
    o[u"zak"] = v.zak;
    o[u"trida"] = v.trida;
    o[u"cviceni"] = v.cviceni;
    o[u"obsah"] = v.obsah;
    o[u"obtiznost"] = v.obtiznost;
    o[u"otazek"] = v.otazek;
    o[u"zodpovezeno"] = v.zodpovezeno;
    o[u"chyb"] = v.chyb;
    if (v.uspesnost)
        o[u"uspesnost"] = *v.uspesnost;
    if (v.znamka)
        o[u"znamka"] = *v.znamka;
    o[u"chyby"] = QJsonArray::fromStringList(v.chyby);
    o[u"preruseno"] = v.preruseno;
    return o;
}

// A line of answers: {"odpovedi": [...]}; a record has no such member.
QJsonObject jakoJson(const std::vector<Odpoved>& odpovedi) {
    QJsonArray pole;
    for (const Odpoved& o : odpovedi) {
        QJsonObject odpoved;
        odpoved[u"zak"] = o.zak;
        odpoved[u"klic"] = QString::fromStdString(o.klic);
        odpoved[u"spravne"] = o.spravne;
        odpoved[u"cas"] = qint64(o.cas);
        odpoved[u"doba"] = o.doba;
        pole.append(odpoved);
    }
    QJsonObject radek;
    radek[u"odpovedi"] = pole;
    return radek;
}

std::vector<Odpoved> odpovediZJsonu(const QJsonObject& radek) {
    std::vector<Odpoved> odpovedi;
    for (const QJsonValue& hodnota : radek.value(u"odpovedi").toArray()) {
        const QJsonObject o = hodnota.toObject();
        odpovedi.push_back({o.value(u"zak").toString(), o.value(u"klic").toString().toStdString(),
                            o.value(u"spravne").toBool(), o.value(u"cas").toInteger(),
                            o.value(u"doba").toInt()});
    }
    return odpovedi;
}

std::optional<Vysledek> zJsonu(const QJsonObject& o) {
    if (o.value(u"uid").toString().isEmpty())
        return std::nullopt;
    Vysledek v;
    v.uid = o.value(u"uid").toString();
    v.cas = casZTextu(o.value(u"cas").toString());
    v.zak = o.value(u"zak").toString();
    v.trida = o.value(u"trida").toString();
    v.cviceni = o.value(u"cviceni").toString();
    v.obsah = o.value(u"obsah").toString();
    v.obtiznost = o.value(u"obtiznost").toInt();
    v.otazek = o.value(u"otazek").toInt();
    v.zodpovezeno = o.value(u"zodpovezeno").toInt();
    v.chyb = o.value(u"chyb").toInt();
    if (o.contains(u"uspesnost"))
        v.uspesnost = o.value(u"uspesnost").toInt();
    if (o.contains(u"znamka"))
        v.znamka = o.value(u"znamka").toInt();
    for (const QJsonValue& chyba : o.value(u"chyby").toArray())
        v.chyby << chyba.toString();
    v.preruseno = o.value(u"preruseno").toBool();
    return v;
}

// A record whose wrong-answer lines outnumber its wrong answers holds lines of another examination: an error
// of the program, reported and never written.
void overVysledek(const Vysledek& v) {
    if (v.chyby.size() > v.chyb)
        throw IoError(QStringLiteral("Chyba programu: záznam zkoušení (%1) má %2 řádků chybných odpovědí, "
                                     "ale jen %3 chyb; nebyl zapsán.")
                          .arg(v.cviceni)
                          .arg(v.chyby.size())
                          .arg(v.chyb)
                          .toStdString());
}

// The spool is shared by the programs of one user (and the sending thread): one at a time adds or empties it.
std::unique_ptr<QLockFile> zamkniOdkladani(const QString& soubor, int cekani) {
    auto zamek = std::make_unique<QLockFile>(OdkladaciSoubor(soubor) + QStringLiteral(".zamek"));
    if (!zamek->tryLock(cekani))
        return nullptr;
    return zamek;
}

} // namespace

namespace {

// Adds one line to the spool, on the disk before it returns; co names what it holds for the error.
void pridejDoOdkladani(const QString& soubor, const QJsonObject& obsah, const QString& co) {
    const QString odkladaci = OdkladaciSoubor(soubor);
    const auto zamek = zamkniOdkladani(soubor, UlozisteVysledku::kKratkeCekani);
    QFile vystup(odkladaci);
    const bool nove = !vystup.exists();
    QByteArray radek = QJsonDocument(obsah).toJson(QJsonDocument::Compact) + '\n';
    if (!zamek || !vystup.open(QIODevice::Append, kJenVlastnik) || vystup.write(radek) != radek.size() ||
        !vystup.flush() || ::fsync(vystup.handle()) != 0)
        throw IoError(QStringLiteral("%1: %2 nelze uložit ani do náhradního souboru (%3)")
                          .arg(odkladaci, co, vystup.errorString())
                          .toStdString());
    if (nove)
        vystup.setPermissions(kJenVlastnik);
}

} // namespace

void OdlozVysledek(const QString& soubor, Vysledek vysledek) {
    overVysledek(vysledek);
    if (vysledek.uid.isEmpty())
        vysledek.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    pridejDoOdkladani(soubor, jakoJson(vysledek), QStringLiteral("výsledek"));
}

void OdlozOdpovedi(const QString& soubor, const std::vector<Odpoved>& odpovedi) {
    if (!odpovedi.empty())
        pridejDoOdkladani(soubor, jakoJson(odpovedi), QStringLiteral("odpovědi"));
}

UlozisteVysledku::UlozisteVysledku(NastaveniVysledku nastaveni, Rezim rezim, int cekaniNaZamek)
    : nastaveni_(std::move(nastaveni)), rezim_(rezim), cekaniNaZamek_(cekaniNaZamek),
      mistni_(novyNazevSpojeni()), server_(novyNazevSpojeni()) {
    otevriMistni();
    if (rezim_ == Rezim::Zapis)
        zapisOdlozene(); // what it cannot write now stays spooled for the next time
}

UlozisteVysledku::~UlozisteVysledku() {
    for (const QString& spojeni : {mistni_, server_}) {
        if (QSqlDatabase::contains(spojeni)) {
            QSqlDatabase::database(spojeni, false).close();
            QSqlDatabase::removeDatabase(spojeni);
        }
    }
}

void UlozisteVysledku::otevriMistni() {
    QString duvod;
    if (otevriSoubor(&duvod))
        return;
    // A damaged file is never written into: the teacher's overview says so, a pupil's PC sets it aside
    // with what was found and begins a new one.
    if (rezim_ == Rezim::Cteni)
        throw IoError(QStringLiteral("%1: soubor s výsledky je poškozený (%2)")
                          .arg(nastaveni_.soubor, duvod)
                          .toStdString());
    odlozPoskozeny(duvod);
    if (!otevriSoubor(&duvod))
        throw IoError(QStringLiteral("%1: nový soubor s výsledky nelze založit (%2)")
                          .arg(nastaveni_.soubor, duvod)
                          .toStdString());
}

// Opens, checks and converts the file; false with the reason when it is damaged, IoError when it cannot be
// used for another reason (locked, of a newer version, in a folder that cannot be written).
bool UlozisteVysledku::otevriSoubor(QString* duvodPoskozeni) {
    const QString& soubor = nastaveni_.soubor;
    const QString slozka = QFileInfo(soubor).absolutePath();
    // The overview on a PC that has recorded nothing yet begins the file as a pupil's PC would.
    const bool zapis = rezim_ == Rezim::Zapis || !QFileInfo::exists(soubor);
    if (zapis) {
        vytvorSoukromouSlozku(slozka);
        QFile novy(soubor);
        if (!novy.exists() && novy.open(QIODevice::NewOnly, kJenVlastnik))
            novy.close();
    }
    // The overview also opens a file in a folder the teacher cannot write, reading it as it is.
    const bool jenCteni = !zapis && !(QFileInfo(slozka).isWritable() && QFileInfo(soubor).isWritable());
    if (QSqlDatabase::contains(mistni_))
        QSqlDatabase::removeDatabase(mistni_);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), mistni_);
    QString moznosti = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(cekaniNaZamek_);
    if (jenCteni) {
        moznosti += QStringLiteral(";QSQLITE_OPEN_READONLY");
        // Without its shared-memory file, which the folder cannot take, the file is read as it stands.
        if (!QFileInfo::exists(soubor + QStringLiteral("-shm"))) {
            moznosti += QStringLiteral(";QSQLITE_OPEN_URI");
            db.setDatabaseName(QUrl::fromLocalFile(soubor).toString() + QStringLiteral("?immutable=1"));
        }
    }
    if (db.databaseName().isEmpty())
        db.setDatabaseName(soubor);
    db.setConnectOptions(moznosti);
    if (!db.open())
        selhani(soubor, QStringLiteral("soubor s výsledky nelze otevřít"), db.lastError());

    QSqlQuery dotaz(db);
    const auto precti = [&](const QString& prikaz) {
        if (dotaz.exec(prikaz) && dotaz.next())
            return true;
        if (poskozeni(dotaz.lastError())) {
            *duvodPoskozeni = dotaz.lastError().databaseText();
            return false;
        }
        selhani(soubor, QStringLiteral("soubor s výsledky nelze číst"), dotaz.lastError());
    };
    if (!precti(QStringLiteral("PRAGMA user_version")))
        return false;
    const int verze = dotaz.value(0).toInt();
    if (verze < 0) {
        *duvodPoskozeni = QStringLiteral("neplatná verze %1").arg(verze);
        return false;
    }
    if (verze > kVerzeSchematu)
        throw IoError(QStringLiteral("%1: soubor s výsledky je z novější verze programu (verze %2)")
                          .arg(soubor)
                          .arg(verze)
                          .toStdString());
    // The overview, which only reads, checks the records and not the millions of answers beside them, so that
    // "Výsledky" opens at once; a pupil's PC checks the whole file before it writes into it.
    const bool jenZaznamy = rezim_ == Rezim::Cteni && verze >= 1;
    if (!precti(jenZaznamy ? QStringLiteral("PRAGMA quick_check(vysledky)")
                           : QStringLiteral("PRAGMA quick_check")))
        return false;
    if (dotaz.value(0).toString() != QLatin1String("ok")) {
        *duvodPoskozeni = dotaz.value(0).toString();
        return false;
    }
    if (jenCteni) {
        // A file of version 2 or 3 reads without the mark of interrupted examinations or without answers;
        // older ones need converting.
        maSloupecPreruseni_ = verze >= 3;
        maOdpovedi_ = verze >= 4;
        if (verze < 2)
            throw IoError(
                QStringLiteral("%1: soubor s výsledky je ze starší verze programu a ve složce jen pro "
                               "čtení ho nelze převést")
                    .arg(soubor)
                    .toStdString());
        return true;
    }
    // Written once per examination and read by the teacher meanwhile: a journal that lets both go on.
    dotaz.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    dotaz.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    for (int krok = verze; krok < kVerzeSchematu; ++krok) {
        db.transaction();
        for (const char* prikaz : kKrokySchematu[static_cast<std::size_t>(krok)])
            if (!dotaz.exec(QString::fromLatin1(prikaz))) {
                const QSqlError chyba = dotaz.lastError();
                db.rollback();
                selhani(soubor, QStringLiteral("soubor s výsledky nelze převést na verzi %1").arg(krok + 1),
                        chyba);
            }
        dotaz.exec(QStringLiteral("PRAGMA user_version = %1").arg(krok + 1));
        if (!db.commit())
            selhani(soubor, QStringLiteral("soubor s výsledky nelze převést"), db.lastError());
    }
    return true;
}

// Moves the damaged file (and its journal) aside under a dated name, with a note beside it.
void UlozisteVysledku::odlozPoskozeny(const QString& duvod) {
    QSqlDatabase::database(mistni_, false).close();
    QSqlDatabase::removeDatabase(mistni_);
    const QString& soubor = nastaveni_.soubor;
    const QDateTime ted = QDateTime::currentDateTime();
    QString zaklad = soubor;
    if (zaklad.endsWith(QStringLiteral(".sqlite")))
        zaklad.chop(7);
    zaklad += QStringLiteral("-poskozeny-") + ted.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    for (int i = 2; QFileInfo::exists(zaklad + QStringLiteral(".sqlite")); ++i)
        zaklad += QStringLiteral("-%1").arg(i);
    const QString odlozeny = zaklad + QStringLiteral(".sqlite");
    if (!QFile::rename(soubor, odlozeny))
        throw IoError(QStringLiteral("%1: soubor s výsledky je poškozený (%2) a nelze ho odložit")
                          .arg(soubor, duvod)
                          .toStdString());
    for (const char* pripona : {"-wal", "-shm", "-journal"})
        if (QFileInfo::exists(soubor + QLatin1String(pripona)))
            QFile::rename(soubor + QLatin1String(pripona), odlozeny + QLatin1String(pripona));
    QFile poznamka(zaklad + QStringLiteral(".txt"));
    if (poznamka.open(QIODevice::WriteOnly | QIODevice::Truncate, kJenVlastnik))
        poznamka.write(QStringLiteral("Soubor s výsledky %1 byl %2 nalezen poškozený (%3).\n"
                                      "Byl odložen sem beze změny jako %4 a program začal nový soubor.\n"
                                      "Záznamy z něj lze zkusit zachránit příkazem:\n"
                                      "  sqlite3 %4 .recover | sqlite3 zachranene.sqlite\n")
                           .arg(soubor, ted.toString(QStringLiteral("d. M. yyyy H:mm")), duvod, odlozeny)
                           .toUtf8());
}

bool UlozisteVysledku::zapis(Vysledek vysledek) {
    overVysledek(vysledek);
    if (vysledek.uid.isEmpty())
        vysledek.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Behind older spooled versions of the same record, never before them.
    if (zapisOdlozene()) {
        try {
            zapisDoSouboru(vysledek);
            return true;
        } catch (const IoError&) {
        }
    }
    OdlozVysledek(nastaveni_.soubor, vysledek);
    return false;
}

void UlozisteVysledku::zapisDoSouboru(const Vysledek& vysledek) {
    QSqlQuery dotaz(QSqlDatabase::database(mistni_));
    dotaz.prepare(prikazZapisu());
    svazHodnoty(dotaz, vysledek, true);
    if (!dotaz.exec())
        selhani(nastaveni_.soubor, QStringLiteral("výsledek nelze zapsat"), dotaz.lastError());
}

bool UlozisteVysledku::zapisOdpovedi(const std::vector<Odpoved>& odpovedi) {
    if (odpovedi.empty())
        return true;
    // Behind what waits in the spool, as a record.
    if (zapisOdlozene()) {
        QSqlDatabase db = QSqlDatabase::database(mistni_);
        if (db.transaction()) {
            try {
                zapisOdpovediDoSouboru(odpovedi);
                if (db.commit())
                    return true;
            } catch (const IoError&) {
            }
            db.rollback();
        }
    }
    OdlozOdpovedi(nastaveni_.soubor, odpovedi);
    return false;
}

// Within the caller's transaction.
void UlozisteVysledku::zapisOdpovediDoSouboru(const std::vector<Odpoved>& odpovedi) {
    QSqlQuery dotaz(QSqlDatabase::database(mistni_));
    if (const QSqlError chyba = pridejOdpovedi(dotaz, odpovedi); chyba.isValid())
        selhani(nastaveni_.soubor, QStringLiteral("odpovědi nelze zapsat"), chyba);
}

bool UlozisteVysledku::zapisOdlozene() {
    const QString odkladaci = OdkladaciSoubor(nastaveni_.soubor);
    if (!QFileInfo::exists(odkladaci))
        return true;
    const auto zamek = zamkniOdkladani(nastaveni_.soubor, cekaniNaZamek_);
    QFile vstup(odkladaci);
    if (!zamek || !vstup.open(QIODevice::ReadOnly))
        return false;
    QSqlDatabase db = QSqlDatabase::database(mistni_);
    if (!db.transaction())
        return false;
    try {
        while (!vstup.atEnd()) {
            // A line cut by a crash while it was added holds nothing: it was never reported as kept.
            const QJsonObject radek = QJsonDocument::fromJson(vstup.readLine()).object();
            if (radek.contains(u"odpovedi"))
                zapisOdpovediDoSouboru(odpovediZJsonu(radek));
            else if (const std::optional<Vysledek> v = zJsonu(radek))
                zapisDoSouboru(*v);
        }
    } catch (const IoError&) {
        db.rollback();
        return false;
    }
    return db.commit() && vstup.remove();
}

bool UlozisteVysledku::pripojServer() {
    if (!QSqlDatabase::contains(server_)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), server_);
        // The service file holds where and who; a password, if any, stays in the pupil's ~/.pgpass.
        db.setConnectOptions(kMoznostiServeru.arg(nastaveni_.sluzba));
    }
    QSqlDatabase db = QSqlDatabase::database(server_, false);
    if (db.isOpen())
        return true;
    if (!db.open()) {
        const QString duvod = db.lastError().databaseText().trimmed();
        if (druhNepripojeni(nastaveni_.sluzba) == ChybaServeru::Nedostupny)
            chybaServeru(ChybaServeru::Nedostupny, duvod);
        else
            chybaServeru(ChybaServeru::Odmitnuto,
                         QStringLiteral("Server odmítl přihlášení (%1). Správce serveru povolí přihlášení "
                                        "této role (pg_hba.conf, databáze prvkovna, služba %2) podle "
                                        "návodu v README.")
                             .arg(duvod, nastaveni_.sluzba));
        return false;
    }
    return true;
}

void UlozisteVysledku::chybaServeru(ChybaServeru druh, const QString& text) {
    druhChyby_ = druh;
    chybaServeru_ = text;
}

bool UlozisteVysledku::odesli() {
    if (!sdilene())
        return true;
    zapisOdlozene(); // what still waits in the spool goes to the server once it is in the file
    if (!odesliVysledky() || !odesliOdpovedi())
        return false;
    chybaServeru(ChybaServeru::Zadna, {});
    return true;
}

bool UlozisteVysledku::selhaniOdesilani(const QSqlError& chyba) {
    chybaServeru(druhChybyDotazu(chyba), popisChybyDotazu(chyba));
    QSqlDatabase server = QSqlDatabase::database(server_, false);
    server.rollback();
    server.close(); // the next attempt connects anew
    return false;
}

bool UlozisteVysledku::odesliVysledky() {
    QSqlDatabase mistni = QSqlDatabase::database(mistni_);
    QSqlQuery cekajici(mistni);
    cekajici.setForwardOnly(true);
    if (!cekajici.exec(
            QStringLiteral("SELECT %1 FROM vysledky WHERE odeslano = 0 ORDER BY id").arg(kSloupce)))
        selhani(nastaveni_.soubor, QStringLiteral("výsledky nelze číst"), cekajici.lastError());
    std::vector<Vysledek> davka;
    while (cekajici.next())
        davka.push_back(precti(cekajici, 0));
    if (davka.empty())
        return true;
    if (!pripojServer())
        return false;

    QSqlDatabase server = QSqlDatabase::database(server_, false);
    QSqlQuery vloz(server);
    vloz.prepare(QStringLiteral("INSERT INTO vysledky (%1) VALUES (%2) ON CONFLICT (uid) DO NOTHING")
                     .arg(kSloupce, kParametry));
    if (!server.transaction())
        return selhaniOdesilani(server.lastError());
    for (const Vysledek& vysledek : davka) {
        svazHodnoty(vloz, vysledek, false);
        if (!vloz.exec())
            return selhaniOdesilani(vloz.lastError());
    }
    if (!server.commit())
        return selhaniOdesilani(server.lastError());
    // A failure from here on only sends these again, and the server keeps one copy of each uid.
    QSqlQuery oznac(mistni);
    oznac.prepare(QStringLiteral("UPDATE vysledky SET odeslano = 1 WHERE uid = ?"));
    mistni.transaction();
    for (const Vysledek& vysledek : davka) {
        oznac.addBindValue(vysledek.uid);
        oznac.exec();
    }
    mistni.commit();
    return true;
}

// The answers above the last one sent, a few thousand a transaction; each batch that the server has taken is
// marked as sent. A failure in between only sends a batch again, and the server keeps each answer once.
bool UlozisteVysledku::odesliOdpovedi() {
    constexpr int kDavka = 20 * kOdpovediNaPrikaz;
    QSqlDatabase mistni = QSqlDatabase::database(mistni_);
    for (;;) {
        QSqlQuery cekajici(mistni);
        cekajici.setForwardOnly(true);
        cekajici.prepare(
            QStringLiteral("SELECT id, zak, klic, cas, spravne, doba FROM odpovedi"
                           " WHERE id > (SELECT posledni FROM odeslane_odpovedi) ORDER BY id LIMIT ?"));
        cekajici.addBindValue(kDavka);
        if (!cekajici.exec())
            selhani(nastaveni_.soubor, QStringLiteral("odpovědi nelze číst"), cekajici.lastError());
        std::vector<Odpoved> davka;
        qlonglong posledni = 0;
        while (cekajici.next()) {
            posledni = cekajici.value(0).toLongLong();
            davka.push_back({cekajici.value(1).toString(), cekajici.value(2).toString().toStdString(),
                             cekajici.value(4).toBool(), cekajici.value(3).toLongLong(),
                             cekajici.value(5).toInt()});
        }
        if (davka.empty())
            return true;
        if (!pripojServer())
            return false;
        QSqlDatabase server = QSqlDatabase::database(server_, false);
        if (!server.transaction())
            return selhaniOdesilani(server.lastError());
        QSqlQuery vloz(server);
        if (const QSqlError chyba = pridejOdpovedi(vloz, davka); chyba.isValid())
            return selhaniOdesilani(chyba);
        if (!server.commit())
            return selhaniOdesilani(server.lastError());
        QSqlQuery oznac(mistni);
        oznac.prepare(QStringLiteral("UPDATE odeslane_odpovedi SET posledni = ?"));
        oznac.addBindValue(posledni);
        if (!oznac.exec())
            selhani(nastaveni_.soubor, QStringLiteral("odeslání odpovědí nelze poznamenat"),
                    oznac.lastError());
    }
}

namespace {

// The spool's lines, as records and as answers.
struct Odlozene {
    int vysledku = 0;
    int odpovedi = 0;
};

Odlozene odlozene(const QString& soubor) {
    Odlozene pocet;
    QFile odkladaci(OdkladaciSoubor(soubor));
    if (!odkladaci.open(QIODevice::ReadOnly))
        return pocet;
    while (!odkladaci.atEnd()) {
        const QByteArray radek = odkladaci.readLine();
        if (!radek.endsWith('\n'))
            continue; // cut by a crash: holds nothing
        if (radek.startsWith("{\"odpovedi\""))
            pocet.odpovedi +=
                static_cast<int>(odpovediZJsonu(QJsonDocument::fromJson(radek).object()).size());
        else
            ++pocet.vysledku;
    }
    return pocet;
}

} // namespace

int UlozisteVysledku::cekajicich() const {
    const int pocet = odlozene(nastaveni_.soubor).vysledku;
    if (!sdilene())
        return pocet;
    QSqlQuery dotaz(QSqlDatabase::database(mistni_));
    if (!dotaz.exec(QStringLiteral("SELECT count(*) FROM vysledky WHERE odeslano = 0")) || !dotaz.next())
        selhani(nastaveni_.soubor, QStringLiteral("výsledky nelze číst"), dotaz.lastError());
    return pocet + dotaz.value(0).toInt();
}

int UlozisteVysledku::cekajicichOdpovedi() const {
    const int pocet = odlozene(nastaveni_.soubor).odpovedi;
    if (!sdilene() || !maOdpovedi_)
        return pocet;
    QSqlQuery dotaz(QSqlDatabase::database(mistni_));
    if (!dotaz.exec(QStringLiteral("SELECT count(*) FROM odpovedi WHERE id > (SELECT posledni FROM "
                                   "odeslane_odpovedi)")) ||
        !dotaz.next())
        selhani(nastaveni_.soubor, QStringLiteral("odpovědi nelze číst"), dotaz.lastError());
    return pocet + dotaz.value(0).toInt();
}

namespace {

// Reads the rows (klic, cas, spravne) of a query, in order of key and time, into the history.
void prectiOdpovedi(QSqlQuery& dotaz, HistorieZaka& historie) {
    QString klic;
    std::vector<OdpovedPolozky>* odpovedi = nullptr;
    while (dotaz.next()) {
        // The rows come by key: a key's text is converted once.
        if (!odpovedi || dotaz.value(0).toString() != klic) {
            klic = dotaz.value(0).toString();
            odpovedi = &historie.polozky[klic.toStdString()];
        }
        odpovedi->push_back({dotaz.value(1).toLongLong(), dotaz.value(2).toBool()});
    }
}

// Adds this computer's answers not yet sent to those from the server; an answer that reached the server
// but was not marked as sent is there once.
void pridejNeodeslane(HistorieZaka& historie, const HistorieZaka& neodeslane) {
    for (const auto& [klic, nove] : neodeslane.polozky) {
        std::vector<OdpovedPolozky>& odpovedi = historie.polozky[klic];
        odpovedi.insert(odpovedi.end(), nove.begin(), nove.end());
        std::stable_sort(odpovedi.begin(), odpovedi.end(),
                         [](const OdpovedPolozky& a, const OdpovedPolozky& b) { return a.cas < b.cas; });
        odpovedi.erase(std::unique(odpovedi.begin(), odpovedi.end(),
                                   [](const OdpovedPolozky& a, const OdpovedPolozky& b) {
                                       return a.cas == b.cas && a.spravne == b.spravne;
                                   }),
                       odpovedi.end());
    }
}

} // namespace

// Why a pupil's answers cannot be read from the server; none when they can.
std::optional<QString> UlozisteVysledku::procNeHistorieZeServeru() {
    if (!sdilene())
        return QString();
    if (!pripojServer())
        return QStringLiteral("Server s výsledky teď nelze použít (%1)").arg(chybaServeru_);
    QSqlQuery dotaz(QSqlDatabase::database(server_, false));
    // The server says whether this login is a pupil's own role: the shared role reads no answers there.
    if (!dotaz.exec(QStringLiteral("SELECT historie_na_serveru()")) || !dotaz.next())
        return QStringLiteral("Server odpovědi žákům nevrací (%1); správce serveru ho doplní souborem "
                              "packaging/vysledky-server.sql (viz README).")
            .arg(dotaz.lastError().databaseText().trimmed());
    if (!dotaz.value(0).toBool())
        return QStringLiteral("Na serveru se žáci přihlašují jednou společnou rolí, a tak z něj nikdo "
                              "odpovědi nečte; správce serveru může každému žákovi dát roli vlastní "
                              "(viz README).");
    return std::nullopt;
}

HistorieZaka UlozisteVysledku::historie(const QString& zak) {
    HistorieZaka historie;
    if (!maOdpovedi_)
        return historie;
    if (rezim_ == Rezim::Zapis)
        zapisOdlozene();
    const auto cti = [&](const QString& spojeni, const QString& podminka, HistorieZaka& kam) {
        QSqlQuery dotaz(QSqlDatabase::database(spojeni, false));
        dotaz.setForwardOnly(true);
        dotaz.prepare(QStringLiteral("SELECT klic, cas, spravne FROM odpovedi WHERE zak = ? %1"
                                     " ORDER BY klic, cas")
                          .arg(podminka));
        dotaz.addBindValue(text(zak));
        if (!dotaz.exec())
            return dotaz.lastError();
        prectiOdpovedi(dotaz, kam);
        return QSqlError();
    };
    const auto chybaMistni = [&](const QSqlError& chyba) {
        if (chyba.isValid())
            selhani(nastaveni_.soubor, QStringLiteral("odpovědi nelze číst"), chyba);
    };
    std::optional<QString> proc = procNeHistorieZeServeru();
    if (!proc) {
        const QSqlError chyba = cti(server_, {}, historie);
        if (!chyba.isValid()) {
            HistorieZaka neodeslane;
            chybaMistni(cti(mistni_, QStringLiteral("AND id > (SELECT posledni FROM odeslane_odpovedi)"),
                            neodeslane));
            pridejNeodeslane(historie, neodeslane);
            historie.zdroj = HistorieZaka::Zdroj::Server;
            return historie;
        }
        historie.polozky.clear();
        proc = QStringLiteral("Odpovědi ze serveru nelze číst (%1)").arg(popisChybyDotazu(chyba));
        QSqlDatabase::database(server_, false).close();
    }
    chybaMistni(cti(mistni_, {}, historie));
    historie.proc = *proc;
    return historie;
}

// The connection records are read from: the server when there is one.
QString UlozisteVysledku::spojeniCteni() {
    if (!sdilene())
        return mistni_;
    if (!pripojServer())
        throw IoError(QStringLiteral("Server s výsledky (služba %1): %2")
                          .arg(nastaveni_.sluzba, chybaServeru_)
                          .toStdString());
    return server_;
}

std::vector<Vysledek> UlozisteVysledku::nacti(Radky radky, QDate od, QDate doDne) {
    QSqlQuery dotaz(QSqlDatabase::database(spojeniCteni(), false));
    dotaz.setForwardOnly(true);
    QString sloupce = radky == Radky::Vcetne ? kSloupce : kSloupceBezRadku;
    if (!maSloupecPreruseni_)
        sloupce.replace(QStringLiteral(", preruseno"), QStringLiteral(", 0"));
    // By the index of the times: a school's years of records are not all read to show one.
    QStringList podminky;
    if (od.isValid())
        podminky << QStringLiteral("cas >= ?");
    if (doDne.isValid())
        podminky << QStringLiteral("cas < ?");
    dotaz.prepare(QStringLiteral("SELECT %1 FROM vysledky %2 ORDER BY cas, id")
                      .arg(sloupce, podminky.isEmpty()
                                        ? QString()
                                        : QStringLiteral("WHERE ") + podminky.join(QStringLiteral(" AND "))));
    if (od.isValid())
        dotaz.addBindValue(hodnotaCasu(od.startOfDay(), !sdilene()));
    if (doDne.isValid())
        dotaz.addBindValue(hodnotaCasu(doDne.addDays(1).startOfDay(), !sdilene()));
    if (!dotaz.exec())
        selhani(sdilene() ? nastaveni_.sluzba : nastaveni_.soubor, QStringLiteral("výsledky nelze číst"),
                dotaz.lastError());
    std::vector<Vysledek> vysledky;
    while (dotaz.next())
        vysledky.push_back(precti(dotaz, 0));
    return vysledky;
}

void UlozisteVysledku::doplnRadky(std::vector<Vysledek>& vysledky, const std::vector<int>& ktere) {
    // A few hundred uids a query keeps each one within what any SQLite accepts as parameters.
    constexpr std::size_t kDavka = 500;
    QHash<QString, Vysledek*> podleUid;
    const auto precti = [&] {
        QSqlQuery dotaz(QSqlDatabase::database(spojeniCteni(), false));
        dotaz.setForwardOnly(true);
        QStringList otazniky;
        for (qsizetype i = 0; i < podleUid.size(); ++i)
            otazniky << QStringLiteral("?");
        dotaz.prepare(
            QStringLiteral("SELECT uid, chyby FROM vysledky WHERE uid IN (%1)").arg(otazniky.join(',')));
        for (auto it = podleUid.cbegin(); it != podleUid.cend(); ++it)
            dotaz.addBindValue(it.key());
        if (!dotaz.exec())
            selhani(sdilene() ? nastaveni_.sluzba : nastaveni_.soubor, QStringLiteral("výsledky nelze číst"),
                    dotaz.lastError());
        while (dotaz.next())
            if (Vysledek* v = podleUid.value(dotaz.value(0).toString());
                v && !dotaz.value(1).toString().isEmpty())
                v->chyby = dotaz.value(1).toString().split(QLatin1Char('\n'));
        podleUid.clear();
    };
    for (const int i : ktere) {
        Vysledek& v = vysledky[static_cast<std::size_t>(i)];
        if (v.chyb > 0 && v.chyby.isEmpty())
            podleUid.insert(v.uid, &v);
        if (static_cast<std::size_t>(podleUid.size()) == kDavka)
            precti();
    }
    if (!podleUid.isEmpty())
        precti();
}
