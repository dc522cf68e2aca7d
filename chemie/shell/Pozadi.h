#pragma once

#include <functional>
#include <string>

// The formulas scattered over the main window's background, apart from the window: which records of the
// compound file are drawn, where, and in what order.

// How many formulas a client area of width x height pixels gets: one for every 1500 pixels.
int PocetVzorcuPozadi(int sirka, int vyska);

// Draws PocetVzorcuPozadi(sirka, vyska) formulas of the compound file fileName (line 1 the number of records
// N, line 2 skipped, each record after a line that begins with "+++", its formula on the next line), taking
// the first N records over and over in file order. Each formula is converted for the chemical font and handed
// to kresli with its top-left corner, which lies up to 10 pixels left of and 5 above the area; then
// zpracujUdalosti runs, and drawing stops when it returns false. When the file holds fewer records than N
// promises, the records start again from the first at its end; a file without any record draws nothing.
// Throws IoError when the file is missing or its first line is no number.
void RozhazejVzorcePozadi(int sirka, int vyska, const std::string& fileName,
                          const std::function<void(int x, int y, const std::string& vzorec)>& kresli,
                          const std::function<bool()>& zpracujUdalosti);
