/*
 * Catches error boxes, answers modal dialogs and plays user input for the window tests. The
 * recorders alive stand in one list; each takes over the error box handler when it is made and
 * puts the previous one back when it goes, so they must be destroyed in the reverse order of their
 * making. The check for errors reads that list and the visible message boxes, and the clean-up of
 * a window test runs it first. Modal dialogs are answered from a polling timer, because a dialog
 * run with exec blocks its caller.
 */
#include "common/Testing.h"

#include "flow/Hodnocen.h"
#include "model/Zaci.h"
#include "platform/Guard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <vector>

namespace {

// Every test program starts with nobody set as practising: the pupil file of its own settings folder (the
// build gives each test one) is left from its last run.
const bool nikdoNeprocvicuje = [] {
    // The file goes only under a path with /xdg-config/ in it, so a run with other settings keeps
    // its pupil file.
    if (qEnvironmentVariable("XDG_CONFIG_HOME").contains(QStringLiteral("/xdg-config/")))
        QFile::remove(ZaciUctu::VychoziSoubor());
    return true;
}();
std::vector<const ErrorRecorder*>& recorders() {
    static std::vector<const ErrorRecorder*> alive;
    return alive;
}
} // namespace

ErrorRecorder::ErrorRecorder()
    : previous_(setErrorBoxHandler([this](const QString& message) { messages << message; })) {
    recorders().push_back(this);
}

ErrorRecorder::~ErrorRecorder() {
    setErrorBoxHandler(previous_);
    std::erase(recorders(), this);
}

bool ZadnaChybovaHlaska() {
    for (const ErrorRecorder* recorder : recorders())
        if (!recorder->messages.isEmpty())
            return false;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<const QMessageBox*>(window) && window->isVisible())
            return false;
    return true;
}

QString ProstrediOken::ukonci(QWidget* cviceni, std::initializer_list<QWidget*> dalsi) {
    const bool zadna = ZadnaChybovaHlaska();
    const QString hlasky = chyby.messages.join(QStringLiteral(" | "));
    delete cviceni;
    delete HodnoceniForm.data();
    for (QWidget* okno : dalsi)
        delete okno;
    // A null receiver means the pending deletions of all objects; without this call they would
    // wait for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (zadna)
        return {};
    return hlasky.isEmpty() ? QStringLiteral("an error box is still open") : hlasky;
}

namespace {
bool& handled() {
    static bool value = true;
    return value;
}
} // namespace

void onNextModal(std::function<void(QWidget*)> action) {
    handled() = false;
    auto tries = std::make_shared<int>(0);
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            // At 5 ms a tick, 2000 empty ticks wait about ten seconds; the next one fails the
            // test.
            if (++*tries > 2000) {
                timer->deleteLater();
                QFAIL("no modal dialog opened");
            }
            return;
        }
        // Stopped before action runs, since action may spin an event loop in which the timer would
        // fire on the same dialog again.
        timer->stop();
        timer->deleteLater();
        // action may close and delete the dialog; the guard then reads null and the dialog is not
        // touched again.
        QPointer<QWidget> guard(modal);
        action(modal);
        handled() = true;
        if (guard && guard->isVisible()) {
            if (auto* dialog = qobject_cast<QDialog*>(guard.data()))
                dialog->reject();
            else
                guard->close();
        }
    });
    timer->start();
}

bool modalHandled() {
    return handled();
}

void zavriRamem(QWidget* window) {
    // A close event that reaches the native window arrives at the widget as one from the window system.
    QCloseEvent event;
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

void clickListItem(QListWidget* list, int row, bool doubleClick) {
    const QPoint centre = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    if (doubleClick)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

QStringList listItems(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}
