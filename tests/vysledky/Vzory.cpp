/*
 * Builds the sample record, the single answers and the comparable form of a history that the tests
 * of the results store share.
 */
#include "Vzory.h"

Vysledek vzorovy() {
    Vysledek v;
    v.cas = QDateTime(QDate(2026, 3, 2), QTime(8, 15, 30));
    v.zak = QStringLiteral("Jiří Řehoř");
    v.trida = QStringLiteral("8.A");
    v.cviceni = QStringLiteral("Značky prvků");
    v.obsah = QStringLiteral("Kovy, Nekovy");
    v.obtiznost = 2;
    v.otazek = 10;
    v.zodpovezeno = 8;
    v.chyb = 2;
    // Counted from the answered questions, not from all ten: (8 - 2) / 8 = 75 %.
    v.uspesnost = 75;
    v.znamka = 3;
    // No more lines than chyb, or the store refuses the record.
    v.chyby = {QStringLiteral("H₂O = voda"), QStringLiteral("Fe³⁺ = železitý kation")};
    return v;
}

Odpoved odpoved(const char* zak, const char* klic, CasMs cas, bool spravne) {
    return {QString::fromUtf8(zak), klic, spravne, cas, 1500};
}

std::map<std::string, Casy> casy(const HistorieZaka& historie) {
    std::map<std::string, Casy> vysledek;
    for (const auto& [klic, odpovedi] : historie.polozky)
        for (const OdpovedPolozky& o : odpovedi)
            vysledek[klic].emplace_back(o.cas, o.spravne);
    return vysledek;
}
