// Times the chemistry engines on the shipped data:
//   balancing each equation of vyrov.dat and REAKCE.DAT from its bare members (the slowest and the median),
//   naming every compound of SLOUC.DAT both ways (formula -> name and name -> formula).
// Usage: bench_jadro [folder with the data files]   (by default the source tree's data/)

#include "Mereni.h"
#include "model/Nazvoslovi.h"
#include "model/Nazvy.h"
#include "model/SouboryRovnic.h"
#include "model/Vycislovani.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kOpakovani = 20;

void casyVycisleni(const std::string& soubor, bool skryte) {
    std::vector<double> nejhorsi;
    std::vector<double> vsechny;
    for (const ZapisRovnice& z : NactiZapisyRovnic(soubor)) {
        PsanaRovnice r;
        for (int s = 0; s < 2; ++s)
            for (const RadekClenu& c : s == 0 ? z.leva : z.prava)
                (s == 0 ? r.leva : r.prava)
                    .push_back(CtiClen(skryte && c.text.starts_with('?') ? c.text.substr(1) : c.text));
        std::vector<double> casy;
        for (int i = 0; i < kOpakovani; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const Vycisleni v = Vycisli(r);
            casy.push_back(msSince(start));
            if (v.druh != Vycisleni::Druh::Jednoznacne)
                std::printf("  line %d: not balanced to one ratio\n", z.radekNazvu);
        }
        std::sort(casy.begin(), casy.end());
        vsechny.push_back(casy[casy.size() / 2]);
    }
    vypisCasy(QString::fromStdString(soubor + ": one equation (median over equations)"), vsechny);
    std::printf("%s slowest equation %9.3f ms over %zu equations\n", soubor.c_str(),
                *std::max_element(vsechny.begin(), vsechny.end()), vsechny.size());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::string slozka = argc > 1 ? argv[1] : CHEMIE_SOURCE_DIR "/data";
    casyVycisleni(slozka + "/vyrov.dat", false);
    casyVycisleni(slozka + "/REAKCE.DAT", true);

    const auto zaznamy = NactiNazvy(slozka + "/SLOUC.DAT", kOblastiSloucenin);
    std::vector<double> casy;
    int znamych = 0;
    for (int i = 0; i < kOpakovani; ++i) {
        znamych = 0;
        const auto start = std::chrono::steady_clock::now();
        for (const ZaznamNazvu& z : zaznamy)
            znamych += NazevSloucheniny(z.prvni).znamo + VzorecSloucheniny(z.druhy).znamo;
        casy.push_back(msSince(start));
    }
    vypisCasy(QString("SLOUC.DAT: %1 compounds named both ways").arg(zaznamy.size()), casy);
    std::printf("answers given: %d of %zu\n", znamych, 2 * zaznamy.size());
    return 0;
}
