/*
 * Balances chemical equations exactly. CtiRovnici converts typed signs to markup, splits the text
 * at the arrow and the separating pluses, and has CtiClen read each member's coefficient, charge
 * and composition. Vycisli turns the compositions into a matrix and looks for positive vectors in
 * its null space, using fractions of unlimited size, so nothing is rounded. One positive ratio
 * gives unique coefficients, several independent ones a list of reactions, and otherwise proc
 * looks for the reason. Faulty text throws IoError, whereas an equation that cannot be balanced is
 * an ordinary result with duvod filled in.
 */
#include "model/Vycislovani.h"

#include "base/Cp1250.h"
#include "base/IoError.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <bit>
#include <map>
#include <numeric>

namespace {

using Cele = boost::multiprecision::cpp_int;
using Zlomek = boost::multiprecision::cpp_rational;
using Vektor = std::vector<Cele>;
// One row per element and one for the charge, one column per member; a right member counts negatively, so
// a balancing is a vector of positive coefficients that the matrix sends to zero.
using Matice = std::vector<Vektor>;

constexpr char kPuntik = '\x95';
constexpr int kNejvicCislicKoeficientu = 18; // what a long long holds in every case

bool jeCislice(char c) {
    return c >= '0' && c <= '9';
}

std::string orez(std::string_view s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos)
        return {};
    return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

std::string citace(std::string_view cp1250) {
    return "\"" + cp1250ToUtf8(cp1250) + "\"";
}

// The UTF-8 signs a teacher may type, as the markup writes them. A run of superscript characters becomes
// one "^^" charge.
std::string bezZvlastnichZnaku(std::string_view text) {
    struct Nahrada {
        std::string_view utf8;
        std::string_view markup;
        bool horni; // a superscript character
    };
    static constexpr Nahrada kNahrady[] = {
        {"\u2192", "->", false}, {"\u27F6", "->", false}, {"\u2022", "\x95", false}, {"\u00B7", ".", false},
        {"\u2219", ".", false},  {"\u22C5", ".", false},  {"\u2212", "-", false},    {"\u2080", "0", false},
        {"\u2081", "1", false},  {"\u2082", "2", false},  {"\u2083", "3", false},    {"\u2084", "4", false},
        {"\u2085", "5", false},  {"\u2086", "6", false},  {"\u2087", "7", false},    {"\u2088", "8", false},
        {"\u2089", "9", false},  {"\u2070", "0", true},   {"\u00B9", "1", true},     {"\u00B2", "2", true},
        {"\u00B3", "3", true},   {"\u2074", "4", true},   {"\u2075", "5", true},     {"\u2076", "6", true},
        {"\u2077", "7", true},   {"\u2078", "8", true},   {"\u2079", "9", true},     {"\u207A", "+", true},
        {"\u207B", "-", true},
    };
    // For example "SO₄²⁻" becomes "SO4^^2-": the first superscript opens the charge with "^^" and
    // those right after it join in. A second pass changes nothing, which matters because CtiClen
    // converts again the members that CtiRovnici has already converted.
    std::string out;
    bool vHornim = false;
    for (std::size_t i = 0; i < text.size();) {
        const Nahrada* n = nullptr;
        for (const Nahrada& k : kNahrady)
            if (text.substr(i).starts_with(k.utf8))
                n = &k;
        if (n && n->horni && !vHornim)
            out += "^^";
        vHornim = n && n->horni;
        if (n) {
            out += n->markup;
            i += n->utf8.size();
        } else {
            out += text[i] == '*' ? '.' : text[i];
            ++i;
        }
    }
    return out;
}

// The formula with its charge written as the markup writes it: "^2-" and a bare sign at the end ("Na+",
// "OH-") become "^^2-", "^^+", "^^-".
std::string nabojJakoZnacky(const std::string& vzorec) {
    if (vzorec.empty() || (vzorec.back() != '+' && vzorec.back() != '-'))
        return vzorec;
    const std::size_t striska = vzorec.rfind('^');
    if (striska != std::string::npos) {
        if (striska > 0 && vzorec[striska - 1] == '^')
            return vzorec;
        // The last character is the sign, so the "^" stands before it and the length cannot fall
        // below 0. "Fe^3+" gives "3" here and becomes "Fe^^3+"; "Na^+" gives an empty number,
        // which also passes.
        const std::string_view cislo =
            std::string_view(vzorec).substr(striska + 1, vzorec.size() - striska - 2);
        if (std::all_of(cislo.begin(), cislo.end(), jeCislice))
            return vzorec.substr(0, striska) + "^" + vzorec.substr(striska);
        return vzorec;
    }
    const std::size_t znamenko = vzorec.size() - 1;
    // "SO42-" could mean four oxygens with charge 2- or 42 oxygens with charge 1-, so it is
    // refused rather than guessed.
    if (znamenko > 0 && jeCislice(vzorec[znamenko - 1]))
        throw IoError("člen " + citace(vzorec) +
                      ": není jasné, zda číslice před znaménkem je počet atomů, nebo náboj; náboj pište za "
                      "stříšku, např. Fe^3+ nebo SO4^2-");
    return vzorec.substr(0, znamenko) + "^^" + vzorec.substr(znamenko);
}

// Whether the "+" at i of a side is a charge sign rather than the plus between members: it follows "^" and
// digits, or it stands right after a formula and before a blank or the end ("Na+ + Cl-").
bool jeZnamenkoNaboje(std::string_view strana, std::size_t i) {
    // In "Fe^3++Cl-" the first "+" leads back over the 3 to "^" and is a charge; the second
    // follows a "+" and so separates the members. In "H2+O2" a formula comes right after the "+",
    // so it separates too.
    std::size_t j = i;
    while (j > 0 && jeCislice(strana[j - 1]))
        --j;
    if (j > 0 && strana[j - 1] == '^')
        return true;
    const bool zaVzorcem = i > 0 && strana[i - 1] != ' ' && strana[i - 1] != '+';
    const bool predMezerou = i + 1 == strana.size() || strana[i + 1] == ' ' || strana[i + 1] == '+';
    return zaVzorcem && predMezerou;
}

std::vector<ClenRovnice> ctiStranu(std::string_view strana, const char* ktera) {
    std::vector<ClenRovnice> cleny;
    std::string clen;
    // Runs at each separating "+" and once more after the last character, so an empty side and a
    // "+" standing alone at either end meet the same refusal.
    const auto uzavri = [&] {
        if (orez(clen).empty())
            throw IoError(std::string(ktera) +
                          " strana rovnice má prázdný člen (dvě \"+\" za sebou nebo \"+\" na "
                          "kraji)");
        cleny.push_back(CtiClen(clen));
        clen.clear();
    };
    for (std::size_t i = 0; i < strana.size(); ++i) {
        if (strana[i] == '+' && !jeZnamenkoNaboje(strana, i))
            uzavri();
        else
            clen += strana[i];
    }
    uzavri();
    return cleny;
}

// The arrow between the sides: its position and length.
std::pair<std::size_t, std::size_t> najdiSipku(std::string_view text) {
    // "-->" is tried before "->", which it contains: otherwise its first "-" would stay on the
    // left side and could be read as a charge.
    for (std::string_view sipka : {"-->", "->", "="}) {
        const std::size_t p = text.find(sipka);
        if (p == std::string_view::npos)
            continue;
        if (text.find("->", p + sipka.size()) != std::string_view::npos ||
            text.find('=', p + sipka.size()) != std::string_view::npos)
            throw IoError("rovnice má víc než jednu šipku");
        return {p, sipka.size()};
    }
    throw IoError("rovnice nemá šipku mezi stranami (\"->\", \"-->\", \"→\" nebo \"=\")");
}

// ---------------------------------------------------------------------------------------------------------
// Exact linear algebra

Matice sestavMatici(const std::vector<Slozeni>& leva, const std::vector<Slozeni>& prava,
                    std::vector<std::string>& radky) {
    std::map<std::string, Vektor> prvky;
    Vektor naboj;
    const std::size_t n = leva.size() + prava.size();
    naboj.assign(n, 0);
    for (std::size_t j = 0; j < n; ++j) {
        const bool vlevo = j < leva.size();
        const Slozeni& s = vlevo ? leva[j] : prava[j - leva.size()];
        const int znamenko = vlevo ? 1 : -1;
        for (const auto& [znacka, pocet] : s.atomy) {
            // An element met for the first time gets a full row of zeros, so members without it
            // count 0. For H2 + O2 -> H2O the H row is 2, 0, -2 and the O row 0, 2, -1.
            Vektor& radek = prvky[znacka];
            radek.resize(n, 0);
            radek[j] = znamenko * pocet;
        }
        naboj[j] = znamenko * s.naboj;
    }
    Matice m;
    for (auto& [znacka, radek] : prvky) {
        radky.push_back(znacka);
        m.push_back(std::move(radek));
    }
    // The charge row has to stay last: proc tells it from the elements by that position alone.
    // radky names the rows in the same order as m holds them.
    radky.push_back("náboj");
    m.push_back(std::move(naboj));
    return m;
}

// The vector scaled to the smallest whole numbers of its ratio.
Vektor nesoudelny(const std::vector<Zlomek>& v) {
    // Multiplying by the common denominator makes the numbers whole, dividing by their common
    // divisor makes them smallest: 1, 1/2, 1 becomes 2, 1, 2. delitel starts at 0 because the gcd
    // of 0 and a number is that number's size.
    Cele jmenovatel = 1;
    for (const Zlomek& z : v)
        jmenovatel = boost::multiprecision::lcm(jmenovatel, boost::multiprecision::denominator(z));
    Vektor cele;
    Cele delitel = 0;
    for (const Zlomek& z : v) {
        cele.push_back(boost::multiprecision::numerator(z) *
                       (jmenovatel / boost::multiprecision::denominator(z)));
        delitel = boost::multiprecision::gcd(delitel, cele.back());
    }
    if (delitel > 1)
        for (Cele& c : cele)
            c /= delitel;
    return cele;
}

// A basis of the vectors that the columns sloupce of m send to zero, one whole vector (over those columns)
// per column without a pivot in the reduced row echelon form; the rank of those columns in hodnost.
std::vector<Vektor> jadro(const Matice& m, const std::vector<std::size_t>& sloupce, int* hodnost = nullptr) {
    // The values are exact fractions, so comparing with 0 is reliable and any non-zero entry will
    // do as a pivot.
    std::vector<std::vector<Zlomek>> a;
    for (const Vektor& radek : m) {
        auto& r = a.emplace_back();
        for (std::size_t s : sloupce)
            r.emplace_back(radek[s]);
    }
    const std::size_t n = sloupce.size();
    std::vector<std::size_t> pivoty; // column of the pivot of each row
    for (std::size_t s = 0; s < n && pivoty.size() < a.size(); ++s) {
        const std::size_t r0 = pivoty.size();
        std::size_t p = r0;
        while (p < a.size() && a[p][s] == 0)
            ++p;
        // Without a pivot the column stays free and later gives one basis vector.
        if (p == a.size())
            continue;
        std::swap(a[r0], a[p]);
        // This is a copy, as is k below, because the loops overwrite the very entry these values
        // come from.
        const Zlomek pivot = a[r0][s];
        for (Zlomek& z : a[r0])
            z /= pivot;
        // Rows above the pivot are cleared as well, which lets the basis be read off directly
        // below. Starting at column s is enough, since the pivot row is 0 to its left.
        for (std::size_t r = 0; r < a.size(); ++r) {
            if (r == r0 || a[r][s] == 0)
                continue;
            const Zlomek k = a[r][s];
            for (std::size_t t = s; t < n; ++t)
                a[r][t] -= k * a[r0][t];
        }
        pivoty.push_back(s);
    }
    if (hodnost)
        *hodnost = static_cast<int>(pivoty.size());
    std::vector<Vektor> baze;
    for (std::size_t volny = 0; volny < n; ++volny) {
        if (std::find(pivoty.begin(), pivoty.end(), volny) != pivoty.end())
            continue;
        std::vector<Zlomek> v(n, Zlomek(0));
        // The chosen free member gets 1, the other free ones stay 0, and each pivot row then fixes
        // its own member. For H2 + O2 -> H2O the last column is free, the pivot rows hold -1 and
        // -1/2 there, and v is 1, 1/2, 1.
        v[volny] = 1;
        for (std::size_t r = 0; r < pivoty.size(); ++r)
            v[pivoty[r]] = -a[r][volny];
        baze.push_back(nesoudelny(v));
    }
    return baze;
}

std::vector<std::size_t> vsechnySloupce(std::size_t n) {
    std::vector<std::size_t> s(n);
    std::iota(s.begin(), s.end(), 0);
    return s;
}

int hodnostVektoru(const std::vector<Vektor>& vektory) {
    // The vectors are taken as the rows of a matrix, whose rank is the number of independent ones
    // among them.
    int hodnost = 0;
    if (!vektory.empty())
        jadro(vektory, vsechnySloupce(vektory.front().size()), &hodnost);
    return hodnost;
}

// The vector turned so that its entries are positive where it can be: +1 when all are then positive,
// 0 otherwise.
bool otocKladne(Vektor& v) {
    // An entry of 0 fails both tests, so a solution that leaves a member out does not pass.
    const bool kladne = std::all_of(v.begin(), v.end(), [](const Cele& c) { return c > 0; });
    const bool zaporne = std::all_of(v.begin(), v.end(), [](const Cele& c) { return c < 0; });
    if (zaporne)
        for (Cele& c : v)
            c = -c;
    return kladne || zaporne;
}

// The elementary reactions of the members: the smallest sets of members that balance with positive
// coefficients, each with those coefficients (0 for the other members). Every balancing with non-negative
// coefficients is a sum of multiples of them.
std::vector<Vektor> elementarniReakce(const Matice& m, std::size_t n, int hodnost) {
    std::vector<Vektor> reakce;
    // Each bit of maska stands for one member, so 5 picks members 0 and 2. The number of sets
    // doubles with each further member, which is why Vycisli limits n before calling.
    for (unsigned maska = 1; maska < (1u << n); ++maska) {
        const int velikost = std::popcount(maska);
        // In a smallest set only one ratio balances, so its rank is its size less 1, and that
        // cannot exceed the rank of the whole matrix.
        if (velikost < 2 || velikost > hodnost + 1)
            continue;
        std::vector<std::size_t> sloupce;
        for (std::size_t j = 0; j < n; ++j)
            if (maska & (1u << j))
                sloupce.push_back(j);
        std::vector<Vektor> baze = jadro(m, sloupce);
        // One dimension with all coefficients positive means that no smaller part of the set
        // balances by itself: it would add a second independent vector.
        if (baze.size() != 1 || !otocKladne(baze.front()))
            continue;
        Vektor v(n, 0);
        for (std::size_t k = 0; k < sloupce.size(); ++k)
            v[sloupce[k]] = baze.front()[k];
        reakce.push_back(std::move(v));
    }
    return reakce;
}

// Why no positive coefficients balance the members, where the null space (basis baze) has no positive
// vector; reakce are the elementary reactions where it has more than one dimension.
std::string proc(const Matice& m, const std::vector<std::string>& radky, const std::vector<Vektor>& baze,
                 const std::vector<Vektor>& reakce, const std::vector<std::string>& nazvy) {
    // A row whose non-zero entries all have one sign cannot sum to 0 with positive coefficients.
    // In the charge row the side is part of the sign: Na+ on the left and Cl- on the right both
    // give +1.
    for (std::size_t r = 0; r < m.size(); ++r) {
        const bool kladny = std::any_of(m[r].begin(), m[r].end(), [](const Cele& c) { return c > 0; });
        const bool zaporny = std::any_of(m[r].begin(), m[r].end(), [](const Cele& c) { return c < 0; });
        if (kladny == zaporny)
            continue;
        if (r + 1 == m.size())
            return "náboj nelze vyrovnat: nabité členy jsou jen na " +
                   std::string(kladny ? "levé" : "pravé") +
                   " straně, nebo mají na obou stranách opačná znaménka";
        return "prvek " + radky[r] + " je jen na " + (kladny ? "levé" : "pravé") + " straně";
    }
    const std::size_t n = m.front().size();
    if (baze.size() == 1) {
        // One ratio: the members it leaves out or puts on the other side, turned with the most positive.
        Vektor v = baze.front();
        const auto kladnych = std::count_if(v.begin(), v.end(), [](const Cele& c) { return c > 0; });
        const auto zapornych = std::count_if(v.begin(), v.end(), [](const Cele& c) { return c < 0; });
        // The null space fixes the ratio but not its sign, so the direction that suits more
        // members is taken as the right one. With 1, 1, -1 the third member is the one named.
        const int znamenko = kladnych >= zapornych ? 1 : -1;
        for (std::size_t j = 0; j < n; ++j)
            if (v[j] == 0)
                return "člen " + nazvy[j] + " by musel mít koeficient 0; bez něj je rovnice vyrovnaná";
        for (std::size_t j = 0; j < n; ++j)
            if (v[j] * znamenko < 0)
                return "člen " + nazvy[j] + " by musel stát na druhé straně rovnice";
    }
    if (baze.size() > 1) {
        // A member that occurs in no elementary reaction has coefficient 0 in every balancing with
        // non-negative coefficients.
        for (std::size_t j = 0; j < n; ++j)
            if (std::none_of(reakce.begin(), reakce.end(), [j](const Vektor& v) { return v[j] != 0; }))
                return "člen " + nazvy[j] +
                       " by musel mít koeficient 0 nebo stát na druhé straně; s ostatními se vyrovnat nedá";
    }
    // With an empty basis, each row is left out in turn, and the first whose absence gives the
    // rest a solution is named. That solution may still contain zeros or negative numbers.
    for (std::size_t r = 0; r < m.size(); ++r) {
        Matice bez = m;
        bez.erase(bez.begin() + static_cast<std::ptrdiff_t>(r));
        if (!jadro(bez, vsechnySloupce(n)).empty())
            return (r + 1 == m.size() ? std::string("náboj") : "prvek " + radky[r]) +
                   " nelze vyrovnat zároveň s ostatními";
    }
    return "atomy a náboj nelze vyrovnat žádnými koeficienty";
}

std::vector<long long> naCisla(const Vektor& v) {
    std::vector<long long> out;
    for (const Cele& c : v)
        out.push_back(static_cast<long long>(c));
    return out;
}

bool prilisVelke(const Vektor& v) {
    // The limit is the smallest 19-digit number, matching kNejvicCislicKoeficientu, so the two
    // must change together. Vectors have to pass here before naCisla, which narrows them to long
    // long. Only the upper bound is tested, as the vectors are non-negative by then.
    static const Cele kMez = Cele("1000000000000000000");
    return std::any_of(v.begin(), v.end(), [](const Cele& c) { return c >= kMez; });
}

} // namespace

ClenRovnice CtiClen(std::string_view text) {
    const std::string clen = orez(bezZvlastnichZnaku(text));
    if (clen.empty())
        throw IoError("prázdný člen rovnice");
    std::size_t cislic = 0;
    while (cislic < clen.size() && jeCislice(clen[cislic]))
        ++cislic;
    ClenRovnice c;
    if (cislic > 0) {
        if (clen[0] == '0')
            throw IoError("člen " + citace(clen) + ": koeficient nesmí být 0 ani začínat nulou");
        if (cislic > kNejvicCislicKoeficientu)
            throw IoError("člen " + citace(clen) + ": koeficient je příliš velký");
        c.koeficient = std::stoll(clen.substr(0, cislic));
    }
    const std::string vzorec = orez(std::string_view(clen).substr(cislic));
    if (vzorec.empty())
        throw IoError("člen " + citace(clen) + " je jen číslo, chybí vzorec");
    // The electron is handled apart because a bare "e" has no sign for nabojJakoZnacky to find;
    // all four spellings end as the same markup.
    if (vzorec == "e" || vzorec == "e-" || vzorec == "e^-" || vzorec == "e^^-")
        c.vzorec = "e^^-";
    else
        c.vzorec = nabojJakoZnacky(vzorec);
    c.slozeni = RozeberVzorec(c.vzorec);
    return c;
}

PsanaRovnice CtiRovnici(std::string_view text) {
    // Conversion comes first: it turns a typed "→" into "->", and the arrow's position is valid in
    // the converted text only.
    const std::string rovnice = bezZvlastnichZnaku(text);
    const auto [sipka, delka] = najdiSipku(rovnice);
    PsanaRovnice r;
    r.leva = ctiStranu(std::string_view(rovnice).substr(0, sipka), "levá");
    r.prava = ctiStranu(std::string_view(rovnice).substr(sipka + delka), "pravá");
    return r;
}

Vycisleni Vycisli(const std::vector<Slozeni>& leva, const std::vector<Slozeni>& prava,
                  const std::vector<std::string>& nazvy) {
    const std::size_t n = leva.size() + prava.size();
    Vycisleni v;
    if (leva.empty() || prava.empty()) {
        v.duvod = "rovnice potřebuje členy na obou stranách";
        return v;
    }
    if (n > static_cast<std::size_t>(kNejvicClenuVycisleni)) {
        v.duvod = "rovnice má víc než " + std::to_string(kNejvicClenuVycisleni) + " členů";
        return v;
    }
    std::vector<std::string> jmena = nazvy;
    // Members without a given name are described by their atoms, and one without atoms is called
    // an electron.
    for (std::size_t j = jmena.size(); j < n; ++j) {
        const Slozeni& s = j < leva.size() ? leva[j] : prava[j - leva.size()];
        std::string popis;
        for (const auto& [znacka, pocet] : s.atomy)
            popis += znacka + (pocet > 1 ? std::to_string(pocet) : "");
        jmena.push_back(popis.empty() ? "e-" : popis);
    }
    std::vector<std::string> radky;
    const Matice m = sestavMatici(leva, prava, radky);
    int hodnost = 0;
    std::vector<Vektor> baze = jadro(m, vsechnySloupce(n), &hodnost);
    if (baze.size() == 1 && otocKladne(baze.front())) {
        if (prilisVelke(baze.front())) {
            v.duvod = "koeficienty by měly víc než " + std::to_string(kNejvicCislicKoeficientu) + " číslic";
            return v;
        }
        v.druh = Vycisleni::Druh::Jednoznacne;
        v.koeficienty = naCisla(baze.front());
        return v;
    }
    const std::vector<Vektor> reakce =
        baze.size() >= 2 ? elementarniReakce(m, n, hodnost) : std::vector<Vektor>{};
    const std::vector<std::size_t> cleny = vsechnySloupce(n);
    // If each member occurs in some elementary reaction, the sum of all those reactions balances
    // the equation with positive coefficients throughout. If one is missing, no such balancing
    // exists, and proc says why.
    const bool kazdyClen = std::all_of(cleny.begin(), cleny.end(), [&](std::size_t j) {
        return std::any_of(reakce.begin(), reakce.end(), [j](const Vektor& r) { return r[j] != 0; });
    });
    if (baze.size() < 2 || !kazdyClen) {
        v.duvod = proc(m, radky, baze, reakce, jmena);
        return v;
    }
    // A basis of the balancings among the elementary reactions, the simplest first.
    std::vector<Vektor> serazene = reakce;
    std::stable_sort(serazene.begin(), serazene.end(), [](const Vektor& a, const Vektor& b) {
        const auto clenu = [](const Vektor& x) {
            return std::count_if(x.begin(), x.end(), [](const Cele& c) { return c != 0; });
        };
        return clenu(a) < clenu(b);
    });
    std::vector<Vektor> vybrane;
    for (const Vektor& r : serazene) {
        vybrane.push_back(r);
        // A reaction that does not raise the rank is a combination of those already chosen and is
        // dropped. For C + O2 -> CO + CO2 the choice is 2, 1, 2, 0 and then 1, 1, 0, 1.
        if (hodnostVektoru(vybrane) < static_cast<int>(vybrane.size()) || prilisVelke(r))
            vybrane.pop_back();
        if (vybrane.size() == baze.size())
            break;
    }
    v.druh = Vycisleni::Druh::Vice;
    for (const Vektor& r : vybrane)
        v.reakce.push_back(naCisla(r));
    return v;
}

// Coefficients typed in the equation take no part in the balancing. Left members go before right
// ones, which is the order of the matrix columns and so of the resulting coefficients.
Vycisleni Vycisli(const PsanaRovnice& rovnice) {
    std::vector<Slozeni> leva, prava;
    std::vector<std::string> nazvy;
    for (const ClenRovnice& c : rovnice.leva) {
        leva.push_back(c.slozeni);
        nazvy.push_back(citace(c.vzorec));
    }
    for (const ClenRovnice& c : rovnice.prava) {
        prava.push_back(c.slozeni);
        nazvy.push_back(citace(c.vzorec));
    }
    return Vycisli(leva, prava, nazvy);
}

std::string TextRovnice(const PsanaRovnice& rovnice, const std::vector<long long>& koeficienty) {
    std::string text;
    std::size_t j = 0;
    for (const auto* strana : {&rovnice.leva, &rovnice.prava}) {
        if (strana == &rovnice.prava)
            text += " -> ";
        bool prvni = true;
        for (const ClenRovnice& c : *strana) {
            // j runs on across both sides, like the columns in Vycisli. Members beyond the end of
            // the list count 1 and those with 0 are left out: 2, 1, 2, 0 for C + O2 -> CO + CO2
            // gives "2C + O2 -> 2CO".
            const long long k = j < koeficienty.size() ? koeficienty[j] : 1;
            ++j;
            if (k == 0)
                continue;
            if (!prvni)
                text += " + ";
            prvni = false;
            text += (k == 1 ? std::string() : std::to_string(k)) + c.vzorec;
        }
    }
    return text;
}

std::string PopisVycisleni(const PsanaRovnice& rovnice, const Vycisleni& v) {
    switch (v.druh) {
    case Vycisleni::Druh::Jednoznacne:
        // TextRovnice keeps the formulas in code page 1250, so its result is converted here; the
        // names in duvod went through citace and are UTF-8 already.
        return cp1250ToUtf8(TextRovnice(rovnice, v.koeficienty));
    case Vycisleni::Druh::Nelze:
        return "Rovnici nelze vyrovnat: " + v.duvod + ".";
    case Vycisleni::Druh::Vice:
        break;
    }
    std::string text =
        "Rovnici lze vyrovnat více nezávislými poměry koeficientů; každé vyrovnání je kombinací "
        "těchto " +
        std::to_string(v.reakce.size()) + " reakcí:";
    for (std::size_t i = 0; i < v.reakce.size(); ++i)
        text += "\n  " + std::to_string(i + 1) + ") " + cp1250ToUtf8(TextRovnice(rovnice, v.reakce[i]));
    return text;
}
