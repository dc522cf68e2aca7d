// Writes the program's icon to a PNG file: ikona_png <file> <size>. The icon is shapes only, drawn on an
// image, so no application object is needed.
#include "accessories/Ikona.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: ikona_png <file.png> <size>\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size < 16 || !ObrazekIkony(size).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "ikona_png: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
