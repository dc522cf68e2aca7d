#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QToolButton;

// A piece of a recap line. Converted formulas are drawn in the chemical face; everything else (names, the
// program's words, formula markup) in the plain face, where the bytes that the chemical face shows as
// subscripts, superscripts and Roman numerals are the letters they are ("ł" in "Skłodowská").
struct UsekRadku {
    std::string text; // code page 1250
    bool vzorec = false;
};

// The wrong-answer recap. The exercises add a line for every wrong answer while it is hidden; shown modally
// at the end of an examination (SeznamChybForm->exec()) it appends the summary, and the pupil can print the
// list with name and class. It lives for the whole run; the pupil's name and class stay for the run.
class TSeznamChybForm : public QDialog {
public:
    explicit TSeznamChybForm(QWidget* parent = nullptr);
    ~TSeznamChybForm() override;

    // One line of code page 1250 text, made of pieces of formulas and plain text.
    void PridejRadek(const std::vector<UsekRadku>& useky);
    // One line of plain text.
    void PridejRadek(const std::string& text) { PridejRadek({{text, false}}); }
    void SmazSeznam();
    const std::vector<std::string>& Radky() const { return radky_; }

    void OKBitBtnClick();   // "&Zavřít": empties the list and closes
    void TiskBitBtnClick(); // the printer button: the print dialog, then one print job per copy
    // Lays out the whole list as one print job on the given printer (a real one or a PDF file).
    void TiskniSeznam(QPrinter& tiskarna);
    // The printer the print dialog sets up; kept for the run so the choices are offered again.
    QPrinter& Tiskarna();

    std::int32_t PocetRadku = 0; // lines added by PridejRadek since the list was last emptied

    QPlainTextEdit* Memo1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* EditJmeno = nullptr;
    QLineEdit* EditPrijmeni = nullptr;
    QLineEdit* EditTrida = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* OKBitBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    // "&Zavřít" is the only way out, so that the list is always emptied behind the pupil.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void pridej(const std::vector<UsekRadku>& useky);
    void DoplnSouhrn();

    std::vector<std::string> radky_;            // the whole text of each line
    std::vector<std::vector<UsekRadku>> useky_; // and its pieces
    std::unique_ptr<QPrinter> tiskarna_;
};

extern QPointer<TSeznamChybForm> SeznamChybForm;
