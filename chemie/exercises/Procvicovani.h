#pragma once

#include "model/Procvicovani.h"
#include "shell/Spoustece.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

// The exercises a practice round draws from: those that ask chosen records of their data in their own window.
struct ZdrojProcvicovani {
    Spoustec spoustec; // the exercise, named as its row of the table of examinations names it
    // The topics offered to tick (UTF-8), code = index + 1; none: the exercise is ticked as a whole (code 1).
    // An exercise that asks one set at a time (a test, a picture set) offers its sets.
    std::function<std::vector<std::string>()> temata;
    // The exercise's items of the ticked topic codes at the level chosen on the main window.
    std::function<std::vector<PolozkaProcvicovani>(int cviceni, const std::vector<int>& temata, int obtiznost)>
        polozky;
};
const std::vector<ZdrojProcvicovani>& ZdrojeProcvicovani();

// What the pupil chose: for each source (by index) the ticked topic codes, and the length of the round.
struct VolbaProcvicovani {
    std::vector<std::vector<int>> temata;
    int delka = kVychoziProcvicovani;

    bool nicNezvoleno() const;
};

// The items of everything chosen, from each exercise's data: a file that cannot be read throws IoError.
std::vector<PolozkaProcvicovani> PolozkyVolby(const VolbaProcvicovani& volba, int obtiznost);

// The choice before a practice round: exercises with their topics in a tree of check boxes ("&Vše" ticks or
// clears every one), the number of questions 10 .. 50. It lives for the whole run, so that the ticks stay as
// the pupil left them.
class TProcvicovaniForm : public QDialog {
public:
    explicit TProcvicovaniForm(QWidget* parent = nullptr);

    // Shows the dialog; the choice, or none when the pupil went back to the menu.
    std::optional<VolbaProcvicovani> Zvol();
    VolbaProcvicovani Volba() const;

    void BitBtn1Click(); // "&Začít procvičování"
    void VseClick();

    QTreeWidget* Strom = nullptr;
    QCheckBox* Vse = nullptr;
    QSpinBox* SpinEdit_Delka = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

private:
    void naplnStrom();
    void ukazVse();
};

extern QPointer<TProcvicovaniForm> ProcvicovaniForm;

// Puts the launcher of "Procvičování" into the main window's table: the dialog above, then the round of the
// questions most due (model/Procvicovani.h) by the pupil's answers so far, asked in parts, each part the run of
// consecutive questions of one exercise in that exercise's own window. The evaluation window counts the round
// and, at its end, stays until the pupil ends it.
void ZaregistrujSpoustecProcvicovani();
