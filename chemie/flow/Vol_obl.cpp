/*
 * Builds the topic dialog and turns its ticked boxes and radio buttons into the globals
 * VybraneOblasti and SmerZkouseni. The constructor lays out three hidden panels on the same spot;
 * ZobrazPanel has to show one before the dialog runs, because BitBtn1Click takes the choice from a
 * panel that is not hidden. Both buttons clear the globals first, so a 0 in entry 1 afterwards
 * means no topic, whether the pupil went back or ticked nothing. NazvyVybranychOblasti turns the
 * codes back into captions through zobrazene_.
 */
#include "flow/Vol_obl.h"

#include "model/Otazky.h"
#include "model/Temata.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "shell/Stav.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>

LazyWindow<TVolbaOblastiForm> VolbaOblastiForm;

namespace {

// A ticked box for each topic (model/Temata.h), named jmeno1, jmeno2, ... in two columns, the second at x
// druhySloupec, 24 pixels a row.
template <std::size_t N>
QList<QCheckBox*> zaskrtavatka(Panel* panel, const char* jmeno, const std::array<const char*, N>& temata,
                               int druhySloupec, int sirka = 0) {
    // Half of N rounded up, so an odd topic goes to the first column: 5 topics give 3 rows, and
    // the fourth box (i = 3) opens the second column at y 16.
    constexpr int radku = static_cast<int>(N + 1) / 2;
    QList<QCheckBox*> boxy;
    for (int i = 0; i < static_cast<int>(N); ++i) {
        const QByteArray nazev = jmeno + QByteArray::number(i + 1);
        auto* box = place(new QCheckBox(QString::fromUtf8(temata[static_cast<std::size_t>(i)]), panel),
                          nazev.constData(), i < radku ? 16 : druhySloupec, 16 + 24 * (i % radku));
        if (sirka > 0)
            box->resize(sirka, box->height());
        box->setChecked(true);
        boxy << box;
    }
    return boxy;
}

// Both radio buttons of a pair have the panel as parent, which makes Qt treat them as exclusive
// within that panel and independent of the other panel's pair.
QRadioButton* prepinac(Panel* panel, const char* jmeno, const char* popis, int y, bool zvoleny) {
    auto* radio = place(new QRadioButton(QString::fromUtf8(popis), panel), jmeno, 224, y);
    radio->setChecked(zvoleny);
    return radio;
}

Panel* panelVolby(QWidget* rodic, const char* jmeno, int vyska) {
    auto* panel = place(new Panel(rodic), jmeno, 8, 40, 353, vyska);
    panel->hide();
    return panel;
}

// Takes over what one panel offers, if it is the visible one.
void prevezmi(Panel* panel, const QList<QCheckBox*>& boxy, QRadioButton* prvni = nullptr,
              QRadioButton* druhy = nullptr) {
    // isHidden tells the panel's own state; isVisible would also be false while the dialog itself
    // is not shown.
    if (panel->isHidden())
        return;
    // Codes start at 1 because 0 marks a free entry: boxes 1 and 3 ticked give VybraneOblasti[1] =
    // 1 and [2] = 3.
    for (int i = 0; i < boxy.size(); ++i)
        if (boxy[i]->isChecked())
            PridejOblast(i + 1);
    // A panel without radio buttons leaves the direction at the 0 set by vyprazdniVolbu. Whoever
    // passes prvni must pass druhy too, as it is read without a test.
    if (prvni)
        SmerZkouseni[1] = prvni->isChecked() ? 1 : druhy->isChecked() ? 2 : 0;
    panel->hide();
}

} // namespace

TVolbaOblastiForm::TVolbaOblastiForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VolbaOblastiForm"));
    applyWindowStyle(this, WindowStyle::Dialog);
    setModal(true);
    // Only the two buttons close the dialog: the launcher reads the topics they leave behind.
    closeOnlyFromProgram(this);
    setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    setClientSize(this, 366, 265);

    Panel1 = place(new Panel(this, QStringLiteral("Bude zkoušeno:"), Panel::Bevel::Raised), "Panel1", 8, 8,
                   353, 25);
    QFont tucne = font();
    tucne.setBold(true);
    Panel1->setFont(tucne);

    Panel_Prvky = panelVolby(this, "Panel_Prvky", 73);
    Prvky = zaskrtavatka(Panel_Prvky, "Prvky", kTemataPrvku, 128);
    Prvky1_1 = prepinac(Panel_Prvky, "Prvky1_1", "Přečíst značku", 16, true);
    Prvky1_2 = prepinac(Panel_Prvky, "Prvky1_2", "Zapsat značkou", 40, false);

    Panel_Slouceniny = panelVolby(this, "Panel_Slouceniny", 113);
    Slouc = zaskrtavatka(Panel_Slouceniny, "Slouc", kTemataSloucenin, 128);
    Slouc1_1 = prepinac(Panel_Slouceniny, "Slouc1_1", "Stvořit název", 16, true);
    Slouc1_2 = prepinac(Panel_Slouceniny, "Slouc1_2", "Stvořit vzorec", 40, false);

    Panel_Rovnice = panelVolby(this, "Panel_Rovnice", 121);
    // The width of 140 ends the first column at x 156, short of the second one at 176.
    Rov = zaskrtavatka(Panel_Rovnice, "Rov", kTemataReakci, 176, 140);

    Panel2 = place(new Panel(this), "Panel2", 8, 208, 353, 49);
    BitBtn1 = place(new QPushButton(QStringLiteral("&Začít zkoušení"), Panel2), "BitBtn1", 16, 8, 153, 33);
    BitBtn2 = place(new QPushButton(QStringLiteral("Zpět do &menu"), Panel2), "BitBtn2", 184, 8, 153, 33);
    connect(BitBtn1, &QPushButton::clicked, this, guarded(this, &TVolbaOblastiForm::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, guarded(this, &TVolbaOblastiForm::BitBtn2Click));
}

void TVolbaOblastiForm::ZobrazPanel(Panel* panel, const QString& titulek) {
    setWindowTitle(titulek);
    for (Panel* p : {Panel_Prvky, Panel_Slouceniny, Panel_Rovnice})
        p->setVisible(p == panel);
    // Points at a member list, so it stays valid after the panels are hidden.
    zobrazene_ = panel == Panel_Prvky ? &Prvky : panel == Panel_Slouceniny ? &Slouc : &Rov;
    // QRect's bottom() is top + height - 1, hence the + 1. Panel_Prvky (top 40, height 73) puts
    // the button row at y 121 and, with its height of 49, the client area's end at 178.
    Panel2->move(Panel2->x(), panel->geometry().bottom() + 1 + 8);
    setClientSize(this, width(), Panel2->geometry().bottom() + 1 + 8);
}

// Has to run before PridejOblast, which looks for entries equal to 0; otherwise new codes would
// line up behind those of the last choice.
void TVolbaOblastiForm::vyprazdniVolbu() {
    VybraneOblasti.fill(0);
    SmerZkouseni.fill(0);
}

void TVolbaOblastiForm::BitBtn1Click() {
    vyprazdniVolbu();
    prevezmi(Panel_Prvky, Prvky, Prvky1_1, Prvky1_2);
    prevezmi(Panel_Slouceniny, Slouc, Slouc1_1, Slouc1_2);
    prevezmi(Panel_Rovnice, Rov);
    accept();
}

void TVolbaOblastiForm::BitBtn2Click() {
    vyprazdniVolbu();
    Panel_Prvky->hide();
    Panel_Slouceniny->hide();
    Panel_Rovnice->hide();
    reject();
}

QStringList TVolbaOblastiForm::NazvyVybranychOblasti() const {
    QStringList nazvy;
    // Stops at the first 0. A code beyond the remembered list is skipped, which keeps at() in
    // range; code 3 reads the box at index 2. The '&' removed is the caption's shortcut mark.
    for (int i = 1; i < static_cast<int>(VybraneOblasti.size()) && VybraneOblasti[i] != 0; ++i)
        if (VybraneOblasti[i] <= zobrazene_->size())
            nazvy << zobrazene_->at(VybraneOblasti[i] - 1)->text().remove(QLatin1Char('&'));
    return nazvy;
}

bool JeVybranaOblast(int code) {
    return JeVOblastech(VybraneOblasti, code);
}

void PridejOblast(int code) {
    for (int i = 1; i <= 19; ++i)
        if (VybraneOblasti[i] == 0) {
            VybraneOblasti[i] = static_cast<std::uint8_t>(code);
            return;
        }
    // Reached with entries 1 to 19 taken; a further code then replaces the one in entry 20.
    VybraneOblasti[20] = static_cast<std::uint8_t>(code);
}
