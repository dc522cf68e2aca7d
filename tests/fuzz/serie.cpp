// A picture series (the portraits of a set): every picture of its first file, which the first byte counts.
#include "Vstup.h"

#include "base/IoError.h"
#include "platform/Canvas.h"
#include "text/Grafika.h"

#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QImage obraz(320, 240, QImage::Format_RGB32);
    Canvas platno(obraz);
    const std::string soubor = ZapisVstup(data, size, "SERIE1.SMP");
    const std::string serie = soubor.substr(0, soubor.size() - 5);
    try {
        for (int n = 1; n <= (size == 0 ? 1 : data[0]); ++n)
            KresliSMP(platno, 0, 0, serie, n);
    } catch (const IoError&) {
    }
    return 0;
}
