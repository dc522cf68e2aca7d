#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QString>
#include <vector>

class QCloseEvent;
class QKeyEvent;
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
    // Makes the face smaller, as far as it must, for the caption to fit on one line inside the panel: the
    // faces that stand in for the designed ones are wider.
    void fitCaption();
};

// Window styles.
enum class WindowStyle {
    Dialog,           // modal dialog: dialog border without title-bar buttons
    StaysOnTopDialog, // exercise and evaluation windows
};
void applyWindowStyle(QWidget* window, WindowStyle style);
// Fixes the size of the window's client area, as the windows are designed for fixed sizes.
void setClientSize(QWidget* window, int width, int height);
// Puts the window in the middle of the screen's work area. Placed by the program, it stays there: a window
// manager would otherwise put a dialog over the window it belongs to.
void centreOnScreen(QWidget* window);
// Sets one colour of a control's palette: its text (WindowText), a button's caption (ButtonText) or the area
// behind it (Window). Every control that is coloured is coloured through here.
void setPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
// The area behind the control, filled.
void setBackground(QWidget* widget, const QColor& colour);

// A verdict of an exercise ("Správně", "Špatně"): a hidden panel at its place, its caption in the given face
// and colour on the given background, the face made smaller as far as the caption needs to fit on one line.
Panel* verdictPanel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                    const QFont& font, const QColor& text, const QColor& background);

// Arrow and page keys move a horizontal bar as on the Windows desktop: right and down go up the scale. (Qt's
// own horizontal scroll bar takes the right arrow down the scale.) For an event filter: true when the event
// was a key press that moved the bar.
bool stepScrollBarByKey(QScrollBar* bar, QEvent* event);

// For closeEvent of a window that only the program closes (exercise, evaluation and choice windows have no
// close box, but the window manager may still offer one): ignores a close that came from the window frame and
// returns true, so that the handler returns at once.
bool refuseCloseFromFrame(QCloseEvent* event);

// Draws a plain yellow frame inside a control while it has the keyboard focus: the style's own dotted focus
// rectangle is hard to see on the windows' teal, navy and olive.
void showFocusFrame(QWidget* control);

// Arrow keys move the focus within controls laid out in rows of the given number of columns (row by row in
// the vector), passing over hidden and disabled ones: up and down within the column, left and right to the
// nearest row of the next column that has a usable control. For an event filter: true when the event was an
// arrow key press on one of the controls (it is then taken, whether the focus could move or not).
bool moveFocusInGrid(const std::vector<QWidget*>& controls, int columns, QObject* watched, QEvent* event);

// Enter, Return and Space: the keys that choose the control with the focus.
bool isChoosingKey(const QKeyEvent* event);
