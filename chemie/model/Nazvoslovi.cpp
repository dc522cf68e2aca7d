#include "model/Nazvoslovi.h"

#include "base/Cp1250.h"
#include "base/IoError.h"
#include "model/Vzorec.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// The engine works in UTF-8 within; names cross into code page 1250 at its edge.

// Thrown where the engine does not know the compound, with the reason.
struct Nelze {
    std::string duvod;
};

struct Prvek {
    std::string_view znacka; // "NH4" for the ammonium cation
    std::string_view nazev;  // in the nominative, for the explanations
    std::string_view kmen;   // the stem of its adjectives: "želez" + "itý"
    std::vector<int> cisla;  // the oxidation numbers it takes as a cation or as the central atom of an anion
    bool ecny = false;       // oxidation number V gives -ečný (chlorečný, fosforečný), not -ičný
    bool kov = false;        // a cation of hydrides, hydroxides and salts
    std::vector<std::pair<int, std::string_view>> vyjimky = {}; // adjectives the rule does not make
    // The oxidation numbers at which it is the central atom of an oxoacid and its anions; all of cisla for a
    // non-metal when empty, none for a metal.
    std::vector<int> kyseliny = {};
};

// Oxidation number I .. VIII: the suffix of the cation's adjective.
constexpr std::string_view kPripony[] = {"", "ný", "natý", "itý", "ičitý", "ičný", "ový", "istý", "ičelý"};
constexpr std::string_view kRimska[] = {"0", "I", "II", "III", "IV", "V", "VI", "VII", "VIII"};

const std::vector<Prvek>& Prvky() {
    static const std::vector<Prvek> prvky = {
        {"NH4", "amonný kation", "amon", {1}, false, true},
        {"Li", "lithium", "lith", {1}, false, true},
        {"Na", "sodík", "sod", {1}, false, true},
        {"K", "draslík", "drasel", {1}, false, true},
        {"Rb", "rubidium", "rubid", {1}, false, true},
        {"Cs", "cesium", "ces", {1}, false, true},
        {"Be", "beryllium", "beryll", {2}, false, true},
        {"Mg", "hořčík", "hořeč", {2}, false, true},
        {"Ca", "vápník", "vápe", {2}, false, true},
        {"Sr", "stroncium", "stront", {2}, false, true},
        {"Ba", "baryum", "bar", {2}, false, true},
        {"Al", "hliník", "hlin", {3}, false, true},
        {"Ti", "titan", "titan", {2, 3, 4}, false, true},
        {"V", "vanad", "vanad", {2, 3, 4, 5}, false, true, {}, {5}},
        {"Cr", "chrom", "chrom", {2, 3, 6}, false, true, {}, {6}},
        {"Mn", "mangan", "mangan", {2, 3, 4, 6, 7}, false, true, {}, {6, 7}},
        {"Fe", "železo", "želez", {2, 3}, false, true},
        {"Co", "kobalt", "kobalt", {2, 3}, false, true},
        {"Ni", "nikl", "nikel", {2, 3}, false, true},
        {"Cu", "měď", "měď", {1, 2}, false, true},
        {"Ag", "stříbro", "stříbr", {1}, false, true},
        {"Au", "zlato", "zlat", {1, 3}, false, true},
        {"Zn", "zinek", "zineč", {2}, false, true},
        {"Cd", "kadmium", "kadem", {2}, false, true},
        {"Hg", "rtuť", "rtuť", {1, 2}, false, true},
        {"Sn", "cín", "cín", {2, 4}, false, true},
        {"Pb", "olovo", "olov", {2, 4}, false, true},
        {"Mo", "molybden", "molybden", {4, 6}, false, true, {}, {6}},
        {"W", "wolfram", "wolfram", {4, 6}, false, true, {}, {6}},
        {"U", "uran", "uran", {4, 6}, false, true},
        {"Os", "osmium", "osm", {4, 8}, false, true},
        {"Pt", "platina", "platin", {2, 4}, false, true},
        {"Bi", "bismut", "bismut", {3, 5}, false, true},
        {"B", "bor", "bor", {3}},
        {"C", "uhlík", "uhl", {2, 4}, false, false, {{2, "uhelnatý"}}, {4}},
        {"Si", "křemík", "křem", {4}},
        {"N", "dusík", "dus", {1, 2, 3, 4, 5}, false, false, {}, {3, 5}},
        {"P", "fosfor", "fosfor", {3, 5}, true},
        {"As", "arsen", "arsen", {3, 5}},
        {"Sb", "antimon", "antimon", {3, 5}},
        {"S", "síra", "siř", {2, 4, 6}, false, false, {{2, "sirnatý"}, {6, "sírový"}}, {4, 6}},
        {"Se", "selen", "selen", {4, 6}},
        {"Te", "tellur", "tellur", {4, 6}},
        {"Cl", "chlor", "chlor", {1, 3, 4, 5, 6, 7}, true, false, {}, {1, 3, 5, 7}},
        {"Br", "brom", "brom", {1, 3, 5, 7}},
        {"I", "jod", "jod", {1, 3, 5, 7}},
        {"Xe", "xenon", "xenon", {2, 4, 6, 8}, false, false, {}, {-1}},
    };
    return prvky;
}

const Prvek* NajdiPrvek(std::string_view znacka) {
    for (const Prvek& p : Prvky())
        if (p.znacka == znacka)
            return &p;
    return nullptr;
}

bool MaCislo(const Prvek& p, int cislo) {
    return std::find(p.cisla.begin(), p.cisla.end(), cislo) != p.cisla.end();
}

// Whether the element at that oxidation number is the central atom of an oxoacid.
bool TvoriKyselinu(const Prvek& p, int cislo) {
    if (p.kyseliny.empty())
        return !p.kov && MaCislo(p, cislo);
    return std::find(p.kyseliny.begin(), p.kyseliny.end(), cislo) != p.kyseliny.end();
}

// Mercury(I) stands in pairs: Hg2Cl2, not HgCl.
bool VeDvojici(const Prvek& p, int cislo) {
    return p.znacka == "Hg" && cislo == 1;
}

// "želez" + "natý": the adjective of the element at that oxidation number (masculine).
std::string Adjektivum(const Prvek& p, int cislo) {
    for (const auto& [c, text] : p.vyjimky)
        if (c == cislo)
            return std::string(text);
    std::string_view pripona = cislo == 5 && p.ecny ? "ečný" : kPripony[cislo];
    std::string kmen(p.kmen);
    // "mangan" + "natý" is manganatý, "cín" + "natý" cínatý
    if (kmen.ends_with('n') && pripona == "natý")
        pripona.remove_prefix(1);
    return kmen + std::string(pripona);
}

std::string BezKonce(std::string_view s, std::string_view konec) {
    return std::string(s.substr(0, s.size() - konec.size()));
}

// The anion of the acid: "sírový" -> "síran", "chlorečný" -> "chlorečnan".
std::string Aniontovy(const std::string& adjektivum) {
    if (adjektivum.ends_with("ový"))
        return BezKonce(adjektivum, "ový") + "an";
    return BezKonce(adjektivum, "ý") + "an";
}

std::string Zensky(const std::string& adjektivum) {
    return BezKonce(adjektivum, "ý") + "á";
}

constexpr std::string_view kNasobky[] = {"",      "mono", "di",   "tri",  "tetra",  "penta", "hexa",
                                         "hepta", "okta", "nona", "deka", "undeka", "dodeka"};
constexpr int kNejvyssiNasobek = 12;

std::string Nasobek(int n) {
    if (n < 1 || n > kNejvyssiNasobek)
        throw Nelze{"násobící předponu pro " + std::to_string(n) + " názvosloví nezná"};
    return std::string(kNasobky[n]);
}

// The count of a multiplying prefix at the start of text, and its length; the longest that fits.
std::pair<int, std::size_t> CtiNasobek(std::string_view text) {
    std::pair<int, std::size_t> nejdelsi{0, 0};
    for (int n = 1; n <= kNejvyssiNasobek; ++n)
        if (text.starts_with(kNasobky[n]) && kNasobky[n].size() > nejdelsi.second)
            nejdelsi = {n, kNasobky[n].size()};
    return nejdelsi;
}

// The readings of a word of a di-, tri- acid or its anion (difosforečnan): one atom of the word as it stands,
// and, where it begins with a multiplying prefix of two or more, that many atoms of the rest.
std::vector<std::pair<int, std::string>> CteniSNasobkem(const std::string& text) {
    std::vector<std::pair<int, std::string>> cteni{{1, text}};
    if (const auto [n, delka] = CtiNasobek(text); n >= 2)
        cteni.emplace_back(n, text.substr(delka));
    return cteni;
}

struct BinarniAnion {
    std::string_view vzorec;   // the anion as the formula writes it: one element, or OH, CN, O2
    std::string_view nazev;    // oxid, hydroxid, ...
    int naboj;                 // the charge of one such anion, without its sign
    std::string_view kyselina; // the binary acid: "chlorovodíková"; empty when there is none
};

const std::vector<BinarniAnion>& BinarniAnionty() {
    static const std::vector<BinarniAnion> anionty = {
        {"O", "oxid", 2, ""},
        {"O2", "peroxid", 2, ""},
        {"S", "sulfid", 2, "sirovodíková"},
        {"Se", "selenid", 2, "selenovodíková"},
        {"Te", "tellurid", 2, "tellurovodíková"},
        {"F", "fluorid", 1, "fluorovodíková"},
        {"Cl", "chlorid", 1, "chlorovodíková"},
        {"Br", "bromid", 1, "bromovodíková"},
        {"I", "jodid", 1, "jodovodíková"},
        {"N", "nitrid", 3, ""},
        {"P", "fosfid", 3, ""},
        {"C", "karbid", 4, ""},
        {"H", "hydrid", 1, ""},
        {"OH", "hydroxid", 1, ""},
        {"CN", "kyanid", 1, "kyanovodíková"},
    };
    return anionty;
}

const BinarniAnion* NajdiBinarni(std::string_view vzorec) {
    for (const BinarniAnion& a : BinarniAnionty())
        if (a.vzorec == vzorec)
            return &a;
    return nullptr;
}

// Ligands of the anionic complexes: hexakyanoželeznatan.
struct Ligand {
    std::string_view vzorec;
    std::string_view nazev;
};
constexpr Ligand kLigandy[] = {{"CN", "kyano"}, {"OH", "hydroxo"}, {"F", "fluoro"}, {"Cl", "chloro"}};

// The hydrogens of an element's usual oxoacid: H3PO4, H3BO3, H3AsO4 have three; any other acid needs the
// count in its name (kyselina tetrahydrogenkřemičitá). A di-, tri- acid is made of the usual one by taking
// water away (H4P2O7, H2S2O7).
int ObvyklychVodiku(const Prvek& p, int cislo, int atomu) {
    int jeden = cislo % 2 == 1 ? 1 : 2;
    if ((p.znacka == "P" || p.znacka == "As") && (cislo == 5 || cislo == 3))
        jeden = 3;
    if (p.znacka == "B" && cislo == 3)
        jeden = 3;
    const int vodiku = atomu * jeden - 2 * (atomu - 1);
    return vodiku >= 1 ? vodiku : (cislo * atomu) % 2 == 1 ? 1 : 2;
}

// ---------------------------------------------------------------------------------------------------------
// A compound as the engine understands it

struct Kation {
    const Prvek* prvek = nullptr;
    int cislo = 0;
};

struct Anion {
    enum class Druh { Binarni, Oxo, Komplex };
    Druh druh = Druh::Binarni;
    const BinarniAnion* binarni = nullptr; // Binarni
    const Prvek* prvek = nullptr;          // Oxo: the central atom; Komplex: the central metal
    int cislo = 0;                         // its oxidation number
    int atomu = 1;                         // Oxo: atoms of the central element (disíran)
    int kysliku = 0;                       // Oxo
    int vodiku = 0;                        // hydrogens of a hydrogen salt or of an acid
    const Ligand* ligand = nullptr;        // Komplex
    int ligandu = 0;                       // Komplex
    int naboj = 0;                         // of one anion, without its sign; 0 in an acid

    bool operator==(const Anion&) const = default;
};

struct Sloucenina {
    bool kyselina = false;
    std::vector<Kation> kationty; // in the order of the formula; one of each in a double salt
    Anion anion;
    int hydrat = 0; // molecules of water
};

std::string NazevAnionu(const Anion& a) {
    const std::string vodik = a.vodiku == 0 ? "" : (a.vodiku == 1 ? "" : Nasobek(a.vodiku)) + "hydrogen";
    switch (a.druh) {
    case Anion::Druh::Binarni:
        return vodik + std::string(a.binarni->nazev);
    case Anion::Druh::Oxo:
        return vodik + (a.atomu > 1 ? Nasobek(a.atomu) : "") + Aniontovy(Adjektivum(*a.prvek, a.cislo));
    case Anion::Druh::Komplex:
        return Nasobek(a.ligandu) + std::string(a.ligand->nazev) + Aniontovy(Adjektivum(*a.prvek, a.cislo));
    }
    return {};
}

std::string NazevKyseliny(const Anion& a) {
    if (a.druh == Anion::Druh::Binarni)
        return "kyselina " + std::string(a.binarni->kyselina);
    const bool obvykla = a.vodiku == ObvyklychVodiku(*a.prvek, a.cislo, a.atomu);
    return "kyselina " + (obvykla ? "" : (a.vodiku == 1 ? "" : Nasobek(a.vodiku)) + "hydrogen") +
           (a.atomu > 1 ? Nasobek(a.atomu) : "") + Zensky(Adjektivum(*a.prvek, a.cislo));
}

std::string Jmeno(const Sloucenina& s) {
    if (s.kyselina)
        return NazevKyseliny(s.anion);
    std::string kationty;
    for (std::size_t i = 0; i < s.kationty.size(); ++i) {
        const std::string adj = Adjektivum(*s.kationty[i].prvek, s.kationty[i].cislo);
        kationty += i + 1 < s.kationty.size() ? BezKonce(adj, "ý") + "o-" : adj;
    }
    const std::string anion = NazevAnionu(s.anion);
    if (s.hydrat == 0)
        return anion + " " + kationty;
    return Nasobek(s.hydrat) + "hydrát " + anion + "u " + BezKonce(kationty, "ý") + "ého";
}

// ---------------------------------------------------------------------------------------------------------
// Formula -> compound

std::string Pocet(int n) {
    return n > 1 ? std::to_string(n) : "";
}

struct Jednotka {
    std::string text; // an element symbol, or the content of a bracket
    char zavorka = 0; // '(' or '[' for a bracket
    int pocet = 1;
};

std::vector<Jednotka> Jednotky(std::string_view vzorec) {
    std::vector<Jednotka> jednotky;
    std::size_t i = 0;
    const auto pocet = [&] {
        int n = 0;
        while (i < vzorec.size() && vzorec[i] >= '0' && vzorec[i] <= '9')
            n = n * 10 + (vzorec[i++] - '0');
        return n == 0 ? 1 : n;
    };
    while (i < vzorec.size()) {
        Jednotka j;
        const char c = vzorec[i];
        if (c == '(' || c == '[') {
            const char konec = c == '(' ? ')' : ']';
            int hloubka = 0;
            std::size_t k = i;
            for (; k < vzorec.size(); ++k) {
                hloubka += vzorec[k] == c ? 1 : vzorec[k] == konec ? -1 : 0;
                if (hloubka == 0)
                    break;
            }
            if (k == vzorec.size())
                throw Nelze{"chybí uzavírací závorka"};
            j.text = std::string(vzorec.substr(i + 1, k - i - 1));
            j.zavorka = c;
            i = k + 1;
        } else if (c >= 'A' && c <= 'Z') {
            j.text = std::string(1, c);
            ++i;
            if (i < vzorec.size() && vzorec[i] >= 'a' && vzorec[i] <= 'z')
                j.text += vzorec[i++];
        } else {
            throw Nelze{std::string("vzorec obsahuje znak \"") + c + "\", který názvosloví nezná"};
        }
        j.pocet = pocet();
        jednotky.push_back(std::move(j));
    }
    // NH4 written without brackets is one cation.
    if (jednotky.size() >= 2 && jednotky[0].text == "N" && jednotky[0].pocet == 1 &&
        jednotky[1].text == "H" && jednotky[1].pocet == 4 && !jednotky[0].zavorka) {
        jednotky.erase(jednotky.begin());
        jednotky[0] = {"NH4", '(', 1};
    }
    return jednotky;
}

// An anion the rest of a formula may be, and how many of it the formula holds.
struct MoznyAnion {
    Anion anion;
    int kolik = 1;
};

// The oxoanions E_y O_z (after h hydrogens) that an acid of the table gives: the central atom's oxidation
// number follows from the usual acid of each number the element takes.
void Oxoanionty(const Jednotka& e, const Jednotka& o, int vodiku, int kolik, std::vector<MoznyAnion>& mozne) {
    const Prvek* p = NajdiPrvek(e.text);
    if (!p || p->znacka == "NH4" || e.zavorka || o.zavorka || o.text != "O")
        return;
    for (int cislo : p->cisla) {
        if (!TvoriKyselinu(*p, cislo))
            continue;
        const int obvykle = ObvyklychVodiku(*p, cislo, e.pocet);
        if (cislo * e.pocet + obvykle != 2 * o.pocet || vodiku >= obvykle)
            continue;
        Anion a;
        a.druh = Anion::Druh::Oxo;
        a.prvek = p;
        a.cislo = cislo;
        a.atomu = e.pocet;
        a.kysliku = o.pocet;
        a.vodiku = vodiku;
        a.naboj = obvykle - vodiku;
        mozne.push_back({a, kolik});
    }
}

// What the units after the cations may be: a binary anion (Cl2, O3, OH, CN, HS), a peroxide (O2), an
// oxoanion or hydrogen oxoanion (SO4, (HCO3)2), or a complex ([Fe(CN)6]).
std::vector<MoznyAnion> MozneAnionty(const std::vector<Jednotka>& jednotky) {
    std::vector<MoznyAnion> mozne;
    if (jednotky.size() == 1 && !jednotky[0].zavorka) {
        const Jednotka& j = jednotky[0];
        if (const BinarniAnion* b = NajdiBinarni(j.text)) {
            Anion a;
            a.binarni = b;
            a.naboj = b->naboj;
            mozne.push_back({a, j.pocet});
        }
        if (j.text == "O" && j.pocet % 2 == 0) {
            Anion a;
            a.binarni = NajdiBinarni("O2");
            a.naboj = 2;
            mozne.push_back({a, j.pocet / 2});
        }
        return mozne;
    }
    int kolik = 1;
    std::vector<Jednotka> obsah = jednotky;
    if (jednotky.size() == 1) {
        kolik = jednotky[0].pocet;
        obsah = Jednotky(jednotky[0].text);
    }
    if (jednotky.size() == 1 && jednotky[0].zavorka == '[') {
        if (obsah.size() != 2 || obsah[0].zavorka || obsah[0].pocet != 1)
            return mozne;
        const Prvek* kov = NajdiPrvek(obsah[0].text);
        const auto lig = std::find_if(std::begin(kLigandy), std::end(kLigandy),
                                      [&](const Ligand& l) { return l.vzorec == obsah[1].text; });
        if (!kov || !kov->kov || lig == std::end(kLigandy))
            return mozne;
        for (int cislo : kov->cisla) {
            Anion a;
            a.druh = Anion::Druh::Komplex;
            a.prvek = kov;
            a.cislo = cislo;
            a.ligand = &*lig;
            a.ligandu = obsah[1].pocet;
            a.naboj = a.ligandu - cislo;
            if (a.naboj > 0)
                mozne.push_back({a, kolik});
        }
        return mozne;
    }
    std::string text;
    for (const Jednotka& j : obsah)
        text += j.zavorka ? "?" : j.text + Pocet(j.pocet);
    if (const BinarniAnion* b = NajdiBinarni(text)) { // OH, CN
        Anion a;
        a.binarni = b;
        a.naboj = b->naboj;
        mozne.push_back({a, kolik});
        return mozne;
    }
    const int vodiku = obsah[0].text == "H" && !obsah[0].zavorka ? obsah[0].pocet : 0;
    const std::size_t od = vodiku > 0 ? 1 : 0;
    if (obsah.size() == od + 1 && !obsah[od].zavorka && obsah[od].pocet == 1) { // HS
        const BinarniAnion* b = NajdiBinarni(obsah[od].text);
        if (b && b->naboj > vodiku) {
            Anion a;
            a.binarni = b;
            a.vodiku = vodiku;
            a.naboj = b->naboj - vodiku;
            mozne.push_back({a, kolik});
        }
    } else if (obsah.size() == od + 2) {
        Oxoanionty(obsah[od], obsah[od + 1], vodiku, kolik, mozne);
    }
    return mozne;
}

Sloucenina KyselinaZVzorce(const std::vector<Jednotka>& j) {
    Sloucenina s;
    s.kyselina = true;
    const int vodiku = j[0].pocet;
    const std::vector<Jednotka> zbytek(j.begin() + 1, j.end());
    std::string text;
    for (const Jednotka& u : zbytek)
        text += u.text + (u.pocet > 1 ? std::to_string(u.pocet) : "");
    if (const BinarniAnion* b = NajdiBinarni(text)) {
        if (b->kyselina.empty() || b->naboj != vodiku)
            throw Nelze{"kyselinu " + text + " s " + std::to_string(vodiku) + " vodíky názvosloví nezná"};
        s.anion.binarni = b;
        s.anion.vodiku = vodiku;
        return s;
    }
    if (zbytek.size() != 2 || zbytek[0].zavorka || zbytek[1].zavorka || zbytek[1].text != "O")
        throw Nelze{"kyselina není tvaru HxEyOz ani bezkyslíkatá"};
    const Prvek* p = NajdiPrvek(zbytek[0].text);
    if (!p || p->znacka == "NH4")
        throw Nelze{"prvek " + zbytek[0].text + " nemá v tabulce názvosloví kyseliny"};
    const int y = zbytek[0].pocet;
    const int z = zbytek[1].pocet;
    if ((2 * z - vodiku) % y != 0 || !TvoriKyselinu(*p, (2 * z - vodiku) / y))
        throw Nelze{"oxidační číslo " + zbytek[0].text + " by bylo " + std::to_string(2 * z - vodiku) + "/" +
                    std::to_string(y) + ", taková kyselina v tabulce není"};
    s.anion.druh = Anion::Druh::Oxo;
    s.anion.prvek = p;
    s.anion.cislo = (2 * z - vodiku) / y;
    s.anion.atomu = y;
    s.anion.kysliku = z;
    s.anion.vodiku = vodiku;
    return s;
}

// Every way of giving the cations oxidation numbers of their table whose charges add up to celkem.
void RozdelNaboj(const std::vector<std::pair<const Prvek*, int>>& kationty, std::size_t i, int celkem,
                 std::vector<int>& cisla, std::vector<std::vector<int>>& reseni) {
    if (i == kationty.size()) {
        if (celkem == 0)
            reseni.push_back(cisla);
        return;
    }
    for (int c : kationty[i].first->cisla) {
        if (c * kationty[i].second > celkem)
            continue;
        cisla.push_back(c);
        RozdelNaboj(kationty, i + 1, celkem - c * kationty[i].second, cisla, reseni);
        cisla.pop_back();
    }
}

Sloucenina Rozeber(std::string_view vzorec) {
    Sloucenina s;
    std::string hlavni(vzorec);
    const std::size_t tecka = hlavni.find_first_of(".\x95");
    if (tecka != std::string::npos) {
        const std::string voda = hlavni.substr(tecka + 1);
        std::size_t cislic = 0;
        while (cislic < voda.size() && voda[cislic] >= '0' && voda[cislic] <= '9')
            ++cislic;
        if (voda.substr(cislic) != "H2O")
            throw Nelze{"za tečkou hydrátu má být voda, např. 5H2O"};
        s.hydrat = cislic == 0 ? 1 : std::stoi(voda.substr(0, cislic));
        if (s.hydrat > kNejvyssiNasobek)
            throw Nelze{"hydrát s víc než " + std::to_string(kNejvyssiNasobek) + " molekulami vody"};
        hlavni.resize(tecka);
    }
    if (hlavni.find('^') != std::string::npos)
        throw Nelze{"ion nebo oxidační číslo ve vzorci; názvosloví pojmenuje jen neutrální sloučeninu"};
    const std::vector<Jednotka> j = Jednotky(hlavni);
    if (j.size() < 2)
        throw Nelze{"prvek nebo jediná skupina, ne sloučenina"};
    if (j[0].text == "H" && !j[0].zavorka) {
        if (s.hydrat)
            throw Nelze{"hydrát kyseliny názvosloví nezná"};
        return KyselinaZVzorce(j);
    }
    // Cations: metals and ammonium at the front, as few as leave an anion the engine knows (KMnO4 is K and
    // MnO4, KAl(SO4)2 K, Al and (SO4)2); a non-metal alone in front of a binary anion (CO2, SF6).
    std::size_t kovu = 0;
    while (kovu < j.size()) {
        const Prvek* p = NajdiPrvek(j[kovu].text);
        if (!p || !p->kov || (j[kovu].zavorka && p->znacka != "NH4"))
            break;
        ++kovu;
    }
    if (kovu == 0) {
        if (!NajdiPrvek(j[0].text) || j[0].zavorka)
            throw Nelze{"na začátku vzorce není kation, který by tabulka prvků znala (" + j[0].text + ")"};
        kovu = 1;
    }
    struct Moznost {
        Anion anion;
        std::vector<int> cisla;
    };
    std::vector<Moznost> moznosti;
    std::vector<std::pair<const Prvek*, int>> kationty;
    for (std::size_t i = 1; i <= kovu && i < j.size() && moznosti.empty(); ++i) {
        kationty.clear();
        for (std::size_t k = 0; k < i; ++k)
            kationty.emplace_back(NajdiPrvek(j[k].text), j[k].pocet);
        const std::vector<Jednotka> zbytek(j.begin() + static_cast<std::ptrdiff_t>(i), j.end());
        for (const MoznyAnion& m : MozneAnionty(zbytek)) {
            if (m.anion.druh == Anion::Druh::Binarni && m.anion.binarni->vzorec == "H" &&
                !kationty[0].first->kov)
                continue; // CH4, NH3 are no hydrides
            std::vector<int> cisla;
            std::vector<std::vector<int>> reseni;
            RozdelNaboj(kationty, 0, m.anion.naboj * m.kolik, cisla, reseni);
            for (auto& r : reseni)
                moznosti.push_back({m.anion, r});
        }
    }
    // An oxide before a peroxide: MnO2 is oxid manganičitý, BaO2 peroxid barnatý.
    if (moznosti.size() > 1 && moznosti[0].anion.binarni && moznosti[0].anion.binarni->vzorec == "O")
        moznosti.resize(1);
    if (moznosti.empty())
        throw Nelze{"anion nebo oxidační čísla kationtů, která by souhlasila s náboji, tabulka prvků nezná"};
    if (moznosti.size() > 1)
        throw Nelze{"vzorec připouští víc oxidačních čísel, z názvosloví nelze poznat které"};
    s.anion = moznosti[0].anion;
    for (std::size_t k = 0; k < kationty.size(); ++k)
        s.kationty.push_back({kationty[k].first, moznosti[0].cisla[k]});
    // A formula with more than one of each cation in a double salt is not the engine's.
    if (kationty.size() > 1 &&
        std::any_of(kationty.begin(), kationty.end(), [](const auto& k) { return k.second != 1; }))
        throw Nelze{"podvojnou sůl s víc než jedním atomem některého kationtu názvosloví nezná"};
    return s;
}

// ---------------------------------------------------------------------------------------------------------
// Compound -> formula

std::string VzorecAnionu(const Anion& a) {
    const std::string vodik = a.vodiku > 0 ? "H" + Pocet(a.vodiku) : "";
    switch (a.druh) {
    case Anion::Druh::Binarni:
        return vodik + std::string(a.binarni->vzorec);
    case Anion::Druh::Oxo:
        return vodik + std::string(a.prvek->znacka) + Pocet(a.atomu) + "O" + Pocet(a.kysliku);
    case Anion::Druh::Komplex:
        return "[" + std::string(a.prvek->znacka) + "(" + std::string(a.ligand->vzorec) + ")" +
               Pocet(a.ligandu) + "]";
    }
    return {};
}

bool JeJedenPrvek(const std::string& s) {
    return s.size() <= 2 && JeZnackaPrvku(s);
}

std::string Vzorec(const Sloucenina& s) {
    std::string vzorec;
    if (s.kyselina) {
        vzorec = VzorecAnionu(s.anion);
    } else {
        int kladny = 0;
        for (const Kation& k : s.kationty)
            kladny += k.cislo;
        int kationtu = 1; // each cation this many times
        int anionu = kladny;
        if (s.kationty.size() == 1 && VeDvojici(*s.kationty[0].prvek, s.kationty[0].cislo)) {
            kationtu = 2;
            anionu = 2;
        }
        const int d = std::gcd(anionu, s.anion.naboj);
        kationtu *= s.anion.naboj / d;
        anionu /= d;
        for (const Kation& k : s.kationty) {
            const std::string z(k.prvek->znacka);
            vzorec += z.size() > 2 && kationtu > 1 ? "(" + z + ")" + Pocet(kationtu) : z + Pocet(kationtu);
        }
        const std::string anion = VzorecAnionu(s.anion);
        const bool skupina =
            !JeJedenPrvek(anion) && anion.front() != '[' && s.anion.binarni != NajdiBinarni("O2");
        vzorec += skupina && anionu > 1                   ? "(" + anion + ")" + Pocet(anionu)
                  : s.anion.binarni == NajdiBinarni("O2") ? "O" + Pocet(2 * anionu)
                                                          : anion + Pocet(anionu);
    }
    if (s.hydrat > 0)
        vzorec += "\x95" + Pocet(s.hydrat) + "H2O";
    return vzorec;
}

// ---------------------------------------------------------------------------------------------------------
// Name -> compound

struct Tvar {
    const Prvek* prvek;
    int cislo;
};

// Every adjective of the table (masculine), by its text.
const std::map<std::string, Tvar>& Adjektiva() {
    static const std::map<std::string, Tvar> mapa = [] {
        std::map<std::string, Tvar> m;
        for (const Prvek& p : Prvky())
            for (int c : p.cisla)
                m.emplace(Adjektivum(p, c), Tvar{&p, c});
        return m;
    }();
    return mapa;
}

std::optional<Tvar> NajdiAdjektivum(const std::string& text) {
    const auto it = Adjektiva().find(text);
    if (it == Adjektiva().end())
        return std::nullopt;
    return it->second;
}

// "síran" -> S VI; with komplex also the central metal of a complex, "železnatan" -> Fe II.
std::optional<Tvar> NajdiAniontovy(const std::string& text, bool komplex) {
    for (const auto& [adj, tvar] : Adjektiva())
        if (Aniontovy(adj) == text && (komplex ? tvar.prvek->kov : TvoriKyselinu(*tvar.prvek, tvar.cislo)))
            return tvar;
    return std::nullopt;
}

// "hydrogen", "dihydrogen" in front: the count and the rest.
int OdeberVodiky(std::string& text) {
    const std::size_t h = text.find("hydrogen");
    if (h == std::string::npos)
        return 0;
    const std::string pred = text.substr(0, h);
    int n = 1;
    if (!pred.empty()) {
        const auto [nasobek, delka] = CtiNasobek(pred);
        if (delka != pred.size())
            return 0;
        n = nasobek;
    }
    text.erase(0, h + 8);
    return n;
}

Anion AnionZNazvu(std::string text) {
    for (const BinarniAnion& b : BinarniAnionty())
        if (text == b.nazev) {
            Anion a;
            a.binarni = &b;
            a.naboj = b.naboj;
            return a;
        }
    const std::string puvodni = text;
    const int vodiku = OdeberVodiky(text);
    for (const BinarniAnion& b : BinarniAnionty())
        if (vodiku > 0 && text == b.nazev && b.naboj > vodiku) {
            Anion a;
            a.binarni = &b;
            a.vodiku = vodiku;
            a.naboj = b.naboj - vodiku;
            return a;
        }
    // An oxoanion, possibly of a di-, tri- acid.
    for (const auto& [atomu, kmen] : CteniSNasobkem(text)) {
        if (const auto t = NajdiAniontovy(kmen, false)) {
            Anion a;
            a.druh = Anion::Druh::Oxo;
            a.prvek = t->prvek;
            a.cislo = t->cislo;
            a.atomu = atomu;
            const int obvykle = ObvyklychVodiku(*t->prvek, t->cislo, atomu);
            if (vodiku >= obvykle)
                throw Nelze{"anion " + puvodni + " by měl víc vodíků, než má jeho kyselina"};
            a.kysliku = (t->cislo * atomu + obvykle) / 2;
            a.vodiku = vodiku;
            a.naboj = obvykle - vodiku;
            return a;
        }
    }
    // A complex: hexakyanoželeznatan.
    if (vodiku == 0) {
        const auto [n, delka] = CtiNasobek(text);
        for (const Ligand& l : kLigandy) {
            if (n == 0 || text.compare(delka, l.nazev.size(), l.nazev) != 0)
                continue;
            if (const auto t = NajdiAniontovy(text.substr(delka + l.nazev.size()), true)) {
                Anion a;
                a.druh = Anion::Druh::Komplex;
                a.prvek = t->prvek;
                a.cislo = t->cislo;
                a.ligand = &l;
                a.ligandu = n;
                a.naboj = n - t->cislo;
                if (a.naboj <= 0)
                    throw Nelze{"komplex " + puvodni + " by nebyl anion"};
                return a;
            }
        }
    }
    throw Nelze{"anion \"" + puvodni + "\" názvosloví nezná"};
}

Sloucenina KyselinaZNazvu(const std::string& zbytek) {
    Sloucenina s;
    s.kyselina = true;
    for (const BinarniAnion& b : BinarniAnionty())
        if (!b.kyselina.empty() && zbytek == b.kyselina) {
            s.anion.binarni = &b;
            s.anion.vodiku = b.naboj;
            return s;
        }
    if (!zbytek.ends_with("á"))
        throw Nelze{"za slovem „kyselina“ má být přídavné jméno"};
    std::string text = zbytek;
    const int vodiku = OdeberVodiky(text);
    for (const auto& [atomu, kmen] : CteniSNasobkem(text)) {
        const auto t = NajdiAdjektivum(BezKonce(kmen, "á") + "ý");
        if (!t || !TvoriKyselinu(*t->prvek, t->cislo))
            continue;
        Anion& a = s.anion;
        a.druh = Anion::Druh::Oxo;
        a.prvek = t->prvek;
        a.cislo = t->cislo;
        a.atomu = atomu;
        a.vodiku = vodiku > 0 ? vodiku : ObvyklychVodiku(*t->prvek, t->cislo, atomu);
        if ((t->cislo * atomu + a.vodiku) % 2 != 0)
            throw Nelze{"kyselina s tolika vodíky by měla necelý počet atomů kyslíku"};
        a.kysliku = (t->cislo * atomu + a.vodiku) / 2;
        return s;
    }
    throw Nelze{"kyselinu „" + zbytek + "“ názvosloví nezná"};
}

// "hydrátu" forms back to the nominative: "síranu měďnatého" -> "síran měďnatý".
std::string ZGenitivu(const std::string& text) {
    const std::size_t mezera = text.find(' ');
    if (mezera == std::string::npos || text[mezera - 1] != 'u' || !text.ends_with("ého"))
        throw Nelze{"za slovem „hydrát“ má následovat sůl ve 2. pádě, např. „síranu měďnatého“"};
    return text.substr(0, mezera - 1) + " " + BezKonce(text.substr(mezera + 1), "ého") + "ý";
}

Sloucenina RozeberNazev(std::string text) {
    if (text.starts_with("kyselina "))
        return KyselinaZNazvu(text.substr(9));
    int hydrat = 0;
    constexpr std::string_view kHydrat = "hydrát ";
    const std::size_t h = text.find(kHydrat);
    if (h != std::string::npos) {
        const auto [n, delka] = CtiNasobek(text);
        if (delka != h || n == 0)
            throw Nelze{"před „hydrát“ má být násobící předpona: mono, di, tri, …"};
        hydrat = n;
        text = ZGenitivu(text.substr(h + kHydrat.size()));
    }
    const std::size_t mezera = text.find(' ');
    if (mezera == std::string::npos || text.find(' ', mezera + 1) != std::string::npos)
        throw Nelze{"název má mít dvě slova: anion a přídavné jméno kationtu"};
    Sloucenina s;
    s.hydrat = hydrat;
    s.anion = AnionZNazvu(text.substr(0, mezera));
    std::string kationty = text.substr(mezera + 1);
    for (;;) {
        const std::size_t pomlcka = kationty.find("o-");
        const std::string adj = pomlcka == std::string::npos ? kationty : kationty.substr(0, pomlcka) + "ý";
        const auto t = NajdiAdjektivum(adj);
        if (!t)
            throw Nelze{"přídavné jméno „" + adj + "“ tabulka prvků nezná"};
        s.kationty.push_back({t->prvek, t->cislo});
        if (pomlcka == std::string::npos)
            break;
        kationty.erase(0, pomlcka + 2);
    }
    return s;
}

// The name of a cp1250 text in UTF-8 without blanks around it.
std::string Utf8(std::string_view cp1250) {
    std::string t = cp1250ToUtf8(cp1250);
    const std::size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

std::string Cp1250(const std::string& utf8) {
    std::string nepreveditelne;
    return utf8ToCp1250(utf8, nepreveditelne).value_or(std::string());
}

// The formula with subscript digits, for a line of text: a digit after a symbol or a bracket is a count, one
// after a hydrate's dot is not.
std::string Citelne(std::string_view vzorec) {
    static constexpr std::string_view kDolni[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string out;
    bool pocet = false; // a digit here is a count
    for (char c : vzorec) {
        const bool cislice = c >= '0' && c <= '9';
        if (cislice && pocet)
            out += kDolni[c - '0'];
        else
            out += c == '\x95' ? std::string("·") : std::string(1, c);
        if (!cislice)
            pocet = std::isalpha(static_cast<unsigned char>(c)) || c == ')' || c == ']';
    }
    return out;
}

std::optional<Sloucenina> ZVzorce(std::string_view vzorec) {
    try {
        return Rozeber(vzorec);
    } catch (const Nelze&) {
        return std::nullopt;
    }
}

std::optional<Sloucenina> ZNazvu(std::string_view nazev) {
    try {
        return RozeberNazev(Utf8(nazev));
    } catch (const Nelze&) {
        return std::nullopt;
    }
}

// What the first difference between the right compound and the one meant by a wrong answer is; empty when
// the engine sees none it can say.
std::string Rozdil(const Sloucenina& spravna, const Sloucenina& spatna, const std::string& vzorec) {
    if (spravna.kyselina != spatna.kyselina)
        return "";
    if (spravna.kationty.size() == 1 && spatna.kationty.size() == 1) {
        const Kation& k = spravna.kationty[0];
        const Kation& z = spatna.kationty[0];
        if (k.prvek != z.prvek)
            return "v " + vzorec + " je " + std::string(k.prvek->nazev) + " (" +
                   Adjektivum(*k.prvek, k.cislo) + "), ne " + std::string(z.prvek->nazev) + " (" +
                   Adjektivum(*z.prvek, z.cislo) + ")";
        if (k.cislo != z.cislo)
            return "v " + vzorec + " má " + std::string(k.prvek->nazev) + " oxidační číslo " +
                   std::string(kRimska[k.cislo]) + " → " + Adjektivum(*k.prvek, k.cislo) + ", ne " +
                   Adjektivum(*z.prvek, z.cislo);
    }
    const Anion& a = spravna.anion;
    const Anion& b = spatna.anion;
    if (a.druh == Anion::Druh::Oxo && b.druh == Anion::Druh::Oxo && a.prvek == b.prvek && a.cislo != b.cislo)
        return "v " + vzorec + " má " + std::string(a.prvek->nazev) + " oxidační číslo " +
               std::string(kRimska[a.cislo]) + " → " + NazevAnionu(a) + ", ne " + NazevAnionu(b);
    if (!(a == b)) {
        if (a.vodiku != b.vodiku && a.druh == b.druh && a.prvek == b.prvek && a.binarni == b.binarni)
            return vzorec + " má v aniontu " + std::to_string(a.vodiku) + " vodík" +
                   (a.vodiku == 1  ? ""
                    : a.vodiku < 5 ? "y"
                                   : "ů") +
                   " → " + NazevAnionu(a) + ", ne " + NazevAnionu(b);
        return vzorec + " je " + NazevAnionu(a) + ", ne " + NazevAnionu(b);
    }
    if (spravna.hydrat != spatna.hydrat)
        return vzorec + " má " + std::to_string(spravna.hydrat) + " molekul vody → " +
               Nasobek(spravna.hydrat) + "hydrát, ne " + Nasobek(spatna.hydrat) + "hydrát";
    return "";
}

} // namespace

Pojmenovani NazevSloucheniny(std::string_view vzorec) {
    Pojmenovani p;
    try {
        p.text = Cp1250(Jmeno(Rozeber(vzorec)));
        p.znamo = !p.text.empty();
    } catch (const Nelze& n) {
        p.duvod = n.duvod;
    }
    return p;
}

Pojmenovani VzorecSloucheniny(std::string_view nazev) {
    Pojmenovani p;
    try {
        p.text = Vzorec(RozeberNazev(Utf8(nazev)));
        p.znamo = true;
    } catch (const Nelze& n) {
        p.duvod = n.duvod;
    }
    return p;
}

bool NazevOdpovidaVzorci(std::string_view nazev, std::string_view vzorec) {
    const Pojmenovani z = VzorecSloucheniny(nazev);
    if (!z.znamo)
        return false;
    try {
        const Slozeni a = RozeberVzorec(z.text);
        const Slozeni b = RozeberVzorec(vzorec);
        if (a == b)
            return true;
        // The same ratio: a molecule of several formula units (P4O10, N2O4).
        if (a.atomy.size() != b.atomy.size() || a.naboj != 0 || b.naboj != 0)
            return false;
        const int nasobek = b.atomy.begin()->second / a.atomy.begin()->second;
        return nasobek > 1 && std::all_of(a.atomy.begin(), a.atomy.end(), [&](const auto& prvek) {
                   const auto it = b.atomy.find(prvek.first);
                   return it != b.atomy.end() && it->second == prvek.second * nasobek;
               });
    } catch (const IoError&) {
        return false;
    }
}

std::string ProcNeniNazvem(std::string_view vzorec, std::string_view spatnyNazev) {
    const auto spravna = ZVzorce(vzorec);
    const auto spatna = ZNazvu(spatnyNazev);
    if (!spravna || !spatna)
        return {};
    return Rozdil(*spravna, *spatna, Citelne(vzorec));
}

std::string ProcNeniVzorcem(std::string_view nazev, std::string_view spatnyVzorec) {
    const auto spravna = ZNazvu(nazev);
    const auto spatna = ZVzorce(spatnyVzorec);
    if (!spravna || !spatna)
        return {};
    const std::string rozdil = Rozdil(*spatna, *spravna, Citelne(spatnyVzorec));
    return Citelne(spatnyVzorec) + " je " + Jmeno(*spatna) + (rozdil.empty() ? "" : "; " + rozdil);
}
