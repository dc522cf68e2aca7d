#include "shell/Spoustece.h"

#include <map>
#include <stdexcept>
#include <string>

namespace {

std::map<Spoustec, std::function<void()>>& spoustece() {
    static std::map<Spoustec, std::function<void()>> tabulka;
    return tabulka;
}

} // namespace

const char* ZadnaOtazka::what() const noexcept {
    return "Zvoleným tématům a stupni obtížnosti neodpovídá žádná otázka. Zaškrtněte další témata nebo "
           "zvolte vyšší stupeň.";
}

void ZaregistrujSpoustec(Spoustec id, std::function<void()> spust) {
    spoustece()[id] = std::move(spust);
}

void Spust(Spoustec id) {
    const auto spoustec = spoustece().find(id);
    if (spoustec == spoustece().end() || !spoustec->second)
        throw std::logic_error("Spouštěč " + std::to_string(static_cast<int>(id)) + " není zaregistrován.");
    // A copy: the launcher may register again while it runs.
    const std::function<void()> spust = spoustec->second;
    spust();
}
