/*
 * Reads files of chemical equations and turns their records into reactions with hidden formulas or
 * equations to balance. NactiZapisyRovnic does the parsing for both and keeps line numbers with
 * the parts, so that later checks can name the offending line. NactiReakce and NactiVyrovnavani
 * then convert the members for the chemical face and place them at fixed positions. Chemical
 * faults are gathered by ChybyRovnice, while faults of form stop the reading at once.
 * StranaRovnice builds the text of one side and remembers where its members lie.
 */
#include "model/SouboryRovnic.h"

#include "base/Cp1250.h"
#include "base/DataFile.h"
#include "base/Pocty.h"
#include "base/IoError.h"
#include "model/Obtiznost.h"
#include "model/PrevPis.h"
#include "model/Vycislovani.h"
#include "model/Vzorec.h"

#include <algorithm>
#include <map>

namespace {

const std::string kOddelovac = "-->";
const std::string kKonec = "~";

std::string cislo(long long n) {
    return std::to_string(n);
}

std::string citace(const std::string& cp1250) {
    return "\"" + cp1250ToUtf8(cp1250) + "\"";
}

bool jePrazdny(const std::string& radek) {
    // A line of blanks counts as empty, as does one with no characters.
    return radek.find_first_not_of(' ') == std::string::npos;
}

// Calls f for every member of the block with its position: 1..4 on the left, 5..8 on the right.
template <class F> void kazdyClen(const ZapisRovnice& z, F f) {
    // The right side starts at 5 however short the left is, so a position alone tells the side.
    // Unused positions are not visited and keep what the caller filled in.
    for (std::size_t i = 0; i < z.leva.size(); ++i)
        f(z.leva[i], 1 + i);
    for (std::size_t i = 0; i < z.prava.size(); ++i)
        f(z.prava[i], 5 + i);
}

// The member's text converted for the chemical face, which must fit its 20-character field; popis names it in
// the message.
std::string prevedClen(const std::string& soubor, const RadekClenu& c, const std::string& text,
                       const std::string& popis) {
    // The length is measured after conversion, since the "^" markers are gone by then and take no
    // room in the field.
    std::string clen = PrevodPisma(text);
    if (clen.size() > kDelkaClenu)
        failAtLine(soubor, c.radek,
                   popis + " má po převodu " +
                       PocetSlovem(static_cast<long long>(clen.size()), "znak", "znaky", "znaků") +
                       ", vejde se nejvýše " + cislo(kDelkaClenu));
    return clen;
}

} // namespace

std::vector<ZapisRovnice> NactiZapisyRovnic(const std::string& jmeno) {
    TextFile soubor(jmeno);
    soubor.readInt(); // item 1: replaced by the count that follows
    const int pocet = soubor.readInt(0, kMaxRovnic, "počet záznamů");
    std::vector<ZapisRovnice> zapisy;
    zapisy.reserve(static_cast<std::size_t>(pocet));
    for (int j = 1; j <= pocet; ++j) {
        ZapisRovnice z;
        if (soubor.atEnd())
            soubor.fail("soubor končí, chybí záznam " + cislo(j) + " z " + cislo(pocet));
        z.nazev = soubor.readTextLine("název záznamu " + cislo(j));
        z.radekNazvu = soubor.lineNumber();
        soubor.refuseSpoiltMarker(z.nazev, kOddelovac);
        soubor.refuseSpoiltMarker(z.nazev, kKonec);
        // The side being filled. It moves from left to right at "-->" and so also records whether
        // that line has been seen.
        std::vector<RadekClenu>* strana = &z.leva;
        for (;;) {
            if (soubor.atEnd())
                soubor.fail("soubor končí uprostřed záznamu " + cislo(j) + ", chybí řádek \"~\"");
            std::string radek = soubor.readLine();
            soubor.refuseSpoiltMarker(radek, kOddelovac);
            soubor.refuseSpoiltMarker(radek, kKonec);
            if (radek == kOddelovac) {
                // Already on the right side means that "-->" came before in this record, perhaps
                // because the "~" between two records is missing.
                if (strana == &z.prava)
                    soubor.fail("druhý řádek \"-->\" v jednom záznamu");
                if (z.leva.empty())
                    soubor.fail("levá strana nemá žádný člen");
                strana = &z.prava;
                continue;
            }
            if (radek == kKonec) {
                // Together with the check at "-->", this ensures that a finished record has at
                // least one member on each side.
                if (strana != &z.prava)
                    soubor.fail("záznam nemá řádek \"-->\" mezi levou a pravou stranou");
                if (z.prava.empty())
                    soubor.fail("pravá strana nemá žádný člen");
                break;
            }
            if (jePrazdny(radek))
                soubor.fail("očekáván člen rovnice, \"-->\" nebo \"~\", nalezen prázdný řádek");
            // The integer lines that close a block, read as members, mean that its "~" was lost.
            if (strana == &z.prava && radek.find_first_not_of("0123456789 ") == std::string::npos)
                soubor.fail("očekáván člen pravé strany nebo \"~\", nalezeno číslo " + citace(radek) +
                            "; chybí řádek \"~\" před ním?");
            // Such a member could not be told from an empty position, which the loaders mark with
            // kBezClenu.
            if (radek.starts_with(kBezClenu))
                soubor.fail("člen nesmí začínat znakem \"#\", který značí prázdné místo rovnice");
            // Tested before the member is added, so a full side is still accepted when its closing
            // line follows; the message names the line that was expected instead.
            if (static_cast<int>(strana->size()) == kMaxClenuStrany)
                soubor.fail(std::string(strana == &z.leva ? "levá" : "pravá") + " strana má víc než " +
                            cislo(kMaxClenuStrany) + " členy, očekáván řádek \"" +
                            (strana == &z.leva ? kOddelovac : kKonec) + "\", nalezeno " + citace(radek));
            // No line is read in between, so lineNumber() still belongs to this member.
            strana->push_back({std::move(radek), soubor.lineNumber()});
        }
        soubor.readInt(); // not used
        z.skupina = soubor.readInt();
        z.radekSkupiny = soubor.lineNumber();
        z.uroven = soubor.readInt(1, kNejvyssiUroven, "obtížnost");
        z.radekUrovne = soubor.lineNumber();
        zapisy.push_back(std::move(z));
    }
    // Blank lines at the end are tolerated. Other text suggests that the count is too low, and the
    // records beyond it would otherwise be dropped silently.
    while (!soubor.atEnd())
        if (!jePrazdny(soubor.readLine()))
            soubor.fail("za posledním ze " + cislo(pocet) +
                        " záznamů, které udává řádek 2, následuje další text; opravte počet záznamů");
    return zapisy;
}

void ZkontrolujSkupinu(const std::string& soubor, const ZapisRovnice& z, int skupin) {
    // The permitted number of groups differs between reactions and equations, so the loaders check
    // it rather than the common parser.
    if (z.skupina < 1 || z.skupina > skupin)
        failAtLine(soubor, z.radekSkupiny,
                   "číslo skupiny musí být 1 až " + cislo(skupin) + ", nalezeno " + cislo(z.skupina));
}

// Returns the faults instead of raising them, so a caller can show several at once. Unreadable
// members each give an entry with their own line; a fault of the equation as a whole gives a
// single entry at the line of its name.
std::vector<ChybaRovnice> ChybyRovnice(const ZapisRovnice& z, bool skryte) {
    std::vector<ChybaRovnice> chyby;
    const std::string nazev = citace(z.nazev);
    const std::string druh = skryte ? "reakce " : "rovnice ";
    std::vector<Clen> strany[2];
    std::vector<int> koeficienty;
    bool citelne = true;
    int s = 0;
    for (const auto* strana : {&z.leva, &z.prava}) {
        for (const RadekClenu& c : *strana) {
            // The "?" only marks the member as hidden and is no part of its formula. Without
            // skryte it is left in place and read as part of the text.
            const std::string text = skryte && c.text.starts_with('?') ? c.text.substr(1) : c.text;
            try {
                Clen clen = OddelKoeficient(text);
                // The parsed formula is not kept; the call is made for the IoError it raises on a
                // formula it cannot read.
                RozeberVzorec(text);
                koeficienty.push_back(clen.koeficient);
                strany[s].push_back(std::move(clen));
            } catch (const IoError& e) {
                // Reading goes on with the next member, so one pass reports every unreadable one.
                chyby.push_back({c.radek, e.what()});
                citelne = false;
            }
        }
        ++s;
    }
    // With a member missing from strany, the balance below would be judged on an incomplete
    // equation.
    if (!citelne)
        return chyby;
    // The three checks go from the coarsest on and stop at the first that fails. An equation with
    // coefficients 4, 2, 4, as in 4 H2 + 2 O2 --> 4 H2O, balances but fails the second check,
    // because 2 divides them all.
    const std::string rozdil = RozdilStran(strany[0], strany[1]);
    if (!rozdil.empty())
        chyby.push_back({z.radekNazvu, druh + nazev + " není vyrovnaná (" + rozdil + ")"});
    else if (!NesoudelneKoeficienty(koeficienty))
        chyby.push_back({z.radekNazvu,
                         "koeficienty " + druh + nazev + " mají společného dělitele, nejsou nejmenší možné"});
    else if (!JednoznacneVyrovnani(strany[0], strany[1]))
        chyby.push_back(
            {z.radekNazvu, skryte ? "reakci " + nazev +
                                        " lze vyrovnat více poměry koeficientů, zapsané nejsou jediné "
                                        "správné"
                                  : "rovnici " + nazev +
                                        " lze vyrovnat více poměry koeficientů, žák by mohl vyrovnat "
                                        "správně a dostat \"Špatně\""});
    return chyby;
}

// ---------------------------------------------------------------------------------------------------------------
// Reactions

DataReakci NactiReakce(const std::string& soubor, bool soudit) {
    // odpovedi collects each hidden formula once across the whole file, in order of first
    // appearance. With soudit off, formulas differing only in the case of letters share the first
    // one's entry without complaint.
    DataReakci data;
    std::map<std::string, int> skryte; // converted hidden formula -> its first line
    for (const ZapisRovnice& z : NactiZapisyRovnic(soubor)) {
        ZkontrolujSkupinu(soubor, z, kSkupinReakci);
        Reakce r;
        // Positions without a member keep this mark.
        r.cleny.fill(kBezClenu);
        bool skryty = false;
        kazdyClen(z, [&](const RadekClenu& c, std::size_t misto) {
            const std::string& radek = c.text;
            // The stored member keeps its "?", so a hidden formula has one character less of the field.
            r.cleny[misto] = prevedClen(
                soubor, c, radek, (radek.starts_with('?') ? "skrytý vzorec " : "člen ") + citace(radek));
            if (!radek.starts_with('?'))
                return;
            skryty = true;
            // Converted without the "?", so that the answer offered is the bare formula; the
            // member stored in r.cleny keeps it.
            const std::string vzorec = PrevodPisma(std::string_view(radek).substr(1));
            if (jePrazdny(vzorec))
                failAtLine(soubor, c.radek, "za \"?\" chybí skrytý vzorec");
            const auto stejny =
                std::find_if(data.odpovedi.begin(), data.odpovedi.end(),
                             [&](const std::string& o) { return StejnyVzorecAzNaVelikost(o, vzorec); });
            // Entered before the comparison and under the exact spelling, so each text in odpovedi
            // has its line here and the at() in the message finds it. A repeated formula keeps its
            // first line.
            skryte.try_emplace(vzorec, c.radek);
            if (stejny == data.odpovedi.end())
                data.odpovedi.push_back(vzorec);
            else if (soudit && *stejny != vzorec)
                failAtLine(
                    soubor, c.radek,
                    "skrytý vzorec " + citace(radek.substr(1)) + " se od vzorce z řádku " +
                        cislo(skryte.at(*stejny)) +
                        " liší jen velikostí písmen; nabídka má jen jeden z nich a druhý nepůjde zodpovědět");
        });
        // Without a hidden member the reaction would have nothing to ask.
        if (!skryty)
            failAtLine(soubor, z.radekNazvu,
                       "reakce " + citace(z.nazev) + " nemá žádný skrytý člen (řádek začínající \"?\")");
        r.skupina = z.skupina;
        r.uroven = z.uroven;
        data.reakce.push_back(std::move(r));
    }
    return data;
}

// ---------------------------------------------------------------------------------------------------------------
// Equations to balance

int KoeficientClenu(std::string_view radek, std::string& vzorec) {
    // Counts the leading digits and builds their value in the same pass. "12H2O" gives 12 and the
    // formula "H2O"; "H2O" gives 1, the coefficient that is not written; "0H2" gives 0, which
    // NactiVyrovnavani refuses.
    std::size_t cislic = 0;
    long long hodnota = 0;
    while (cislic < radek.size() && radek[cislic] >= '0' && radek[cislic] <= '9') {
        // Anything past three digits is far outside the offered range; stop growing before it could overflow.
        if (hodnota < 1000)
            hodnota = hodnota * 10 + (radek[cislic] - '0');
        // The digits are counted even when the value no longer grows, so that none of them is left
        // in the formula: "12345H2" gives 1234 and "H2".
        ++cislic;
    }
    vzorec = std::string(radek.substr(cislic));
    return cislic == 0 ? 1 : static_cast<int>(hodnota);
}

std::vector<VyrovnavanaRovnice> NactiVyrovnavani(const std::string& soubor, bool soudit) {
    std::vector<VyrovnavanaRovnice> rovnice;
    for (const ZapisRovnice& z : NactiZapisyRovnic(soubor)) {
        ZkontrolujSkupinu(soubor, z, kSkupinRovnic);
        VyrovnavanaRovnice r;
        r.cleny.fill(kBezClenu);
        // No coefficient read from a file can be -1, so it marks the positions without a member.
        r.koeficienty.fill(-1);
        kazdyClen(z, [&](const RadekClenu& c, std::size_t misto) {
            std::string vzorec;
            const int koeficient = KoeficientClenu(c.text, vzorec);
            if (koeficient < 1 || koeficient > kNejvyssiKoeficient)
                failAtLine(soubor, c.radek,
                           "koeficient členu " + citace(c.text) + " musí být 1 až " +
                               cislo(kNejvyssiKoeficient) + ", aby jej šlo zvolit");
            // Comes before the test for a leading blank, so a member of a coefficient and blanks
            // is reported as having no formula, not as having a gap.
            if (jePrazdny(vzorec))
                failAtLine(soubor, c.radek, "člen " + citace(c.text) + " má jen koeficient, chybí vzorec");
            if (vzorec.starts_with(' '))
                failAtLine(soubor, c.radek,
                           "člen " + citace(c.text) +
                               " má mezi koeficientem a vzorcem mezeru, kterou by cvičení ukázalo; pište jej "
                               "bez ní");
            // Only the formula is converted and stored; the coefficient is kept apart as a number
            // because it is what the pupil has to find.
            r.cleny[misto] = prevedClen(soubor, c, vzorec, "vzorec " + citace(vzorec));
            r.koeficienty[misto] = koeficient;
        });
        if (soudit)
            if (const std::vector<ChybaRovnice> chyby = ChybyRovnice(z, false); !chyby.empty())
                failAtLine(soubor, chyby.front().radek, chyby.front().duvod);
        r.skupina = z.skupina;
        r.uroven = z.uroven;
        rovnice.push_back(std::move(r));
    }
    return rovnice;
}

// ---------------------------------------------------------------------------------------------------------------
// A side of an equation

void StranaRovnice::pridej(int misto, const std::string& koeficient, const std::string& vzorec) {
    // The separator is added before the positions are taken, so they point at the member and not
    // at " + ".
    if (!text_.empty())
        text_ += " + ";
    // After "2" with "H2" and then an empty coefficient with "O2", the text is "2H2 + O2". The
    // first member starts at 0 and its formula at 1; the second has both at 6, as it shows no
    // coefficient.
    cleny_.push_back({misto, text_.size(), text_.size() + koeficient.size()});
    text_ += koeficient + vzorec;
}

const StranaRovnice::Umisteni* StranaRovnice::najdi(int misto) const {
    const auto u =
        std::find_if(cleny_.begin(), cleny_.end(), [misto](const Umisteni& c) { return c.misto == misto; });
    // The pointer leads into cleny_, so a later pridej may invalidate it; the callers here copy
    // the offset out at once.
    return u == cleny_.end() ? nullptr : &*u;
}

std::size_t StranaRovnice::zacatekClenu(int misto) const {
    const Umisteni* u = najdi(misto);
    // A position that was never added to this side gives npos, which callers must test for before
    // using it as an offset.
    return u ? u->clen : npos;
}

std::size_t StranaRovnice::zacatekVzorce(int misto) const {
    const Umisteni* u = najdi(misto);
    return u ? u->vzorec : npos;
}
