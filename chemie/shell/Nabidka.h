#pragma once

class QWidget;

// The main menu as the windows of the examinations, the dialogs and the accessories see it. They sit below
// the main window and never include it: the main window puts itself here when it is made.
class Nabidka {
public:
    // The exercise buttons, the difficulty and the menu commands that must not run during an examination.
    virtual void SkryjMenu() = 0;
    // Brings them back, with the focus on the exercise button pressed last.
    virtual void ZobrazMenu() = 0;
    // Shows the background picture again, repainted at once, as the examination that covered it ends.
    virtual void ZobrazPozadi() = 0;
    // Starts the exercise started last again, as its button does.
    virtual void SpustZnovu() = 0;

protected:
    ~Nabidka() = default;
};

// A main window puts itself here when it is made and takes itself away when it goes. The one made last that
// still lives is the menu, and the owner of the exercise windows and dialogs; null while there is none.
void PridejNabidku(QWidget* okno, Nabidka* nabidka);
void OdeberNabidku(QWidget* okno);
QWidget* HlavniOkno();

// Do nothing while there is no main window.
void SkryjNabidku();
void ZobrazNabidku();
void ZobrazPozadiNabidky();
void SpustZnovuZNabidky();
