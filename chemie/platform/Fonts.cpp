#include "platform/Fonts.h"

#include "base/DataFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFontDatabase>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <fontconfig/fontconfig.h>

namespace {

// The registrations of this run, so that closing the main window can remove them.
struct Registrations {
    bool done = false;
    QList<int> ids;
    QStringList files;
};

Registrations& registrations() {
    static Registrations r;
    return r;
}

} // namespace

QStringList registerChemicalFonts() {
    Registrations& r = registrations();
    if (r.done)
        return r.files;
    r.done = true;
    // Like the data files, the font files are found without regard to case ("chemical.zal" as the updater
    // writes it).
    QList<QFileInfo> files;
    for (const char* name : {"Chemical.ttf", "Chemical.zal"}) {
        const QFileInfo file(QString::fromStdString(findDataFile(name)));
        if (file.exists())
            files.append(file);
    }
    // The newer file is the one the updater installed last: it is registered first, and the older one only
    // for a face the newer lacks, so that the face never resolves to the older outlines.
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() > b.lastModified();
    });
    QStringList faces;
    for (const QFileInfo& file : files) {
        const int id = QFontDatabase::addApplicationFont(file.filePath());
        if (id < 0)
            continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (std::all_of(families.begin(), families.end(),
                        [&](const QString& f) { return faces.contains(f); })) {
            QFontDatabase::removeApplicationFont(id);
            continue;
        }
        faces += families;
        r.ids.append(id);
        r.files.append(file.filePath());
    }
    return r.files;
}

void unregisterChemicalFonts() {
    Registrations& r = registrations();
    for (const int id : r.ids)
        QFontDatabase::removeApplicationFont(id);
    r = Registrations();
}

std::future<void> readSystemFontConfiguration() {
    return std::async(std::launch::async, [] { FcInit(); });
}

void mapDesignFaces() {
    const QString sans = QStringLiteral("DejaVu Sans");
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitution(QStringLiteral("Arial CE"), sans);
    QFont::insertSubstitution(QStringLiteral("System"), sans);
}

QFont chemicalFont(int pixelHeight, bool bold) {
    registerChemicalFonts();
    return designFont(kChemicalFace, pixelHeight, bold);
}

QFont chemicalPointFont(int points) {
    registerChemicalFonts();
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
