#pragma once

#include <string>
#include <vector>

// Matching files as the tests of the reader and of the window write them.

// Lines joined with CR LF, as the data files are written.
inline std::string souborSpojovacek(const std::vector<std::string>& radky) {
    std::string data;
    for (const auto& radek : radky)
        data += radek + "\r\n";
    return data;
}

// The lines of a matching file of n sets whose every term holds its own line number, "r<line>".
inline std::vector<std::string> ocislovaneRadky(int sad) {
    std::vector<std::string> radky{std::to_string(sad)};
    for (int s = 1; s <= sad; ++s)
        radky.push_back("Sada " + std::to_string(s));
    for (int s = 1; s <= sad; ++s) {
        radky.push_back("Sada " + std::to_string(s));
        for (int i = 1; i <= 20; ++i)
            radky.push_back("r" + std::to_string(radky.size() + 1));
    }
    return radky;
}

inline std::string ocislovanySoubor(int sad) {
    return souborSpojovacek(ocislovaneRadky(sad));
}
