#pragma once

#include <initializer_list>
#include <string>

// The bytes of picture files for the tests of the picture formats: little-endian words, bytes, and a series
// file from its pictures.

inline std::string slovo(int w) {
    return {static_cast<char>(w & 0xFF), static_cast<char>((w >> 8) & 0xFF)};
}

inline std::string slova(std::initializer_list<int> hodnoty) {
    std::string bajty;
    for (int w : hodnoty)
        bajty += slovo(w);
    return bajty;
}

inline std::string bajty(std::initializer_list<int> hodnoty) {
    std::string vysledek;
    for (int b : hodnoty)
        vysledek += static_cast<char>(b);
    return vysledek;
}

// A series file: the count, the lengths and the pictures (each a string of 5-byte records).
inline std::string serie(std::initializer_list<std::string> obrazky) {
    std::string hlava(1, static_cast<char>(obrazky.size()));
    std::string telo;
    for (const std::string& o : obrazky) {
        hlava += slovo(static_cast<int>(o.size()));
        telo += o;
    }
    return hlava + telo;
}
