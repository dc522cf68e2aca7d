#pragma once

#include <string>
#include <vector>

// A piece of a line of the wrong-answer recap. Converted formulas (vzorec) are drawn in the chemical face;
// everything else (names, the program's words, formula markup) in the plain face, where the bytes that the
// chemical face shows as subscripts, superscripts and Roman numerals are the letters they are ("ł" in
// "Skłodowská").
struct UsekRadku {
    std::string text; // code page 1250
    bool vzorec = false;
};

// A line of the recap: the exercises' rules give it as data, the recap window shows and prints it.
using RadekRekapitulace = std::vector<UsekRadku>;
