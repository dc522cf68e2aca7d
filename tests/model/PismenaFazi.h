#pragma once

#include "model/Otazky.h"

#include <QString>

// A phase as one letter, so that a table row reads as the course of a round: P a question waits, S the
// verdict "Správně", W the verdict "Špatně", O the correction, K no question.
inline QChar PismenoFaze(Faze faze) {
    switch (faze) {
    case Faze::Ptani:
        return u'P';
    case Faze::Spravne:
        return u'S';
    case Faze::Spatne:
        return u'W';
    case Faze::Oprava:
        return u'O';
    case Faze::Konec:
        return u'K';
    }
    return u'?';
}

// Runs the steps, one letter each, through krok and writes the phase after each of them, the phase before the
// first step leading.
template <class Pravidla, class Krok>
QString PrubehFazi(Pravidla& pravidla, const QString& kroky, Krok krok) {
    QString prubeh(PismenoFaze(pravidla.faze()));
    for (const QChar k : kroky) {
        krok(k.toLatin1());
        prubeh += PismenoFaze(pravidla.faze());
    }
    return prubeh;
}
