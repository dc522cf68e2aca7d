#pragma once

#include "model/Sady.h"

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

// The chooser of a matching set or a test: lists the set names from the head of a data file and returns
// the 1-based number of the chosen set, or 0 for going back to the menu. A launcher asks with VyberSadu.
class TNabidkaTestuForm : public QDialog {
public:
    explicit TNabidkaTestuForm(QWidget* parent = nullptr);

    void FormShow();
    void BitBtn1Click(); // "Začít &zkoušení", a double click on a name, Enter in the list
    void BitBtn2Click(); // "Zpět do &menu"

    std::string JmenoSouboru; // empty: the names are those already in NazvySad
    QString Titulek;
    QString Vyzva;
    std::int32_t VybranaSada = 0;
    std::vector<std::string> NazvySad; // as the list shows them, read by FormShow from JmenoSouboru

    QLabel* Label1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern QPointer<TNabidkaTestuForm> NabidkaTestuForm;

// Shows the chooser (as NabidkaTestuForm, released afterwards) over the sets of the data file jmenoSouboru
// and returns the chosen set's number, or 0 for going back to the menu.
std::int32_t VyberSadu(QWidget* vlastnik, const QString& titulek, const QString& vyzva,
                       const char* jmenoSouboru);
// The same over sets that the program itself knows (code page 1250 names) instead of a data file's head.
std::int32_t VyberSadu(QWidget* vlastnik, const QString& titulek, const QString& vyzva,
                       const std::vector<std::string>& nazvySad);
// The name of the set last chosen, as the chooser listed it; the results record it with the examination.
extern QString NazevVybraneSady;
