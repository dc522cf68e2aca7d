#pragma once

#include "vysledky/Souhrn.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QPointer>
#include <optional>
#include <vector>

class QChartView;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineSeries;
class QPrinter;
class QPushButton;
class QTableView;

// The records that pass the teacher's filter, as table rows; sorting reorders the rows, not the records.
class VysledkyModel : public QAbstractTableModel {
public:
    enum Sloupec {
        Cas,
        Zak,
        Trida,
        Cviceni,
        Obsah,
        Otazek,
        Chyb,
        Uspesnost,
        Znamka,
        Preruseno,
        PocetSloupcu
    };

    void nastav(const std::vector<Vysledek>* vysledky, std::vector<int> vybrane);
    const std::vector<int>& vybrane() const { return vybrane_; }

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int sekce, Qt::Orientation smer, int role) const override;
    void sort(int sloupec, Qt::SortOrder poradi) override;

private:
    const std::vector<Vysledek>* vysledky_ = nullptr;
    std::vector<int> vybrane_;
};

// "Výsledky": the teacher's overview of the recorded examinations, filtered by class, pupil, exercise, date
// range and whether the examination was interrupted, with the success rate of one pupil or class over time,
// the export to a spreadsheet and the printed summary or list of wrong answers.
class TVysledkyForm : public QDialog {
public:
    explicit TVysledkyForm(QWidget* parent = nullptr);

    // Shows these records (the menu command reads those of the current school year from the store of the
    // run, and says so with nactene; the dates then start there, else at the first and last record).
    // Records read without their wrong-answer lines get them from zdrojRadku when they are exported or
    // printed; dates beyond nactene read the records of the new dates from it.
    void Zobraz(std::vector<Vysledek> vysledky, UlozisteVysledku* zdrojRadku = nullptr,
                std::optional<Obdobi> nactene = {});
    void Filtruj(); // applies the filter controls to the table and the chart
    FiltrVysledku Filtr() const;
    // The filtered records in the table's order.
    const std::vector<int>& Vybrane() const { return model_.vybrane(); }
    const std::vector<Vysledek>& Vysledky() const { return vysledky_; }

    void UlozCsv(const QString& soubor);
    void TiskniSouhrn(QPrinter& tiskarna);
    void TiskniChyby(QPrinter& tiskarna); // of the record selected in the table

    void ExportClick();
    void TiskClick();
    void TiskChybClick();
    void TridaClick(); // "Paměť třídy" of the class chosen, over the pupils of the records read

    QComboBox* ComboBox_Trida = nullptr;
    QComboBox* ComboBox_Zak = nullptr;
    QComboBox* ComboBox_Cviceni = nullptr;
    QComboBox* ComboBox_Konec = nullptr; // every examination, the finished or the interrupted ones
    QDateEdit* DateEdit_Od = nullptr;
    QDateEdit* DateEdit_Do = nullptr;
    QLabel* Label_Pocet = nullptr;
    QTableView* TableView_Vysledky = nullptr;
    QChartView* ChartView_Uspesnost = nullptr;
    QLineSeries* Graf = nullptr;
    QPushButton* BitBtn_Export = nullptr;
    QPushButton* BitBtn_Tisk = nullptr;
    QPushButton* BitBtn_TiskChyb = nullptr;
    QPushButton* BitBtn_Trida = nullptr;
    QPushButton* BitBtn_Zavrit = nullptr;

private:
    void naplnVolby();
    void nactiObdobi();
    void prekresliGraf();
    // Runs the print dialog and prints with tisk.
    void tiskni(void (TVysledkyForm::*tisk)(QPrinter&));
    void doplnRadky(const std::vector<int>& ktere);

    std::vector<Vysledek> vysledky_;
    UlozisteVysledku* zdrojRadku_ = nullptr;
    std::optional<Obdobi> nactene_;
    VysledkyModel model_;
};
