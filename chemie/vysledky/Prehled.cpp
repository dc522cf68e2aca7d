/*
 * Shows the records of exams as a filtered, sortable table with a chart of success over time, and
 * exports or prints what is chosen. The window owns the records; the table model holds only a
 * pointer to them and a list of indices, which filtering replaces and sorting reorders. A change
 * of a filter control leads to Filtruj, which may first read more records from the store, then
 * refills the model, sorts it and redraws the chart. Zobraz has to be called before the window has
 * anything to show. The lines of the exams are fetched from the store only when an export or a
 * print of mistakes needs them.
 */
#include "vysledky/Prehled.h"

#include "base/IoError.h"
#include "flow/Chybodp.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "vysledky/Trida.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeAxis>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QValueAxis>
#include <algorithm>
#include <utility>

namespace {

// headerData picks these by column number, so their order has to follow the columns of
// VysledkyModel.
const char* const kNadpisy[] = {"Datum a čas", "Žák",    "Třída",     "Cvičení", "Témata nebo sada",
                                "Otázek",      "Chybně", "Úspěšnost", "Známka",  "Přerušeno"};

// The text is aligned right so that it ends next to the control it names; the parent widget owns
// the label.
QLabel* popisek(QWidget* rodic, const char* text, int x, int y, int sirka) {
    auto* label = new QLabel(QString::fromUtf8(text), rodic);
    label->setGeometry(x, y, sirka, 24);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color: white; font-weight: bold"));
    return label;
}

// Display values of the text columns.
QVariant klic(const Vysledek& v, int sloupec) {
    switch (sloupec) {
    case VysledkyModel::Cas:
        return v.cas;
    case VysledkyModel::Zak:
        return v.zak;
    case VysledkyModel::Trida:
        return v.trida;
    case VysledkyModel::Cviceni:
        return v.cviceni;
    case VysledkyModel::Obsah:
        return v.obsah;
    case VysledkyModel::Chyb:
        return v.chyb;
    default:
        return {};
    }
}

// Negative, zero or positive, as localeAwareCompare returns, so that sort can treat all columns
// alike; T needs only the operator <.
template <class T> int porovnej(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Sorting order of a column: numbers as numbers, a missing rate below every rate, a missing grade after 5.
int porovnej(const Vysledek& a, const Vysledek& b, int sloupec) {
    switch (sloupec) {
    case VysledkyModel::Cas:
        // By the clock on the wall, as the store orders them: comparing two local times as instants asks the
        // time zone for each, which over 100 000 records is most of the sorting.
        return porovnej(std::pair(a.cas.date(), a.cas.time()), std::pair(b.cas.date(), b.cas.time()));
    case VysledkyModel::Otazek:
        return porovnej(a.zodpovezeno, b.zodpovezeno);
    case VysledkyModel::Chyb:
        return porovnej(a.chyb, b.chyb);
    case VysledkyModel::Uspesnost:
        return porovnej(a.uspesnost.value_or(-1), b.uspesnost.value_or(-1));
    case VysledkyModel::Znamka:
        return porovnej(a.znamka.value_or(6), b.znamka.value_or(6));
    case VysledkyModel::Preruseno:
        return porovnej(a.preruseno, b.preruseno);
    default:
        // Text goes by the collation of the locale, so that accented letters do not end up behind
        // z as they would by code point.
        return QString::localeAwareCompare(klic(a, sloupec).toString(), klic(b, sloupec).toString());
    }
}

// Refills a filter list with the values found, sorted, after an entry for no restriction whose
// data is an empty string. Clearing and refilling change the current index, so the caller has to
// block the signals of the box.
void naplnVolbu(QComboBox* volba, const QSet<QString>& mnozina, const char* vse) {
    QStringList hodnoty(mnozina.begin(), mnozina.end());
    hodnoty.sort();
    // Read before clear(), which would lose it.
    const QString zvolena = volba->currentData().toString();
    volba->clear();
    volba->addItem(QString::fromUtf8(vse), QString());
    for (const QString& hodnota : hodnoty)
        volba->addItem(hodnota, hodnota);
    // findData gives -1 when the value chosen before is no longer among the records; the choice
    // then falls back to entry 0, no restriction.
    volba->setCurrentIndex(std::max(0, volba->findData(zvolena)));
}

} // namespace

// Only the pointer is kept: the records have to outlive the model, and after they are replaced
// this has to be called again, since the old indices would point into other records or past the
// end. The reset also makes the view drop its selection.
void VysledkyModel::nastav(const std::vector<Vysledek>* vysledky, std::vector<int> vybrane) {
    beginResetModel();
    vysledky_ = vysledky;
    vybrane_ = std::move(vybrane);
    endResetModel();
}

int VysledkyModel::rowCount(const QModelIndex& rodic) const {
    // A flat table: a valid parent is a cell, and cells have no children.
    return rodic.isValid() ? 0 : static_cast<int>(vybrane_.size());
}

int VysledkyModel::columnCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : PocetSloupcu;
}

QVariant VysledkyModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !vysledky_)
        return {};
    // A row is a position in the index list, not in the records: with vybrane_ holding 4 and 7,
    // row 1 shows record 7.
    const Vysledek& v =
        (*vysledky_)[static_cast<std::size_t>(vybrane_[static_cast<std::size_t>(index.row())])];
    // The test relies on the order of the columns: those from Otazek on are numbers, except
    // Preruseno, which is text.
    if (role == Qt::TextAlignmentRole && index.column() >= Otazek && index.column() != Preruseno)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Cas:
        return v.cas.toString(QStringLiteral("d. M. yyyy H:mm"));
    case Otazek:
        return QStringLiteral("%1 z %2").arg(v.zodpovezeno).arg(v.otazek);
    case Uspesnost:
        return v.uspesnost ? QStringLiteral("%1 %").arg(*v.uspesnost) : QString();
    case Znamka:
        // An empty variant leaves the cell blank when there is no grade.
        return v.znamka ? QVariant(*v.znamka) : QVariant();
    case Preruseno:
        return v.preruseno ? QStringLiteral("přerušeno") : QString();
    default:
        return klic(v, index.column());
    }
}

QVariant VysledkyModel::headerData(int sekce, Qt::Orientation smer, int role) const {
    if (smer == Qt::Horizontal && role == Qt::DisplayRole && sekce >= 0 && sekce < PocetSloupcu)
        return QString::fromUtf8(kNadpisy[sekce]);
    return QAbstractTableModel::headerData(sekce, smer, role);
}

// Reorders the index list only; the records stay where they are, so indices held elsewhere keep
// their meaning. The view calls this on a click on a heading, and Filtruj after each new
// selection.
void VysledkyModel::sort(int sloupec, Qt::SortOrder poradi) {
    if (!vysledky_)
        return;
    beginResetModel();
    const auto& v = *vysledky_;
    // Stable, so that rows equal in this column keep their previous order: sorted by time and then
    // by pupil, the exams of one pupil stay in order of time.
    std::stable_sort(vybrane_.begin(), vybrane_.end(), [&](int a, int b) {
        const int srovnani =
            porovnej(v[static_cast<std::size_t>(a)], v[static_cast<std::size_t>(b)], sloupec);
        // Descending order turns the test round instead of negating it: equal rows have to give
        // false both ways, or the comparison would not be a valid ordering for the sort.
        return poradi == Qt::AscendingOrder ? srovnani < 0 : srovnani > 0;
    });
    endResetModel();
}

// Builds the controls at fixed positions and connects them; the records come later, through
// Zobraz.
TVysledkyForm::TVysledkyForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VysledkyForm"));
    applyWindowStyle(this, WindowStyle::Dialog);
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    setWindowTitle(QStringLiteral("Výsledky"));
    setClientSize(this, 800, 560);
    setBackground(this, Colors::Teal);

    popisek(this, "Třída:", 8, 8, 48);
    ComboBox_Trida = place(new QComboBox(this), "ComboBox_Trida", 60, 8, 100, 24);
    popisek(this, "Žák:", 166, 8, 40);
    ComboBox_Zak = place(new QComboBox(this), "ComboBox_Zak", 210, 8, 180, 24);
    popisek(this, "Cvičení:", 396, 8, 60);
    ComboBox_Cviceni = place(new QComboBox(this), "ComboBox_Cviceni", 460, 8, 230, 24);
    popisek(this, "Od:", 8, 40, 48);
    DateEdit_Od = place(new QDateEdit(this), "DateEdit_Od", 60, 40, 120, 24);
    popisek(this, "Do:", 166, 40, 40);
    DateEdit_Do = place(new QDateEdit(this), "DateEdit_Do", 210, 40, 120, 24);
    for (QDateEdit* datum : {DateEdit_Od, DateEdit_Do}) {
        datum->setCalendarPopup(true);
        datum->setDisplayFormat(QStringLiteral("d. M. yyyy"));
    }
    popisek(this, "Zkoušení:", 336, 40, 70);
    ComboBox_Konec = place(new QComboBox(this), "ComboBox_Konec", 410, 40, 110, 24);
    // The enum value travels as the data of the entry, and Filtr casts it back, so the entries can
    // be reordered or reworded freely.
    ComboBox_Konec->addItem(QStringLiteral("(všechna)"), int(FiltrVysledku::Konec::Vse));
    ComboBox_Konec->addItem(QStringLiteral("dokončená"), int(FiltrVysledku::Konec::Dokoncena));
    ComboBox_Konec->addItem(QStringLiteral("přerušená"), int(FiltrVysledku::Konec::Prerusena));
    Label_Pocet = place(new QLabel(this), "Label_Pocet", 530, 40, 260, 24);
    Label_Pocet->setStyleSheet(QStringLiteral("color: white"));

    TableView_Vysledky = place(new QTableView(this), "TableView_Vysledky", 8, 72, 784, 250);
    TableView_Vysledky->setModel(&model_);
    // Sets the sort indicator before sorting is enabled, so that enabling it starts from this
    // order. Filtruj later reads the same indicator to sort each new selection.
    TableView_Vysledky->sortByColumn(VysledkyModel::Cas, Qt::DescendingOrder); // the newest first
    TableView_Vysledky->setSortingEnabled(true);
    TableView_Vysledky->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at most, since TiskniChyby prints the first selected one.
    TableView_Vysledky->setSelectionMode(QAbstractItemView::SingleSelection);
    TableView_Vysledky->verticalHeader()->hide();
    TableView_Vysledky->verticalHeader()->setDefaultSectionSize(TableView_Vysledky->fontMetrics().height() +
                                                                6);
    TableView_Vysledky->setWordWrap(false);
    TableView_Vysledky->horizontalHeader()->setStretchLastSection(true);
    // Nine widths for ten columns: the last one stretches over what is left.
    const int sirky[] = {110, 110, 40, 140, 90, 55, 50, 65, 50};
    for (int i = 0; i < 9; ++i)
        TableView_Vysledky->setColumnWidth(i, sirky[i]);

    auto* graf = new QChart();
    graf->legend()->hide();
    Graf = new QLineSeries(graf);
    Graf->setPointsVisible(true);
    graf->addSeries(Graf);
    auto* osaX = new QDateTimeAxis(graf);
    osaX->setFormat(QStringLiteral("d. M."));
    auto* osaY = new QValueAxis(graf);
    osaY->setRange(0, 100);
    osaY->setLabelFormat(QStringLiteral("%d %"));
    // The axes have to belong to the chart before the series can be attached to them. The range of
    // the time axis is set in prekresliGraf, while the rate always runs from 0 to 100.
    graf->addAxis(osaX, Qt::AlignBottom);
    graf->addAxis(osaY, Qt::AlignLeft);
    Graf->attachAxis(osaX);
    Graf->attachAxis(osaY);
    ChartView_Uspesnost = place(new QChartView(graf, this), "ChartView_Uspesnost", 8, 330, 784, 182);
    ChartView_Uspesnost->setRenderHint(QPainter::Antialiasing);

    BitBtn_Export =
        place(new QPushButton(QStringLiteral("&Export do CSV…"), this), "BitBtn_Export", 8, 519, 150, 33);
    BitBtn_Tisk =
        place(new QPushButton(QStringLiteral("&Tisk přehledu…"), this), "BitBtn_Tisk", 166, 519, 150, 33);
    BitBtn_TiskChyb =
        place(new QPushButton(QStringLiteral("Tisk &chyb…"), this), "BitBtn_TiskChyb", 324, 519, 150, 33);
    BitBtn_Trida =
        place(new QPushButton(QStringLiteral("&Paměť třídy…"), this), "BitBtn_Trida", 482, 519, 150, 33);
    BitBtn_Zavrit =
        place(new QPushButton(QStringLiteral("&Zavřít"), this), "BitBtn_Zavrit", 684, 519, 108, 33);
    connect(BitBtn_Export, &QPushButton::clicked, this, guarded(this, &TVysledkyForm::ExportClick));
    connect(BitBtn_Tisk, &QPushButton::clicked, this, guarded(this, &TVysledkyForm::TiskClick));
    connect(BitBtn_TiskChyb, &QPushButton::clicked, this, guarded(this, &TVysledkyForm::TiskChybClick));
    connect(BitBtn_Trida, &QPushButton::clicked, this, guarded(this, &TVysledkyForm::TridaClick));
    connect(BitBtn_Zavrit, &QPushButton::clicked, this, &QDialog::accept);

    // Connected only after the controls are built: adding the first entry to ComboBox_Konec
    // already changes its index and would run Filtruj on a half-made window.
    for (QComboBox* volba : {ComboBox_Trida, ComboBox_Zak, ComboBox_Cviceni, ComboBox_Konec})
        connect(volba, &QComboBox::currentIndexChanged, this, guarded(this, &TVysledkyForm::Filtruj));
    for (QDateEdit* datum : {DateEdit_Od, DateEdit_Do})
        connect(datum, &QDateEdit::dateChanged, this, guarded(this, &TVysledkyForm::Filtruj));
}

// Takes over the records and shows them. The store is not owned and has to stay alive while the
// window can use it; null means that nothing more can be read. The period nactene says which dates
// the records cover; without it a change of dates filters what is there and reads nothing.
void TVysledkyForm::Zobraz(std::vector<Vysledek> vysledky, UlozisteVysledku* zdrojRadku,
                           std::optional<Obdobi> nactene) {
    vysledky_ = std::move(vysledky);
    zdrojRadku_ = zdrojRadku;
    nactene_ = nactene;
    // Today stands for both dates when there are neither records nor a period.
    Obdobi obdobi{QDate::currentDate(), QDate::currentDate()};
    if (nactene)
        obdobi = *nactene;
    else if (!vysledky_.empty()) // the store gives them oldest first
        obdobi = {std::min(vysledky_.front().cas.date(), vysledky_.back().cas.date()),
                  std::max(vysledky_.front().cas.date(), vysledky_.back().cas.date())};
    {
        // Without the blocking, the first setDate would run Filtruj with a new start and an old
        // end, and could even read the store for that mixed period.
        const QSignalBlocker b1(DateEdit_Od), b2(DateEdit_Do);
        DateEdit_Od->setDate(obdobi.od);
        DateEdit_Do->setDate(obdobi.doDne);
    }
    naplnVolby();
    Filtruj();
}

// The choices of the records read; what was chosen stays chosen.
void TVysledkyForm::naplnVolby() {
    QSet<QString> tridy, zaci, cviceni;
    for (const Vysledek& v : vysledky_) {
        tridy.insert(v.trida);
        zaci.insert(v.zak);
        cviceni.insert(v.cviceni);
    }
    // Filtruj reaches this method through nactiObdobi, so a signal from a box being refilled would
    // start it again in the middle. The callers filter afterwards themselves.
    const QSignalBlocker b1(ComboBox_Trida), b2(ComboBox_Zak), b3(ComboBox_Cviceni);
    naplnVolbu(ComboBox_Trida, tridy, "(všechny)");
    naplnVolbu(ComboBox_Zak, zaci, "(všichni)");
    naplnVolbu(ComboBox_Cviceni, cviceni, "(všechna)");
}

// Dates beyond the records read: those of the dates chosen are read from the store.
void TVysledkyForm::nactiObdobi() {
    const QDate od = DateEdit_Od->date(), doDne = DateEdit_Do->date();
    // Nothing is read without a store, without a known period, or while the chosen dates lie
    // within the period already read.
    if (!zdrojRadku_ || !nactene_ || (od >= nactene_->od && doDne <= nactene_->doDne))
        return;
    // The period only grows: with days 10 to 20 of a month read and 5 to 15 chosen, days 5 to 20
    // are read, so going back to the old dates needs no further reading.
    const Obdobi vetsi{std::min(od, nactene_->od), std::max(doDne, nactene_->doDne)};
    // Read without the lines of the exams, which doplnRadky adds when needed. If the reading
    // throws, the old records and their period both stay as they were.
    vysledky_ = zdrojRadku_->nacti(UlozisteVysledku::Radky::Bez, vetsi.od, vetsi.doDne);
    nactene_ = vetsi;
    naplnVolby();
}

// The values are given by position, so they have to follow the order of the fields of
// FiltrVysledku. An empty string means that nothing is chosen in that box.
FiltrVysledku TVysledkyForm::Filtr() const {
    return {ComboBox_Trida->currentData().toString(),
            ComboBox_Zak->currentData().toString(),
            ComboBox_Cviceni->currentData().toString(),
            DateEdit_Od->date(),
            DateEdit_Do->date(),
            FiltrVysledku::Konec(ComboBox_Konec->currentData().toInt())};
}

void TVysledkyForm::Filtruj() {
    // Has to come first: it may replace the records, and the indices computed below are valid only
    // for the records they were computed from.
    nactiObdobi();
    // The leading colons call the free function that returns the indices of matching records; a
    // plain name would find this method.
    model_.nastav(&vysledky_, ::Filtruj(vysledky_, Filtr()));
    const QHeaderView* hlavicka = TableView_Vysledky->horizontalHeader();
    // The new selection comes in the order of the filter, and the view sorts by itself only when
    // its heading changes, so the chosen order is applied again here.
    if (hlavicka->sortIndicatorSection() >= 0 &&
        hlavicka->sortIndicatorSection() < VysledkyModel::PocetSloupcu)
        model_.sort(hlavicka->sortIndicatorSection(), hlavicka->sortIndicatorOrder());
    Label_Pocet->setText(QStringLiteral("Zkoušení: %1 z %2").arg(Vybrane().size()).arg(vysledky_.size()));
    prekresliGraf();
}

// Redraws the chart from the rows chosen. When both a pupil and a class are chosen, the title
// names the pupil.
void TVysledkyForm::prekresliGraf() {
    const FiltrVysledku filtr = Filtr();
    QChart* graf = ChartView_Uspesnost->chart();
    // The chart follows one pupil or one class; over everybody it would say little.
    const bool jeden = !filtr.zak.isEmpty() || !filtr.trida.isEmpty();
    const QList<QPointF> body = jeden ? BodyGrafu(vysledky_, Vybrane()) : QList<QPointF>();
    Graf->replace(body);
    graf->setTitle(
        QStringLiteral("Úspěšnost v čase: ") +
        (jeden ? (filtr.zak.isEmpty() ? filtr.trida : filtr.zak) : QStringLiteral("zvolte žáka nebo třídu")));
    // Half a day either side of the points, so that a single day still shows as a point in the middle; an
    // empty chart spans the chosen dates.
    auto* osaX = static_cast<QDateTimeAxis*>(graf->axes(Qt::Horizontal).front());
    // Half a day in milliseconds, 43 200 000, the unit in which the points carry their time. A
    // single point thus gets an axis of 24 hours with itself in the middle.
    const qint64 pul = 12LL * 3600 * 1000;
    const QDateTime od = body.isEmpty()
                             ? filtr.od.startOfDay()
                             : QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(body.front().x()) - pul);
    // Midnight after the last day chosen, so that this day is covered whole.
    const QDateTime po = body.isEmpty()
                             ? filtr.doDne.addDays(1).startOfDay()
                             : QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(body.back().x()) + pul);
    osaX->setRange(od, po);
    const qint64 dnu = body.isEmpty() ? filtr.od.daysTo(filtr.doDne) + 1 : body.size();
    // One tick more than there are days or points, within 2 and 10: one point gives 2 ticks, seven
    // give 8, thirty give 10. The lower bound also covers a start date after the end date, where
    // the count of days is zero or negative.
    osaX->setTickCount(static_cast<int>(std::clamp<qint64>(dnu + 1, 2, 10)));
}

// Fills the lines into the records with these indices, in place. Without a store the records are
// used as they were handed over.
void TVysledkyForm::doplnRadky(const std::vector<int>& ktere) {
    if (zdrojRadku_)
        zdrojRadku_->doplnRadky(vysledky_, ktere);
}

// Writes the chosen rows as CSV over an existing file. The lines are fetched before the file is
// opened, so a fault of the store leaves the old file as it was.
void TVysledkyForm::UlozCsv(const QString& soubor) {
    doplnRadky(Vybrane());
    QFile vystup(soubor);
    // The write is buffered, so a full disk may show only at flush(); its result is therefore
    // checked as well.
    if (!vystup.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        vystup.write(VysledkyCsv(vysledky_, Vybrane())) < 0 || !vystup.flush())
        throw IoError(
            QStringLiteral("%1: soubor nelze zapsat (%2)").arg(soubor, vystup.errorString()).toStdString());
}

// Prints the chosen rows under a heading that lists the class, pupil and exercise only where one
// is chosen, and the dates in any case.
void TVysledkyForm::TiskniSouhrn(QPrinter& tiskarna) {
    const FiltrVysledku f = Filtr();
    QString zahlavi = QStringLiteral("Přehled výsledků");
    if (!f.trida.isEmpty())
        zahlavi += QStringLiteral(", třída ") + f.trida;
    if (!f.zak.isEmpty())
        zahlavi += QStringLiteral(", ") + f.zak;
    if (!f.cviceni.isEmpty())
        zahlavi += QStringLiteral(", ") + f.cviceni;
    zahlavi +=
        QStringLiteral(", %1 – %2")
            .arg(f.od.toString(QStringLiteral("d. M. yyyy")), f.doDne.toString(QStringLiteral("d. M. yyyy")));
    TiskniStranky(tiskarna, zahlavi, ProsteRadky(RadkySouhrnu(vysledky_, Vybrane())));
}

// Prints the mistakes of the selected exam. A change of the filter resets the model and with it
// the selection, so a row has to be selected again afterwards.
void TVysledkyForm::TiskniChyby(QPrinter& tiskarna) {
    const QModelIndexList vybrany = TableView_Vysledky->selectionModel()->selectedRows();
    if (vybrany.isEmpty())
        throw std::runtime_error("Nejprve v tabulce vyberte zkoušení, jehož chyby se mají vytisknout.");
    // The selected row is a position in the sorted table and is turned into the index of a record
    // here.
    const int index = Vybrane()[static_cast<std::size_t>(vybrany.front().row())];
    doplnRadky({index});
    const Vysledek& v = vysledky_[static_cast<std::size_t>(index)];
    const QString kdo = v.trida.isEmpty() ? v.zak : v.zak + QStringLiteral(", ") + v.trida;
    TiskniStranky(tiskarna, kdo, ProsteRadky(RadkyChyb(v)), PopisVysledku(v));
}

// Shared by both kinds of print: the dialog puts its settings into the same printer object that
// the given method then draws on. Cancelling prints nothing.
void TVysledkyForm::tiskni(void (TVysledkyForm::*tisk)(QPrinter&)) {
    QPrinter tiskarna(QPrinter::HighResolution);
    QPrintDialog dialog(&tiskarna, this);
    if (dialog.exec() == QDialog::Accepted)
        (this->*tisk)(tiskarna);
}

void TVysledkyForm::ExportClick() {
    const QString soubor =
        QFileDialog::getSaveFileName(this, QStringLiteral("Export výsledků"), QStringLiteral("vysledky.csv"),
                                     QStringLiteral("Tabulka CSV (*.csv)"));
    // An empty name means that the dialog was cancelled.
    if (!soubor.isEmpty())
        UlozCsv(soubor);
}

void TVysledkyForm::TiskClick() {
    tiskni(&TVysledkyForm::TiskniSouhrn);
}

void TVysledkyForm::TiskChybClick() {
    tiskni(&TVysledkyForm::TiskniChyby);
}

// Opens the class view over the pupils with records in the chosen period. Recall is computed from
// stored answers, so a window without a store can only refuse.
void TVysledkyForm::TridaClick() {
    if (!zdrojRadku_)
        throw std::runtime_error("Paměť třídy se počítá z odpovědí v úložišti výsledků, které tento přehled "
                                 "nemá.");
    // Every class with records between the dates chosen, whatever else the filter shows.
    FiltrVysledku obdobi;
    obdobi.od = DateEdit_Od->date();
    obdobi.doDne = DateEdit_Do->date();
    ZaciTrid zaci = ZaciPodleTrid(vysledky_, obdobi);
    // Tested before the list is moved into the class view, which then holds it.
    if (zaci.empty())
        throw std::runtime_error("Ve zvoleném období nejsou žádné záznamy, a tak ani žádná třída.");
    // The class view reads on a thread of its own, with a store of its own: the overview reads as it is.
    TTridaForm okno(zdrojRadku_->nastaveni(), UlozisteVysledku::Rezim::Cteni, std::move(zaci),
                    QDateTime::currentMSecsSinceEpoch(), Filtr().trida, this);
    // Returns only when the class view is closed; the view lives on this stack frame until then.
    okno.exec();
}
