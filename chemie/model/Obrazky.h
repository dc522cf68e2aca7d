#pragma once

#include <functional>
#include <string>

// The program's two picture formats, decoded into the lines they draw: a picture file (colour runs after a
// header, or line records without one) and a picture series (numbered pictures of line records over the
// files NAME1.SMP, NAME2.SMP, ...). Drawing the lines is the windows' business; the checker and the fuzz
// targets use the decoding alone. The readers never hold a whole file: they read it in blocks and pass on
// each line as they come to it.

// Colours are indices into the palette of the pictures, 0 .. PocetBarev - 1.
constexpr int PocetBarev = 17;

// A line of a picture, in the picture's own coordinates: from (x1, y1) towards (x2, y2) with the end point
// left out, so that a line whose ends coincide colours nothing. Positions are 64-bit, as a long run stream
// can walk far.
struct CaraObrazku {
    int barva = 0;
    long long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
using PrijemceCar = std::function<void(const CaraObrazku&)>;

// Decodes a picture file. Colour runs fill rows from left to right (a run of n pixels is the line from its
// first pixel to its last, which is left out) and a row ends when it reaches the right edge; a line record
// starts one pixel left of its stored start. A colour outside the palette draws nothing, though its run still
// moves on. Data that end early end the picture there. Throws IoError when the file is missing or shorter
// than its header.
void CtiMapu(const std::string& fileName, const PrijemceCar& cara);

// Decodes picture n (from 1, counted across the whole series) of the series stored in seriesName + "1.SMP",
// seriesName + "2.SMP", ...: its line records as in a picture file. Throws IoError when a file of the series
// is missing (also when n is past the last picture) or its count or length index is cut short; a picture
// that claims more bytes than its file holds ends at the end of the file.
void CtiObrazekSerie(const std::string& seriesName, int n, const PrijemceCar& cara);

// The number of whole pictures of the series, counted up to at most: those that CtiObrazekSerie decodes in
// full from seriesName + "1.SMP", seriesName + "2.SMP", ... up to the first file that is missing. A file
// whose count or length index is cut short ends the series before its pictures; a picture whose lines lie
// past the end of its file ends it there.
int PocetObrazkuSerie(const std::string& seriesName, int atMost);
