#pragma once

#include <QString>
#include <functional>

namespace aktualizace {

// The application title of the updater; its message boxes carry it.
inline const QString kTitulAplikace = QStringLiteral("Prvkovna - aktualizace");

// A message box with the text and an OK button. Tests put a recorder in its place.
void ShowMessage(const QString& text);
using MessageHandler = std::function<void(const QString&)>;
MessageHandler setMessageHandler(MessageHandler handler); // returns the previous one

} // namespace aktualizace
