// chemie-kontrola: checks a file of reactions (REAKCE.DAT) or of equations to balance (vyrov.dat) before it
// goes to the pupils. The file is read by the very readers the exercises use, so whatever they would refuse
// is reported here first; then every member is read as chemistry and every reaction or equation must
// balance in atoms and charge with the coefficients written in it.
//
//   chemie-kontrola [--reakce | --vyrovnavani] SOUBOR...
//
// Exit code 0 when every file is sound, 1 when a fault was found, 2 for a wrong command line.

#include "exercises/Rovnice.h"
#include "exercises/vyrov.h"
#include "platform/Cp1250.h"
#include "platform/DataFile.h"
#include "platform/IoError.h"
#include "text/PrevPis.h"
#include "text/Vzorec.h"

#include <cctype>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

enum class Druh { Nezjisteno, Reakce, Vyrovnavani };

const char* const kPouziti = "Použití: chemie-kontrola [--reakce | --vyrovnavani] SOUBOR...\n"
                             "  --reakce        soubor reakcí se skrytými členy (jako REAKCE.DAT)\n"
                             "  --vyrovnavani   soubor rovnic k vyrovnání (jako vyrov.dat)\n"
                             "Bez volby se druh pozná podle jména souboru, jinak podle obsahu: řádky členů\n"
                             "začínající \"?\" má jen soubor reakcí.\n";

std::string mala(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string listSouboru(const std::string& cesta) {
    const std::size_t lomitko = cesta.find_last_of('/');
    return lomitko == std::string::npos ? cesta : cesta.substr(lomitko + 1);
}

class Kontrola {
public:
    Kontrola(std::string soubor, Druh druh) : soubor_(std::move(soubor)), druh_(druh) {}

    // Returns the number of faults found.
    int proved() {
        if (druh_ == Druh::Nezjisteno)
            druh_ = poznejDruh();
        const bool reakce = druh_ == Druh::Reakce;
        std::vector<ZapisRovnice> zapisy;
        try {
            // The exercise's own reader: what it refuses, the pupil would never get to see.
            if (reakce)
                NactiReakce(soubor_);
            else
                NactiVyrovnavani(soubor_);
            zapisy = NactiZapisyRovnic(soubor_);
        } catch (const IoError& e) {
            vypis(e.what());
            return chyb_;
        }
        for (const ZapisRovnice& z : zapisy)
            zkontroluj(z, reakce);
        zkontrolujKonec(zapisy);
        if (chyb_ == 0)
            std::cout << "Soubor " << soubor_ << ": v pořádku, " << (reakce ? "reakcí " : "rovnic ")
                      << zapisy.size() << ".\n";
        else
            std::cout << "Soubor " << soubor_ << ": chyb " << chyb_ << ".\n";
        return chyb_;
    }

private:
    Druh poznejDruh() const {
        const std::string jmeno = mala(listSouboru(soubor_));
        if (jmeno == "reakce.dat")
            return Druh::Reakce;
        if (jmeno == "vyrov.dat")
            return Druh::Vyrovnavani;
        try {
            for (const ZapisRovnice& z : NactiZapisyRovnic(soubor_))
                for (const auto* strana : {&z.leva, &z.prava})
                    for (const RadekClenu& c : *strana)
                        if (c.text.starts_with('?'))
                            return Druh::Reakce;
        } catch (const IoError&) {
            // The reader reports it again, with the file and the line.
        }
        return Druh::Vyrovnavani;
    }

    void vypis(const std::string& zprava) {
        std::cout << zprava << "\n";
        ++chyb_;
    }

    void chyba(int radek, const std::string& duvod) {
        try {
            failAtLine(soubor_, radek, duvod);
        } catch (const IoError& e) {
            vypis(e.what());
        }
    }

    void zkontroluj(const ZapisRovnice& z, bool reakce) {
        const std::string nazev = "\"" + cp1250ToUtf8(z.nazev) + "\"";
        const int skupin = reakce ? 8 : 10;
        if (z.skupina < 1 || z.skupina > skupin)
            chyba(z.radekSkupiny, "skupina " + std::to_string(z.skupina) + " není 1 až " +
                                      std::to_string(skupin) + ", na " + nazev +
                                      " se zkoušení nikdy nezeptá");
        if (z.uroven < 1 || z.uroven > 3)
            chyba(z.radekUrovne, "obtížnost " + std::to_string(z.uroven) + " není 1 až 3" +
                                     (z.uroven > 3 ? ", na " + nazev + " se zkoušení nikdy nezeptá" : ""));

        std::vector<Clen> strany[2];
        std::vector<int> koeficienty;
        bool citelne = true;
        int s = 0;
        for (const auto* strana : {&z.leva, &z.prava}) {
            for (const RadekClenu& c : *strana) {
                std::string text = c.text;
                if (reakce && text.starts_with('?')) {
                    text.erase(0, 1);
                    skryty(text, c.radek);
                } else if (PrevodPisma(text).size() > kDelkaClenu) {
                    chyba(c.radek, "člen je po převodu delší než " + std::to_string(kDelkaClenu) +
                                       " znaků a bude zkrácen");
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
        const std::string rozdil = RozdilStran(strany[0], strany[1]);
        if (!rozdil.empty())
            chyba(z.radekNazvu,
                  std::string(reakce ? "reakce " : "rovnice ") + nazev + " není vyrovnaná (" + rozdil + ")");
        else if (!NesoudelneKoeficienty(koeficienty))
            chyba(z.radekNazvu, "koeficienty " + std::string(reakce ? "reakce " : "rovnice ") + nazev +
                                    " mají společného dělitele, nejsou nejmenší možné");
        else if (!reakce && !JednoznacneVyrovnani(strany[0], strany[1]))
            chyba(z.radekNazvu, "rovnici " + nazev +
                                    " lze vyrovnat více poměry koeficientů, žák by mohl vyrovnat správně a "
                                    "dostat \"Špatně\"");
    }

    // A hidden formula must be answerable: its stored member, "?" included, keeps to 20 characters, and no
    // other hidden formula differs from it only in letter case, as the pool keeps one entry for both.
    void skryty(const std::string& vzorec, int radek) {
        const std::string prevedeny = PrevodPisma(vzorec);
        if (prevedeny.size() > kDelkaClenu - 1)
            chyba(radek, "skrytý vzorec je po převodu delší než " + std::to_string(kDelkaClenu - 1) +
                             " znaků, takže jej nepůjde zodpovědět");
        const auto [prvni, novy] = skryte_.try_emplace(mala(prevedeny), prevedeny, radek);
        if (!novy && prvni->second.first != prevedeny)
            chyba(radek,
                  "skrytý vzorec \"" + cp1250ToUtf8(vzorec) + "\" se od vzorce z řádku " +
                      std::to_string(prvni->second.second) +
                      " liší jen velikostí písmen; nabídka má jen jeden z nich a druhý nepůjde zodpovědět");
    }

    // Lines after the last announced block are never read: most likely the count on line 2 was not raised.
    void zkontrolujKonec(const std::vector<ZapisRovnice>& zapisy) {
        TextFile f(soubor_);
        const int posledni = zapisy.empty() ? 2 : zapisy.back().radekUrovne;
        while (f.lineNumber() < posledni && !f.atEnd())
            f.readLine();
        while (!f.atEnd()) {
            const std::string radek = f.readLine();
            if (radek.find_first_not_of(" \t") != std::string::npos) {
                chyba(f.lineNumber(), "za posledním z " + std::to_string(zapisy.size()) +
                                          " ohlášených záznamů následují další řádky; počet na řádku 2 je "
                                          "asi menší, než má být");
                return;
            }
        }
    }

    std::string soubor_;
    Druh druh_;
    int chyb_ = 0;
    std::map<std::string, std::pair<std::string, int>> skryte_; // lower case -> formula, line
};

} // namespace

int main(int argc, char** argv) {
    Druh druh = Druh::Nezjisteno;
    std::vector<std::string> soubory;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--reakce")
            druh = Druh::Reakce;
        else if (arg == "--vyrovnavani")
            druh = Druh::Vyrovnavani;
        else if (arg == "-h" || arg == "--help") {
            std::cout << kPouziti;
            return 0;
        } else if (arg.starts_with("-")) {
            std::cerr << "Neznámá volba " << arg << ".\n" << kPouziti;
            return 2;
        } else
            soubory.push_back(arg);
    }
    if (soubory.empty()) {
        std::cerr << kPouziti;
        return 2;
    }
    // The files to check are the ones named, not the installed copies the program would read.
    openDataInWorkingFolder();
    int chyb = 0;
    for (const std::string& soubor : soubory)
        chyb += Kontrola(soubor, druh).proved();
    return chyb == 0 ? 0 : 1;
}
