#include "vysledky/Uloziste.h"

#include "base/Cp1250.h"
#include "base/IoError.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <QVariant>
#include <atomic>

namespace {

// The columns of a record but its uid, in the order every query here names them; a rewrite leaves the uid.
constexpr const char* kUdaje = "cas, zak, trida, cviceni, obsah, obtiznost, otazek, zodpovezeno, chyb, "
                               "uspesnost, znamka, chyby";
constexpr const char* kParametryUdaju = "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?";
const QString kSloupce = QStringLiteral("uid, ") + QLatin1String(kUdaje);
// The same columns with the wrong-answer lines left empty: the overview reads them only for what it prints.
const QString kSloupceBezRadku = QString(kSloupce).replace(QStringLiteral(", chyby"), QStringLiteral(", ''"));
const QString kParametry = QStringLiteral("?, ") + QLatin1String(kParametryUdaju);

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
};

const char* kSchemaServeru =
    "CREATE TABLE vysledky (id bigserial PRIMARY KEY, uid text NOT NULL UNIQUE, cas timestamp NOT NULL,"
    " zak text NOT NULL, trida text NOT NULL, cviceni text NOT NULL, obsah text NOT NULL,"
    " obtiznost integer NOT NULL, otazek integer NOT NULL, zodpovezeno integer NOT NULL, chyb integer NOT "
    "NULL,"
    " uspesnost integer, znamka integer, chyby text NOT NULL)";

QString novyNazevSpojeni() {
    static std::atomic<int> pocet{0};
    return QStringLiteral("vysledky-%1").arg(++pocet);
}

[[noreturn]] void selhani(const QString& soubor, const QString& duvod, const QSqlError& chyba) {
    throw IoError(QStringLiteral("%1: %2 (%3)").arg(soubor, duvod, chyba.text()).toStdString());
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

void svazHodnoty(QSqlQuery& dotaz, const Vysledek& v, bool casJakoText, bool sUid = true) {
    if (sUid)
        dotaz.addBindValue(v.uid);
    dotaz.addBindValue(casJakoText ? QVariant(v.cas.toString(Qt::ISODate)) : QVariant(v.cas));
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
    v.cas = cas.typeId() == QMetaType::QDateTime ? cas.toDateTime() : casZTextu(cas.toString());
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

UlozisteVysledku::UlozisteVysledku(NastaveniVysledku nastaveni)
    : nastaveni_(std::move(nastaveni)), mistni_(novyNazevSpojeni()), server_(novyNazevSpojeni()) {
    otevriMistni();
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
    const QString& soubor = nastaveni_.soubor;
    if (!QDir().mkpath(QFileInfo(soubor).absolutePath()))
        throw IoError(QStringLiteral("%1: složku pro výsledky nelze vytvořit").arg(soubor).toStdString());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), mistni_);
    db.setDatabaseName(soubor);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        selhani(soubor, QStringLiteral("soubor s výsledky nelze otevřít"), db.lastError());

    QSqlQuery dotaz(db);
    // Written once per examination and read by the teacher meanwhile: a journal that lets both go on.
    dotaz.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    dotaz.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    if (!dotaz.exec(QStringLiteral("PRAGMA user_version")) || !dotaz.next())
        selhani(soubor, QStringLiteral("soubor s výsledky nelze číst"), dotaz.lastError());
    const int verze = dotaz.value(0).toInt();
    if (verze > kVerzeSchematu)
        throw IoError(QStringLiteral("%1: soubor s výsledky je z novější verze programu (verze %2)")
                          .arg(soubor)
                          .arg(verze)
                          .toStdString());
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
}

qint64 UlozisteVysledku::zapis(Vysledek vysledek) {
    if (vysledek.uid.isEmpty())
        vysledek.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlQuery dotaz(QSqlDatabase::database(mistni_));
    dotaz.prepare(QStringLiteral("INSERT INTO vysledky (%1) VALUES (%2)").arg(kSloupce, kParametry));
    svazHodnoty(dotaz, vysledek, true);
    if (!dotaz.exec())
        selhani(nastaveni_.soubor, QStringLiteral("výsledek nelze zapsat"), dotaz.lastError());
    return dotaz.lastInsertId().toLongLong();
}

void UlozisteVysledku::oprav(qint64 id, const Vysledek& vysledek) {
    QSqlQuery dotaz(QSqlDatabase::database(mistni_));
    // All but the uid, which stays what the record was first written with.
    dotaz.prepare(QStringLiteral("UPDATE vysledky SET (%1) = (%2) WHERE id = ? AND odeslano = 0")
                      .arg(QLatin1String(kUdaje), QLatin1String(kParametryUdaju)));
    svazHodnoty(dotaz, vysledek, true, false);
    dotaz.addBindValue(id);
    if (!dotaz.exec())
        selhani(nastaveni_.soubor, QStringLiteral("výsledek nelze opravit"), dotaz.lastError());
}

bool UlozisteVysledku::pripojServer() {
    if (!QSqlDatabase::contains(server_)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), server_);
        // The service file holds where and who; a password, if any, stays in the pupil's ~/.pgpass.
        db.setConnectOptions(QStringLiteral("service=%1;connect_timeout=3").arg(nastaveni_.sluzba));
    }
    QSqlDatabase db = QSqlDatabase::database(server_, false);
    if (db.isOpen())
        return true;
    if (!db.open()) {
        chybaServeru_ = db.lastError().text();
        return false;
    }
    QSqlQuery dotaz(db);
    if (!dotaz.exec(QStringLiteral("SELECT to_regclass('vysledky') IS NULL")) || !dotaz.next()) {
        chybaServeru_ = dotaz.lastError().text();
        db.close();
        return false;
    }
    // The first program that finds no table makes it (the teacher's, as the owner); pupils only add rows.
    if (dotaz.value(0).toBool() && !dotaz.exec(QString::fromLatin1(kSchemaServeru))) {
        chybaServeru_ = dotaz.lastError().text();
        db.close();
        return false;
    }
    return true;
}

bool UlozisteVysledku::odesli() {
    if (!sdilene())
        return true;
    QSqlDatabase mistni = QSqlDatabase::database(mistni_);
    QSqlQuery cekajici(mistni);
    cekajici.setForwardOnly(true);
    if (!cekajici.exec(
            QStringLiteral("SELECT id, %1 FROM vysledky WHERE odeslano = 0 ORDER BY id").arg(kSloupce)))
        selhani(nastaveni_.soubor, QStringLiteral("výsledky nelze číst"), cekajici.lastError());
    std::vector<std::pair<qint64, Vysledek>> davka;
    while (cekajici.next())
        davka.emplace_back(cekajici.value(0).toLongLong(), precti(cekajici, 1));
    if (davka.empty()) {
        chybaServeru_.clear();
        return true;
    }
    if (!pripojServer())
        return false;

    QSqlDatabase server = QSqlDatabase::database(server_, false);
    QSqlQuery vloz(server);
    vloz.prepare(QStringLiteral("INSERT INTO vysledky (%1) VALUES (%2) ON CONFLICT (uid) DO NOTHING")
                     .arg(kSloupce, kParametry));
    server.transaction();
    for (const auto& [id, vysledek] : davka) {
        svazHodnoty(vloz, vysledek, false);
        if (!vloz.exec()) {
            chybaServeru_ = vloz.lastError().text();
            server.rollback();
            server.close(); // the next attempt connects anew
            return false;
        }
    }
    if (!server.commit()) {
        chybaServeru_ = server.lastError().text();
        server.close();
        return false;
    }
    // A failure from here on only sends these again, and the server keeps one copy of each uid.
    QSqlQuery oznac(mistni);
    oznac.prepare(QStringLiteral("UPDATE vysledky SET odeslano = 1 WHERE id = ?"));
    mistni.transaction();
    for (const auto& polozka : davka) {
        oznac.addBindValue(polozka.first);
        oznac.exec();
    }
    mistni.commit();
    chybaServeru_.clear();
    return true;
}

int UlozisteVysledku::cekajicich() const {
    if (!sdilene())
        return 0;
    QSqlQuery dotaz(QSqlDatabase::database(mistni_));
    if (!dotaz.exec(QStringLiteral("SELECT count(*) FROM vysledky WHERE odeslano = 0")) || !dotaz.next())
        selhani(nastaveni_.soubor, QStringLiteral("výsledky nelze číst"), dotaz.lastError());
    return dotaz.value(0).toInt();
}

// The connection records are read from: the server when there is one.
QString UlozisteVysledku::spojeniCteni() {
    if (!sdilene())
        return mistni_;
    if (!pripojServer())
        throw IoError(QStringLiteral("Server s výsledky (služba %1) není dostupný: %2")
                          .arg(nastaveni_.sluzba, chybaServeru_)
                          .toStdString());
    return server_;
}

std::vector<Vysledek> UlozisteVysledku::nacti(Radky radky) {
    QSqlQuery dotaz(QSqlDatabase::database(spojeniCteni(), false));
    dotaz.setForwardOnly(true);
    const QString& sloupce = radky == Radky::Vcetne ? kSloupce : kSloupceBezRadku;
    if (!dotaz.exec(QStringLiteral("SELECT %1 FROM vysledky ORDER BY cas, id").arg(sloupce)))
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
