/*
 * Gives the flow tests two views from outside: the modal dialogs met while an action runs, and PDF
 * files as command-line tools report them. A zero-interval timer fires inside a dialog's own event
 * loop, which is how the code gets control while the action is still blocked. The PDF readers
 * share one process runner and return its standard output, parsed only for the page count.
 */
#include "Pomocnik.h"

#include "base/Cp1250.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

QStringList modalsDuring(const std::function<void()>& action, const std::function<void(QWidget*)>& react) {
    QStringList seen;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal || modal->property("flowTestSeen").toBool())
            return;
        // The mark keeps a nested event loop inside react from handling the same dialog twice; it
        // is removed afterwards, so that the same object shown again is counted again.
        modal->setProperty("flowTestSeen", true);
        seen << modal->objectName();
        if (react)
            react(modal);
        if (modal && modal->isVisible()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal.data()))
                dialog->reject();
        }
        if (modal)
            modal->setProperty("flowTestSeen", false);
    });
    watch.start();
    action();
    watch.stop();
    return seen;
}

std::string cp(const char* utf8) {
    return toCp1250(QString::fromUtf8(utf8));
}

std::string words(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>((v >> 8) & 0xFF);
    }
    return bytes;
}

namespace {
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

int pdfPages(const QString& pdf) {
    // -1 means that no page count was found, as when the tool prints nothing.
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString pdfText(const QString& pdf, int page) {
    const QString n = QString::number(page);
    return run("pdftotext", {"-layout", "-f", n, "-l", n, pdf, "-"});
}

QString pdfFonts(const QString& pdf) {
    return run("pdffonts", {pdf});
}
