#pragma once

#include <string>
#include <string_view>

// Turns formula markup (code page 1250) into the code points of the chemical font: digits after an element
// symbol or a closing parenthesis become subscripts, "^" starts a superscript in Roman numerals (oxidation
// numbers) and "^^" one in Arabic digits (charges); the markers are removed. A superscript runs to the next
// blank, full stop or bullet.
std::string PrevodPisma(std::string_view text);
