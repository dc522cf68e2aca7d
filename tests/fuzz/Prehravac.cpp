// Replays saved fuzz inputs through a fuzz target without libFuzzer, so the normal build checks every corpus
// file and every reproducer: a fault that comes back crashes or fails this run.
//
//   prehraj_<cil> SLOZKA|SOUBOR...

#include "Vstup.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> soubory(const fs::path& cesta) {
    std::vector<fs::path> vysledek;
    if (fs::is_directory(cesta)) {
        for (const auto& polozka : fs::recursive_directory_iterator(cesta))
            if (polozka.is_regular_file())
                vysledek.push_back(polozka.path());
    } else if (fs::is_regular_file(cesta)) {
        vysledek.push_back(cesta);
    } else {
        throw std::runtime_error(cesta.string() + " does not exist");
    }
    std::sort(vysledek.begin(), vysledek.end());
    return vysledek;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> vstupy;
    for (int i = 1; i < argc; ++i)
        for (const fs::path& p : soubory(argv[i]))
            vstupy.push_back(p);
    if (vstupy.empty()) {
        std::cerr << "no inputs to replay\n";
        return 1;
    }
    for (const fs::path& p : vstupy) {
        std::cout << p.string() << std::endl; // printed first, so a crash names its input
        std::ifstream in(p, std::ios::binary);
        const std::vector<char> obsah((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(obsah.data()), obsah.size());
    }
    std::cout << "replayed " << vstupy.size() << " inputs\n";
}
