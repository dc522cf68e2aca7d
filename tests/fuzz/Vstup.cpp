#include "Vstup.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

const std::filesystem::path& slozka() {
    static const std::filesystem::path cesta = [] {
        std::string vzor = (std::filesystem::temp_directory_path() / "prvkovna-fuzz-XXXXXX").string();
        if (!mkdtemp(vzor.data()))
            throw std::runtime_error("cannot create a folder for the fuzz input");
        return std::filesystem::path(vzor);
    }();
    return cesta;
}

// The folder goes when the process ends normally; a crash leaves it for the crash's input to be looked at.
struct Uklid {
    ~Uklid() {
        std::error_code chyba;
        std::filesystem::remove_all(slozka(), chyba);
    }
} uklid;

} // namespace

std::string ZapisVstup(const std::uint8_t* data, std::size_t size, const std::string& jmeno) {
    const std::string cesta = (slozka() / jmeno).string();
    std::ofstream out(cesta, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.flush())
        throw std::runtime_error("cannot write the fuzz input to " + cesta);
    return cesta;
}
