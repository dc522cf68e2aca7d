/*
 * Adapts the program to the desktop: stacking of modal windows, refused closes, held keys, focus
 * drawing and the end of the session. Most of it hangs on the application object as event filters
 * or as its style, so windows need no code of their own; closeOnlyFromProgram is instead applied
 * window by window. The filters are children of what they watch and live as long as it does. A
 * session end signal travels from the signal handler through a pipe to a notifier on the event
 * loop, where ordinary code may run.
 */
#include "platform/Desktop.h"

#include "platform/Controls.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QStyleOption>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool staysOnTop(const QWidget* window) {
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// The stay-on-top window the dialog is opened over: the active one if it stays on top, else any shown one.
QWidget* stayOnTopWindowUnder(const QWidget* dialog) {
    // Accepts null, since there may be no active window, and leaves out the dialog itself, which
    // must not become its own parent.
    auto candidate = [dialog](QWidget* window) {
        return window && window != dialog && window->isVisible() && staysOnTop(window);
    };
    if (QWidget* active = QApplication::activeWindow(); candidate(active))
        return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (candidate(window))
            return window;
    return nullptr;
}

// Installed on the application, so it sees the events of every kind of object; the widget test is
// what makes the cast valid. The event is never consumed, and the show goes on as usual.
class ModalStacking : public QObject {
public:
    using QObject::QObject;

protected:
    // The show event comes before the window is mapped, so the window manager sees the new stacking at once.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->isModal())
                applyModalStacking(widget);
        }
        return false;
    }
};

// Sits on the window itself. Escape is swallowed before the window's own key handling, where a
// QDialog would take it as a rejection; other keys pass. A close is consumed only when
// refuseCloseFromFrame has refused it.
class ClosedByProgramOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        if (event->type() == QEvent::Close)
            return refuseCloseFromFrame(static_cast<QCloseEvent*>(event));
        return false;
    }
};

// Qt offers a key as ShortcutOverride before sending it as KeyPress. Accepting the first keeps a
// repeat from setting off a shortcut, and returning true for the second drops it. The initial
// press is not an auto-repeat and goes through.
class HeldKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() || !isAnsweringKey(key->key()) || typesText(watched))
            return false;
        event->accept();
        return event->type() == QEvent::KeyPress;
    }

private:
    static bool isAnsweringKey(int key) {
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    }
    static bool typesText(const QObject* watched) {
        return qobject_cast<const QLineEdit*>(watched) || qobject_cast<const QPlainTextEdit*>(watched) ||
               qobject_cast<const QTextEdit*>(watched) || qobject_cast<const QAbstractSpinBox*>(watched);
    }
};

// A signal handler may only write to a pipe; the event loop reads it.
int sessionEndPipe[2] = {-1, -1};

// The result is ignored on purpose: the pipe does not block, and if it is full, the bytes already
// in it will wake the event loop anyway.
void writeSessionEnd(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(sessionEndPipe[1], &byte, 1);
}

// Fusion draws the focus as a thin outline in the highlight colour, which all but vanishes on teal and olive.
class FocusFrameStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect)
            drawFocusFrame(painter, option->rect);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // Push buttons show their focus in their own panel, not by a focus rectangle.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // The button is painted first, so that the frame ends up on top of it, three pixels inside
        // its edge.
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && option->state.testFlag(State_HasFocus))
            drawFocusFrame(painter, option->rect.adjusted(3, 3, -3, -3));
    }

private:
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the extra
    // -1 on the right and bottom. For a width of 100 from 0, black covers columns 0 to 99 and the
    // dotted white 1 to 98. Without antialiasing the lines stay sharp, and save and restore keep
    // the pen and brush from leaking into later drawing.
    static void drawFocusFrame(QPainter* painter, const QRect& rect) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::black, 1));
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
        painter->setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter->drawRect(rect.adjusted(1, 1, -2, -2));
        painter->restore();
    }
};

} // namespace

void readTimeZoneOnce() {
    // An empty TZ counts as unset; any other value is the user's choice and stays.
    if (qEnvironmentVariableIsEmpty("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");
}

void prepareDesktop(QApplication& app) {
    loadQtTranslations(app);
    installFocusFrameStyle(app);
    installModalStacking(app);
    installHeldKeyFilter(app);
}

bool loadQtTranslations(QApplication& app) {
    // The translator must outlive its installation, so the application owns it.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QApplication::installTranslator(translator);
    return true;
}

void installModalStacking(QApplication& app) {
    app.installEventFilter(new ModalStacking(&app));
}

void applyModalStacking(QWidget* dialog) {
    QWindow* handle = dialog->windowHandle();
    if (!handle)
        return;
    QWidget* under = stayOnTopWindowUnder(dialog);
    // The flags go to the QWindow because QWidget::setWindowFlags would hide a shown widget. The
    // widget's own flags stay unchanged and are the starting point at each show, so a dialog shown
    // again with no such window beneath it drops the extra flag.
    handle->setFlags(under ? dialog->windowFlags() | Qt::WindowStaysOnTopHint : dialog->windowFlags());
    if (!under)
        return;
    handle->setTransientParent(under->windowHandle());
    // Some window managers keep the focus where it was when a window is mapped; the pupil's keys belong here.
    QTimer::singleShot(0, dialog, [dialog] {
        // Runs when control is back in the event loop; with the dialog as context, the call is
        // dropped if the dialog has been deleted by then.
        dialog->raise();
        dialog->activateWindow();
    });
}

void closeOnlyFromProgram(QWidget* window) {
    window->installEventFilter(new ClosedByProgramOnly(window));
}

void installFocusFrameStyle(QApplication& app) {
    app.setStyle(new FocusFrameStyle);
}

void installHeldKeyFilter(QApplication& app) {
    app.installEventFilter(new HeldKeyFilter(&app));
}

void onSessionEnd(QApplication& app, std::function<void()> handler) {
    // The flag is shared because `run` is copied into two connections. It is set before the
    // handler is called, so a second signal arriving while the handler runs an event loop of its
    // own does not start it again.
    auto once = std::make_shared<bool>(false);
    auto run = [once, handler = std::move(handler)] {
        if (std::exchange(*once, true))
            return;
        handler();
    };
    // Made by the first call only. If it fails, the signals keep their previous effect and only
    // the session manager's request reaches the handler.
    if (sessionEndPipe[0] < 0 && pipe2(sessionEndPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        sessionEndPipe[0] = sessionEndPipe[1] = -1;
    if (sessionEndPipe[0] >= 0) {
        auto* notifier = new QSocketNotifier(sessionEndPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [run] {
            char bytes[16];
            // Empties the pipe, since the notifier would fire again as long as a byte is left;
            // being non-blocking, the read ends the loop once nothing remains.
            while (read(sessionEndPipe[0], bytes, sizeof bytes) > 0) {
            }
            run();
        });
        struct sigaction action {};
        action.sa_handler = writeSessionEnd;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        // Installed last, when the pipe and its reader are in place.
        for (const int signal : {SIGTERM, SIGHUP, SIGINT})
            sigaction(signal, &action, nullptr);
    }
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [run](QSessionManager&) { run(); });
}
