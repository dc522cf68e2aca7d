#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

inline constexpr int kMaxRadkuKrizovky = 50;
inline constexpr std::size_t kDelkaRadkuKrizovky = 50;
inline constexpr std::size_t kDelkaLegendy = 80;

// One crossword of KRIZOVKY.DAT as it stands in the file.
struct Krizovka {
    std::string nadpis;
    std::vector<std::string> reseni;  // one row per clue, "." where the row has no cell; all of one length
    std::vector<std::string> legenda; // clue of each row
    int tajenka = 0;                  // column of the secret word, from 1
};

// Reads crossword number cislo (from 1) of the crossword file and the number of crosswords the file
// announces. Refuses, naming the file and line, a count that differs from the number of "***" lines, a "***"
// followed by blanks, a crossword cut short, a row count outside 1 .. 50, a row longer than 50, rows of
// different lengths, a row without a cell or with a blank or control character (a cell nobody could type),
// and a secret column outside the rows.
Krizovka NactiKrizovkuZeSouboru(const std::string& soubor, int cislo, int& pocetKrizovek);

// The rules of solving one crossword: the pupil's grid, the cursor and whether it is solved. Rows and columns
// count from 1; a row's characters are its columns. Once solved, the grid takes no more typing, but the
// cursor still follows a click.
class Lusteni {
public:
    // Crossword cislo of the file, read whole before anything changes, so that a broken file leaves the
    // crossword on screen as it was. The solution in capitals, the grid empty, the cursor on the first cell
    // of row 1, not solved.
    void Nacti(const std::string& soubor, int cislo);

    // A typed character: its capital goes to the cursor's cell, and the cursor moves right while the row has
    // a next cell, otherwise to the first cell of the next row (after the last row, row 1). ".", a blank and
    // control characters are no letters. Each of these operations returns whether it did anything.
    bool Napis(char znak);
    // Backspace: the cursor moves to the cell on its left, when there is one, and empties it.
    bool Smaz();
    // An arrow key: the cursor moves to the neighbouring cell, when there is one, and stays otherwise.
    enum class Smer { Vlevo, Vpravo, Nahoru, Dolu };
    bool Posun(Smer smer);
    // Enter: the first cell of the next row (after the last row, row 1).
    bool NaDalsiRadek();
    // A click on cell (sloupec, radek): the cursor goes there when it is a cell of the grid, also when
    // solved.
    bool Presun(int sloupec, int radek);
    // Fills the grid with the solution; the next check finds the crossword solved.
    void Vylustit();
    // The check of the grid: every row typed full (no blank) but unlike its solution is emptied, and the
    // crossword is solved once the secret column is right in every row, whatever the other cells hold.
    // Returns the rows emptied.
    std::vector<int> Zkontroluj();

    const std::string& Nadpis() const { return nadpis_; }
    int CisloKrizovky() const { return cislo_; }
    int PocetKrizovek() const { return pocet_; }
    int VyskaMrizky() const { return vyska_; }
    int SirkaMrizky() const { return sirka_; }
    int TajenkaSloupec() const { return tajenka_; }
    const std::array<std::string, kMaxRadkuKrizovky + 1>& Reseni() const { return reseni_; }
    const std::array<std::string, kMaxRadkuKrizovky + 1>& Vyplneno() const { return vyplneno_; }
    const std::array<std::string, kMaxRadkuKrizovky + 1>& Legenda() const { return legenda_; }
    char Bunka(int sloupec, int radek) const { return vyplneno_[radek][sloupec - 1]; }
    // Whether (sloupec, radek) lies in the grid and is a cell, not a "." of the solution.
    bool JePolicko(int sloupec, int radek) const;
    int KurzorX() const { return kurzorX_; }
    int KurzorY() const { return kurzorY_; }
    bool Vyreseno() const { return vyreseno_; }

private:
    char& bunka(int sloupec, int radek) { return vyplneno_[radek][sloupec - 1]; }
    void NaZacatekRadku(int radek);
    bool lzePsat() const { return vyska_ > 0 && !vyreseno_; }

    std::string nadpis_;
    int cislo_ = 0;
    int pocet_ = 0;
    int vyska_ = 0;
    int sirka_ = 0;
    int tajenka_ = 0;
    std::array<std::string, kMaxRadkuKrizovky + 1> reseni_;
    std::array<std::string, kMaxRadkuKrizovky + 1> vyplneno_;
    std::array<std::string, kMaxRadkuKrizovky + 1> legenda_;
    int kurzorX_ = 1;
    int kurzorY_ = 1;
    bool vyreseno_ = false;
};
