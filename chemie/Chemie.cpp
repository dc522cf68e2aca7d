#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "shell/Hla_form.h"

int main(int argc, char** argv) {
    Application app(argc, argv);
    mapDesignFaces();
    bool started = false;
    runGuarded([&] {
        VytvorOkna();
        Form1->show();
        started = true;
    });
    return started ? app.exec() : 1;
}
