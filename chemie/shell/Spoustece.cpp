#include "shell/Spoustece.h"

#include "shell/Stav.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

namespace {

std::map<Spoustec, std::function<void()>>& spoustece() {
    static std::map<Spoustec, std::function<void()>> tabulka;
    return tabulka;
}

constexpr PopisCviceni kCviceni[] = {
    {Spoustec::ZnackyPrvku, ZkouseniNazvu, "Značky prvků"},
    {Spoustec::NazvySloucenin, ZkouseniNazvu, "Názvy sloučenin"},
    {Spoustec::DoplnovaniRovnic, ZkouseniRovnic, "Doplňování rovnic"},
    {Spoustec::VyrovnavaniRovnic, ZkouseniVyrovnavani, "Vyrovnávání rovnic"},
    {Spoustec::Spojovacky, ZkouseniSpojovacek, "Spojovačky"},
    {Spoustec::Poznavacky, ZkouseniPoznavacek, "Poznávačky vědců"},
    {Spoustec::Testy, ZkouseniTestu, "Testy"},
};

const PopisCviceni* spustene = nullptr;

} // namespace

const PopisCviceni* SpusteneCviceni() {
    return spustene;
}

const PopisCviceni* CviceniDruhu(int druh) {
    if (spustene && spustene->druh == druh)
        return spustene;
    const auto cviceni = std::find_if(std::begin(kCviceni), std::end(kCviceni),
                                      [druh](const PopisCviceni& c) { return c.druh == druh; });
    return cviceni != std::end(kCviceni) ? &*cviceni : nullptr;
}

const char* ZadnaOtazka::what() const noexcept {
    return "Zvoleným tématům a stupni obtížnosti neodpovídá žádná otázka. Zaškrtněte další témata nebo "
           "zvolte vyšší stupeň.";
}

void ZaregistrujSpoustec(Spoustec id, std::function<void()> spust) {
    spoustece()[id] = std::move(spust);
}

void Spust(Spoustec id) {
    const auto spoustec = spoustece().find(id);
    if (spoustec == spoustece().end() || !spoustec->second)
        throw std::logic_error("Spouštěč " + std::to_string(static_cast<int>(id)) + " není zaregistrován.");
    // A copy: the launcher may register again while it runs.
    const std::function<void()> spust = spoustec->second;
    const auto cviceni = std::find_if(std::begin(kCviceni), std::end(kCviceni),
                                      [id](const PopisCviceni& c) { return c.spoustec == id; });
    if (cviceni != std::end(kCviceni))
        spustene = &*cviceni;
    spust();
}
