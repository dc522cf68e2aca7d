// Times the results store at a school's scale, in one SQLite file: a year of 1 000 pupils answering 50 items
// a day (10 million answers over about 2 000 questions) and 100 000 records of examinations over the last
// twelve months:
//   recording one answer,
//   drawing a practice round: one pupil's history read, each item's memory and the 20 most due chosen,
//   opening "Výsledky" (the current school year read, the window filled and shown),
//   "Paměť třídy" of one class (read off the window's thread, until its tables are filled).
// The file is generated once and kept (it takes a few minutes): a second run times the same file.
// Usage: bench_skola [file [answers [records]]]   (default: prvkovna-skola.sqlite in the temporary folder,
// 10 000 000 answers, 100 000 records; run with QT_QPA_PLATFORM=offscreen where there is no display)

#include "Mereni.h"
#include "model/Pamet.h"
#include "platform/Desktop.h"
#include "vysledky/Prehled.h"
#include "vysledky/Trida.h"
#include "vysledky/Uloziste.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr int kZaku = 1000, kOtazek = 2000, kTrid = 12;

QString jmenoZaka(int i) {
    return QStringLiteral("Žák %1").arg(i, 4, 10, QLatin1Char('0'));
}

QString tridaZaka(int i) {
    return QStringLiteral("%1.%2").arg(6 + i % kTrid / 3).arg(QChar(u'A' + i % 3));
}

// The question keys as the exercises make them, about as long.
std::string klic(int i) {
    static const char* const druhy[] = {"prvek:1:",    "prvek:2:", "sloucenina:1:", "sloucenina:2:",
                                        "doplnovani:", "test:",    "dvojice:",      "obrazek:"};
    return druhy[i % 8] + std::string("Otázka číslo ") + std::to_string(i) + " z banky otázek";
}

qint64 pocet(QSqlDatabase& db, const char* tabulka) {
    QSqlQuery dotaz(db);
    dotaz.exec(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabulka)));
    return dotaz.next() ? dotaz.value(0).toLongLong() : -1;
}

// Fills the file: every pupil answers a subset of the questions of their own over the school year, a few a
// day in time order (the rows lie in the file as a school's would); the records spread over twelve months.
void vygeneruj(const QString& soubor, qint64 odpovedi, int zaznamu, CasMs ted) {
    { UlozisteVysledku schema({soubor, {}}); }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plneni"));
    db.setDatabaseName(soubor);
    db.open();
    QSqlQuery dotaz(db);
    dotaz.exec(QStringLiteral("PRAGMA journal_mode=OFF"));
    dotaz.exec(QStringLiteral("PRAGMA synchronous=OFF"));
    // The index is built once at the end: far faster than row by row, and the same index.
    dotaz.exec(QStringLiteral("DROP INDEX odpovedi_zaka"));
    std::mt19937_64 nahoda(28);
    std::uniform_int_distribution<int> zak(0, kZaku - 1), otazka(0, kOtazek / 2 - 1);
    std::bernoulli_distribution spravne(0.75);
    const CasMs zacatek = ted - 200 * kDenMs;
    const qint64 krok = std::max<qint64>(1, 200 * kDenMs / std::max<qint64>(odpovedi, 1));
    db.transaction();
    dotaz.prepare(
        QStringLiteral("INSERT INTO odpovedi (zak, klic, cas, spravne, doba) VALUES (?, ?, ?, ?, ?)"));
    for (qint64 i = 0; i < odpovedi; ++i) {
        const int z = zak(nahoda);
        dotaz.addBindValue(jmenoZaka(z));
        // Each pupil's half of the bank, shifted by the class: about 2 000 questions in all.
        dotaz.addBindValue(QString::fromStdString(klic((otazka(nahoda) + z % kTrid * 83) % kOtazek)));
        dotaz.addBindValue(qlonglong(zacatek + i * krok));
        dotaz.addBindValue(spravne(nahoda));
        dotaz.addBindValue(3000);
        if (!dotaz.exec())
            qFatal("%s", qPrintable(dotaz.lastError().text()));
        if (i % 1000000 == 999999) {
            db.commit();
            db.transaction();
            std::printf("  %lld answers\n", static_cast<long long>(i + 1));
            std::fflush(stdout);
        }
    }
    db.commit();
    dotaz.exec(QStringLiteral("CREATE UNIQUE INDEX odpovedi_zaka ON odpovedi (zak, klic, cas, spravne)"));
    db.transaction();
    dotaz.prepare(QStringLiteral(
        "INSERT INTO vysledky (uid, cas, zak, trida, cviceni, obsah, obtiznost, otazek, zodpovezeno, chyb,"
        " uspesnost, znamka, chyby) VALUES (?, ?, ?, ?, 'Testy', 'Kyseliny, Zásady', 1, 20, 20, ?, ?, ?, "
        "?)"));
    const QDateTime posledni = QDateTime::fromMSecsSinceEpoch(ted);
    for (int i = 0; i < zaznamu; ++i) {
        const int z = zak(nahoda), chyb = i % 7;
        dotaz.addBindValue(QString::number(i));
        dotaz.addBindValue(
            posledni.addSecs(-365LL * 24 * 3600 * (zaznamu - i) / zaznamu).toString(Qt::ISODate));
        dotaz.addBindValue(jmenoZaka(z));
        dotaz.addBindValue(tridaZaka(z));
        dotaz.addBindValue(chyb);
        dotaz.addBindValue(100 - 5 * chyb);
        dotaz.addBindValue(1 + chyb / 2);
        const QString chyby =
            QStringList(chyb, QStringLiteral("H₂SO₄ = kyselina sírová - zvoleno: kyselina siřičitá"))
                .join('\n');
        dotaz.addBindValue(chyby.isNull() ? QStringLiteral("")
                                          : chyby); // no line is an empty text, never NULL
        if (!dotaz.exec())
            qFatal("%s", qPrintable(dotaz.lastError().text()));
    }
    db.commit();
    dotaz.exec(QStringLiteral("ANALYZE"));
    db.close();
    db = {};
    QSqlDatabase::removeDatabase(QStringLiteral("plneni"));
}

} // namespace

int main(int argc, char** argv) {
    pripravPlatformu();
    readTimeZoneOnce(); // as the program does
    QApplication app(argc, argv);
    const QString soubor = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QDir::temp().filePath(QStringLiteral("prvkovna-skola.sqlite"));
    const qint64 odpovedi = argc > 2 ? std::atoll(argv[2]) : 10'000'000;
    const int zaznamu = argc > 3 ? std::atoi(argv[3]) : 100'000;
    const CasMs ted = QDateTime::currentMSecsSinceEpoch();

    bool hotovy = false;
    if (QFileInfo::exists(soubor)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kontrola"));
        db.setDatabaseName(soubor);
        hotovy = db.open() && pocet(db, "odpovedi") == odpovedi && pocet(db, "vysledky") == zaznamu;
        db.close();
        db = {};
        QSqlDatabase::removeDatabase(QStringLiteral("kontrola"));
        if (!hotovy)
            QFile::remove(soubor);
    }
    if (!hotovy) {
        std::printf("generating %s\n", qPrintable(soubor));
        const auto zacatek = std::chrono::steady_clock::now();
        vygeneruj(soubor, odpovedi, zaznamu, ted);
        std::printf("  generated in %.0f s\n", msSince(zacatek) / 1000);
    }
    std::printf("%s: %lld answers, %d records, %.0f MB\n", qPrintable(soubor),
                static_cast<long long>(odpovedi), zaznamu, QFileInfo(soubor).size() / 1e6);

    {
        UlozisteVysledku uloziste({soubor, {}});
        int i = 0;
        zmer(
            "record one answer", 200, [] {},
            [&] {
                uloziste.zapisOdpovedi({{jmenoZaka(i % kZaku), klic(i % kOtazek), true, ted + ++i, 2500}});
            });
        std::vector<int> vybrane;
        int zak = 0;
        zmer(
            "draw a practice round (history, memory, 20 most due)", 50, [] {},
            [&] {
                const HistorieZaka historie = uloziste.historie(jmenoZaka(++zak * 37 % kZaku));
                std::vector<StavPameti> stavy;
                stavy.reserve(historie.polozky.size());
                for (const auto& [klic, odpovedi] : historie.polozky)
                    stavy.push_back(PametZHistorie(odpovedi));
                vybrane = NejvicePotrebne(stavy, ted, 20);
            });
        std::printf("  (the last pupil: %zu items, %zu chosen)\n",
                    uloziste.historie(jmenoZaka(zak * 37 % kZaku)).polozky.size(), vybrane.size());
    }
    { // the answers recorded above go, so that the next run finds the file as it was generated
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("uklid"));
        db.setDatabaseName(soubor);
        db.open();
        QSqlQuery dotaz(db);
        dotaz.prepare(QStringLiteral("DELETE FROM odpovedi WHERE cas > ?"));
        dotaz.addBindValue(qlonglong(ted));
        dotaz.exec();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("uklid"));
    const Obdobi rok = SkolniRok(QDate::currentDate());
    std::size_t zaznamuRoku = 0;
    zmer(
        "open \"Výsledky\" (this school year)", 10, [] {},
        [&] {
            UlozisteVysledku uloziste({soubor, {}}, UlozisteVysledku::Rezim::Cteni);
            TVysledkyForm okno;
            okno.Zobraz(uloziste.nacti(UlozisteVysledku::Radky::Bez, rok.od, rok.doDne), &uloziste, rok);
            okno.show();
            QCoreApplication::processEvents();
            zaznamuRoku = okno.Vysledky().size();
        });
    std::printf("  (%zu records of this school year)\n", zaznamuRoku);
    {
        std::optional<UlozisteVysledku> uloziste;
        zmer(
            "  of which: open the store (the records checked)", 5, [&] { uloziste.reset(); },
            [&] {
                uloziste.emplace(NastaveniVysledku{soubor, {}}, UlozisteVysledku::Rezim::Cteni);
            });
        std::vector<Vysledek> roku;
        zmer(
            "  of which: read the school year", 5, [] {},
            [&] { roku = uloziste->nacti(UlozisteVysledku::Radky::Bez, rok.od, rok.doDne); });
        zmer(
            "  of which: fill the window", 5, [] {},
            [&] {
                TVysledkyForm okno;
                okno.Zobraz(roku, &*uloziste, rok);
            });
    }
    {
        UlozisteVysledku uloziste({soubor, {}}, UlozisteVysledku::Rezim::Cteni);
        std::vector<Vysledek> vse;
        zmer(
            "  all 12 months of records, for comparison", 5, [] {},
            [&] { vse = uloziste.nacti(UlozisteVysledku::Radky::Bez); });
        const ZaciTrid zaci = ZaciPodleTrid(vse);
        // From the choice of the class to its tables filled: the answers read on the reading thread, with a
        // store it opens there.
        zmer(
            "\"Paměť třídy\" of one class", 3, [] {},
            [&] {
                TTridaForm okno({soubor, {}}, UlozisteVysledku::Rezim::Cteni, zaci, ted, zaci.begin()->first);
                okno.show();
                while (okno.Cte())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            });
        std::printf("  (%lld pupils in the class %s)\n", static_cast<long long>(zaci.begin()->second.size()),
                    qPrintable(zaci.begin()->first));
        // The window closed at once: its read is dropped.
        zmer(
            "  of which: the window's thread held", 3, [] {},
            [&] {
                TTridaForm okno({soubor, {}}, UlozisteVysledku::Rezim::Cteni, zaci, ted, zaci.begin()->first);
                okno.show();
                QCoreApplication::processEvents();
            });
    }
    return 0;
}
