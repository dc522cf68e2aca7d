#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

// The moments of an examination that its record (the results, which sit above the flow) is told of. The
// results put their handlers here when the program is assembled; until then nothing is recorded.
struct ZaznamZkouseni {
    std::function<void()> zacatek = [] {};        // the evaluation window of a new examination is shown
    std::function<void()> konecHodnoceni = [] {}; // the evaluation window closes
    // The recap is about to show these wrong-answer lines (before its summary is added).
    std::function<void(const std::vector<std::string>&)> rekapitulace = [](const std::vector<std::string>&) {
    };
    std::function<void()> uzavreni = [] {};                    // the recap closes
    // The program ends during an examination (the pupil agreed, or the desktop session is ending): the record
    // is written at once, marked as interrupted, with the counts so far.
    std::function<void()> preruseni = [] {};
    std::function<QString()> popis = [] { return QString(); }; // what was examined, for the recap's printout
};

ZaznamZkouseni& Zaznam();
