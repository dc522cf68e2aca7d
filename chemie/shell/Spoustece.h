#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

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
    Procvicovani,
    ZnamkovaciStupnice,
    Hudba,
    OProgramu,
    Napoveda,
    Vysledky,
};

// Kinds of examination.
enum : std::int16_t {
    ZkouseniNazvu = 1,       // element symbols and compound names
    ZkouseniSpojovacek = 2,  // matching pairs
    ZkouseniRovnic = 3,      // completing equations
    ZkouseniTestu = 4,       // multiple-choice tests
    ZkouseniPoznavacek = 5,  // picture identification
    ZkouseniVyrovnavani = 6, // balancing equations
    ZkouseniProcvicovani = 7, // practice of what the pupil is forgetting, in the other kinds' windows
};

// What the pupil chooses before an examination starts, and so what its record names as examined.
enum class Volba {
    Zadna,   // nothing: the exercise takes all its questions (balancing, all of its topics)
    Oblasti, // topics (and a direction) on a panel of the topic dialog
    Sada,    // one set in the set chooser
    Vlastni, // a dialog of the kind's own (the practice round), which names for the record what was chosen
};
// The panel of the topic dialog an examination with topics shows.
enum class PanelOblasti { Zadny, Prvky, Slouceniny, Rovnice };
// Who shows the recap of wrong answers at the end.
enum class RekapitulaceUkazuje {
    Nikdo,     // no recap: the wrong answers go only to the record
    Hodnoceni, // "Konec zkoušení" of the evaluation window, after the exercise window is closed
    Okno,      // the exercise window's close handler, however it is closed
};

// One row of the table of examinations: everything in which one kind of examination differs from another
// on its way from the button to the record. The exercise registers the launcher itself; the flow
// (flow/Zkouseni.h) reads the rest. Two buttons may share a kind (the naming quiz).
struct PopisCviceni {
    Spoustec spoustec;
    std::int16_t druh;
    const char* nazev; // UTF-8, as the main window's button names it
    Volba volba;
    PanelOblasti panel;               // Volba::Oblasti: the panel shown
    const char* titulekVolby;         // the caption of the topic dialog or of the set chooser
    const char* vyzva;                // Volba::Sada: the chooser's prompt
    const char* souborSad;            // Volba::Sada: the data file whose head names the sets; null where
                                      // the exercise names them (the picture sets)
    RekapitulaceUkazuje rekapitulace; // the recap, and who shows it
    bool opakovaniVHodnoceni;         // the repeat of mistakes is offered by the evaluation window
    bool znamkuje;                    // graded by the scale; a practice round counts what is mastered instead
};

// Every examination, one row each, in the order of the main window's buttons.
const std::vector<PopisCviceni>& TabulkaCviceni();
// The row of a launcher; null for one that starts no examination (crosswords, the accessories).
const PopisCviceni* CviceniSpoustece(Spoustec id);
// The first row of a kind; null for no kind.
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
