/*
 * Turns a lower-case letter into its capital by position in two parallel tables.
 */
#include "model/Znaky.h"

#include <string_view>

namespace {
// "aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž" and its capitals, in code page 1250.
constexpr std::string_view kMala =
    "\x61\xE1\x62\x63\xE8\x64\xEF\x65\xE9\xEC\x66\x67\x68\x69\xED\x6A\x6B\x6C\x6D"
    "\x6E\xF2\x6F\xF3\x70\x71\x72\xF8\x73\x9A\x74\x9D\x75\xFA\xF9\x76\x77\x78\x79"
    "\xFD\x7A\x9E";
constexpr std::string_view kVelka = "\x41\xC1\x42\x43\xC8\x44\xCF\x45\xC9\xCC\x46\x47\x48\x49\xCD\x4A\x4B\x4C"
                                    "\x4D\x4E\xD2\x4F\xD3\x50\x51\x52\xD8\x53\x8A\x54\x8D\x55\xDA\xD9\x56\x57"
                                    "\x58\x59\xDD\x5A\x8E";
// A position found in kMala indexes kVelka unchecked, so a letter added to one table needs its
// partner at the same place in the other.
static_assert(kMala.size() == 41 && kVelka.size() == 41);
} // namespace

// For example, 0xE8 is at index 4 of kMala and gives 0xC8.
char VelkePismeno(char ch) {
    const auto i = kMala.find(ch);
    return i == std::string_view::npos ? ch : kVelka[i];
}
