#include "Sestava.h"
#include "accessories/Ikona.h"
#include "platform/Desktop.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"

int main(int argc, char** argv) {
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
