#include "Sestava.h"
#include "accessories/Ikona.h"
#include "platform/Desktop.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"

int main(int argc, char** argv) {
    readTimeZoneOnce();
    Application app(argc, argv);
    app.setWindowIcon(IkonaProgramu());
    prepareDesktop(app);
    mapDesignFaces();
    bool started = false;
    runGuarded([&] {
        VytvorOkna();
        started = true;
    });
    if (!started)
        return 1;
    return app.exec();
}
