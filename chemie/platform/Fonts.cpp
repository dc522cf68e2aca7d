#include "platform/Fonts.h"

#include "base/DataFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFontDatabase>
#include <QList>
#include <QStringList>
#include <algorithm>

namespace {

// The registrations of this run, so that closing the main window can remove them.
QList<int>& registered() {
    static QList<int> ids;
    return ids;
}

QStringList& registeredFiles() {
    static QStringList files;
    return files;
}

} // namespace

QStringList registerChemicalFonts() {
    if (!registered().isEmpty())
        return registeredFiles();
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
        registered().append(id);
        registeredFiles().append(file.filePath());
    }
    return registeredFiles();
}

void unregisterChemicalFonts() {
    for (const int id : registered())
        QFontDatabase::removeApplicationFont(id);
    registered().clear();
    registeredFiles().clear();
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
