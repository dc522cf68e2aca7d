#pragma once

// What the timing programs share: the headless platform, the runtime folder they work in and how a series of
// times is printed.

#include <QDir>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

// Called before the application object: the timing programs draw offscreen unless told otherwise.
inline void pripravPlatformu() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Enters the folder named by the first argument, by default the build's runtime folder; false when it cannot.
inline bool vstupDoSlozky(int argc, char** argv) {
    const QString slozka = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(CHEMIE_RUNTIME_DIR);
    if (!QDir::setCurrent(slozka)) {
        std::fprintf(stderr, "cannot enter %s\n", qPrintable(slozka));
        return false;
    }
    std::printf("working in %s\n", qPrintable(slozka));
    return true;
}

inline double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The median and the best of the times in milliseconds; the name is padded by characters, not bytes.
inline void vypisCasy(const QString& nazev, std::vector<double> casy) {
    std::sort(casy.begin(), casy.end());
    std::printf("%s median %9.3f ms   best %9.3f ms   (%zu runs)\n", qPrintable(nazev.leftJustified(52)),
                casy[casy.size() / 2], casy.front(), casy.size());
}

// Runs f (after setup, which is not timed) the given number of times; prints the median and the best time.
inline void zmer(const char* nazev, int opakovani, const std::function<void()>& priprava,
                 const std::function<void()>& f) {
    std::vector<double> casy;
    for (int i = 0; i < opakovani; ++i) {
        priprava();
        const auto zacatek = std::chrono::steady_clock::now();
        f();
        casy.push_back(msSince(zacatek));
    }
    vypisCasy(QString::fromUtf8(nazev), casy);
}
