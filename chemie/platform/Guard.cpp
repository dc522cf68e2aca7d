#include "platform/Guard.h"

#include <QMessageBox>

namespace {
ErrorBoxHandler& errorBox() {
    static ErrorBoxHandler handler = [](const QString& message) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Prvkovna"), message, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.setObjectName(QStringLiteral("ErrorBox"));
        box.exec();
    };
    return handler;
}
} // namespace

void ShowErrorBox(const QString& message) {
    errorBox()(message);
}

ErrorBoxHandler setErrorBoxHandler(ErrorBoxHandler handler) {
    return std::exchange(errorBox(), std::move(handler));
}

void reportCurrentException() {
    try {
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
        return false;
    }
}
