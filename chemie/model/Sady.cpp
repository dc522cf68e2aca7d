/*
 * Reads the count at the head of the file, then that many names, and refuses a file that ends
 * before the last of them.
 */
#include "model/Sady.h"

#include "base/DataFile.h"

std::vector<std::string> NactiNazvySad(const std::string& jmeno) {
    TextFile soubor(jmeno);
    const int sad = soubor.readInt(1, kNejviceSad, "počet sad");
    std::vector<std::string> nazvy;
    for (int i = 1; i <= sad; ++i) {
        if (soubor.atEnd())
            soubor.fail("soubor končí, chybí název sady " + std::to_string(i) + " ze " + std::to_string(sad));
        nazvy.push_back(soubor.readLine());
    }
    return nazvy;
}
