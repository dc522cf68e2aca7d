#pragma once

#include "model/Stupnice.h"

#include <optional>

// The success rate in percent and the grade of an examination.
struct Hodnoceni {
    long long uspesnost;
    int znamka; // 1 .. 5
};

// Grades the answers so far: of `otazek` questions `zbyva` are left and `chyb` were answered wrongly. The
// rate is rounded to the nearest percent, halves to the even one; the grade is the best one whose lower
// bound in `stupnice` the rate reaches, 5 when it reaches none. None while nothing is answered.
std::optional<Hodnoceni> Ohodnot(int otazek, int zbyva, int chyb, const Stupnice& stupnice);
