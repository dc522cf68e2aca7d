#pragma once

#include <QColor>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QString>

class QCloseEvent;
class QEvent;
class QScrollBar;

// Every control is a child widget named by its given name and placed at its design coordinates.
template <class W> W* place(W* control, const char* name, int x, int y, int width, int height) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(x, y, width, height);
    return control;
}

// A place whose size the control chooses itself (radio buttons, check boxes, labels).
template <class W> W* place(W* control, const char* name, int x, int y) {
    control->setObjectName(QString::fromLatin1(name));
    control->adjustSize();
    control->move(x, y);
    return control;
}

// A panel: a coloured area with a bevel and a centred caption.
class Panel : public QLabel {
public:
    enum class Bevel { Raised, Lowered, None };
    explicit Panel(QWidget* parent, const QString& caption = {}, Bevel bevel = Bevel::Raised);
    void setColour(const QColor& colour);
    void setTextColour(const QColor& colour);
};

// Window styles.
enum class WindowStyle {
    Dialog,           // modal dialog: dialog border without title-bar buttons
    StaysOnTopDialog, // exercise and evaluation windows
};
void applyWindowStyle(QWidget* window, WindowStyle style);
// Fixes the size of the window's client area, as the windows are designed for fixed sizes.
void setClientSize(QWidget* window, int width, int height);
void setBackground(QWidget* widget, const QColor& colour);

// Arrow and page keys move a horizontal bar as on the Windows desktop: right and down go up the scale. (Qt's
// own horizontal scroll bar takes the right arrow down the scale.) For an event filter: true when the event
// was a key press that moved the bar.
bool stepScrollBarByKey(QScrollBar* bar, QEvent* event);

// For closeEvent of a window that only the program closes (exercise, evaluation and choice windows have no
// close box, but the window manager may still offer one): ignores a close that came from the window frame and
// returns true, so that the handler returns at once.
bool refuseCloseFromFrame(QCloseEvent* event);
