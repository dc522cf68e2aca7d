#pragma once

#include "base/Cp1250.h"
#include "common/Soubory.h"

#include <QString>

// Crossword files as the tests of the reader and of the window write them.

// Writes KRIZOVKY.DAT from UTF-8 lines, as the program's data files are: code page 1250, CR LF.
inline void zapisKrizovky(const TemporaryWorkingDir& slozka, const QString& radky) {
    slozka.write(QStringLiteral("KRIZOVKY.DAT"), textDat(radky));
}

// Three crosswords; the first has lower-case letters in its solution and its secret word in column 2.
inline const QString kTriKrizovky = QStringLiteral("3\n"
                                                   "poznámka před první křížovkou\n"
                                                   "***\n"
                                                   "Malá\n"
                                                   "3\n"
                                                   "ab.\n"
                                                   ".čD\n"
                                                   "EFG\n"
                                                   "První legenda\n"
                                                   "Druhá\n"
                                                   "Třetí\n"
                                                   "2\n"
                                                   "***\n"
                                                   "Úzká\n"
                                                   "1\n"
                                                   "X\n"
                                                   "Jen jedna\n"
                                                   "1\n"
                                                   "***\n"
                                                   "Třetí\n"
                                                   "2\n"
                                                   "KYSLÍK\n"
                                                   "..NEON\n"
                                                   "Plyn, který dýcháme\n"
                                                   "Vzácný plyn\n"
                                                   "3\n");
