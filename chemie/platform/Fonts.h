#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <future>

// The chemical face is registered from the working directory for the run, from "Chemical.ttf" and
// "Chemical.zal" (the name the updater writes): when both are there, the newer one provides the face. A
// missing file is skipped silently and controls then fall back to the system face. Returns the files
// registered. The first chemical font asked for registers the face, so that reading the outlines waits
// until something is written in them; after unregistering, the next one registers it again.
QStringList registerChemicalFonts();
void unregisterChemicalFonts();
// Starts reading the system's font configuration on a thread of its own, so that it goes on while the
// program connects to the display; it must have finished before anything measures or draws text.
std::future<void> readSystemFontConfiguration();
// The faces the windows were designed with, mapped to installed ones.
void mapDesignFaces();

inline const QString kChemicalFace = QStringLiteral("Chemical font2");

// Sizes are character heights in pixels unless a point size is asked for.
QFont chemicalFont(int pixelHeight, bool bold = false);
QFont chemicalPointFont(int points);
QFont designFont(const QString& face, int pixelHeight, bool bold = false);
