/*
 * Shows how well a class is predicted to recall its topics and items. ZaciPodleTrid first gathers
 * the names of pupils by class; the form offers those classes and, for the one chosen, ZobrazTridu
 * has the pupils' histories read and evaluated in the background. The outcome travels as a
 * Prectena to ukaz, which fills the label and both tables on the window's side. The object cteni_
 * ties the two halves together: it exists while a read is awaited, and replacing it abandons that
 * read.
 */
#include "vysledky/Trida.h"

#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "vysledky/CteniNaPozadi.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Makes an empty table at a fixed place. The widths in sirky cover all columns but the last, which
// stretches over the rest.
QTableWidget* tabulka(QWidget* rodic, const char* jmeno, const QStringList& nadpisy, const QList<int>& sirky,
                      int y, int vyska) {
    auto* t = place(new QTableWidget(0, static_cast<int>(nadpisy.size()), rodic), jmeno, 8, y, 624, vyska);
    t->setHorizontalHeaderLabels(nadpisy);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < sirky.size(); ++i)
        t->setColumnWidth(i, sirky[i]);
    return t;
}

// A row of texts, and from column cisla on of figures.
void radek(QTableWidget* t, int r, const QStringList& bunky, int cisla) {
    for (int i = 0; i < bunky.size(); ++i) {
        // The table takes ownership of the item and deletes the one it replaces. Row r must exist
        // already, so callers set the row count first.
        auto* bunka = new QTableWidgetItem(bunky[i]);
        if (i >= cisla)
            bunka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setItem(r, i, bunka);
    }
}

// Takes a fraction, not a percentage: 0.734 becomes "73 %".
QString procenta(double vybavitelnost) {
    return QStringLiteral("%1 %").arg(qRound(vybavitelnost * 100));
}

} // namespace

ZaciTrid ZaciPodleTrid(const std::vector<Vysledek>& vysledky, const FiltrVysledku& filtr) {
    ZaciTrid zaci;
    for (const int i : Filtruj(vysledky, filtr)) {
        const Vysledek& v = vysledky[static_cast<std::size_t>(i)];
        // The entry is created at a class's first record, and records without a class gather under
        // the empty text. A name is listed once per class, however many records it has, but a
        // pupil recorded in two classes appears in both.
        QStringList& trida = zaci[v.trida];
        if (!trida.contains(v.zak))
            trida << v.zak;
    }
    // Sorts by character codes, not by the Czech alphabet: Č comes after Z.
    for (auto& [trida, jmena] : zaci)
        jmena.sort();
    return zaci;
}

// What the reading thread makes of a class's answers.
struct TTridaForm::Prectena {
    PametTridy pamet;
    int zaku = 0;
    QString proc; // why the answers are only this computer's, when they are
};

TTridaForm::TTridaForm(NastaveniVysledku nastaveni, UlozisteVysledku::Rezim rezim, ZaciTrid zaci, CasMs cas,
                       const QString& trida, QWidget* parent)
    : QDialog(parent), nastaveni_(std::move(nastaveni)), rezim_(rezim), zaci_(std::move(zaci)), cas_(cas) {
    setObjectName(QStringLiteral("TridaForm"));
    applyWindowStyle(this, WindowStyle::Dialog);
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    setWindowTitle(QStringLiteral("Paměť třídy"));
    setClientSize(this, 640, 520);
    setBackground(this, Colors::Teal);

    auto* popisek = place(new QLabel(QStringLiteral("&Třída:"), this), "Label_Trida", 8, 8, 48, 24);
    popisek->setStyleSheet(QStringLiteral("color: white; font-weight: bold"));
    ComboBox_Trida = place(new QComboBox(this), "ComboBox_Trida", 60, 8, 120, 24);
    // A label's shortcut works through its buddy: Alt+T moves to the list of classes.
    popisek->setBuddy(ComboBox_Trida);
    // The true class name is stored as the item's data, because the text shown for an empty one
    // differs. Lookups must go through the data, or pupils without a class would not be found.
    for (const auto& [trida, jmena] : zaci_)
        ComboBox_Trida->addItem(trida.isEmpty() ? QStringLiteral("(bez třídy)") : trida, trida);
    Label_Zdroj = place(new QLabel(this), "Label_Zdroj", 190, 4, 442, 32);
    Label_Zdroj->setWordWrap(true);
    Label_Zdroj->setStyleSheet(QStringLiteral("color: white"));

    Table_Temata =
        tabulka(this, "Table_Temata",
                {QStringLiteral("Téma"), QStringLiteral("Vybavení dnes"), QStringLiteral("Položek")},
                {300, 120}, 44, 160);
    Table_Polozky = tabulka(this, "Table_Polozky",
                            {QStringLiteral("Nejvíce zapomínané"), QStringLiteral("Téma"),
                             QStringLiteral("Vybavení dnes"), QStringLiteral("Žáků")},
                            {270, 130, 100}, 212, 260);
    BitBtn_Zavrit =
        place(new QPushButton(QStringLiteral("&Zavřít"), this), "BitBtn_Zavrit", 524, 479, 108, 33);
    connect(BitBtn_Zavrit, &QPushButton::clicked, this, &QDialog::accept);
    // findData gives -1 for an unknown class, which is raised to 0, the first item.
    ComboBox_Trida->setCurrentIndex(std::max(0, ComboBox_Trida->findData(trida)));
    // Called before the signal is connected, so that choosing the initial class above does not
    // start a second read of the same answers.
    ZobrazTridu();
    connect(ComboBox_Trida, &QComboBox::currentIndexChanged, this, guarded(this, &TTridaForm::ZobrazTridu));
}

void TTridaForm::ZobrazTridu() {
    // Destroying the previous receiver comes first, so that a late result of the former class
    // cannot overwrite the new one. The new receiver is a child of the form and goes with it,
    // which also drops a read still running when the form is destroyed.
    delete cteni_;
    cteni_ = new QObject(this);
    // The old class's figures are cleared at once, so neither Pamet() nor the tables show them
    // under the new name while the read lasts.
    pamet_ = {};
    Table_Temata->setRowCount(0);
    Table_Polozky->setRowCount(0);
    // With no classes at all the key is empty, and the lookup adds an entry without pupils, so the
    // read gets an empty list.
    const QStringList& jmena = zaci_[ComboBox_Trida->currentData().toString()];
    Label_Zdroj->setText(QStringLiteral("Čtou se odpovědi žáků třídy (%1)…").arg(jmena.size()));
    // The first function evaluates the histories on the reading thread, so it captures a copy of
    // the time and never touches the form. The second takes the finished result and may use the
    // widgets.
    CtiHistorie(
        nastaveni_, rezim_, jmena, cteni_,
        [cas = cas_](const std::vector<HistorieZaka>& historie) {
            Prectena trida{SpoctiPametTridy(historie, cas), static_cast<int>(historie.size()), {}};
            // One reason stands for the whole class: when several pupils have one, the last in the
            // list is kept.
            for (const HistorieZaka& zak : historie)
                if (zak.zdroj == HistorieZaka::Zdroj::TentoPocitac && !zak.proc.isEmpty())
                    trida.proc = zak.proc;
            return trida;
        },
        [this](const Prectena& trida) { ukaz(trida); });
}

void TTridaForm::ukaz(const Prectena& trida) {
    delete cteni_;
    // Makes Cte() false, and keeps the next ZobrazTridu from deleting the same object again.
    cteni_ = nullptr;
    pamet_ = trida.pamet;
    QString zdroj = QStringLiteral("Žáků: %1.").arg(trida.zaku);
    if (!trida.proc.isEmpty())
        zdroj += QStringLiteral(" Jen odpovědi z tohoto počítače: ") + trida.proc;
    Label_Zdroj->setText(zdroj);
    // Rows are made before they are filled, since radek only sets cells. The cells follow the
    // order of the headings given in the constructor, with figures from column 1 on.
    Table_Temata->setRowCount(static_cast<int>(pamet_.temata.size()));
    for (int r = 0; r < Table_Temata->rowCount(); ++r) {
        const PametTridy::Tema& t = pamet_.temata[static_cast<std::size_t>(r)];
        radek(Table_Temata, r, {t.nazev, procenta(t.vybavitelnost), QString::number(t.polozek)}, 1);
    }
    Table_Polozky->setRowCount(static_cast<int>(pamet_.nejhorsi.size()));
    for (int r = 0; r < Table_Polozky->rowCount(); ++r) {
        const PametTridy::Polozka& p = pamet_.nejhorsi[static_cast<std::size_t>(r)];
        // The record of an item holds just its key; its description and topic are both derived
        // from that, so the figures start at column 2 here.
        radek(Table_Polozky, r,
              {PopisKlice(p.klic), TemaKlice(p.klic), procenta(p.vybavitelnost), QString::number(p.zaku)}, 2);
    }
}
