/*
 * Loads one crossword from a text file and runs its solving. NactiKrizovkuZeSouboru reads the file
 * twice, first to compare the announced count with the "***" lines, then to read the chosen
 * crossword and check its shape. Lusteni::Nacti copies the result into the solution, the pupil's
 * grid and the clues, and must succeed before there is anything to type into. Typing and cursor
 * moves then change the grid and cursor, relying on the cursor standing on a cell, until
 * Zkontroluj sets vyreseno_ and lzePsat turns typing off.
 */
#include "model/Krizovky.h"

#include "base/DataFile.h"
#include "base/Pocty.h"
#include "model/Znaky.h"

#include <algorithm>

namespace {

const std::string kZacatekKrizovky = "***";

std::string cislo(int n) {
    return std::to_string(n);
}

std::string znaku(std::size_t n) {
    return PocetSlovem(static_cast<long long>(n), "znak", "znaky", "znaků");
}

// The next line of a crossword; the file must not end before it.
std::string radekKrizovky(TextFile& soubor, const std::string& co) {
    if (soubor.atEnd())
        soubor.fail("soubor končí, chybí " + co);
    return soubor.readLine();
}

// A row of the grid with every cell empty: a blank in each place but the "." ones.
std::string prazdnyRadek(std::string radek) {
    // The "." places survive, so a correctly filled row equals its solution as a whole string.
    std::replace_if(
        radek.begin(), radek.end(), [](char znak) { return znak != '.'; }, ' ');
    return radek;
}

} // namespace

Krizovka NactiKrizovkuZeSouboru(const std::string& jmeno, int poradi, int& pocetKrizovek) {
    TextFile soubor(jmeno);
    const int pocet = soubor.readInt();
    if (pocet < 1)
        soubor.fail("počet křížovek musí být aspoň 1, je " + cislo(pocet));
    int zacatku = 0;
    while (!soubor.atEnd()) {
        const std::string radek = soubor.readLine();
        soubor.refuseSpoiltMarker(radek, kZacatekKrizovky);
        zacatku += radek == kZacatekKrizovky;
    }
    // A count above the crosswords present would draw a missing one, a count below leaves the rest
    // unreachable.
    if (zacatku != pocet) {
        // Back to the count, so that the refusal points at its line and not at the end of the
        // file.
        soubor.rewind();
        soubor.readInt();
        soubor.fail("soubor ohlašuje " + PocetSlovem(pocet, "křížovku", "křížovky", "křížovek") +
                    ", ale začátků \"***\" má " + cislo(zacatku));
    }
    pocetKrizovek = pocet;

    soubor.rewind();
    soubor.readInt();
    // Stops just behind the marker numbered poradi, with the title next. A number above the count
    // runs to the end of the file and is refused by radekKrizovky.
    for (int nalezeno = 0; nalezeno < poradi;)
        if (radekKrizovky(soubor, "začátek křížovky \"***\"") == kZacatekKrizovky)
            ++nalezeno;

    Krizovka k;
    k.nadpis = radekKrizovky(soubor, "název křížovky");
    const int radku = soubor.readInt();
    if (radku < 1 || radku > kMaxRadkuKrizovky)
        soubor.fail("počet řádků křížovky musí být 1 až " + cislo(kMaxRadkuKrizovky) + ", je " +
                    cislo(radku));
    for (int r = 1; r <= radku; ++r) {
        std::string radek = radekKrizovky(soubor, "řádek řešení " + cislo(r));
        if (radek.empty())
            soubor.fail("prázdný řádek řešení");
        if (radek.size() > kDelkaRadkuKrizovky)
            soubor.fail("řádek řešení má " + znaku(radek.size()) + ", nejvýše smí mít " +
                        cislo(static_cast<int>(kDelkaRadkuKrizovky)));
        // The first row sets the width. The r > 1 test must come first, as front() has no row to
        // return while reseni is empty.
        if (r > 1 && radek.size() != k.reseni.front().size())
            soubor.fail("řádek řešení má " + znaku(radek.size()) + ", první řádek " +
                        cislo(static_cast<int>(k.reseni.front().size())));
        if (radek.find_first_not_of('.') == std::string::npos)
            soubor.fail("řádek řešení je celý z teček, nemá žádné políčko");
        // The unsigned parameter matters: as a signed char, an accented letter of the code page
        // would be negative and pass for a control character.
        if (std::any_of(radek.begin(), radek.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; }))
            soubor.fail("řádek řešení obsahuje mezeru, tabulátor nebo řídicí znak, který nelze napsat");
        k.reseni.push_back(std::move(radek));
    }
    for (int r = 1; r <= radku; ++r)
        k.legenda.push_back(radekKrizovky(soubor, "legenda k řádku " + cislo(r)).substr(0, kDelkaLegendy));
    const int sirka = static_cast<int>(k.reseni.front().size());
    k.tajenka = soubor.readInt();
    if (k.tajenka < 1 || k.tajenka > sirka)
        soubor.fail("sloupec tajenky musí být 1 až " + cislo(sirka) + ", je " + cislo(k.tajenka));
    return k;
}

void Lusteni::Nacti(const std::string& soubor, int cislo) {
    int pocet = 0;
    const Krizovka k = NactiKrizovkuZeSouboru(soubor, cislo, pocet);
    nadpis_ = k.nadpis;
    cislo_ = cislo;
    pocet_ = pocet;
    vyska_ = static_cast<int>(k.reseni.size());
    sirka_ = static_cast<int>(k.reseni.front().size());
    tajenka_ = k.tajenka;
    for (int r = 1; r <= vyska_; ++r) {
        // Rows move from index 0 in the file's data to index 1 here, and row 0 stays unused. Rows
        // beyond vyska_ keep what a taller crossword left in them, so loops must end at vyska_.
        std::string& reseni = reseni_[r] = k.reseni[static_cast<std::size_t>(r - 1)];
        legenda_[r] = k.legenda[static_cast<std::size_t>(r - 1)];
        // Napis stores capitals through the same function, so typed and stored letters compare
        // equal byte by byte.
        for (char& znak : reseni)
            znak = VelkePismeno(znak);
        vyplneno_[r] = prazdnyRadek(reseni);
    }
    NaZacatekRadku(1);
    vyreseno_ = false;
}

bool Lusteni::JePolicko(int sloupec, int radek) const {
    // The bounds come first because callers ask about neighbours outside the grid, such as column
    // 0, which would index before the row's start.
    return sloupec >= 1 && sloupec <= sirka_ && radek >= 1 && radek <= vyska_ &&
           reseni_[radek][sloupec - 1] != '.';
}

void Lusteni::NaZacatekRadku(int radek) {
    kurzorY_ = radek;
    kurzorX_ = 1;
    // Ends on a cell because the reader refuses rows made of dots alone: in "..AB" the cursor
    // stops at column 3.
    while (kurzorX_ < sirka_ && !JePolicko(kurzorX_, radek))
        ++kurzorX_;
}

bool Lusteni::NaDalsiRadek() {
    if (!lzePsat())
        return false;
    NaZacatekRadku(kurzorY_ < vyska_ ? kurzorY_ + 1 : 1);
    return true;
}

bool Lusteni::Napis(char znak) {
    // The cast keeps accented letters, negative where char is signed, from being refused as
    // control characters.
    if (!lzePsat() || znak == '.' || znak == ' ' || static_cast<unsigned char>(znak) < ' ' || znak == '\x7F')
        return false;
    bunka(kurzorX_, kurzorY_) = VelkePismeno(znak);
    // A "." ends the typing run even if cells follow it: in "AB.C" the cursor goes from B to the
    // next row, not to C.
    if (JePolicko(kurzorX_ + 1, kurzorY_))
        ++kurzorX_;
    else
        NaDalsiRadek();
    return true;
}

bool Lusteni::Smaz() {
    // On the first cell of a run nothing is emptied, since the cell to the left is what gets
    // erased.
    if (!lzePsat() || !JePolicko(kurzorX_ - 1, kurzorY_))
        return false;
    --kurzorX_;
    bunka(kurzorX_, kurzorY_) = ' ';
    return true;
}

bool Lusteni::Posun(Smer smer) {
    if (!lzePsat())
        return false;
    // Comparisons count as 0 or 1, so only one coordinate shifts: Vlevo from column 3, row 2 gives
    // column 2, row 2.
    const int c = kurzorX_ + (smer == Smer::Vpravo) - (smer == Smer::Vlevo);
    const int r = kurzorY_ + (smer == Smer::Dolu) - (smer == Smer::Nahoru);
    if (JePolicko(c, r)) {
        kurzorX_ = c;
        kurzorY_ = r;
    }
    return true;
}

bool Lusteni::Presun(int sloupec, int radek) {
    if (!JePolicko(sloupec, radek))
        return false;
    kurzorX_ = sloupec;
    kurzorY_ = radek;
    return true;
}

void Lusteni::Vylustit() {
    for (int r = 1; r <= vyska_; ++r)
        vyplneno_[r] = reseni_[r];
}

std::vector<int> Lusteni::Zkontroluj() {
    std::vector<int> smazane;
    // Without the vyska_ test, a grid with no rows would pass the loops below and be marked
    // solved.
    if (vyska_ == 0 || vyreseno_)
        return smazane;
    for (int r = 1; r <= vyska_; ++r) {
        if (vyplneno_[r].find(' ') != std::string::npos || vyplneno_[r] == reseni_[r])
            continue;
        vyplneno_[r] = prazdnyRadek(vyplneno_[r]);
        smazane.push_back(r);
    }
    vyreseno_ = true;
    // Compared after the emptying above. With solution "KOLO" and secret column 2, a full "KOLA"
    // has just lost its O and keeps the crossword unsolved, while " O  " passes. A row with "." in
    // that column matches by itself.
    for (int r = 1; r <= vyska_; ++r)
        vyreseno_ = vyreseno_ && vyplneno_[r][tajenka_ - 1] == reseni_[r][tajenka_ - 1];
    return smazane;
}
