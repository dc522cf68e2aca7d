#include "Sestava.h"
#include "accessories/Ikona.h"
#include "platform/Desktop.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"

#include <cstring>
#include <iostream>

namespace {

// The program has no options of its own but the help; Qt's (-platform, -display, ...) are taken by Qt.
bool chceNapovedu(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0)
            return true;
    return false;
}

const char* const kNapoveda =
    "Použití: chemie [-h | --help] [VOLBY QT]\n"
    "Prvkovna: procvičování a zkoušení ze školní chemie. Program se ovládá v okně; příručku ukáže F1.\n"
    "Obsahuje-li pracovní složka soubor PRVKY.DAT, čte program soubory v ní a tam ukládá známkovací\n"
    "stupnici. Jinak čte dodané soubory z /usr/share/prvkovna, místo nich vlastní kopie učitele\n"
    "z ~/.local/share/prvkovna a stupnici z ~/.config/prvkovna nebo /etc/prvkovna.\n"
    "  -h, --help   vypíše tento návod\n"
    "Standardní volby Qt, např. -platform nebo -display, platí také.\n";

} // namespace

int main(int argc, char** argv) {
    if (chceNapovedu(argc, argv)) {
        std::cout << kNapoveda;
        return 0;
    }
    auto systemFonts = readSystemFontConfiguration();
    readTimeZoneOnce();
    // The menu is part of the design and stays in the window, also on desktops with a menu bar of their own.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    Application app(argc, argv);
    app.setWindowIcon(IkonaProgramu());
    prepareDesktop(app);
    systemFonts.wait();
    mapDesignFaces();
    bool started = false;
    runGuarded([&] {
        VytvorOkna();
        started = true;
    });
    if (!started)
        return 1;
    onSessionEnd(app, [] { runGuarded(UkonciSRelaci); });
    return app.exec();
}
