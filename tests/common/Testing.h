#pragma once

#include "common/Soubory.h"

#include <QStringList>
#include <functional>
#include <initializer_list>
#include <string>

class QListWidget;
class QWidget;

// Records what would go to the error box while it lives.
class ErrorRecorder {
public:
    ErrorRecorder();
    ~ErrorRecorder();
    QStringList messages;

private:
    std::function<void(const QString&)> previous_;
};

// True when no error box was shown that the test has not taken in: every recorder alive is empty (a test that
// expects an error clears the messages once it has checked them) and no message box is open. For cleanup().
bool ZadnaChybovaHlaska();

// What a window test sets up around each of its test functions: a fresh working folder, then an error
// recorder, while the test function runs.
class ProstrediOken {
public:
    TemporaryWorkingDir slozka;
    ErrorRecorder chyby;

    // Deletes the exercise window, the evaluation window, then the other windows given, and whatever waits
    // for deferred deletion. Returns the messages of the error boxes the test has not taken in (or a note of
    // a box still open), empty when there are none: they are checked before the windows go, so that a failure
    // leaves nothing to the next test.
    QString ukonci(QWidget* cviceni, std::initializer_list<QWidget*> dalsi = {});
};

// Arms a handler for the next modal dialog: when one opens, action runs on it; a dialog that is still open
// afterwards is rejected, and a dialog that never opens fails the test instead of hanging it.
void onNextModal(std::function<void(QWidget*)> action);
// True when the armed handler has run (or none was armed).
bool modalHandled();

// Closes a window as its frame's close box or Alt+F4 does.
void zavriRamem(QWidget* window);

// Clicks an item of a list box as a user would.
void clickListItem(QListWidget* list, int row, bool doubleClick = false);
// The texts of a list box's items, in its order.
QStringList listItems(const QListWidget* list);
