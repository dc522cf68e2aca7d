#pragma once

#include "model/Otazky.h"
#include "model/Rekapitulace.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kNejviceOtazekTestu = 500;
inline constexpr std::size_t kDelkaTextuTestu = 100;
inline constexpr int kRadkuZadani = 3;
inline constexpr int kMistOdpovedi = 8;

// One question of a test as the file holds it.
struct OtazkaTestu {
    std::array<std::string, kRadkuZadani + 1> Zadani; // question lines 1..PocetRadku (entry 0 unused)
    int PocetRadku = 0;
    std::array<std::string, kMistOdpovedi + 1>
        Odpovedi; // answer places 1..PocetOdpovedi; place 1 the correct one
    int PocetOdpovedi = 1;
};

struct HlavickaTestu {
    std::string Nazev;
    int PocetOtazek = 0;
};

// Reads the name and the question count of test cisloTestu (from 1) and checks every question that the count
// promises, so that no question fails once the examination runs. Refuses, naming the file and line: a test
// number outside 1 .. the count on line 1, a count outside 1 .. 500 or larger than the test's questions, and
// a question without a correct answer ("~" line with text), with a fourth question line, with an empty line,
// or not closed by a "+++" or "***" line.
HlavickaTestu NactiTest(const std::string& soubor, int cisloTestu);
// Every question of test cisloTestu (question i at index i - 1), with the same refusals.
std::vector<OtazkaTestu> NactiOtazkyTestu(const std::string& soubor, int cisloTestu);

// Reads question cisloOtazky (from 1) of test cisloTestu, with the same refusals.
OtazkaTestu NactiOtazku(const std::string& soubor, int cisloTestu, int cisloOtazky);

// Draws a question not asked yet among 1..pocet: a random start, then on to the next one, from pocet back to
// 1, while it has been asked. Marks it asked and returns it.
int VyberOtazku(std::array<std::uint8_t, kNejviceOtazekTestu + 1>& pouzito, int pocet);

// Spreads the answers over the display places 1..PocetOdpovedi: answer l goes to a random place, or on to the
// next free one, from the last back to 1. poziceSpravne gets the place of the correct answer.
std::array<std::string, kMistOdpovedi + 1> ZamichejOdpovedi(const OtazkaTestu& otazka,
                                                            std::int32_t& poziceSpravne);

// The rules of a multiple-choice test: every question of one test once, in random order, each with its
// answers shuffled. Every answer lowers the questions left; a wrong one counts a mistake, and the pupil is
// shown the correct answer. The round ends when no question is left.
class Testovani {
public:
    // Reads the name and the question count of test cisloTestu and checks every question, before anything
    // changes; then no question is asked yet and the counters are the count, the count and 0.
    void Zahaj(const std::string& soubor, int cisloTestu);
    // A round of exactly these questions (numbers 1 .. the test's count) instead of all of them, once the
    // test is read: a part of a practice round.
    void OmezNa(const std::vector<int>& otazky);
    // Draws a question not asked yet, reads it and shuffles its answers: it is asked. False, and the round
    // ends, when no question is left.
    bool DalsiOtazka();
    // The answer in display place misto (1 .. PocetOdpovedi). Every answer lowers the questions left; Zadny
    // when the question on screen has been answered already.
    Verdikt Odpovez(int misto);
    // The verdict has been shown for its moment: after a wrong answer the correction waits for "Zapamatuji
    // si", which draws the next question.
    void PoVerdiktu();

    const std::string& NazevTestu() const { return nazev_; }
    const OtazkaTestu& Otazka() const { return otazka_; }
    // The answers of the question in their display places 1 .. PocetOdpovedi.
    const std::array<std::string, kMistOdpovedi + 1>& Mista() const { return mista_; }
    int PoziceSpravne() const { return poziceSpravne_; }
    // 1 for each question of the test asked so far, the one on screen included, and for each question a
    // restricted round leaves out.
    const std::array<std::uint8_t, kNejviceOtazekTestu + 1>& Pouzito() const { return pouzito_; }
    // The correct answer, which a wrong answer brings on screen.
    const std::string& Oprava() const { return mista_[static_cast<std::size_t>(poziceSpravne_)]; }
    // The line a wrong answer in place misto leaves in the results: the question, that answer and the
    // correct one, in the chemical face as the window shows them.
    RadekRekapitulace RadekChyby(int misto) const;
    const Pocitadla& pocitadla() const { return pocitadla_; }
    bool Vycerpano() const { return pocitadla_.zbyva == 0; }
    Faze faze() const { return faze_; }

private:
    std::string soubor_;
    int cisloTestu_ = 0;
    int pocetOtazekTestu_ = 0;
    std::string nazev_;
    std::array<std::uint8_t, kNejviceOtazekTestu + 1> pouzito_{}; // 1 = question i has been asked
    OtazkaTestu otazka_;
    std::array<std::string, kMistOdpovedi + 1> mista_;
    std::int32_t poziceSpravne_ = 0;
    Pocitadla pocitadla_;
    Faze faze_ = Faze::Konec;
};
