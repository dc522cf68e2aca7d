#include "accessories/Ikona.h"
#include "platform/Desktop.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "shell/Hla_form.h"

int main(int argc, char** argv) {
    Application app(argc, argv);
    app.setWindowIcon(IkonaProgramu());
    prepareDesktop(app);
    mapDesignFaces();
    bool started = false;
    runGuarded([&] {
        VytvorOkna();
        Form1->showMaximized();
        started = true;
    });
    if (!started)
        return 1;
    // The first showing lets events through while it scatters the background; a pupil may already have
    // closed the window by then, and the loop would then wait for nothing.
    return Form1 ? app.exec() : 0;
}
