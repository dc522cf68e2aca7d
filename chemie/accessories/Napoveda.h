#pragma once

#include <QPointer>
#include <QWidget>

class QTextBrowser;

// The manual for pupils and teachers in a window of its own, framed by the window manager, so it can stay
// open beside an exercise, and on top like the exercise windows. F1 and the menu command "&Nápověda" bring it
// up; closing it only hides it.
class TNapovedaForm : public QWidget {
public:
    explicit TNapovedaForm(QWidget* owner = nullptr);

    QTextBrowser* Prirucka = nullptr;
};

extern QPointer<TNapovedaForm> NapovedaForm;

// Puts the menu command "&Nápověda" into the main window's table.
void ZaregistrujSpoustecNapovedy();
