#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;

// The chooser of a matching set or a test: lists the set names from the head of a data file and returns
// the 1-based number of the chosen set, or 0 for going back to the menu. A launcher:
//   auto* volba = new TNabidkaTestuForm(Form1);
//   NabidkaTestuForm = volba;
//   volba->Titulek = QStringLiteral("Testy");
//   volba->Vyzva = QStringLiteral("Zvolte si testy:");
//   volba->JmenoSouboru = "TESTY.DAT";
//   volba->exec();
//   const std::int32_t sada = volba->VybranaSada;
//   delete volba;
class TNabidkaTestuForm : public QDialog {
public:
    explicit TNabidkaTestuForm(QWidget* parent = nullptr);

    void FormShow();
    void BitBtn1Click(); // "Začít &zkoušení", a double click on a name, Enter in the list
    void BitBtn2Click(); // "Zpět do &menu"

    std::string JmenoSouboru;
    QString Titulek;
    QString Vyzva;
    std::int32_t VybranaSada = 0;

    QLabel* Label1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern QPointer<TNabidkaTestuForm> NabidkaTestuForm;
