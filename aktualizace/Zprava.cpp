/*
 * Sends each message through one replaceable function, at first a modal message box.
 */
#include "Zprava.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace aktualizace {

namespace {
// Returned by reference, so that setMessageHandler exchanges the stored function itself and
// ShowMessage uses the new one.
MessageHandler& handler() {
    static MessageHandler show = [](const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, kTitulAplikace, text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.setObjectName(QStringLiteral("Zprava"));
        box.exec();
    };
    return show;
}
} // namespace

void ShowMessage(const QString& text) {
    handler()(text);
}

MessageHandler setMessageHandler(MessageHandler next) {
    return std::exchange(handler(), std::move(next));
}

} // namespace aktualizace
