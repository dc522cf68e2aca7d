/*
 * Reads the file by position: its first three lines are kind, number and date.
 */
#include "model/Verze.h"

#include "base/DataFile.h"

ZaznamVerze NactiVerzi(const std::string& soubor) {
    TextFile verze(soubor);
    ZaznamVerze z;
    z.druh = verze.readLine();
    z.cislo = verze.readLine();
    z.datum = verze.readLine();
    return z;
}
