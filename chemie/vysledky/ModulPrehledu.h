#pragma once

#include <QString>
#include <QStringList>

// The teacher's overview of the results ("Výsledky", vysledky/Prehled) is a library of its own, which the
// program opens when the overview is first asked for: it brings Qt Charts and, with it, OpenGL, which a
// pupil's run never needs and which every start would otherwise load. The library takes everything else from
// the program that opens it.

// The library's file name, and its entry points by their C names.
inline constexpr char kModulPrehledu[] = "prvkovna-prehled.so";
inline constexpr char kVerzePrehledu[] = "prvkovna_verze_prehledu"; // the program version it was built with
inline constexpr char kZobrazPrehled[] = "prvkovna_zobraz_prehled"; // reads the records and shows them
using VerzePrehledu = const char* (*)();
using ZobrazPrehled = void (*)();

// Where the program looks for the library: in its own folder (a folder installation, the build's runtime
// folder), then in the library folder of a system installation, found from the program's folder.
QStringList SlozkyPrehledu();

// The overview's entry from the library in the first of the folders that holds it. The library is opened
// once and stays. IoError when no folder holds it, or when it cannot be opened, lacks its entry points or
// was built with another version of the program.
ZobrazPrehled NactiPrehled(const QStringList& slozky);

// Puts the menu command "&Výsledky" into the main window's table: it opens the library from these folders
// and shows the overview.
void ZaregistrujSpoustecVysledku(const QStringList& slozky = SlozkyPrehledu());
