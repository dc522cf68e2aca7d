#pragma once

#include "vysledky/Uloziste.h"

#include <QObject>
#include <QString>
#include <functional>

class Zkouseni;

// The moments of an examination that its record (the results, which sit above the flow) is told of, each
// with the examination, from which the record is made. The results put their handlers here when the program
// is assembled; until then nothing is recorded.
struct ZaznamZkouseni {
    std::function<void(const Zkouseni&)> konecHodnoceni = [](const Zkouseni&) {}; // the evaluation closes
    // The recap is about to show the examination's wrong-answer lines (before its summary is added).
    std::function<void(const Zkouseni&)> rekapitulace = [](const Zkouseni&) {};
    std::function<void(const Zkouseni&)> uzavreni = [](const Zkouseni&) {}; // the recap closes
    // The program ends during an examination (the pupil agreed, or the desktop session is ending): the record
    // is written at once, marked as interrupted, with the counts so far.
    std::function<void(const Zkouseni&)> preruseni = [](const Zkouseni&) {};
    // A question answered (its key UTF-8, the milliseconds the pupil took), for the pupil's memory of it.
    std::function<void(const Zkouseni&, const QString&, bool, qint64)> odpoved =
        [](const Zkouseni&, const QString&, bool, qint64) {};
    // The pupil's answers so far, for a practice round to find what they are forgetting: read off the
    // window's thread (a server may take seconds to answer) and given to the callback later, on the window's
    // thread, unless the receiver is destroyed by then.
    std::function<void(const QString&, QObject*, std::function<void(HistorieZaka)>)> historie =
        [](const QString&, QObject* prijemce, std::function<void(HistorieZaka)> hotovo) {
            QMetaObject::invokeMethod(
                prijemce, [hotovo] { hotovo({}); }, Qt::QueuedConnection);
        };
    std::function<QString()> popis = [] { return QString(); }; // what was examined, for the recap's printout
};

ZaznamZkouseni& Zaznam();
