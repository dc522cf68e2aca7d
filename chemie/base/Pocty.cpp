/*
 * Picks the Czech noun form from the last digits of a count and joins number and noun. The sign is
 * dropped for the choice only, so -21 takes the form of 1 but is still printed with its minus.
 */
#include "base/Pocty.h"

TvarPoctu TvarProPocet(long long pocet) {
    const long long n = pocet < 0 ? -pocet : pocet;
    // Must come before the last-digit tests: 112 ends in 2 but, through its remainder 12, takes
    // the form of 5.
    if (n % 100 >= 11 && n % 100 <= 14)
        return TvarPoctu::Pet;
    if (n % 10 == 1)
        return TvarPoctu::Jeden;
    if (n % 10 >= 2 && n % 10 <= 4)
        return TvarPoctu::DvaAzCtyri;
    return TvarPoctu::Pet;
}

std::string SlovoProPocet(long long pocet, std::string_view jeden, std::string_view dvaAzCtyri,
                          std::string_view pet) {
    switch (TvarProPocet(pocet)) {
    case TvarPoctu::Jeden:
        return std::string(jeden);
    case TvarPoctu::DvaAzCtyri:
        return std::string(dvaAzCtyri);
    case TvarPoctu::Pet:
        break;
    }
    return std::string(pet);
}

std::string PocetSlovem(long long pocet, std::string_view jeden, std::string_view dvaAzCtyri,
                        std::string_view pet) {
    return std::to_string(pocet) + " " + SlovoProPocet(pocet, jeden, dvaAzCtyri, pet);
}
