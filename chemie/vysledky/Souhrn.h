#pragma once

#include "vysledky/Uloziste.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPointF>
#include <vector>

// What the teacher's overview shows of the records: the filter, the chart's points, the CSV export and the
// lines of the printed summary. No widgets here.

struct FiltrVysledku {
    QString trida;   // empty: every class
    QString zak;     // empty: every pupil
    QString cviceni; // empty: every exercise
    QDate od;        // null: from the first record
    QDate doDne;     // null: to the last one (inclusive)
    enum class Konec { Vse, Dokoncena, Prerusena } konec = Konec::Vse; // by how the examination ended

    bool vyhovuje(const Vysledek& v) const;
};

// From one day to another, both included.
struct Obdobi {
    QDate od;
    QDate doDne;
    bool operator==(const Obdobi&) const = default;
};

// The school year the day falls in: 1 September to 31 August. "Výsledky" opens on the current one.
Obdobi SkolniRok(QDate den);

// The positions of the records that pass the filter, in their order.
std::vector<int> Filtruj(const std::vector<Vysledek>& vysledky, const FiltrVysledku& filtr);

// Success rate over time: one point per day that has answered examinations, x the day's noon in
// milliseconds since the epoch, y the mean success rate of that day's examinations.
QList<QPointF> BodyGrafu(const std::vector<Vysledek>& vysledky, const std::vector<int>& vybrane);

// The records for a Czech spreadsheet: UTF-8 with a byte order mark, semicolons, CR LF, a header row, and
// quotes around fields that hold a semicolon, a quote or a line break. A field that a spreadsheet would take
// for a formula (one beginning with =, +, -, @, a tab or a carriage return) gets a leading apostrophe and
// quotes, so that it is shown as the text it is.
QByteArray VysledkyCsv(const std::vector<Vysledek>& vysledky, const std::vector<int>& vybrane);

// One line per record for the printed class summary, and a closing line with the mean.
QStringList RadkySouhrnu(const std::vector<Vysledek>& vysledky, const std::vector<int>& vybrane);

// When and what: "5. 3. 2026 8:00, Testy - Kyseliny".
QString PopisVysledku(const Vysledek& v);

// A record as its printed list of wrong answers: the exercise, date and pupil, the wrong-answer lines and
// the figures of the recap.
QStringList RadkyChyb(const Vysledek& v);
