// The files of reactions (REAKCE.DAT) and of equations to balance (vyrov.dat): every member is read as
// chemistry, and every reaction or equation must balance in atoms and charge with the coefficients written in
// it.

#include "Kontrola.h"

#include "base/DataFile.h"
#include "base/IoError.h"
#include "base/Pocty.h"
#include "model/DoplnovaniRovnic.h"
#include "model/PrevPis.h"
#include "model/SouboryRovnic.h"
#include "model/Vzorec.h"

#include <algorithm>
#include <map>

namespace {

class KontrolaRovnic {
public:
    KontrolaRovnic(Hlaseni& h, bool reakce) : h_(h), reakce_(reakce) {}

    std::string proved() {
        // The exercise's own reader: what it refuses, the pupil would never get to see.
        std::vector<std::string> nabidka;
        if (reakce_)
            nabidka = SestavNabidku(NactiReakce(h_.soubor()).odpovedi);
        else
            NactiVyrovnavani(h_.soubor());
        const std::vector<ZapisRovnice> zapisy = NactiZapisyRovnic(h_.soubor());
        for (const ZapisRovnice& z : zapisy)
            zkontroluj(z, nabidka);
        const auto pocet = static_cast<long long>(zapisy.size());
        return reakce_ ? PocetSlovem(pocet, "reakce", "reakce", "reakcí")
                       : PocetSlovem(pocet, "rovnice", "rovnice", "rovnic");
    }

private:
    void chyba(int radek, const std::string& duvod) { h_.chyba(radek, duvod); }

    void zkontroluj(const ZapisRovnice& z, const std::vector<std::string>& nabidka) {
        const std::string nazev = Citace(z.nazev);
        std::vector<Clen> strany[2];
        std::vector<int> koeficienty;
        bool citelne = true;
        int s = 0;
        for (const auto* strana : {&z.leva, &z.prava}) {
            for (const RadekClenu& c : *strana) {
                std::string text = c.text;
                if (reakce_ && text.starts_with('?')) {
                    text.erase(0, 1);
                    skryty(text, c.radek, nabidka);
                }
                try {
                    Clen clen = OddelKoeficient(text);
                    RozeberVzorec(text);
                    koeficienty.push_back(clen.koeficient);
                    strany[s].push_back(std::move(clen));
                } catch (const IoError& e) {
                    chyba(c.radek, e.what());
                    citelne = false;
                }
            }
            ++s;
        }
        if (!citelne)
            return;
        const std::string druh = reakce_ ? "reakce " : "rovnice ";
        const std::string rozdil = RozdilStran(strany[0], strany[1]);
        if (!rozdil.empty())
            chyba(z.radekNazvu, druh + nazev + " není vyrovnaná (" + rozdil + ")");
        else if (!NesoudelneKoeficienty(koeficienty))
            chyba(z.radekNazvu,
                  "koeficienty " + druh + nazev + " mají společného dělitele, nejsou nejmenší možné");
        else if (!reakce_ && !JednoznacneVyrovnani(strany[0], strany[1]))
            chyba(z.radekNazvu, "rovnici " + nazev +
                                    " lze vyrovnat více poměry koeficientů, žák by mohl vyrovnat správně a "
                                    "dostat \"Špatně\"");
    }

    // A hidden formula must be answerable: the pool that the exercise offers holds it as it is, not merged
    // into another entry.
    void skryty(const std::string& vzorec, int radek, const std::vector<std::string>& nabidka) {
        const std::string prevedeny = PrevodPisma(vzorec);
        const auto [prvni, novy] = skryte_.try_emplace(prevedeny, vzorec, radek);
        if (!novy || std::find(nabidka.begin() + 1, nabidka.end(), prevedeny) != nabidka.end())
            return;
        const auto sloucen = std::find_if(skryte_.begin(), skryte_.end(), [&](const auto& s) {
            return s.first != prevedeny && StejnyVzorecAzNaVelikost(s.first, prevedeny) &&
                   std::find(nabidka.begin(), nabidka.end(), s.first) != nabidka.end();
        });
        if (sloucen != skryte_.end())
            chyba(radek,
                  "skrytý vzorec " + Citace(vzorec) + " se od vzorce z řádku " +
                      std::to_string(sloucen->second.second) +
                      " liší jen velikostí písmen; nabídka má jen jeden z nich a druhý nepůjde zodpovědět");
        else
            chyba(radek,
                  "skrytý vzorec " + Citace(vzorec) + " nabídka odpovědí nemá, takže jej nepůjde zodpovědět");
    }

    Hlaseni& h_;
    bool reakce_;
    std::map<std::string, std::pair<std::string, int>> skryte_; // converted formula -> as written, line
};

} // namespace

std::string ZkontrolujReakce(Hlaseni& h) {
    return KontrolaRovnic(h, true).proved();
}

std::string ZkontrolujVyrovnavani(Hlaseni& h) {
    return KontrolaRovnic(h, false).proved();
}
