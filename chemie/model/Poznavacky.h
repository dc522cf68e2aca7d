#pragma once

#include "model/Otazky.h"
#include "model/Rekapitulace.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Picture identification: the names of a picture set and the draw of its questions.

inline constexpr int kMinObrazkuSady = 6;
inline constexpr int kMaxObrazkuSady = 500;
inline constexpr std::size_t kDelkaJmenaObrazku = 40;

// Reads the names of the pictures of a set file: line 2 gives their number P (6 .. 500), and the k-th record
// whose third line is 10 names picture k. Refuses, naming the file and the line, a P out of range, an empty
// name and a file with fewer such records than P; given the name of the picture series, also a series that
// holds fewer whole pictures than P (naming line 2), so that no picture fails once the examination runs.
std::vector<std::string> NactiSaduObrazku(const std::string& soubor, const std::string& serie = {});

// One question: the picture asked and the pictures of the six slots (index 1 .. 6, entry 0 unused).
struct OtazkaObrazku {
    int obrazek = 0;
    int slot = 0;
    std::array<std::int32_t, 7> vybrane{};
};

// Draws the next picture to ask among those not yet used (and marks it used) and five distinct companions
// from all P pictures. At least one picture must be left unused.
OtazkaObrazku VylosujOtazku(int pocetObrazku, std::array<std::uint8_t, kMaxObrazkuSady + 1>& pouzito);

// The rules of one round: every picture of the set is asked once, in random order, among five others; a click
// on a slot is the answer. Texts are code page 1250.
class PravidlaPoznavacek {
public:
    // Zadny: no question waits for an answer, or no such slot, and nothing counts.
    struct Odpoved {
        Verdikt verdikt = Verdikt::Zadny;
        RadekRekapitulace radek; // wrong: the line for the recap
    };

    // The names of the pictures of the set, picture k at index k - 1.
    explicit PravidlaPoznavacek(std::vector<std::string> jmena);
    // A round of exactly these pictures (numbers 1 .. P of the set) instead of all of them; the others still
    // appear among the six.
    void OmezNa(const std::vector<int>& obrazky);

    // Draws the next question without asking it: it is asked (Poloz) once its six pictures are on screen, so
    // that a picture that cannot be shown leaves the picture drawn unasked. Only while the round goes on.
    OtazkaObrazku Vylosuj() const;
    void Poloz(const OtazkaObrazku& otazka);
    const OtazkaObrazku& Otazka() const { return otazka_; }
    // The key of the picture asked (model/KliceOtazek.h).
    std::string KlicOtazky() const;
    const std::string& Jmeno(int obrazek) const { return jmena_[static_cast<std::size_t>(obrazek - 1)]; }
    // 1 for each picture asked so far (index 1 .. P, entry 0 unused).
    const std::array<std::uint8_t, kMaxObrazkuSady + 1>& Pouzito() const { return pouzito_; }

    // The pupil's click on slot 1 .. 6.
    Odpoved Odpovez(int slot);
    // The verdict has been shown for its moment; the correction under it stays until "Zapamatuji si".
    void PoVerdiktu();
    // The correction taken in, as soon as it is on screen: the round ends when no picture is left, otherwise
    // the next question is to be put.
    void ZapamatujSi();
    bool Konec() const { return pocitadla_.zbyva <= 0; }
    // After a right answer and after the correction the phase stays until the next question is put.
    Faze faze() const { return faze_; }

    const Pocitadla& pocitadla() const { return pocitadla_; }

private:
    std::vector<std::string> jmena_;
    std::array<std::uint8_t, kMaxObrazkuSady + 1> pouzito_{};
    OtazkaObrazku otazka_;
    Pocitadla pocitadla_;
    Faze faze_ = Faze::Konec;
};
