// The files of names, matching sets, tests, crosswords, pictures, the grading scale and the release.

#include "Kontrola.h"

#include "base/DataFile.h"
#include "base/IoError.h"
#include "base/Pocty.h"
#include "model/Krizovky.h"
#include "model/Nazvoslovi.h"
#include "model/Nazvy.h"
#include "model/Obrazky.h"
#include "model/Poznavacky.h"
#include "model/Spojovacky.h"
#include "model/Stupnice.h"
#include "model/Testy.h"
#include "model/Verze.h"
#include "model/Vzorec.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

namespace {

std::string cislo(int n) {
    return std::to_string(n);
}

// The count on line 1 of a file of sets, as the readers take it.
int pocetSad(const Radky& radky) {
    return std::atoi(radky[1].c_str());
}

// Reports every text (with its line) that stands a second time among texty, and what follows from it.
void zkontrolujJedinecnost(Hlaseni& h, const std::vector<std::pair<std::string, int>>& texty,
                           const std::string& co, const std::string& dusledek) {
    std::map<std::string, int> prvni;
    for (const auto& [text, radek] : texty) {
        const auto [p, novy] = prvni.try_emplace(text, radek);
        if (!novy)
            h.chyba(radek, co + " " + Citace(text) + " je už na řádku " + cislo(p->second) + "; " + dusledek);
    }
}

// The name of a compound against its formula, both ways, where the naming engine knows the compound: the
// formula must give the name, and the name a formula of the same atoms in the same ratio. Returns whether
// the engine checked both ways.
bool zkontrolujNazevSloucheniny(Hlaseni& h, const ZaznamNazvu& z, int radek) {
    const Pojmenovani nazev = NazevSloucheniny(z.prvni);
    const Pojmenovani vzorec = VzorecSloucheniny(z.druhy);
    if (nazev.znamo && nazev.text != z.druhy)
        h.chyba(radek + 1, "název " + Citace(z.druhy) + " nesouhlasí se vzorcem " + Citace(z.prvni) +
                               ", podle názvosloví je to " + Citace(nazev.text));
    else if (vzorec.znamo && !NazevOdpovidaVzorci(z.druhy, z.prvni))
        h.chyba(radek, "vzorec " + Citace(z.prvni) + " nesouhlasí s názvem " + Citace(z.druhy) +
                           ", podle názvosloví je to " + Citace(vzorec.text));
    return nazev.znamo && vzorec.znamo;
}

std::string zkontrolujNazvy(Hlaseni& h, bool prvky) {
    const std::vector<ZaznamNazvu> zaznamy =
        NactiNazvy(h.soubor(), prvky ? kOblastiPrvku : kOblastiSloucenin);
    const Radky radky(h.soubor());
    if (zaznamy.empty())
        h.chyba(2, "soubor nemá žádný záznam, zkoušení by nemělo na co se ptát");
    std::vector<std::pair<std::string, int>> prvni, druhe;
    int radek = 0;
    int overeno = 0;
    for (const ZaznamNazvu& z : zaznamy) {
        radek = radky.najdi("+++", radek + 1) + 1; // a record: "+++", the two texts, three numbers
        if (prvky && !JeZnackaPrvku(z.prvni))
            h.chyba(radek, Citace(z.prvni) + " není značka prvku");
        if (!prvky) {
            try {
                RozeberVzorec(z.prvni);
                overeno += zkontrolujNazevSloucheniny(h, z, radek) ? 1 : 0;
            } catch (const IoError& e) {
                h.chyba(radek, e.what());
            }
        }
        prvni.emplace_back(z.prvni, radek);
        druhe.emplace_back(z.druhy, radek + 1);
    }
    const std::string nejednoznacna = "otázka na ně nemá jednu správnou odpověď";
    zkontrolujJedinecnost(h, prvni, prvky ? "značka" : "vzorec", nejednoznacna);
    zkontrolujJedinecnost(h, druhe, "název", nejednoznacna);
    const auto pocet = static_cast<long long>(zaznamy.size());
    if (prvky)
        return PocetSlovem(pocet, "prvek", "prvky", "prvků");
    return PocetSlovem(pocet, "sloučenina", "sloučeniny", "sloučenin") + ", názvoslovím ověřeno oběma směry " +
           cislo(overeno);
}

// A warning for every text among the lines od .. do that the program cuts to delka characters.
void upozorniNaDelku(Hlaseni& h, const Radky& radky, int od, int doRadku, std::size_t delka,
                     const std::string& co) {
    for (int r = od; r <= doRadku; ++r)
        if (radky[r].size() > delka)
            h.upozorneni(r, co + " má " + cislo(static_cast<int>(radky[r].size())) +
                                " znaků, program ukáže jen prvních " + cislo(static_cast<int>(delka)));
}

// Whether a decoded line colours a pixel of the portrait's frame, 0 .. 99 both ways: the pixels of a line lie
// between its ends, and a line whose ends coincide colours none.
bool barviRamecek(const CaraObrazku& cara) {
    constexpr long long kStrana = 100;
    if (cara.x1 == cara.x2 && cara.y1 == cara.y2)
        return false;
    return std::max(cara.x1, cara.x2) >= 0 && std::min(cara.x1, cara.x2) < kStrana &&
           std::max(cara.y1, cara.y2) >= 0 && std::min(cara.y1, cara.y2) < kStrana;
}

} // namespace

std::string ZkontrolujPrvky(Hlaseni& h) {
    return zkontrolujNazvy(h, true);
}

std::string ZkontrolujSloucheniny(Hlaseni& h) {
    return zkontrolujNazvy(h, false);
}

// Every set as the exercise reads it; a pair is matched by its buttons, so within a set no term may stand
// twice in a column.
std::string ZkontrolujDvojice(Hlaseni& h) {
    const std::vector<SadaDvojic> sady = NactiSpojovacky(h.soubor());
    const Radky radky(h.soubor());
    const int pocet = static_cast<int>(sady.size());
    for (int s = 1; s <= pocet; ++s) {
        const DvojiceSady& dvojice = sady[static_cast<std::size_t>(s - 1)].dvojice;
        const int nadpis = 1 + pocet + (s - 1) * kRadkuBloku + 1;
        std::vector<std::pair<std::string, int>> leve, prave;
        for (int i = 1; i <= kDvojicVSade; ++i) {
            leve.emplace_back(dvojice[i].Levy, nadpis + 2 * i - 1);
            prave.emplace_back(dvojice[i].Pravy, nadpis + 2 * i);
        }
        for (const auto* sloupec : {&leve, &prave})
            zkontrolujJedinecnost(h, *sloupec, "pojem", "dvojice sady " + cislo(s) + " nejdou rozlišit");
        upozorniNaDelku(h, radky, nadpis + 1, nadpis + 2 * kDvojicVSade, kDelkaPojmu, "pojem");
    }
    return PocetSlovem(pocet, "sada", "sady", "sad");
}

namespace {

// A warning for every wrong answer ("*" line) of a question beyond the seven places the test has for them.
void upozorniNaOdpovediNavic(Hlaseni& h, const Radky& radky) {
    int spatnych = 0;
    for (int r = 1; r <= radky.pocet(); ++r) {
        const std::string text = BezMezer(radky[r]);
        if (text == "+++" || text == "***")
            spatnych = 0;
        else if (radky[r].starts_with('*') && ++spatnych == kMistOdpovedi)
            h.upozorneni(r, "otázka má víc než " + cislo(kMistOdpovedi - 1) +
                                " špatných odpovědí, program nabídne jen prvních " +
                                cislo(kMistOdpovedi - 1));
    }
}

} // namespace

// Every test and every question it promises, as the exercise reads them; the right answer (the "~" line)
// must be one: no wrong answer may read the same.
std::string ZkontrolujTesty(Hlaseni& h) {
    const Radky radky(h.soubor());
    const int testu = pocetSad(radky);
    int otazek = 0;
    int zacatek = 1;
    for (int t = 1; t <= std::max(testu, 1); ++t) {
        zacatek = radky.najdi("***", zacatek + 1);
        try {
            const HlavickaTestu test = NactiTest(h.soubor(), t);
            int radek = zacatek;
            for (int q = 1; q <= test.PocetOtazek; ++q) {
                radek = radky.najdi("+++", radek + 1);
                const OtazkaTestu otazka = NactiOtazku(h.soubor(), t, q);
                std::vector<std::pair<std::string, int>> odpovedi;
                int spatna = radek;
                for (int k = 1; k <= otazka.PocetOdpovedi; ++k) {
                    const std::string& text = otazka.Odpovedi[static_cast<std::size_t>(k)];
                    const int r = radky.najdi((k == 1 ? "~" : "*") + text, (k == 1 ? radek : spatna) + 1);
                    if (k > 1)
                        spatna = std::max(spatna, r);
                    odpovedi.emplace_back(text, r);
                }
                zkontrolujJedinecnost(h, odpovedi, "odpověď", "otázka nemá jednu správnou odpověď");
                ++otazek;
            }
        } catch (const IoError& e) {
            h.chyba(e);
            if (zacatek == 0)
                break; // no test is left: the later ones would only repeat it
        }
    }
    upozorniNaOdpovediNavic(h, radky);
    return PocetSlovem(testu, "test", "testy", "testů") + ", " +
           PocetSlovem(otazek, "otázka", "otázky", "otázek");
}

// Every crossword the file announces, as the exercise reads it; the secret column must have a letter in every
// row, or the secret word has a gap.
std::string ZkontrolujKrizovky(Hlaseni& h) {
    const Radky radky(h.soubor());
    int pocet = 0;
    int zacatek = 1;
    for (int c = 1; c == 1 || c <= pocet; ++c) {
        zacatek = radky.najdi("***", zacatek + 1);
        Krizovka k;
        try {
            k = NactiKrizovkuZeSouboru(h.soubor(), c, pocet);
        } catch (const IoError& e) {
            h.chyba(e);
            if (pocet == 0)
                break;
            continue;
        }
        for (std::size_t r = 0; r < k.reseni.size(); ++r) {
            const char znak = k.reseni[r][static_cast<std::size_t>(k.tajenka - 1)];
            const int radek = zacatek + 3 + static_cast<int>(r);
            if (znak == '.')
                h.chyba(radek, "řádek nemá políčko ve sloupci tajenky " + cislo(k.tajenka) +
                                   ", tajenka křížovky " + Citace(k.nadpis) + " by měla mezeru");
            else if (std::isdigit(static_cast<unsigned char>(znak)) ||
                     std::ispunct(static_cast<unsigned char>(znak)))
                h.chyba(radek, "ve sloupci tajenky stojí " + Citace(std::string(1, znak)) + ", ne písmeno");
            if (BezMezer(k.legenda[r]).empty())
                h.chyba(radek + static_cast<int>(k.reseni.size()), "prázdná legenda");
            const int legenda = radek + static_cast<int>(k.reseni.size());
            upozorniNaDelku(h, radky, legenda, legenda, kDelkaLegendy, "legenda");
        }
    }
    return PocetSlovem(pocet, "křížovka", "křížovky", "křížovek");
}

// The names of a picture set and its pictures: the series NAME#1.SMP, NAME#2.SMP, ... must hold every picture
// the set promises, each drawing something in its frame, and no name may stand twice.
std::string ZkontrolujObrazky(Hlaseni& h) {
    const std::vector<std::string> jmena = NactiSaduObrazku(h.soubor());
    const Radky radky(h.soubor());
    std::filesystem::path serie(h.soubor());
    serie.replace_extension();
    std::vector<std::pair<std::string, int>> texty;
    std::set<std::string> nahlasene;
    int kurzor = 2;
    for (std::size_t i = 0; i < jmena.size(); ++i) {
        const int radek = radky.najdi(jmena[i], kurzor + 1);
        kurzor = std::max(kurzor, radek);
        texty.emplace_back(jmena[i], radek);
        bool kresli = false;
        try {
            CtiObrazekSerie(serie.string() + "#", static_cast<int>(i) + 1,
                            [&kresli](const CaraObrazku& cara) { kresli = kresli || barviRamecek(cara); });
        } catch (const IoError& e) {
            // A missing file of the series fails every picture after it the same way: it is said once.
            if (nahlasene.insert(e.what()).second)
                h.chyba(radek, "obrázek " + cislo(static_cast<int>(i) + 1) + ": " + VeVete(e));
            continue;
        }
        if (!kresli)
            h.chyba(radek, "obrázek " + cislo(static_cast<int>(i) + 1) + " je prázdný");
    }
    zkontrolujJedinecnost(h, texty, "jméno", "otázka na ně nemá jeden správný obrázek");
    return PocetSlovem(static_cast<long long>(jmena.size()), "obrázek", "obrázky", "obrázků");
}

// The grading scale as the program reads it (which refuses bounds that rise); each bound must also be a
// per cent, and two equal bounds leave a grade that is never given.
std::string ZkontrolujStupnici(Hlaseni& h) {
    const Stupnice stupnice = NactiStupnici(h.soubor());
    std::string vypis;
    for (std::size_t i = 0; i < stupnice.size(); ++i) {
        const std::string znamka = cislo(static_cast<int>(i) + 1);
        if (stupnice[i] < 0 || stupnice[i] > 100)
            h.chyba(0, "hranice známky " + znamka + " je " + cislo(stupnice[i]) + " %, má být 0 až 100");
        else if (i > 0 && stupnice[i] == stupnice[i - 1])
            // A rate at the common bound earns the better grade and one below it neither, so the worse of the
            // two is never given.
            h.chyba(0, "hranice známky " + znamka + " je stejná jako hranice známky " +
                           cislo(static_cast<int>(i)) + " (" + cislo(stupnice[i]) + " %), známku " + znamka +
                           " by nikdo nedostal");
        vypis += (i > 0 ? ", " : "") + cislo(stupnice[i]);
    }
    return "hranice známek " + vypis + " %";
}

// The release the updater recorded, as the about box reads it: its number must be a number and its date
// there.
std::string ZkontrolujVerzi(Hlaseni& h) {
    const ZaznamVerze verze = NactiVerzi(h.soubor());
    if (verze.cislo.empty() || verze.cislo.find_first_not_of("0123456789") != std::string::npos)
        h.chyba(2, "číslo vydání " + Citace(verze.cislo) + " není číslo");
    if (BezMezer(verze.datum).empty())
        h.chyba(3, "chybí datum vydání");
    return Citace(verze.druh) + " č. " + verze.cislo + " z " + verze.datum;
}
