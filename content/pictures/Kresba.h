#pragma once

// Drawing and encoding of the program's pictures: the picture sets (the scientists' portraits, the hazard
// pictograms, the laboratory equipment), written as readable text files in one format (a "portrait" is any
// picture of a set) and stored as series of line records, and the flask of the naming quiz, stored as colour
// runs.

#include <cstdint>
#include <string>
#include <vector>

namespace obrazky {

using Bajty = std::vector<std::uint8_t>;

// A straight stroke in picture pixels; both end points are part of it.
struct Tah {
    int barva;
    int x1, y1, x2, y2;
};

struct Portret {
    std::string jmeno;     // UTF-8; the set file holds the same name in code page 1250
    std::vector<Tah> tahy; // in drawing order
};

// Reads one portrait source. Throws std::runtime_error naming the file and line on bad input.
Portret nactiPortret(const std::string& cesta);

// The portrait sources of a folder (*.txt), in name order, which is the order of the series.
std::vector<std::string> souboryPortretu(const std::string& slozka);

// Line records (colour, x1, y1, x2, y2 as bytes) that a reader draws as exactly the given strokes, although
// it starts every line one pixel to the left of the stored point and leaves out the end point.
Bajty zaznamyCar(const std::vector<Tah>& tahy);

// Series files: each holds a count byte, the lengths of its pictures and the pictures themselves.
std::vector<Bajty> souborySerie(const std::vector<Bajty>& obrazky, int naSoubor);

// A picture as palette indices, row by row.
struct Mapa {
    int sirka = 0, vyska = 0;
    std::vector<std::uint8_t> barvy;
    Mapa() = default;
    Mapa(int w, int h, int pozadi) : sirka(w), vyska(h), barvy(std::size_t(w) * h, std::uint8_t(pozadi)) {}
    std::uint8_t& at(int x, int y) { return barvy[std::size_t(y) * sirka + x]; }
    std::uint8_t at(int x, int y) const { return barvy[std::size_t(y) * sirka + x]; }
};

constexpr int kStribrna = 7; // the background the pictures are drawn on

// The program's sixteen picture colours as 0xFFRRGGBB.
std::uint32_t rgbPalety(int index);

// Draws a stroke as the program's canvas does, end point included (for previews).
void nakresli(Mapa& m, const Tah& t);

// Draws line records the way the program's reader does (for previews).
void nakresliZaznamy(Mapa& m, const Bajty& zaznamy, int x, int y);

// The flask, as the naming quiz shows it on a silver image. Every row can be stored as runs: no two
// neighbouring pixels of a row have different colours unless one of them is silver.
Mapa banka();

// Where the flask lies on the quiz's question image and where the question text is written.
constexpr int kBankaX = 35, kBankaY = 12;
constexpr int kTextY = 92, kTextStred = 83;

// Stores a picture in the header run-length format; the reader draws each run but its last pixel, so a
// coloured stretch is closed by a silver pixel (or by running one pixel past the row's end).
Bajty zakodujMapu(const Mapa& m);

} // namespace obrazky
