// The entry points of the overview's library (vysledky/ModulPrehledu.h), which the program calls by name.

#include "base/IoError.h"
#include "shell/Nabidka.h"
#include "vysledky/ModulPrehledu.h"
#include "vysledky/Prehled.h"
#include "vysledky/Uloziste.h"
#include "vysledky/Zapis.h"

#include <optional>

extern "C" Q_DECL_EXPORT const char* prvkovna_verze_prehledu() {
    return CHEMIE_VERZE;
}

// The teacher's overview of the recorded examinations.
extern "C" Q_DECL_EXPORT void prvkovna_zobraz_prehled() {
    const NastaveniVysledku& nastaveni = NastaveniVysledkuProgramu();
    std::optional<UlozisteVysledku> uloziste;
    std::vector<Vysledek> vysledky;
    const Obdobi rok = SkolniRok(QDate::currentDate());
    try {
        // Read as it is: also a file in a folder the teacher may only read, or one a pupil's PC cannot write.
        uloziste.emplace(nastaveni, UlozisteVysledku::Rezim::Cteni);
        vysledky = uloziste->nacti(UlozisteVysledku::Radky::Bez, rok.od, rok.doDne);
    } catch (const IoError& chyba) {
        throw IoError(std::string("Výsledky nelze zobrazit. ") + chyba.what() + "\n" +
                      (nastaveni.sluzba.isEmpty()
                           ? "Zkontrolujte, zda soubor " + nastaveni.soubor.toStdString() +
                                 " existuje a zda jej smíte číst."
                           : "Zkontrolujte spojení se serverem a službu " + nastaveni.sluzba.toStdString() +
                                 " v souboru vysledky.conf a v popisu služeb PostgreSQL."));
    }
    TVysledkyForm okno(HlavniOkno());
    okno.Zobraz(std::move(vysledky), &*uloziste, rok);
    okno.exec();
}
