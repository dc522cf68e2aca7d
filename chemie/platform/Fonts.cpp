#include "platform/Fonts.h"

#include "platform/DataFile.h"

#include <QFile>
#include <QFontDatabase>

namespace {
int& ttfId() {
    static int id = -1;
    return id;
}

// Like the data files, the font files are found without regard to case ("chemical.zal" as the updater writes
// it).
int registerIfPresent(const char* fileName) {
    const QString found = QString::fromStdString(findDataFile(fileName));
    return QFile::exists(found) ? QFontDatabase::addApplicationFont(found) : -1;
}
} // namespace

void registerChemicalFonts() {
    if (ttfId() < 0)
        ttfId() = registerIfPresent("Chemical.ttf");
    if (ttfId() < 0)
        registerIfPresent("Chemical.zal");
}

void unregisterChemicalFont() {
    if (ttfId() >= 0)
        QFontDatabase::removeApplicationFont(ttfId());
    ttfId() = -1;
}

void mapDesignFaces() {
    const QString sans = QStringLiteral("DejaVu Sans");
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitution(QStringLiteral("Arial CE"), sans);
    QFont::insertSubstitution(QStringLiteral("System"), sans);
}

QFont chemicalFont(int pixelHeight, bool bold) {
    return designFont(kChemicalFace, pixelHeight, bold);
}

QFont chemicalPointFont(int points) {
    QFont font(kChemicalFace);
    font.setPointSize(points);
    return font;
}

QFont designFont(const QString& face, int pixelHeight, bool bold) {
    QFont font(face);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}
