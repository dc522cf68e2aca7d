#pragma once

#include <string>
#include <string_view>

// A Czech noun after a number takes one of three forms: "1 křížovka", "2 křížovky" (2 to 4), "5 křížovek"
// (0 and 5 on). A number is read aloud by its last word, so 21 takes the form of 1 ("dvacet jedna křížovka")
// and 22 that of 2, except for 11 to 14, which take the form of 5. Every text with a count goes through here.
enum class TvarPoctu { Jeden, DvaAzCtyri, Pet };
TvarPoctu TvarProPocet(long long pocet);

// The noun in the form the number asks for; the texts are given in whatever encoding the caller writes.
std::string SlovoProPocet(long long pocet, std::string_view jeden, std::string_view dvaAzCtyri,
                          std::string_view pet);

// The number and its noun: PocetSlovem(5, "křížovka", "křížovky", "křížovek") is "5 křížovek".
std::string PocetSlovem(long long pocet, std::string_view jeden, std::string_view dvaAzCtyri,
                        std::string_view pet);
