/*
 * Holds two things keyed by Spoustec: a fixed table that describes exercises, and a map of the
 * functions that launch them. The table is searched by launcher or by kind number, while the map
 * is filled at run time by ZaregistrujSpoustec and read by Spust. Neither depends on the other:
 * Krizovky has no row here, yet Spust would run it once registered.
 */
#include "shell/Spoustece.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace {

// The map is built on first use, so a registration made during static initialisation finds it
// ready.
std::map<Spoustec, std::function<void()>>& spoustece() {
    static std::map<Spoustec, std::function<void()>> tabulka;
    return tabulka;
}

} // namespace

const std::vector<PopisCviceni>& TabulkaCviceni() {
    using enum Volba;
    static const std::vector<PopisCviceni> tabulka = {
        {Spoustec::ZnackyPrvku, ZkouseniNazvu, "Značky prvků", Oblasti, PanelOblasti::Prvky,
         "Značky chemických prvků", nullptr, nullptr, RekapitulaceUkazuje::Hodnoceni, false, true},
        {Spoustec::NazvySloucenin, ZkouseniNazvu, "Názvy sloučenin", Oblasti, PanelOblasti::Slouceniny,
         "Názvy sloučenin", nullptr, nullptr, RekapitulaceUkazuje::Hodnoceni, false, true},
        {Spoustec::DoplnovaniRovnic, ZkouseniRovnic, "Doplňování rovnic", Oblasti, PanelOblasti::Rovnice,
         "Doplňování chemických rovnic", nullptr, nullptr, RekapitulaceUkazuje::Nikdo, true, true},
        {Spoustec::VyrovnavaniRovnic, ZkouseniVyrovnavani, "Vyrovnávání rovnic", Zadna, PanelOblasti::Zadny,
         nullptr, nullptr, nullptr, RekapitulaceUkazuje::Hodnoceni, false, true},
        {Spoustec::Spojovacky, ZkouseniSpojovacek, "Spojovačky", Sada, PanelOblasti::Zadny, "Spojovačky",
         "Zvolte si spojovačku:", "SPOJOVAN.DAT", RekapitulaceUkazuje::Hodnoceni, false, true},
        {Spoustec::Poznavacky, ZkouseniPoznavacek, "Poznávačky vědců", Sada, PanelOblasti::Zadny,
         "Poznávačky", "Zvolte si sadu obrázků:", nullptr, RekapitulaceUkazuje::Okno, false, true},
        {Spoustec::Testy, ZkouseniTestu, "Testy", Sada, PanelOblasti::Zadny, "Testy",
         "Zvolte si testy:", "TESTY.DAT", RekapitulaceUkazuje::Nikdo, false, true},
        // Its own dialog chooses the exercises and topics (exercises/Procvicovani.h).
        {Spoustec::Procvicovani, ZkouseniProcvicovani, "Procvičování", Vlastni, PanelOblasti::Zadny,
         "Procvičování", nullptr, nullptr, RekapitulaceUkazuje::Nikdo, false, false},
    };
    return tabulka;
}

namespace {

// The pointer leads into the static table and stays valid while the program runs. The first
// matching row wins, and null means that none matches, so callers have to check.
template <class Podminka> const PopisCviceni* prvniRadek(Podminka podminka) {
    const auto& tabulka = TabulkaCviceni();
    const auto cviceni = std::find_if(tabulka.begin(), tabulka.end(), podminka);
    return cviceni != tabulka.end() ? &*cviceni : nullptr;
}

} // namespace

const PopisCviceni* CviceniSpoustece(Spoustec id) {
    return prvniRadek([id](const PopisCviceni& c) { return c.spoustec == id; });
}

const PopisCviceni* CviceniDruhu(int druh) {
    return prvniRadek([druh](const PopisCviceni& c) { return c.druh == druh; });
}

// A UTF-8 literal, which TForm1::SpustCviceni decodes with fromUtf8 for its message box.
const char* ZadnaOtazka::what() const noexcept {
    return "Zvoleným tématům a stupni obtížnosti neodpovídá žádná otázka. Zaškrtněte další témata nebo "
           "zvolte vyšší stupeň.";
}

void ZaregistrujSpoustec(Spoustec id, std::function<void()> spust) {
    // Registering an id again replaces its launcher.
    spoustece()[id] = std::move(spust);
}

void Spust(Spoustec id) {
    const auto spoustec = spoustece().find(id);
    // An empty function counts as not registered, so the error names the id instead of being a
    // bare bad_function_call.
    if (spoustec == spoustece().end() || !spoustec->second)
        throw std::logic_error("Spouštěč " + std::to_string(static_cast<int>(id)) + " není zaregistrován.");
    // A copy: the launcher may register again while it runs.
    const std::function<void()> spust = spoustec->second;
    // Exceptions pass through to the caller; SpustCviceni relies on this to close new windows and
    // bring the menu back.
    spust();
}
