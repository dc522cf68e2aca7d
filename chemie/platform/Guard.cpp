/*
 * Shows errors and notices in message boxes, with errors going through one replaceable handler.
 * What an event handler throws is caught in Application::notify and passed to
 * reportCurrentException, which turns it into text.
 */
#include "platform/Guard.h"

#include <QMessageBox>

namespace {
void showBox(QMessageBox::Icon icon, const char* name, const QString& message) {
    QMessageBox box(icon, QStringLiteral("Prvkovna"), message, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QString::fromLatin1(name));
    box.exec();
}

ErrorBoxHandler& errorBox() {
    static ErrorBoxHandler handler = [](const QString& message) {
        showBox(QMessageBox::Critical, "ErrorBox", message);
    };
    return handler;
}

bool errorBoxReplaced = false;
} // namespace

void ShowErrorBox(const QString& message) {
    errorBox()(message);
}

ErrorBoxHandler setErrorBoxHandler(ErrorBoxHandler handler) {
    // From the first replacement on, notices go to the handler too.
    errorBoxReplaced = true;
    return std::exchange(errorBox(), std::move(handler));
}

void ShowNoticeBox(const QString& message) {
    if (errorBoxReplaced)
        errorBox()(message);
    else
        showBox(QMessageBox::Information, "NoticeBox", message);
}

void reportCurrentException() {
    try {
        // Rethrown so that its type can be told apart; with no exception in flight this would
        // terminate the program.
        throw;
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Neznámá chyba."));
    }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
        // Tells Qt the event was not handled.
        return false;
    }
}
