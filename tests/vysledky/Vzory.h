#pragma once

#include "vysledky/Uloziste.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// What the tests of the results store share: a sample record and answers, and a pupil's history in a form
// that compares.

inline constexpr CasMs kZacatekRoku = 1788220800000; // 2026-09-01 00:00 UTC

// An examination of the naming quiz with two wrong answers and their lines.
Vysledek vzorovy();

Odpoved odpoved(const char* zak, const char* klic, CasMs cas, bool spravne);

// Each key's answers as (time, right) pairs.
using Casy = std::vector<std::pair<CasMs, bool>>;
std::map<std::string, Casy> casy(const HistorieZaka& historie);
