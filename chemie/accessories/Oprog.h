#pragma once

#include <QDialog>

class QLabel;

// The about box: the program's name, version and date, and the release installed over it as the updater
// recorded it in verze.dat. It is made anew for every showing, so the file is read each time.
class TAboutBox : public QDialog {
public:
    explicit TAboutBox(QWidget* owner = nullptr);

    // Appends the installed release from verze.dat to the version and the date.
    void FormShow();

    QLabel* Version = nullptr;
    QLabel* Label1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

// Puts the menu command "&O programu" into the main window's table.
void ZaregistrujSpoustecOProgramu();
