#pragma once

#include "platform/LazyWindow.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>

class Panel;
class QCheckBox;
class QPushButton;
class QRadioButton;

// The topic dialog shown before a naming quiz or an equation-completion examination. The launcher makes
// one of its three panels visible; "&Začít zkoušení" turns the ticked boxes into VybraneOblasti and the
// radio buttons into SmerZkouseni. It lives for the whole run, so the ticks stay as the pupil left them.
class TVolbaOblastiForm : public QDialog {
public:
    explicit TVolbaOblastiForm(QWidget* parent = nullptr);

    // The launcher's preparation: the caption, the one visible panel, the button row 8 pixels below it and
    // the client area ending 8 pixels below the button row.
    void ZobrazPanel(Panel* panel, const QString& titulek);

    // The check boxes of the panel shown last: the topics the codes in VybraneOblasti stand for.
    const QList<QCheckBox*>& ZobrazeneOblasti() const { return *zobrazene_; }
    // The captions of the topics chosen last, in the order of their codes in VybraneOblasti. The dialog hides
    // its panels as it closes, so the panel is the one it remembers, not the one visible now.
    QStringList NazvyVybranychOblasti() const;

    void BitBtn1Click(); // "&Začít zkoušení"
    void BitBtn2Click(); // "Zpět do &menu"

    Panel* Panel1 = nullptr;
    Panel* Panel_Prvky = nullptr;
    Panel* Panel_Slouceniny = nullptr;
    Panel* Panel_Rovnice = nullptr;
    Panel* Panel2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    // The check boxes of each panel in the order of their topic codes (code = index + 1).
    QList<QCheckBox*> Prvky;
    QList<QCheckBox*> Slouc;
    QList<QCheckBox*> Rov;
    QRadioButton* Prvky1_1 = nullptr; // "Přečíst značku"
    QRadioButton* Prvky1_2 = nullptr; // "Zapsat značkou"
    QRadioButton* Slouc1_1 = nullptr; // "Stvořit název"
    QRadioButton* Slouc1_2 = nullptr; // "Stvořit vzorec"

private:
    void vyprazdniVolbu();

    const QList<QCheckBox*>* zobrazene_ = &Rov;
};

extern LazyWindow<TVolbaOblastiForm> VolbaOblastiForm; // made on first use

// True when code is one of VybraneOblasti[1..19], as JeVOblastech (model/Otazky.h) tells.
bool JeVybranaOblast(int code);
// Stores code in the first free entry of VybraneOblasti[1..19], or in entry 20 when all of them are taken.
void PridejOblast(int code);
