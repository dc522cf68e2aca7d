// Times the results:
//   recording one examination (the record written, then rewritten under its uid with the recap's lines and
//   the name),
//   the same while another program holds the file (the record goes to the spool after a short wait),
//   opening a pupil's store of 100 000 records (the file checked),
//   opening "Výsledky" over 100 000 records (the store read, the window filled and shown).
// Usage: bench_vysledky   (in a temporary folder; run with QT_QPA_PLATFORM=offscreen where there is no
// display)

#include "Mereni.h"
#include "platform/Desktop.h"
#include "vysledky/Prehled.h"
#include "vysledky/Uloziste.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Builds a record from i alone, so the same index gives the same record on each run. Classes
// repeat every 12 indices and pupils every 300, a multiple of 12, so a pupil stays in one class.
// The uid is left to the caller.
Vysledek typicky(int i) {
    Vysledek v;
    // Ten minutes apart, so 100 000 records span about 694 days.
    v.cas = QDateTime(QDate(2026, 1, 1), QTime(8, 0)).addSecs(i * 600LL);
    v.zak = QStringLiteral("Žák %1").arg(i % 300);
    v.trida = QStringLiteral("%1.%2").arg(6 + i % 4).arg(QChar(u'A' + i % 3));
    v.cviceni = QStringLiteral("Značky prvků");
    v.obsah = QStringLiteral("Kovy, Nekovy");
    v.obtiznost = 1;
    v.otazek = v.zodpovezeno = 20;
    v.chyb = i % 7;
    // For i = 6 there are 6 mistakes, which gives 100 - 30 = 70 percent and the mark 1 + 6 / 2 =
    // 4. The marks stay within 1 to 4.
    v.uspesnost = 100 - 5 * v.chyb;
    v.znamka = 1 + v.chyb / 2;
    for (int c = 0; c < v.chyb; ++c)
        v.chyby << QStringLiteral("H₂SO₄ = kyselina sírová - zvoleno: kyselina siřičitá");
    return v;
}

} // namespace

int main(int argc, char** argv) {
    pripravPlatformu();
    readTimeZoneOnce(); // as the program does
    QApplication app(argc, argv);
    QTemporaryDir slozka;

    {
        const QString soubor = slozka.filePath(QStringLiteral("zapis.sqlite"));
        UlozisteVysledku uloziste({soubor, {}});
        // Shared by both timings, so the records written under the lock get uids not used before.
        int i = 0;
        zmer(
            "record one examination (write + rewrite)", 200, [] {},
            [&] {
                Vysledek v = typicky(++i);
                v.uid = QString::number(i);
                uloziste.zapis(v);
                // The uid is the same as in the first call, so this one meets a record already
                // stored.
                uloziste.zapis(v);
            });
        QSqlDatabase zamek = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("zamek"));
        zamek.setDatabaseName(soubor);
        zamek.open();
        // EXCLUSIVE takes the lock at once rather than at the first write, so the store's own
        // connection is shut out for the whole timing.
        QSqlQuery(zamek).exec(QStringLiteral("BEGIN EXCLUSIVE"));
        zmer(
            "  the same with the file locked by another program (to the spool)", 10, [] {},
            [&] {
                Vysledek v = typicky(++i);
                v.uid = QString::number(i);
                uloziste.zapis(v);
            });
        QSqlQuery(zamek).exec(QStringLiteral("ROLLBACK"));
        zamek.close();
    }
    // The connection may be removed only once no QSqlDatabase or query uses it, hence after the
    // block that held them.
    QSqlDatabase::removeDatabase(QStringLiteral("zamek"));

    const QString velky = slozka.filePath(QStringLiteral("velky.sqlite"));
    {
        UlozisteVysledku uloziste({velky, {}}); // the schema
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plneni"));
        db.setDatabaseName(velky);
        db.open();
        // One transaction around all the inserts; otherwise SQLite would commit each row
        // separately.
        db.transaction();
        QSqlQuery dotaz(db);
        dotaz.prepare(QStringLiteral(
            "INSERT INTO vysledky (uid, cas, zak, trida, cviceni, obsah, obtiznost, otazek,"
            " zodpovezeno, chyb, uspesnost, znamka, chyby) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        for (int i = 0; i < 100000; ++i) {
            const Vysledek v = typicky(i);
            // Values are bound by position, so this list must keep the column order of the INSERT.
            // The dereferenced fields are optional, and typicky sets both.
            for (const QVariant& hodnota :
                 {QVariant(QString::number(i)), QVariant(v.cas.toString(Qt::ISODate)), QVariant(v.zak),
                  QVariant(v.trida), QVariant(v.cviceni), QVariant(v.obsah), QVariant(v.obtiznost),
                  QVariant(v.otazek), QVariant(v.zodpovezeno), QVariant(v.chyb), QVariant(*v.uspesnost),
                  QVariant(*v.znamka), QVariant(v.chyby.join(QLatin1Char('\n')))})
                dotaz.addBindValue(hodnota);
            dotaz.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plneni"));

    zmer(
        "open a pupil's store of 100 000 records (checked)", 5, [] {},
        [&] {
            UlozisteVysledku uloziste({velky, {}});
        });
    {
        UlozisteVysledku uloziste({velky, {}});
        // Keeps the result of the last read, which the next timing puts in the window, so the read
        // must run first.
        std::vector<Vysledek> vysledky;
        zmer(
            "  of which: read 100 000 records", 3, [] {},
            [&] { vysledky = uloziste.nacti(UlozisteVysledku::Radky::Bez); });
        zmer(
            "  of which: fill the window", 3, [] {},
            [&] {
                // This window is not shown, so painting stays out of the time.
                TVysledkyForm okno;
                okno.Zobraz(vysledky);
            });
    }
    zmer(
        "open \"Výsledky\" over 100 000 records", 5, [] {},
        [&] {
            // Declared before the window, so it is destroyed after the window that was given its
            // address.
            UlozisteVysledku uloziste({velky, {}});
            TVysledkyForm okno;
            okno.Zobraz(uloziste.nacti(UlozisteVysledku::Radky::Bez), &uloziste);
            okno.show();
            // Handles the events queued by show() while the clock still runs, so the first
            // painting counts.
            QCoreApplication::processEvents();
        });
    return 0;
}
