#pragma once

#include "Manifest.h"
#include "Zdroje.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace aktualizace {

// The updater's main form: the user names the folder of an earlier installation, the form recognises it
// and writes the carried files over it as the manifest says.
class TForm1 : public QMainWindow {
public:
    // zdroje: where the manifest and the carried files are found; by default inside the program. IoError
    // when the manifest is refused (Manifest).
    explicit TForm1(Zdroje zdroje = Zdroje());

    // Brings the folder of Edit1 up to date as the manifest says, whole or not at all (instaluj), then
    // reports and closes. IoError, and nothing written, when a carried file is missing or damaged.
    void Instaluj();

    void FormShow();
    void Button1Click();
    void Button2Click();
    void SpeedButton1Click();
    void RadioButton1Click();
    void RadioButton2Click();

    // The lines of the manifest, which the hidden Memo1 shows.
    const QStringList& radkyManifestu() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void vytvorOvladani(QWidget* panel);

    Zdroje zdroje_;
    Manifest manifest_;
    QPlainTextEdit* Memo1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
};

extern QPointer<TForm1> Form1;

} // namespace aktualizace
