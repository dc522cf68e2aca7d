// chemie-kontrola: checks the program's data files before they go to the pupils.
//
//   chemie-kontrola [--jako JMENO | --reakce | --vyrovnavani] [SOUBOR...]
//   chemie-kontrola --vycislit "ROVNICE" | --nazev "VZOREC" | --vzorec "NÁZEV"
//
// Without files it checks every file the program would read: those of the working folder when it holds the
// data, else in a system installation the user's own copies and the shipped files. Exit code 0 when every
// file is sound (or the equation balanced, the compound named), 1 when a fault was found (or the engine could
// not answer), 2 for a wrong command line.

#include "Kontrola.h"

#include "base/Cp1250.h"
#include "base/DataFolders.h"
#include "base/IoError.h"
#include "model/Nazvoslovi.h"
#include "model/Vycislovani.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// The kinds of file come from the checker's own list, so the help names every kind it knows.
std::string pouziti() {
    std::string jmena;
    for (const DruhSouboru& d : DruhySouboru())
        jmena += (jmena.empty() ? "" : ", ") + std::string(d.jmeno);
    return "Použití: chemie-kontrola [--jako JMÉNO | --reakce | --vyrovnavani] [SOUBOR...]\n"
           "Zkontroluje datové soubory programu Prvkovna: přečte je stejně jako program a ověří, co mají "
           "znamenat.\n"
           "Bez jmen souborů zkontroluje všechny soubory, které by program četl: v pracovní složce s daty\n"
           "(se souborem PRVKY.DAT) ty její, jinak v systémové instalaci vlastní kopie uživatele\n"
           "v ~/.local/share/prvkovna (známkovací stupnici v ~/.config/prvkovna) a za ostatní dodané "
           "soubory.\n"
           "Druh souboru se pozná podle jména, jinak podle obsahu (kontrola pak řekne, za jaký jej má).\n"
           "Obrázek sady (JMÉNO#1.SMP, JMÉNO#2.SMP…) se kontroluje s celou sadou JMÉNO.DAT.\n"
           "Jména souborů, které program čte:\n  " +
           jmena +
           "\n"
           "  --jako JMÉNO    soubory zkontrolovat jako soubor tohoto jména, např. --jako TESTY.DAT\n"
           "  --reakce        totéž co --jako REAKCE.DAT\n"
           "  --vyrovnavani   totéž co --jako vyrov.dat\n"
           "  -h, --help      vypíše tento návod\n"
           "Otázky pro výpočetní jádro (odpověď, nebo důvod, proč ji nelze dát):\n"
           "  --vycislit \"ROVNICE\"   vyčíslí rovnici, např. \"Fe + O2 -> Fe2O3\"\n"
           "  --nazev \"VZOREC\"       český název sloučeniny, např. \"Fe2O3\"\n"
           "  --vzorec \"NÁZEV\"       vzorec sloučeniny, např. \"oxid železitý\"\n";
}

// A teacher's question to the engines: the answer on standard output, or the reason on standard error.
int zeptejSe(const std::string& volba, const std::string& otazka) {
    try {
        if (volba == "--vycislit") {
            const PsanaRovnice rovnice = CtiRovnici(otazka);
            const Vycisleni v = Vycisli(rovnice);
            (v.druh == Vycisleni::Druh::Jednoznacne ? std::cout : std::cerr)
                << PopisVycisleni(rovnice, v) << "\n";
            return v.druh == Vycisleni::Druh::Jednoznacne ? 0 : 1;
        }
        std::string nepreveditelny;
        const std::optional<std::string> text = utf8ToCp1250(otazka, nepreveditelny);
        if (!text) {
            std::cerr << "Znak " << nepreveditelny << " do názvu ani vzorce nepatří.\n";
            return 1;
        }
        const Pojmenovani p = volba == "--nazev" ? NazevSloucheniny(*text) : VzorecSloucheniny(*text);
        if (p.znamo)
            std::cout << cp1250ToUtf8(p.text) << "\n";
        else
            std::cerr << "Nelze určit: " << p.duvod << ".\n";
        return p.znamo ? 0 : 1;
    } catch (const IoError& e) {
        std::cerr << e.what() << "\n";
    }
    return 1;
}

int chybnyPrikaz(const std::string& zprava) {
    std::cerr << zprava << "\n" << pouziti();
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const DruhSouboru* vynuceny = nullptr;
    std::vector<std::string> soubory;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--vycislit" || arg == "--nazev" || arg == "--vzorec") {
            if (i + 2 != argc)
                return chybnyPrikaz("Za volbou " + arg + " má následovat právě jeden text v uvozovkách.");
            return zeptejSe(arg, argv[i + 1]);
        }
        if (arg == "--reakce" || arg == "--vyrovnavani") {
            vynuceny = DruhPodleJmena(arg == "--reakce" ? "REAKCE.DAT" : "vyrov.dat");
        } else if (arg == "--jako") {
            if (++i == argc)
                return chybnyPrikaz("Za volbou --jako chybí jméno souboru.");
            vynuceny = DruhPodleJmena(argv[i]);
            if (!vynuceny)
                return chybnyPrikaz(std::string("Soubor jménem ") + argv[i] + " program nečte.");
        } else if (arg == "-h" || arg == "--help") {
            std::cout << pouziti();
            return 0;
        } else if (arg.starts_with("-")) {
            return chybnyPrikaz("Neznámá volba " + arg + ".");
        } else {
            soubory.push_back(arg);
        }
    }
    if (soubory.empty())
        return ZkontrolujCteneSoubory(std::cout) == 0 ? 0 : 1;
    // The files named are the ones checked, not the installed copies the program would read by that name.
    openDataInWorkingFolder();
    int chyb = 0;
    for (const std::string& soubor : soubory) {
        Hlaseni h(soubor, std::cout);
        try {
            if (!vynuceny && JeObrazekSady(soubor)) {
                chyb += ZkontrolujObrazekSady(soubor, std::cout);
                continue;
            }
            const DruhSouboru* druh = vynuceny ? vynuceny : DruhPodleJmena(soubor);
            if (!druh && (druh = DruhPodleObsahu(soubor)))
                h.poznamka(std::string("se podle obsahu kontroluje jako ") + druh->jmeno + " (" +
                           druh->popis + "); jiný druh určete volbou --jako");
            if (druh) {
                chyb += ZkontrolujSoubor(soubor, *druh, std::cout);
                continue;
            }
            h.chyba(0, "druh souboru nelze poznat podle jména ani podle obsahu; určete jej volbou --jako");
        } catch (const IoError& e) {
            h.chyba(e);
        }
        ++chyb;
    }
    return chyb == 0 ? 0 : 1;
}
