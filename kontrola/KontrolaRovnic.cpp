// The files of reactions (REAKCE.DAT) and of equations to balance (vyrov.dat): every member is read as
// chemistry, every reaction or equation must balance in atoms and charge with the coefficients written in it,
// and the balancer, given its bare members, must find those coefficients and no other ratio.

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
            nabidka = SestavNabidku(NactiReakce(h_.soubor(), false).odpovedi);
        else
            NactiVyrovnavani(h_.soubor(), false);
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
        if (reakce_)
            for (const auto* strana : {&z.leva, &z.prava})
                for (const RadekClenu& c : *strana)
                    if (c.text.starts_with('?'))
                        skryty(c.text.substr(1), c.radek, nabidka);
        for (const ChybaRovnice& ch : ChybyRovnice(z, reakce_))
            chyba(ch.radek, ch.duvod);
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
