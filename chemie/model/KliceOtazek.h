#pragma once

#include "model/Nazvy.h"
#include "model/SouboryRovnic.h"
#include "model/Spojovacky.h"
#include "model/Testy.h"

#include <string>

// The key of a question in a pupil's history of answers: taken from what the question asks, never from where
// its record stands in the file, so that the history survives a teacher reordering or extending a file.
// Blanks around and between the words do not count. Keys are UTF-8, the kind of question first.

// An element ("prvek") or a compound ("sloucenina") by its symbol or formula as stored, asked in direction
// smer (1 the name is asked for, 2 the symbol or formula).
std::string KlicNazvu(const ZaznamNazvu& zaznam, int druhDat, int smer);

// A reaction to complete, by its members as the exercise keeps them, the hidden ones with their "?".
std::string KlicDoplnovani(const Reakce& reakce);

// An equation to balance, by its formulas; the coefficients are what is asked.
std::string KlicVyrovnavani(const VyrovnavanaRovnice& rovnice);

// A test question by the lines of its text.
std::string KlicOtazkyTestu(const OtazkaTestu& otazka);

// A matching pair by its two terms.
std::string KlicDvojice(const DvojicePojmu& dvojice);

// A picture by its name.
std::string KlicObrazku(const std::string& jmeno);
