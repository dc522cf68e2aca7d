#pragma once

#include <string>
#include <string_view>

// Turns formula markup (code page 1250) into the code points of the chemical font: digits after an element
// symbol or a closing parenthesis become subscripts, "^" starts a superscript in Roman numerals (oxidation
// numbers) and "^^" one in Arabic digits (charges); the markers are removed. A superscript runs to the next
// blank, full stop or bullet.
std::string PrevodPisma(std::string_view text);

// The markup of a converted formula that holds no superscript (a neutral compound, a coefficient in front):
// its subscripts back to digits. Empty when the text holds a superscript, whose markup is not one.
std::string ZnackyVzorce(std::string_view prevedeny);

// Whether two converted formulas differ at most in the case of their letters. The font's subscripts,
// superscripts, Roman numerals and signs sit on code points that code page 1250 pairs as capital and small
// letters (Roman I and III, subscript 7 and superscript 0); they are compared exactly.
bool StejnyVzorecAzNaVelikost(std::string_view a, std::string_view b);
