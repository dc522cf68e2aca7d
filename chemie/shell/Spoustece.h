#pragma once

#include <cstdint>
#include <exception>
#include <functional>

// What the buttons and commands of the main window start. The main window knows only this table; each
// exercise and accessory puts its launcher here (the program's assembly calls their registrations before the
// main window is used).
enum class Spoustec {
    ZnackyPrvku,
    NazvySloucenin,
    DoplnovaniRovnic,
    VyrovnavaniRovnic,
    Spojovacky,
    Poznavacky,
    Testy,
    Krizovky,
    ZnamkovaciStupnice,
    Hudba,
    OProgramu,
    Napoveda,
    Vysledky,
};

// The examinations among the launchers, named as the main window's buttons name them, with their kind
// (DruhZkouseni).
struct PopisCviceni {
    Spoustec spoustec;
    std::int16_t druh;
    const char* nazev; // UTF-8
};
// The examination started last through Spust, or null before any: launchers that start no examination
// (crosswords, the accessories) leave it as it is.
const PopisCviceni* SpusteneCviceni();
// The examination of a kind: the one started last when it is of that kind (the naming quiz has two buttons),
// else the first of the kind; null for no kind.
const PopisCviceni* CviceniDruhu(int druh);

// Thrown by a start operation when no question matches the chosen topics and difficulty: the launcher is
// abandoned as after a failed start, and the pupil is told so in an information box.
struct ZadnaOtazka : std::exception {
    const char* what() const noexcept override;
};

// A later registration for the same launcher replaces the earlier one.
void ZaregistrujSpoustec(Spoustec id, std::function<void()> spust);
// Runs the launcher; one that is not registered is a fault of the program's assembly (std::logic_error).
void Spust(Spoustec id);
