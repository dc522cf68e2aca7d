#pragma once

#include "common/Soubory.h"

#include <QStringList>
#include <functional>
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
