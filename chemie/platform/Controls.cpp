/*
 * Gives the program's windows their common look and keyboard handling on top of Qt widgets. Panels
 * and the colour helpers work through a widget's palette, and window helpers set flags, size and
 * place. The helpers that take an event return true when they have dealt with it and false when it
 * should go its usual way, so an event filter or handler can pass the result on. The focus frame
 * is one shared event filter that draws over the control holding the focus.
 */
#include "platform/Controls.h"

#include "platform/Colors.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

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

// WindowText is the palette role in which a QLabel draws its text.
void Panel::setTextColour(const QColor& colour) {
    setPaletteColour(this, QPalette::WindowText, colour);
}

// Shrinks the font pixel by pixel until the caption fits on one line. Size, caption and font must
// be set before, as nothing refits the text later.
void Panel::fitCaption() {
    setWordWrap(false);
    QFont face = font();
    const QRect inside = contentsRect().adjusted(2, 0, -2, 0);
    auto fits = [&] {
        const QFontMetrics m(face);
        return m.horizontalAdvance(text()) <= inside.width() && m.height() <= inside.height();
    };
    // Stops at 8 pixels even if the caption is still too wide. A font set in points has
    // pixelSize() -1, so it is left as it is.
    while (face.pixelSize() > 8 && !fits())
        face.setPixelSize(face.pixelSize() - 1);
    setFont(face);
}

// CustomizeWindowHint drops the default decorations, leaving a title bar without a close button.
// Call it before showing the window: setWindowFlags hides one already shown.
void applyWindowStyle(QWidget* window, WindowStyle style) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style == WindowStyle::StaysOnTopDialog)
        flags |= Qt::WindowStaysOnTopHint;
    window->setWindowFlags(flags);
}

void setClientSize(QWidget* window, int width, int height) {
    window->setFixedSize(width, height);
}

// Needs the window's final size. On an available area of 1920 x 1080 at (0, 0), an 800 x 600
// window moves to (959 - 399, 539 - 299) = (560, 240).
void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void setPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = widget->palette();
    p.setColor(role, colour);
    widget->setPalette(p);
}

void setBackground(QWidget* widget, const QColor& colour) {
    setPaletteColour(widget, QPalette::Window, colour);
    // A child widget does not paint its Window colour by itself; without this the new colour would
    // not show.
    widget->setAutoFillBackground(true);
}

Panel* verdictPanel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                    const QFont& font, const QColor& text, const QColor& background) {
    auto* panel = place(new Panel(parent, caption), name, geometry.x(), geometry.y(), geometry.width(),
                        geometry.height());
    panel->setFont(font);
    panel->setTextColour(text);
    panel->setColour(background);
    // Comes after the geometry and the font, since both decide the size of the caption.
    panel->fitCaption();
    // Hidden explicitly, so showing the parent does not bring the panel up; the caller shows it
    // when needed.
    panel->hide();
    return panel;
}

bool stepScrollBarByKey(QScrollBar* bar, QEvent* event) {
    // The cast to QKeyEvent below holds only for key events.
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
    // The bar applies its own step sizes and keeps the value within its range.
    bar->triggerAction(akce);
    return true;
}

// A spontaneous event comes from the window system, for instance by a key shortcut of the desktop;
// the program's own close() is not spontaneous and goes through.
bool refuseCloseFromFrame(QCloseEvent* event) {
    if (!event->spontaneous())
        return false;
    event->ignore();
    return true;
}

namespace {

class FocusFrame : public QObject {
public:
    using QObject::QObject;

protected:
    // Calls the control's event() through QObject, where it is public, while QWidget makes it
    // protected. Returning true afterwards keeps Qt from delivering the same paint event again,
    // which would paint over the frame.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* control = qobject_cast<QWidget*>(watched);
        if (!control || event->type() != QEvent::Paint || !control->hasFocus())
            return false;
        // The control paints itself first (QObject::event bypasses this filter), then the frame goes over it.
        static_cast<QObject*>(control)->event(event);
        QPainter painter(control);
        painter.setPen(QPen(Colors::Yellow, 3));
        painter.setBrush(Qt::NoBrush);
        // Half of the 3-pixel pen falls on each side of the line, so an inset of 1.5 covers
        // exactly the outermost 3 pixels and nothing is cut off.
        painter.drawRect(QRectF(control->rect()).adjusted(1.5, 1.5, -1.5, -1.5));
        return true;
    }
};

bool usable(const QWidget* control) {
    // Asks about visibility within the window, so controls count as visible even while the window
    // itself is not shown yet.
    return control && control->isVisibleTo(control->window()) && control->isEnabled();
}

} // namespace

// One filter serves every control. It is created at the first call with the application as its
// parent, so the QApplication must exist by then.
void showFocusFrame(QWidget* control) {
    static auto* frame = new FocusFrame(qApp);
    control->installEventFilter(frame);
}

// The controls fill the grid row by row and `columns` must be positive. Seven controls in 3
// columns make (7 + 2) / 3 = 3 rows, the last holding one; index 5 is row 1, column 2.
bool moveFocusInGrid(const std::vector<QWidget*>& controls, int columns, QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right)
        return false;
    const auto here = std::find(controls.begin(), controls.end(), watched);
    if (here == controls.end())
        return false;
    const int count = static_cast<int>(controls.size());
    const int rows = (count + columns - 1) / columns;
    const int index = static_cast<int>(here - controls.begin());
    const int row = index / columns, column = index % columns;
    auto at = [&](int r, int c) -> QWidget* {
        const int i = r * columns + c;
        return r >= 0 && r < rows && c >= 0 && c < columns && i < count && usable(controls[i]) ? controls[i]
                                                                                               : nullptr;
    };
    QWidget* target = nullptr;
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const int step = key == Qt::Key_Down ? 1 : -1;
        // Stays in the column and skips unusable places. From index 5 of those seven, Down looks
        // at index 8, which does not exist, so the focus stays.
        for (int r = row + step; !target && r >= 0 && r < rows; r += step)
            target = at(r, column);
    } else {
        const int step = key == Qt::Key_Right ? 1 : -1;
        // Searches the next column outwards from the current row, the upper row first at equal
        // distance, and goes a column further only when none there is usable. From index 4 with 5
        // disabled, Right reaches index 2.
        for (int c = column + step; !target && c >= 0 && c < columns; c += step)
            for (int distance = 0; !target && distance < rows; ++distance)
                target = at(row - distance, c) ? at(row - distance, c) : at(row + distance, c);
    }
    if (target)
        target->setFocus(Qt::TabFocusReason);
    // The arrow counts as handled even when there was nowhere to go, so it does not also act on
    // the control.
    return true;
}

// Qt reports the main Return key and the keypad's Enter as different keys, so both are tested.
bool isChoosingKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
}
