#pragma once

#include <string>
#include <vector>

// More sets than anyone keeps in one file; a larger count is a broken first line, and padding the list with
// that many empty names would stall the program.
inline constexpr int kNejviceSad = 10000;

// The set names from the head of a matching or test file: line 1 their number, then one name a line, each
// shown as stored.
std::vector<std::string> NactiNazvySad(const std::string& soubor);
