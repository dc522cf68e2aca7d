#pragma once

#include <string>

// A piece of a recap line. Converted formulas are drawn in the chemical face; everything else (names, the
// program's words, formula markup) in the plain face, where the bytes that the chemical face shows as
// subscripts, superscripts and Roman numerals are the letters they are ("ł" in "Skłodowská").
struct UsekRadku {
    std::string text; // code page 1250
    bool vzorec = false;
};
