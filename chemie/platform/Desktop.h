#pragma once

#include <functional>

class QApplication;
class QWidget;

// How the program behaves on a desktop whose window manager adds title bars, close boxes, Alt+F4 and its
// own stacking of windows.

// Before the application object, while the program has one thread: with TZ unset, the C library looks at
// /etc/localtime again on every local time conversion, and the results window converts a hundred thousand
// record times; TZ=":/etc/localtime" names the same zone and lets the library read it once.
void readTimeZoneOnce();

// Everything below, once at start: Qt's Czech texts, the visible focus frame, modal dialogs above the
// exercise windows and held keys.
void prepareDesktop(QApplication& app);

// Loads Qt's own Czech translations ("Ano"/"Ne", the print dialog) from Qt's translations folder. False when
// they are not installed; Qt's texts then stay English and the program goes on.
bool loadQtTranslations(QApplication& app);

// The exercise and evaluation windows stay on top of the others. A modal dialog or message box shown while
// one of them is up would open beneath it, with its focus in a window the pupil cannot see; so every modal
// window shown then is made to stay on top too and to belong to the window it was opened from. Installed
// program-wide by prepareDesktop; applyModalStacking is the step taken for one dialog as it is shown.
void installModalStacking(QApplication& app);
void applyModalStacking(QWidget* dialog);

// For the windows that only the program closes (exercise, evaluation and choice windows): Escape and a close
// from the window frame (close box, Alt+F4) are refused. Closing the window from the program still works.
void closeOnlyFromProgram(QWidget* window);

// A program-wide focus frame that stays clearly visible on the teal and olive backgrounds: a black and white
// double line around the control that has the focus.
void installFocusFrameStyle(QApplication& app);

// A key held down repeats, and its repeats would answer the question or press the button that appears under
// it before the pupil has seen either. The repeats of Enter and Space are dropped program-wide, except in a
// text field, where they type.
void installHeldKeyFilter(QApplication& app);

// The desktop session ends under the program: SIGTERM, SIGHUP or SIGINT, or the session manager asking the
// program to save its data as the user logs out. `handler` then runs once on the event loop, before the
// program is gone; it is expected to save what must not be lost and to quit.
void onSessionEnd(QApplication& app, std::function<void()> handler);
