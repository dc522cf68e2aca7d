/*
 * Reads formula text into atom counts and a charge, and compares the sides of an equation by them.
 * RozeberVzorec is the centre: it takes the coefficient off with OddelKoeficient, answers for the
 * electron itself, hands other formulas to the recursive reader Ctenar and multiplies the
 * coefficient back in. SlozeniStrany sums such results over one side, and RozdilStran words the
 * differences, an empty text meaning balance. JednoznacneVyrovnani instead passes the bare
 * compositions to the balancer. Text that cannot be read ends in an IoError thrown by Chyba.
 */
#include "model/Vzorec.h"

#include "base/IoError.h"
#include "model/Vycislovani.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

namespace {

constexpr std::array<std::string_view, 118> kZnacky = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",  "Cl",
    "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se",
    "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb",
    "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er",
    "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At",
    "Rn", "Fr", "Ra", "Ac", "Th", "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No",
    "Lr", "Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og",
};

constexpr char kPuntik = '\x95';            // the bullet of code page 1250, written in hydrates
constexpr int kNejvetsiCislo = 999;         // counts and coefficients beyond this are typing errors
constexpr long long kNejvicAtomu = 1000000; // keeps nested multipliers far from overflow

using Pocty = std::map<std::string, long long>;

bool JeCislice(char c) {
    return c >= '0' && c <= '9';
}
bool JeVelke(char c) {
    return c >= 'A' && c <= 'Z';
}
bool JeMale(char c) {
    return c >= 'a' && c <= 'z';
}
bool JeOddelovac(char c) {
    return c == '.' || c == kPuntik;
}

// Data texts are code page 1250 and messages UTF-8; a formula holds only ASCII and the bullet, and any
// other byte is shown by its value.
std::string Citace(std::string_view text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        // char may be signed, and a byte above 0x7F would then give a negative index into kHex.
        const auto b = static_cast<unsigned char>(c);
        if (c == kPuntik)
            out += "\u2022";
        else if (b >= 0x20 && b < 0x7F)
            out += c;
        else
            out += std::string("\\x") + kHex[b >> 4] + kHex[b & 15];
    }
    return out;
}

std::string PopisZnaku(char c) {
    if (c == ' ')
        return "mezera";
    return "znak \"" + Citace(std::string_view(&c, 1)) + "\"";
}

// Never returns, so the error branches in the reader need no return of their own; Posloupnost
// would otherwise go on with an empty unit.
[[noreturn]] void Chyba(std::string_view clen, const std::string& duvod) {
    throw IoError("vzorec \"" + Citace(clen) + "\": " + duvod);
}

// Adds zdroj to cil nasobek times; clen serves only the message. A count in zdroj is 1 or has
// passed this same limit, and nasobek is at most 999, so v reaches at most 1000000 + 999 * 1000000
// before it is tested.
void Pricti(Pocty& cil, const Pocty& zdroj, long long nasobek, std::string_view clen) {
    for (const auto& [znacka, pocet] : zdroj) {
        long long& v = cil[znacka];
        v += pocet * nasobek;
        if (v > kNejvicAtomu)
            Chyba(clen, "příliš mnoho atomů " + znacka);
    }
}

// Recursive descent over one member without its coefficient.
class Ctenar {
public:
    // clen is the whole member, quoted in messages; telo is the part that is read. Both are kept
    // as views, so the caller's strings must outlive the reader.
    Ctenar(std::string_view clen, std::string_view telo) : clen_(clen), text_(telo) {}

    // A number after a hydrate dot multiplies only the part up to the next dot: CuSO4.5H2O gives
    // Cu 1, S 1, O 4, then adds H 10 and O 5, making O 9. The superscript is looked for after the
    // last part, so it must end the formula, and anything left over is refused.
    Slozeni Cti() {
        Pocty celkem = Posloupnost('\0');
        if (celkem.empty())
            Chyba(clen_, Konec() ? "chybí vzorec" : "vzorec nezačíná značkou prvku ani závorkou");
        while (!Konec() && JeOddelovac(Znak())) {
            ++pos_;
            long long pocet = 1;
            if (!Konec() && JeCislice(Znak()))
                pocet = Cislo("počet v hydrátu");
            const Pocty cast = Posloupnost('\0');
            if (cast.empty())
                Chyba(clen_, "za tečkou hydrátu chybí vzorec");
            Pricti(celkem, cast, pocet, clen_);
        }
        int naboj = 0;
        if (!Konec() && Znak() == '^')
            naboj = Horni();
        if (!Konec())
            Chyba(clen_, PopisZnaku(Znak()) + " za nábojem nebo oxidačním číslem; ty patří na konec vzorce");
        Slozeni s;
        s.naboj = naboj;
        for (const auto& [znacka, pocet] : celkem)
            s.atomy[znacka] = static_cast<int>(pocet);
        return s;
    }

private:
    bool Konec() const { return pos_ >= text_.size(); }
    char Znak() const { return text_[pos_]; }

    // Must be called with a digit at the current position. The limit is tested at each digit, so v
    // cannot overflow however long the number is.
    int Cislo(const std::string& co) {
        if (Znak() == '0')
            Chyba(clen_, co + " nesmí být 0 ani začínat nulou");
        long long v = 0;
        while (!Konec() && JeCislice(Znak())) {
            v = v * 10 + (Znak() - '0');
            if (v > kNejvetsiCislo)
                Chyba(clen_, co + " je příliš velký");
            ++pos_;
        }
        return static_cast<int>(v);
    }

    // Atoms up to the end, a hydrate dot, a superscript, or the bracket that closes this level.
    Pocty Posloupnost(char zaviraci) {
        Pocty soucet;
        for (;;) {
            if (Konec() || JeOddelovac(Znak()) || Znak() == '^') {
                if (zaviraci != '\0')
                    Chyba(clen_, std::string("chybí uzavírací závorka \"") + zaviraci + "\"");
                return soucet;
            }
            const char c = Znak();
            Pocty jednotka;
            if (JeVelke(c)) {
                std::string znacka(1, c);
                ++pos_;
                // A small letter is always taken into the symbol, with no second try: "Co" is
                // cobalt, while "CO" is carbon and oxygen.
                if (!Konec() && JeMale(Znak())) {
                    znacka += Znak();
                    ++pos_;
                }
                if (!JeZnackaPrvku(znacka))
                    Chyba(clen_, "neznámá značka prvku \"" + znacka + "\"");
                jednotka[znacka] = 1;
            } else if (c == '(' || c == '[') {
                const char par = c == '(' ? ')' : ']';
                ++pos_;
                // The inner level returns its sum for one bracket, and the count after the bracket
                // multiplies it below. In K4[Fe(CN)6] the round bracket gives C 1, N 1, which
                // times 6 joins Fe 1 as C 6, N 6 inside the square one.
                jednotka = Posloupnost(par);
                ++pos_; // the closing bracket, which Posloupnost has found
                if (jednotka.empty())
                    Chyba(clen_, "prázdná závorka");
            } else if (c == ')' || c == ']') {
                // At the top level zaviraci is '\0', so any closing bracket there is unpaired. A
                // matching one is left unread for the caller to step over.
                if (c != zaviraci)
                    Chyba(clen_, std::string("nepárová závorka \"") + c + "\"");
                return soucet;
            } else if (JeMale(c)) {
                Chyba(clen_, "značka prvku musí začínat velkým písmenem");
            } else if (JeCislice(c)) {
                Chyba(clen_, "číslo na místě, kde má být značka prvku nebo závorka");
            } else {
                Chyba(clen_, c == ' ' ? std::string("mezera uvnitř vzorce") : "nepovolený " + PopisZnaku(c));
            }
            long long pocet = 1;
            if (!Konec() && JeCislice(Znak()))
                pocet = Cislo("počet atomů");
            Pricti(soucet, jednotka, pocet, clen_);
        }
    }

    // "^^2-", "^^+" is a charge and gives its value; "^3", "^-2" is an oxidation number, shown as a Roman
    // superscript and meaning nothing for balance.
    int Horni() {
        ++pos_;
        if (!Konec() && Znak() == '^') {
            ++pos_;
            int velikost = 1;
            if (!Konec() && JeCislice(Znak()))
                velikost = Cislo("náboj");
            if (Konec() || (Znak() != '+' && Znak() != '-'))
                Chyba(clen_, "náboj za \"^^\" musí končit znaménkem + nebo -");
            const int naboj = Znak() == '+' ? velikost : -velikost;
            ++pos_;
            return naboj;
        }
        if (!Konec() && (Znak() == '+' || Znak() == '-'))
            ++pos_;
        // Exactly one digit is read. A further character, as in "^2-", stays unread and is refused
        // by Cti.
        if (Konec() || Znak() < '0' || Znak() > '8')
            Chyba(clen_, "oxidační číslo za \"^\" musí být číslice 0 až 8");
        ++pos_;
        return 0;
    }

    std::string_view clen_;
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The formula is read without its coefficient, which is multiplied in here. Digits still leading
// c.vzorec would count as well, through RozeberVzorec.
Slozeni SlozeniStrany(const std::vector<Clen>& strana) {
    Pocty atomy;
    long long naboj = 0;
    for (const Clen& c : strana) {
        const Slozeni s = RozeberVzorec(c.vzorec);
        for (const auto& [znacka, pocet] : s.atomy)
            atomy[znacka] += static_cast<long long>(pocet) * c.koeficient;
        naboj += static_cast<long long>(s.naboj) * c.koeficient;
    }
    Slozeni vysledek;
    for (const auto& [znacka, pocet] : atomy)
        vysledek.atomy[znacka] = static_cast<int>(pocet);
    vysledek.naboj = static_cast<int>(naboj);
    return vysledek;
}

} // namespace

bool JeZnackaPrvku(std::string_view text) {
    return std::find(kZnacky.begin(), kZnacky.end(), text) != kZnacky.end();
}

Clen OddelKoeficient(std::string_view clen) {
    if (clen.empty())
        Chyba(clen, "prázdný člen");
    std::size_t cislic = 0;
    while (cislic < clen.size() && JeCislice(clen[cislic]))
        ++cislic;
    Clen vysledek;
    vysledek.vzorec = std::string(clen.substr(cislic));
    if (cislic == 0)
        return vysledek;
    if (cislic == clen.size())
        Chyba(clen, "člen je jen číslo, chybí vzorec");
    if (clen[0] == '0')
        Chyba(clen, "koeficient nesmí být 0 ani začínat nulou");
    // With at most three digits left, atoi below cannot go beyond 999.
    if (cislic > 3)
        Chyba(clen, "koeficient je příliš velký");
    vysledek.koeficient = std::atoi(std::string(clen.substr(0, cislic)).c_str());
    return vysledek;
}

Slozeni RozeberVzorec(std::string_view clen) {
    const Clen c = OddelKoeficient(clen);
    Slozeni s;
    // The electron is caught before the reader, which would refuse the small "e". Its charge is
    // still multiplied below, so "2e^^-" gives -2.
    if (c.vzorec == "e-" || c.vzorec == "e^^-") {
        s.naboj = -1;
    } else {
        s = Ctenar(clen, c.vzorec).Cti();
    }
    for (auto& [znacka, pocet] : s.atomy) {
        if (static_cast<long long>(pocet) * c.koeficient > kNejvicAtomu)
            Chyba(clen, "příliš mnoho atomů " + znacka);
        pocet *= c.koeficient;
    }
    // Charge and coefficient are each at most 999 in size, so the product fits an int.
    s.naboj *= c.koeficient;
    return s;
}

std::string RozdilStran(const std::vector<Clen>& leva, const std::vector<Clen>& prava) {
    const Slozeni l = SlozeniStrany(leva);
    const Slozeni p = SlozeniStrany(prava);
    // A new pair starts as 0 and 0, so an element found on one side only is still reported: H2
    // against O2 gives "H: vlevo 2, vpravo 0; O: vlevo 0, vpravo 2".
    std::map<std::string, std::pair<int, int>> srovnani;
    for (const auto& [znacka, pocet] : l.atomy)
        srovnani[znacka].first = pocet;
    for (const auto& [znacka, pocet] : p.atomy)
        srovnani[znacka].second = pocet;
    std::string rozdil;
    const auto pridej = [&rozdil](const std::string& co, int vlevo, int vpravo) {
        if (vlevo == vpravo)
            return;
        if (!rozdil.empty())
            rozdil += "; ";
        rozdil += co + ": vlevo " + std::to_string(vlevo) + ", vpravo " + std::to_string(vpravo);
    };
    for (const auto& [znacka, pocty] : srovnani)
        pridej(znacka, pocty.first, pocty.second);
    pridej("náboj", l.naboj, p.naboj);
    return rozdil;
}

bool JeVyrovnana(const std::vector<Clen>& leva, const std::vector<Clen>& prava) {
    return RozdilStran(leva, prava).empty();
}

bool NesoudelneKoeficienty(const std::vector<int>& koeficienty) {
    if (koeficienty.empty())
        return false;
    // gcd(0, k) is k, so starting from 0 lets the first coefficient set the divisor: 2, 1, 2 ends
    // at 1 and passes, 4, 2, 4 ends at 2 and fails.
    int delitel = 0;
    for (int k : koeficienty) {
        if (k <= 0)
            return false;
        delitel = std::gcd(delitel, k);
    }
    return delitel == 1;
}

// Both other answers of the balancer, no balance and several independent ratios, come back as
// false.
bool JednoznacneVyrovnani(const std::vector<Clen>& leva, const std::vector<Clen>& prava) {
    std::vector<Slozeni> l, p;
    for (const Clen& c : leva)
        l.push_back(RozeberVzorec(c.vzorec));
    for (const Clen& c : prava)
        p.push_back(RozeberVzorec(c.vzorec));
    return Vycisli(l, p).druh == Vycisleni::Druh::Jednoznacne;
}
