#pragma once

#include "Manifest.h"

#include <QByteArray>

namespace aktualizace {

// The updater carries each file as one zstd frame that holds the content's size and checksum; the manifest
// gives each file's size and SHA-256 besides (Manifest).

// A file's content as the build packs it: one frame, with its size and checksum.
QByteArray zabal(const QByteArray& obsah);

// The content of the carried file of a step, checked before it is used: the resource must be one whole
// frame with its checksum, that checksum must hold, and the content must have the size and the SHA-256 that
// the manifest gives. IoError naming the file and what is wrong with it otherwise.
QByteArray rozbal(const QByteArray& ramec, const Krok& krok);

} // namespace aktualizace
