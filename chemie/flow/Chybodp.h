#pragma once

#include "model/Rekapitulace.h"
#include "platform/LazyWindow.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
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

class Zkouseni;

// The wrong-answer recap of an examination: shown modally at its end (ZobrazRekapitulaci, below) with the
// examination's wrong-answer lines and a summary of its counters, and the pupil can print the list with name
// and class. It lives for the whole run; the pupil's name and class stay for the run, and what is typed
// there is the examination's pupil.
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

    // Fills the list with the examination's lines and shows it modally, the summary after them.
    void Zobraz(Zkouseni& zkouseni);

    void OKBitBtnClick(); // "&Zavřít": empties the list and closes
    // "Zopakovat &chyby": closes as "Zavřít" does, then starts the same exercise again with exactly the
    // questions answered wrong, once the examination that ends has ended.
    void OpakovatClick();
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
    QPushButton* BitBtn_Opakovat = nullptr; // shown when there is something to repeat

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pridej(const std::vector<UsekRadku>& useky);
    void DoplnSouhrn();
    void zmenaZaka();
    void prevezmiZaka();

    std::vector<std::string> radky_;            // the whole text of each line
    std::vector<std::vector<UsekRadku>> useky_; // and its pieces
    QPointer<Zkouseni> zkouseni_;               // the examination shown
    std::unique_ptr<QPrinter> tiskarna_;
};

extern LazyWindow<TSeznamChybForm> SeznamChybForm; // made on first use

// Shows the recap of the examination, once: an examination whose recap has been shown shows none again.
void ZobrazRekapitulaci(Zkouseni& zkouseni);

// The program's one printed list: pages of 50 lines in the chemical face, each under a header of the given
// text, the page counter (with popis beside it: what was examined and when) and a rule; one print job on
// the given printer (a real one or a PDF file).
// A printed line is made of pieces in the two faces; lines of plain text (Unicode) go in as one plain piece.
struct UsekTisku {
    QString text;
    bool vzorec = false;
};
using RadkyTisku = std::vector<std::vector<UsekTisku>>;
RadkyTisku ProsteRadky(const QStringList& radky);
void TiskniStranky(QPrinter& tiskarna, const QString& zahlavi, const RadkyTisku& radky,
                   const QString& popis = {});
