#include "platform/Controls.h"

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
