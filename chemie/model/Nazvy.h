#pragma once

#include "model/Otazky.h"
#include "model/Rekapitulace.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The naming quiz: element symbols and names (PRVKY.DAT), compound formulas and names (SLOUC.DAT).

// One record of PRVKY.DAT or SLOUC.DAT.
struct ZaznamNazvu {
    std::string prvni; // symbol or formula, markup
    std::string druhy; // Czech name
    std::uint8_t skupina = 0;
    std::uint8_t uroven = 0;
};

inline constexpr int kMaxZaznamuNazvu = 300;
inline constexpr std::size_t kDelkaTextuNazvu = 40;

inline constexpr int kOblastiPrvku = 4;     // s-, p-, d- and f-elements
inline constexpr int kOblastiSloucenin = 8; // halides .. hydrogen salts

// Reads the records this exercise asks (line 2 gives their number, at most kMaxZaznamuNazvu). Refuses, at
// its line, a count outside 0 .. kMaxZaznamuNazvu, a separator that does not begin with "+++", an empty
// text, and a topic code outside 1 .. oblasti or a level outside 1 .. 3 (either would leave the record never
// asked).
std::vector<ZaznamNazvu> NactiNazvy(const std::string& soubor, int oblasti);

// The rules of one round of the quiz: which answers are offered, which records are asked, the draw of the
// next question, the verdict on the answer chosen, the counters and the recap. Texts are code page 1250.
class PravidlaNazvu {
public:
    // Zadny: nothing was chosen, or no question waits for an answer, and nothing counts. After Spravne the
    // next question may be drawn at once; after Spatne the correction is shown until the pupil has taken it
    // in, then the next question.
    struct Odpoved {
        Verdikt verdikt = Verdikt::Zadny;
        std::string oprava;      // wrong: the right answer, converted for the chemical face
        std::string proc;        // wrong: one line (UTF-8) on why the choice is wrong, where the naming
                                 // engine knows it; empty otherwise
        RadekRekapitulace radek; // wrong: the line for the recap
        bool preklep = false;    // wrong, yet so close to the right answer that it may be a typo
    };

    // smer 1: the first text of a record is asked and the second is the answer; smer 2 the other way round.
    // A record's answer is offered when its topic is selected; the record is asked when its level is also at
    // most obtiznost.
    PravidlaNazvu(const std::vector<ZaznamNazvu>& zaznamy, int smer, const std::function<bool(int)>& vybrana,
                  int obtiznost);

    // The answers offered, as stored, in the Czech order of the stored texts; two records with the same
    // answer both stand here.
    const std::vector<std::string>& Nabidka() const { return nabidka_; }
    // The number of records that may be asked.
    int PocetMoznych() const { return moznych_; }
    // The number of questions of the round, at most the records that may be asked.
    void NastavPocet(int pocet);
    // A round of exactly these records (record numbers), as far as they may be asked: as many questions.
    void OmezNa(const std::vector<int>& zaznamy);

    // Draws the next question among the records not asked yet; false, and the round ends, when no question
    // is left. While a question waits for its answer it stays.
    bool DalsiOtazka();
    bool Konec() const { return pocitadla_.zbyva <= 0; }
    int AktualniOtazka() const { return aktualni_; } // record number 1 .. N, 0 before the first
    const std::string& Otazka() const;               // as stored
    // The key of the question asked (model/KliceOtazek.h); druhDat 1 for elements, 2 for compounds.
    std::string KlicOtazky(int druhDat) const;

    // The pupil's answer: an index into Nabidka(), or -1 for none ("...").
    Odpoved Odpovez(int volba);
    // The pupil's typed answer (UTF-8): a symbol or formula when those are asked for (smer 2), a name
    // otherwise, compared as model/NapsanaOdpoved.h says; a blank one is none.
    Odpoved OdpovezNapsane(std::string_view napsano);
    // The verdict has been shown for its moment: after a wrong answer the correction waits for "Zapamatuji
    // si", which draws the next question.
    void PoVerdiktu();
    Faze faze() const { return faze_; }

    const Pocitadla& pocitadla() const { return pocitadla_; }

private:
    struct Polozka {
        std::string otazka, odpoved; // as stored
        bool ptat = false;           // still to be asked in this round
    };

    // Counts the mistake and gives the correction and the recap line for the answer given: dano as the quiz
    // shows it, zapis as the data would write it (markup or name, code page 1250; empty where it cannot be
    // written so), for the naming engine's explanation.
    Odpoved Chyba(const Polozka& p, const std::string& dano, const std::string& zapis);

    std::vector<Polozka> polozky_; // record i at index i - 1
    std::vector<std::string> nabidka_;
    int smer_;
    int moznych_ = 0;
    Pocitadla pocitadla_;
    int aktualni_ = 0;
    Faze faze_ = Faze::Konec;
};
