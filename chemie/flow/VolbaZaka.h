#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

class Panel;
class QLineEdit;
class QListWidget;
class QPushButton;
class ZaciUctu;

// Who is practising: the pupil chooses themselves from the pupils known on the account, or types their name
// and class; a teacher imports a class list to choose from. Shown modally; "&OK" sets the pupil.
class TVolbaZakaForm : public QDialog {
public:
    TVolbaZakaForm(ZaciUctu& zaci, QWidget* parent = nullptr);

    // A pupil chosen in the list fills the edits, where the name can still be corrected.
    void ListBox_ZaciChange();
    // "&OK", Enter or a double click on a pupil: the pupil in the edits is set and the dialog closes. A name
    // that cannot be kept is reported and the dialog stays.
    void BitBtn_OKClick();
    // "&Importovat seznam třídy…": the file dialog, then Importuj.
    void BitBtn_ImportClick();
    // Adds the pupils of a class list (model/Zaci.h, NactiSeznamTridy) to the list; a broken list adds
    // nobody and its error names the file, the line and the reason.
    void Importuj(const QString& soubor);

    QListWidget* ListBox_Zaci = nullptr;
    QLineEdit* EditJmeno = nullptr;
    QLineEdit* EditPrijmeni = nullptr;
    QLineEdit* EditTrida = nullptr;
    QPushButton* BitBtn_Import = nullptr;
    QPushButton* BitBtn_OK = nullptr;
    QPushButton* BitBtn_Zrusit = nullptr;

private:
    void naplnSeznam();

    ZaciUctu& zaci_;
};

// The main window's line "Žák: Jana Nováková, 8.A" with the button "Z&měnit", which opens the choice; the
// line follows the pupil set. Placed at `misto` in its parent, with the objectName Panel_Zak.
Panel* VytvorRadekZaka(QWidget* rodic, QPoint misto, ZaciUctu& zaci);
