#pragma once

#include <QColor>
#include <string>

class Canvas;

// The colours of the pictures, by index 0 .. 16: the sixteen standard colours and, as entry 16, the button
// face of the running desktop (read when asked for). An index outside 0 .. 16 gives an invalid colour.
constexpr int PocetBarev = 17;
QColor Paleta(int index);

// A filled rectangle from (x1, y1) to (x2, y2), right and bottom edges one pixel inside, with palette
// colours. The pen and brush settings stay on the canvas afterwards.
void Obdelnik(Canvas& c, int x1, int y1, int x2, int y2, int penColour, int penWidth, int brushColour);

// Draws a picture file shifted by (x, y): colour runs after a header, or line records when the file has no
// header. Throws IoError when the file is missing or shorter than its header.
void KresliMapu(Canvas& c, const std::string& fileName, int x, int y);

// Draws picture n (from 1, counted across the whole series) of the series stored in seriesName + "1.SMP",
// seriesName + "2.SMP", ..., shifted by (x, y). Throws IoError when a file of the series is missing (also
// when n is past the last picture) or its count or length index is cut short.
void KresliSMP(Canvas& c, int x, int y, const std::string& seriesName, int n);

// The number of whole pictures of the series, counted up to at most: those that KresliSMP can draw in full
// from seriesName + "1.SMP", seriesName + "2.SMP", ... up to the first file that is missing. A file whose
// count or length index is cut short ends the series before its pictures; a picture whose lines lie past the
// end of its file ends it there.
int PocetObrazkuSerie(const std::string& seriesName, int atMost);
