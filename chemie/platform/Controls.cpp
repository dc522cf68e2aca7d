#include "platform/Controls.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollBar>

Panel::Panel(QWidget* parent, const QString& caption, Bevel bevel) : QLabel(caption, parent) {
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setAutoFillBackground(true);
    switch (bevel) {
    case Bevel::Raised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case Bevel::Lowered:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case Bevel::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    }
    setLineWidth(1);
}

void Panel::setColour(const QColor& colour) {
    setBackground(this, colour);
}

void Panel::setTextColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void applyWindowStyle(QWidget* window, WindowStyle style) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style == WindowStyle::StaysOnTopDialog)
        flags |= Qt::WindowStaysOnTopHint;
    window->setWindowFlags(flags);
}

void setClientSize(QWidget* window, int width, int height) {
    window->setFixedSize(width, height);
}

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

bool stepScrollBarByKey(QScrollBar* bar, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    QAbstractSlider::SliderAction akce = QAbstractSlider::SliderNoAction;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        akce = QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        akce = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_PageDown:
        akce = QAbstractSlider::SliderPageStepAdd;
        break;
    case Qt::Key_PageUp:
        akce = QAbstractSlider::SliderPageStepSub;
        break;
    case Qt::Key_Home:
        akce = QAbstractSlider::SliderToMinimum;
        break;
    case Qt::Key_End:
        akce = QAbstractSlider::SliderToMaximum;
        break;
    default:
        return false;
    }
    bar->triggerAction(akce);
    return true;
}

bool refuseCloseFromFrame(QCloseEvent* event) {
    if (!event->spontaneous())
        return false;
    event->ignore();
    return true;
}
