#include "platform/Desktop.h"

#include "platform/Controls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

namespace {

bool staysOnTop(const QWidget* window) {
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// The stay-on-top window the dialog is opened over: the active one if it stays on top, else any shown one.
QWidget* stayOnTopWindowUnder(const QWidget* dialog) {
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
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && option->state.testFlag(State_HasFocus))
            drawFocusFrame(painter, option->rect.adjusted(3, 3, -3, -3));
    }

private:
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
    if (qEnvironmentVariableIsEmpty("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");
}

void prepareDesktop(QApplication& app) {
    loadQtTranslations(app);
    installFocusFrameStyle(app);
    installModalStacking(app);
}

bool loadQtTranslations(QApplication& app) {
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
    handle->setFlags(under ? dialog->windowFlags() | Qt::WindowStaysOnTopHint : dialog->windowFlags());
    if (!under)
        return;
    handle->setTransientParent(under->windowHandle());
    // Some window managers keep the focus where it was when a window is mapped; the pupil's keys belong here.
    QTimer::singleShot(0, dialog, [dialog] {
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
