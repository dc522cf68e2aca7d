// A picture file (the bank of the menu): colour runs after a header, or line records.
#include "Vstup.h"

#include "base/IoError.h"
#include "platform/Canvas.h"
#include "text/Grafika.h"

#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QImage obraz(320, 240, QImage::Format_RGB32);
    Canvas platno(obraz);
    try {
        KresliMapu(platno, ZapisVstup(data, size, "OBRAZ.MAP"), 0, 0);
    } catch (const IoError&) {
    }
    return 0;
}
