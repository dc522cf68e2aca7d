#pragma once

#include "model/Obrazky.h"

#include <QColor>
#include <string>

class Canvas;

// The colours of the pictures, by index 0 .. 16: the sixteen standard colours and, as entry 16, the button
// face of the running desktop (read when asked for). An index outside 0 .. 16 gives an invalid colour.
QColor Paleta(int index);

// A filled rectangle from (x1, y1) to (x2, y2), right and bottom edges one pixel inside, with palette
// colours. The pen and brush settings stay on the canvas afterwards.
void Obdelnik(Canvas& c, int x1, int y1, int x2, int y2, int penColour, int penWidth, int brushColour);

// Draws a picture file (model/Obrazky.h) shifted by (x, y) with a thin pen. Throws IoError when the file is
// missing or shorter than its header; what was drawn before a fault stays.
void KresliMapu(Canvas& c, const std::string& fileName, int x, int y);

// Draws picture n (from 1, counted across the whole series) of the series seriesName (model/Obrazky.h),
// shifted by (x, y) with a thin pen. Throws IoError when a file of the series is missing (also when n is past
// the last picture) or its count or length index is cut short.
void KresliSMP(Canvas& c, int x, int y, const std::string& seriesName, int n);
