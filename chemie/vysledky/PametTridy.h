#pragma once

#include "vysledky/Uloziste.h"

#include <QString>
#include <string>
#include <vector>

// What a class remembers: from each pupil's answers the memory of each item (model/Pamet.h) and its
// predicted recall at a given time, by topic and by item. No widgets here.

struct PametTridy {
    struct Tema {
        QString nazev;
        double vybavitelnost = 0; // the mean over every item of every pupil who answered one of the topic's
        int polozek = 0;          // items of pupils: one item answered by three pupils counts three
        bool operator==(const Tema&) const = default;
    };
    struct Polozka {
        std::string klic;
        double vybavitelnost = 0; // the mean over the pupils who answered it
        int zaku = 0;
        bool operator==(const Polozka&) const = default;
    };
    std::vector<Tema> temata;      // by name
    std::vector<Polozka> nejhorsi; // what the class forgets most: the lowest recall first
};

// The class's memory at cas from its pupils' answers, with the nejvice items it forgets most (ties by key).
PametTridy SpoctiPametTridy(const std::vector<HistorieZaka>& zaci, CasMs cas, int nejvice = 20);

// The topic of a question, by the kind its key begins with, named as the main window names the exercise;
// "Ostatní" for a kind it does not know.
QString TemaKlice(const std::string& klic);
// The question for a teacher: its key without the kind; for a name or symbol asked, what is asked for.
QString PopisKlice(const std::string& klic);
