/*
 * Averages the predicted recall of the items pupils have answered, by topic and by item, and words
 * question keys for a teacher. SpoctiPametTridy walks the pupils once, adds each recall to a sum
 * for its topic and to one for its key, then turns both maps into lists and cuts the items to
 * those recalled worst. A key reads as a kind, a colon and the rest, and one splitter serves both
 * the topic and the description.
 */
#include "vysledky/PametTridy.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace {

struct Soucet {
    double vybavitelnost = 0;
    int pocet = 0;
    double prumer() const { return pocet > 0 ? vybavitelnost / pocet : 0; }
};

// The kind of question (the key up to the first colon) and the rest.
std::pair<std::string_view, std::string_view> Rozloz(std::string_view klic) {
    const std::size_t dvojtecka = klic.find(':');
    // A key without a colon has no kind: TemaKlice then gives "Ostatní" and PopisKlice shows the
    // whole key.
    if (dvojtecka == std::string_view::npos)
        return {{}, klic};
    return {klic.substr(0, dvojtecka), klic.substr(dvojtecka + 1)};
}

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

QString TemaKlice(const std::string& klic) {
    static const std::map<std::string_view, const char*> kTemata = {{"prvek", "Značky prvků"},
                                                                    {"sloucenina", "Názvy sloučenin"},
                                                                    {"doplnovani", "Doplňování rovnic"},
                                                                    {"vyrovnavani", "Vyrovnávání rovnic"},
                                                                    {"test", "Testy"},
                                                                    {"dvojice", "Spojovačky"},
                                                                    {"obrazek", "Poznávačky"}};
    const auto tema = kTemata.find(Rozloz(klic).first);
    return QString::fromUtf8(tema != kTemata.end() ? tema->second : "Ostatní");
}

QString PopisKlice(const std::string& klic) {
    const auto [druh, zbytek] = Rozloz(klic);
    if (druh != "prvek" && druh != "sloucenina")
        return Text(zbytek);
    // "1:Fe": the name of Fe is asked for; "2:Fe": its symbol (or formula) from the name.
    const auto [smer, znacka] = Rozloz(zbytek);
    // "prvek:1:Fe" is split into "prvek" and "1:Fe", then into "1" and "Fe", and reads "Fe →
    // název"; a direction other than "1" takes the line below.
    if (smer == "1")
        return Text(znacka) + QStringLiteral(" → název");
    return QStringLiteral("název → ") + Text(znacka);
}

PametTridy SpoctiPametTridy(const std::vector<HistorieZaka>& zaci, CasMs cas, int nejvice) {
    std::map<QString, Soucet> temata;
    std::map<std::string, Soucet> polozky;
    for (const HistorieZaka& zak : zaci)
        for (const auto& [klic, odpovedi] : zak.polozky) {
            // Skipped before the sums are touched, so that an unanswered item neither lowers a
            // mean nor creates an entry with no pupils.
            if (odpovedi.empty())
                continue;
            const double r = Vybavitelnost(PametZHistorie(odpovedi), cas);
            for (Soucet* soucet : {&temata[TemaKlice(klic)], &polozky[klic]}) {
                soucet->vybavitelnost += r;
                ++soucet->pocet;
            }
        }
    PametTridy pamet;
    for (const auto& [nazev, soucet] : temata)
        pamet.temata.push_back({nazev, soucet.prumer(), soucet.pocet});
    for (const auto& [klic, soucet] : polozky)
        pamet.nejhorsi.push_back({klic, soucet.prumer(), soucet.pocet});
    // A negative nejvice keeps nothing and a large one keeps the whole list: with 7 items, 20
    // gives 7.
    const auto konec =
        pamet.nejhorsi.begin() + std::min<std::ptrdiff_t>(std::max(nejvice, 0), std::ssize(pamet.nejhorsi));
    // The map gave them by key, so that equal recalls stay in that order.
    std::partial_sort(pamet.nejhorsi.begin(), konec, pamet.nejhorsi.end(),
                      [](const PametTridy::Polozka& a, const PametTridy::Polozka& b) {
                          // partial_sort is not stable, so the order of equal recalls rests on
                          // comparing the keys here.
                          return a.vybavitelnost < b.vybavitelnost ||
                                 (a.vybavitelnost == b.vybavitelnost && a.klic < b.klic);
                      });
    pamet.nejhorsi.erase(konec, pamet.nejhorsi.end());
    return pamet;
}
