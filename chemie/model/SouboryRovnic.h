#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The files of reactions (REAKCE.DAT) and of equations to balance (vyrov.dat) share one skeleton: two integer
// lines, the second the number N of blocks, then N blocks of a title, the left members one a line, "-->", the
// right members, "~" and three integer lines (not used, group, level).

inline constexpr int kMaxRovnic = 300;         // blocks a file may hold: the size of the exercises' tables
inline constexpr int kMaxClenuStrany = 4;      // members on one side
inline constexpr std::size_t kDelkaClenu = 20; // a stored member text, after conversion
inline const std::string kBezClenu = "#";      // a position without a member

// Members are kept at positions 1..4 (the left side) and 5..8 (the right side); entry 0 is unused.
inline constexpr int kMistClenu = 8;
template <class T> using ClenyRovnice = std::array<T, kMistClenu + 1>;

struct RadekClenu {
    std::string text; // the whole line as written, code page 1250
    int radek = 0;    // its line number in the file
};

// One block as the file holds it; the checker reads the members' markup from here.
struct ZapisRovnice {
    std::string nazev;
    int radekNazvu = 0;
    std::vector<RadekClenu> leva;
    std::vector<RadekClenu> prava;
    int skupina = 0;
    int radekSkupiny = 0;
    int uroven = 0;
    int radekUrovne = 0; // the last line of the block
};

// Reads the skeleton. Refuses, naming the file and the line: a count outside 0 .. 300, an empty title or
// member (a line lost or added), a member beginning with "#", "-->" or "~" followed by blanks, a side with no
// member or with more than four, a second "-->", a file that ends before a "~" or before an integer line, a
// level outside 1 .. 3, and text after the N-th block (more blocks than line 2 promises).
std::vector<ZapisRovnice> NactiZapisyRovnic(const std::string& soubor);

// Refuses, at its line, a group code outside 1 .. skupin: the exercise could never ask the block.
void ZkontrolujSkupinu(const std::string& soubor, const ZapisRovnice& z, int skupin);

// A fault of a block as chemistry, at its line; the reason in UTF-8.
struct ChybaRovnice {
    int radek = 0;
    std::string duvod;
};

// What is wrong with the block as chemistry, as the checker reports it and the balancing exercise refuses it:
// a member that is no formula, sides that do not balance with the coefficients written, coefficients with a
// common divisor, and an equation that the balancer, given its bare members, balances in several independent
// ratios (a pupil could balance it right and be marked wrong). skryte: the members are those of REAKCE.DAT,
// where a leading "?" marks a hidden one.
std::vector<ChybaRovnice> ChybyRovnice(const ZapisRovnice& z, bool skryte);

// ---------------------------------------------------------------------------------------------------------------
// Reactions with hidden members

inline constexpr int kSkupinReakci = 8; // the topics of the topic selection

// One reaction of REAKCE.DAT as the exercise keeps it.
struct Reakce {
    // The converted member text cut to 20 characters, a hidden member with its leading "?", "#" where there
    // is no member.
    ClenyRovnice<std::string> cleny;
    std::int32_t skupina = 0;
    std::int32_t uroven = 0;
};

struct DataReakci {
    std::vector<Reakce> reakce;
    // The converted formula of every hidden member, once, in the order first read; a formula that differs
    // from an earlier one only in the case of its letters is left out.
    std::vector<std::string> odpovedi;
};

// Reads the reactions. Refuses what NactiZapisyRovnic refuses, a group outside 1 .. 8, a member longer than
// its 20-character field after conversion (a hidden one keeps its "?"), a "?" without a formula and a
// reaction without a hidden member. With soudit it also refuses a hidden formula that differs from an
// earlier one only in the case of its letters ("CO" and "Co"): the pool holds one of them, and the other
// could never be answered right. The checker reads without soudit and reports every such fault itself.
DataReakci NactiReakce(const std::string& soubor = "REAKCE.DAT", bool soudit = true);

// ---------------------------------------------------------------------------------------------------------------
// Equations to balance

inline constexpr int kNejvyssiKoeficient = 16; // the coefficient lists offer 1 .. 16
inline constexpr int kSkupinRovnic = 10;       // group codes that can be asked

// The coefficient written in front of a member: its leading decimal digits, 1 when there are none. The rest
// of the line goes to vzorec. "2H2O" gives 2 and "H2O", "12NH3" 12 and "NH3". A run of digits too long for
// a coefficient gives a value above every offered one.
int KoeficientClenu(std::string_view radek, std::string& vzorec);

// One equation of vyrov.dat as the exercise keeps it.
struct VyrovnavanaRovnice {
    // The converted formula without its coefficient, cut to 20 characters, "#" where there is no member.
    ClenyRovnice<std::string> cleny;
    ClenyRovnice<std::int32_t> koeficienty; // -1 where there is no member
    std::int32_t skupina = 0;
    std::int32_t uroven = 0;
};

// Reads the equations. Refuses what NactiZapisyRovnic refuses, a group outside 1 .. 10, a member that is only
// a coefficient, a blank between the coefficient and the formula ("2 HCl" would show the blank), a formula
// longer than its 20-character field after conversion, and a coefficient outside 1 .. 16, which no pupil
// could choose. With soudit it also refuses the first fault ChybyRovnice finds. The checker reads without
// soudit and reports every such fault itself.
std::vector<VyrovnavanaRovnice> NactiVyrovnavani(const std::string& soubor = "vyrov.dat", bool soudit = true);

// ---------------------------------------------------------------------------------------------------------------
// A side of an equation as the exercises write it: the members joined by " + ", each a coefficient text
// directly followed by its formula. The windows place their coloured overlays and lists by where a member
// begins in this text.
class StranaRovnice {
public:
    static constexpr std::size_t npos = std::string::npos;

    void pridej(int misto, const std::string& koeficient, const std::string& vzorec);

    const std::string& text() const { return text_; }
    // Where the member at position misto begins in the text, and where its formula begins after the
    // coefficient; npos when the side does not show that member.
    std::size_t zacatekClenu(int misto) const;
    std::size_t zacatekVzorce(int misto) const;

private:
    struct Umisteni {
        int misto;
        std::size_t clen;
        std::size_t vzorec;
    };
    const Umisteni* najdi(int misto) const;

    std::string text_;
    std::vector<Umisteni> cleny_;
};
