#pragma once

#include "vysledky/PametTridy.h"
#include "vysledky/Souhrn.h"

#include <QDialog>
#include <QStringList>
#include <map>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// The pupils of each class, as the records that pass the filter name them.
using ZaciTrid = std::map<QString, QStringList>;
ZaciTrid ZaciPodleTrid(const std::vector<Vysledek>& vysledky, const FiltrVysledku& filtr = {});

// "Paměť třídy": for the class chosen, the mean predicted recall at a time (today, from the overview) by
// topic, and the items the class forgets most, from the pupils' answers in the store.
class TTridaForm : public QDialog {
public:
    // Shows the class trida at first (the first one when there is no such class), read from the store where
    // nastaveni says, opened in rezim.
    TTridaForm(NastaveniVysledku nastaveni, UlozisteVysledku::Rezim rezim, ZaciTrid zaci, CasMs cas,
               const QString& trida, QWidget* parent = nullptr);

    // Starts reading the answers of the chosen class's pupils off the window's thread, and shows what the
    // class remembers when they are read; a read of the class chosen before that has not ended is dropped.
    void ZobrazTridu();
    // The answers of the class chosen are being read.
    bool Cte() const { return cteni_ != nullptr; }
    const PametTridy& Pamet() const { return pamet_; }

    QComboBox* ComboBox_Trida = nullptr;
    QLabel* Label_Zdroj = nullptr; // how many pupils, and whether the answers are this computer's only
    QTableWidget* Table_Temata = nullptr;
    QTableWidget* Table_Polozky = nullptr;
    QPushButton* BitBtn_Zavrit = nullptr;

private:
    struct Prectena;
    void ukaz(const Prectena& trida);

    NastaveniVysledku nastaveni_;
    UlozisteVysledku::Rezim rezim_;
    ZaciTrid zaci_;
    CasMs cas_;
    PametTridy pamet_;
    QObject* cteni_ = nullptr; // the receiver of the read under way: destroyed, its result is dropped
};
