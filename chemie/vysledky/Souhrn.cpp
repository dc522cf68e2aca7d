/*
 * Turns examination records into the texts and points that the teacher's overview displays,
 * exports and prints. Filtruj picks positions in the vector of records, and the chart, the CSV and
 * the summary each take that same vector with a list of positions. Rows and lines therefore follow
 * the order of the positions, which must lie within the vector and are void once its records are
 * moved or replaced. PopisVysledku and RadkyChyb work on a single record. Nothing is kept between
 * calls.
 */
#include "vysledky/Souhrn.h"

#include <QLocale>
#include <map>

namespace {

const QString kFormatCasu = QStringLiteral("d. M. yyyy H:mm");

// A missing value gives an empty text, so that an examination without a rate or grade is not
// mistaken for one with 0.
QString volitelne(const std::optional<int>& hodnota) {
    return hodnota ? QString::number(*hodnota) : QString();
}

// A pupil types the name and class: "=HYPERLINK(...)" must reach the teacher's spreadsheet as text.
bool jakoVzorec(const QString& text) {
    static const QString kZacatkyVzorcu = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && kZacatkyVzorcu.contains(text.front());
}

// The order matters: the apostrophe goes in first, then inner quotes are doubled, and the
// enclosing quotes come last, or they would be doubled too. So =A1;"x" becomes "'=A1;""x""".
QByteArray poleCsv(const QString& text) {
    const bool vzorec = jakoVzorec(text);
    QByteArray pole = (vzorec ? QStringLiteral("'") + text : text).toUtf8();
    if (vzorec || pole.contains(';') || pole.contains('"') || pole.contains('\n') || pole.contains('\r'))
        pole = '"' + pole.replace("\"", "\"\"") + '"';
    return pole;
}

// Semicolons stand between fields only, so an empty last field still leaves its separator; the
// last row ends with CR LF as well.
void radekCsv(QByteArray& csv, const QStringList& pole) {
    for (qsizetype i = 0; i < pole.size(); ++i) {
        if (i > 0)
            csv += ';';
        csv += poleCsv(pole[i]);
    }
    csv += "\r\n";
}

} // namespace

Obdobi SkolniRok(QDate den) {
    // January to August belong to the year that began the previous September: 15 March 2026 gives
    // 1 September 2025 to 31 August 2026, and 1 September 2026 already starts the next one.
    const int prvniRok = den.month() >= 9 ? den.year() : den.year() - 1;
    return {QDate(prvniRok, 9, 1), QDate(prvniRok + 1, 8, 31)};
}

bool FiltrVysledku::vyhovuje(const Vysledek& v) const {
    // Only the day is compared, so an examination at 23:59 on doDne still passes.
    const QDate den = v.cas.date();
    // Every criterion set must hold, and texts must match exactly, including case. For konec,
    // Dokoncena makes the right-hand comparison false, so preruseno must be false; Prerusena
    // requires it to be true.
    return (trida.isEmpty() || v.trida == trida) && (zak.isEmpty() || v.zak == zak) &&
           (cviceni.isEmpty() || v.cviceni == cviceni) && (od.isNull() || den >= od) &&
           (doDne.isNull() || den <= doDne) &&
           (konec == Konec::Vse || v.preruseno == (konec == Konec::Prerusena));
}

std::vector<int> Filtruj(const std::vector<Vysledek>& vysledky, const FiltrVysledku& filtr) {
    std::vector<int> vybrane;
    for (std::size_t i = 0; i < vysledky.size(); ++i)
        if (filtr.vyhovuje(vysledky[i]))
            vybrane.push_back(static_cast<int>(i));
    return vybrane;
}

QList<QPointF> BodyGrafu(const std::vector<Vysledek>& vysledky, const std::vector<int>& vybrane) {
    // The map keeps the days sorted, so the line runs from left to right even when the table is
    // sorted by another column.
    std::map<QDate, std::pair<double, int>> dny; // sum and count of the rates per day
    for (int i : vybrane) {
        const Vysledek& v = vysledky[static_cast<std::size_t>(i)];
        // Skipped before the day's entry is created: a day with unrated examinations only gets no
        // point, and the division below never meets a zero count.
        if (!v.uspesnost)
            continue;
        // A new day starts at sum 0 and count 0. Rates 80 and 61 on one day make 141 over 2, a
        // point at 70.5.
        auto& den = dny[v.cas.date()];
        den.first += *v.uspesnost;
        ++den.second;
    }
    QList<QPointF> body;
    for (const auto& [den, soucet] : dny)
        body << QPointF(static_cast<double>(QDateTime(den, QTime(12, 0)).toMSecsSinceEpoch()),
                        soucet.first / soucet.second);
    return body;
}

QByteArray VysledkyCsv(const std::vector<Vysledek>& vysledky, const std::vector<int>& vybrane) {
    // The mark tells a spreadsheet that the bytes are UTF-8; without it, letters such as č or ř
    // may be read in another encoding.
    QByteArray csv("\xEF\xBB\xBF");
    // These 13 headings must keep the number and order of the values listed for each record below.
    radekCsv(csv, {QStringLiteral("Datum a čas"), QStringLiteral("Žák"), QStringLiteral("Třída"),
                   QStringLiteral("Cvičení"), QStringLiteral("Témata nebo sada"), QStringLiteral("Obtížnost"),
                   QStringLiteral("Otázek"), QStringLiteral("Zodpovězeno"), QStringLiteral("Chybně"),
                   QStringLiteral("Úspěšnost %"), QStringLiteral("Známka"), QStringLiteral("Chybné odpovědi"),
                   QStringLiteral("Přerušeno")});
    for (int i : vybrane) {
        const Vysledek& v = vysledky[static_cast<std::size_t>(i)];
        // Wrong answers are joined into one field so that a record stays on one row. They are
        // written as found in the record: one read without them needs its lines filled in
        // beforehand, or the field is empty.
        radekCsv(csv,
                 {v.cas.toString(kFormatCasu), v.zak, v.trida, v.cviceni, v.obsah,
                  QString::number(v.obtiznost), QString::number(v.otazek), QString::number(v.zodpovezeno),
                  QString::number(v.chyb), volitelne(v.uspesnost), volitelne(v.znamka),
                  v.chyby.join(QStringLiteral(" | ")), v.preruseno ? QStringLiteral("ano") : QString()});
    }
    return csv;
}

QStringList RadkySouhrnu(const std::vector<Vysledek>& vysledky, const std::vector<int>& vybrane) {
    QStringList radky;
    double soucet = 0;
    int hodnocenych = 0;
    for (int i : vybrane) {
        const Vysledek& v = vysledky[static_cast<std::size_t>(i)];
        // The four texts are filled in by a single call, so a pupil's name that contains "%1" is
        // not taken for a placeholder.
        QString radek =
            QStringLiteral("%1 %2 (%3) %4").arg(v.cas.toString(kFormatCasu), v.zak, v.trida, v.cviceni);
        if (!v.obsah.isEmpty())
            radek += QStringLiteral(" - ") + v.obsah;
        // Wrong answers are counted against those answered, not against all questions of the
        // examination.
        radek += QStringLiteral(": %1 z %2 chybně").arg(v.chyb).arg(v.zodpovezeno);
        if (v.uspesnost) {
            radek += QStringLiteral(", %1 %, známka %2").arg(*v.uspesnost).arg(volitelne(v.znamka));
            soucet += *v.uspesnost;
            ++hodnocenych;
        }
        if (v.preruseno)
            radek += QStringLiteral(" (přerušeno)");
        radky << radek;
    }
    // An empty line separates the records from the totals. The count includes unrated
    // examinations, the mean leaves them out: rates 80 and 61 with one unrated record give 3
    // examinations and 71 %, rounded from 70.5.
    radky << QString();
    radky << QStringLiteral("Zkoušení: %1").arg(vybrane.size());
    if (hodnocenych > 0)
        radky << QStringLiteral("Průměrná úspěšnost: %1 %").arg(qRound(soucet / hodnocenych));
    return radky;
}

QString PopisVysledku(const Vysledek& v) {
    return v.cas.toString(kFormatCasu) + QStringLiteral(", ") + v.cviceni +
           (v.obsah.isEmpty() ? QString() : QStringLiteral(" - ") + v.obsah);
}

// Gives the wrong-answer lines and the figures alone; PopisVysledku makes the text with the time
// and exercise.
QStringList RadkyChyb(const Vysledek& v) {
    QStringList radky = v.chyby;
    radky << QString();
    radky << QStringLiteral("Zodpovězeno: %1 z %2").arg(v.zodpovezeno).arg(v.otazek);
    radky << QStringLiteral("Chybně: %1").arg(v.chyb);
    if (v.uspesnost)
        radky << QStringLiteral("Úspěšnost: %1 %, známka %2").arg(*v.uspesnost).arg(volitelne(v.znamka));
    if (v.preruseno)
        radky << QStringLiteral("Zkoušení bylo přerušeno ukončením programu.");
    return radky;
}
