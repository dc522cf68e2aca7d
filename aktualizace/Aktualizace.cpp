/*
 * Builds and shows the updater's window under a guard, then runs the event loop, or exits with 1
 * if that start did not complete.
 */
#include "VlozeneZdroje.h"
#include "Zprava.h"
#include "chem_upgr.h"

#include "platform/Fonts.h"
#include "platform/Guard.h"

int main(int argc, char** argv) {
    Application app(argc, argv);
    QApplication::setApplicationName(aktualizace::kTitulAplikace);
    mapDesignFaces();
    bool started = false;
    runGuarded([&] {
        aktualizace::zaregistrujVlozeneZdroje();
        aktualizace::Form1 = new aktualizace::TForm1();
        // Qt deletes the form once its close is accepted, so nothing here frees it.
        aktualizace::Form1->setAttribute(Qt::WA_DeleteOnClose);
        aktualizace::Form1->show();
        started = true;
    });
    return started ? app.exec() : 1;
}
