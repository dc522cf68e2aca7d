/*
 * Lets the pupil be picked or typed in a modal dialog and builds the main window's row that shows
 * who it is. Both work on the same ZaciUctu: the list is filled from znami(), OK hands the three
 * edits to nastav, and the row redraws itself on the signal zmenaZaka, so the dialog need not know
 * the row. List rows serve as indexes into znami(), so the list must be refilled when that vector
 * changes, as Importuj does.
 */
#include "flow/VolbaZaka.h"

#include "base/IoError.h"
#include "base/Pocty.h"
#include "model/Zaci.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The label is the edit's buddy, so the letter after '&' in its caption moves the focus to the
// edit. The length limit also cuts text put in by setText.
QLineEdit* pole(QWidget* okno, const char* jmeno, const char* jmenoPopisku, const char* popis, int y,
                int sirka, int delka) {
    auto* edit = place(new QLineEdit(okno), jmeno, 80, y, sirka, 21);
    edit->setMaxLength(delka);
    place(new QLabel(QString::fromUtf8(popis), okno), jmenoPopisku, 8, y + 3, 70, 16)->setBuddy(edit);
    return edit;
}

// The pupil as the list shows them: surname first, as the list is ordered.
QString polozkaSeznamu(const Zak& zak) {
    const QString jmeno = zak.prijmeni + QLatin1Char(' ') + zak.jmeno;
    return zak.trida.isEmpty() ? jmeno : jmeno + QStringLiteral(", ") + zak.trida;
}

// The text is cut to the label's width at the time of the call, so the label must have its size
// already. The tooltip keeps the whole text.
void ukazZaka(QLabel* radek, const Zak& kdo) {
    const QString text = QStringLiteral("Žák: ") + kdo.popis();
    // A long name is cut at the end, not allowed to push the button out.
    radek->setText(radek->fontMetrics().elidedText(text, Qt::ElideRight, radek->width()));
    radek->setToolTip(text);
}

} // namespace

// Keeps only a reference to zaci, which must outlive the dialog.
TVolbaZakaForm::TVolbaZakaForm(ZaciUctu& zaci, QWidget* parent) : QDialog(parent), zaci_(zaci) {
    setObjectName(QStringLiteral("VolbaZakaForm"));
    applyWindowStyle(this, WindowStyle::Dialog);
    setModal(true);
    setWindowTitle(QStringLiteral("Kdo procvičuje"));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    setClientSize(this, 345, 345);

    auto* nadpis = place(new QLabel(QStringLiteral("&Seznam žáků:"), this), "Label1", 8, 8, 329, 16);
    ListBox_Zaci = place(new QListWidget(this), "ListBox_Zaci", 8, 26, 329, 150);
    ListBox_Zaci->setUniformItemSizes(true);
    nadpis->setBuddy(ListBox_Zaci);
    EditJmeno = pole(this, "EditJmeno", "Label2", "&Jméno:", 186, 257, kDelkaJmena);
    EditPrijmeni = pole(this, "EditPrijmeni", "Label3", "&Příjmení:", 212, 257, kDelkaJmena);
    EditTrida = pole(this, "EditTrida", "Label4", "&Třída:", 238, 81, kDelkaTridy);
    BitBtn_Import = place(new QPushButton(QStringLiteral("&Importovat seznam třídy…"), this), "BitBtn_Import",
                          8, 268, 329, 27);
    BitBtn_OK = place(new QPushButton(QStringLiteral("&OK"), this), "BitBtn_OK", 8, 304, 160, 33);
    // As the default button it answers Enter pressed in an edit.
    BitBtn_OK->setDefault(true);
    BitBtn_Zrusit =
        place(new QPushButton(QStringLiteral("&Zrušit"), this), "BitBtn_Zrusit", 177, 304, 160, 33);

    connect(ListBox_Zaci, &QListWidget::currentRowChanged, this,
            guarded(this, &TVolbaZakaForm::ListBox_ZaciChange));
    connect(ListBox_Zaci, &QListWidget::itemDoubleClicked, this,
            guarded(this, &TVolbaZakaForm::BitBtn_OKClick));
    connect(BitBtn_OK, &QPushButton::clicked, this, guarded(this, &TVolbaZakaForm::BitBtn_OKClick));
    // Cancelling leaves the set pupil as it was, but does not take back pupils already added by an
    // import.
    connect(BitBtn_Zrusit, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn_Import, &QPushButton::clicked, this, guarded(this, &TVolbaZakaForm::BitBtn_ImportClick));

    naplnSeznam();
    // Filled directly, because naplnSeznam blocks the signal that would fill the edits, and
    // because the set pupil may not be in the list.
    if (const std::optional<Zak>& zak = zaci_.zak()) {
        EditJmeno->setText(zak->jmeno);
        EditPrijmeni->setText(zak->prijmeni);
        EditTrida->setText(zak->trida);
    }
    if (ListBox_Zaci->currentRow() >= 0)
        ListBox_Zaci->setFocus();
    else
        EditJmeno->setFocus();
}

// The pupil set is the current item; the edits are filled only when the pupil picks another.
void TVolbaZakaForm::naplnSeznam() {
    // Holds back currentRowChanged until the function returns. Without it clear() and
    // setCurrentRow would call ListBox_ZaciChange, and a refill after an import could overwrite a
    // name being typed.
    const QSignalBlocker tiseji(ListBox_Zaci);
    ListBox_Zaci->clear();
    const std::vector<Zak>& znami = zaci_.znami();
    for (std::size_t i = 0; i < znami.size(); ++i) {
        ListBox_Zaci->addItem(polozkaSeznamu(znami[i]));
        if (zaci_.zak() && znami[i].stejny(*zaci_.zak()))
            ListBox_Zaci->setCurrentRow(static_cast<int>(i));
    }
}

void TVolbaZakaForm::ListBox_ZaciChange() {
    const int radek = ListBox_Zaci->currentRow();
    // With no current item the row is -1, which the cast below would turn into a huge index.
    if (radek < 0)
        return;
    const Zak& zak = zaci_.znami()[static_cast<std::size_t>(radek)];
    EditJmeno->setText(zak.jmeno);
    EditPrijmeni->setText(zak.prijmeni);
    EditTrida->setText(zak.trida);
}

void TVolbaZakaForm::BitBtn_OKClick() {
    // Must come before accept: an exception from nastav skips the closing, goes to the guarded
    // handler and leaves the typed text in the edits.
    zaci_.nastav({EditJmeno->text(), EditPrijmeni->text(), EditTrida->text()});
    accept();
}

void TVolbaZakaForm::BitBtn_ImportClick() {
    const QString soubor =
        QFileDialog::getOpenFileName(this, QStringLiteral("Import seznamu třídy"), QString(),
                                     QStringLiteral("Seznam žáků CSV (*.csv *.txt);;Všechny soubory (*)"));
    // The file dialog returns an empty string when it is cancelled.
    if (!soubor.isEmpty())
        Importuj(soubor);
}

void TVolbaZakaForm::Importuj(const QString& soubor) {
    std::vector<Zak> zaci;
    try {
        // The whole file is read into a local vector first, so an error leaves both zaci_ and the
        // list untouched. The error is thrown on with a sentence saying so in front of the reason.
        zaci = NactiSeznamTridy(QFile::encodeName(soubor).toStdString());
    } catch (const IoError& chyba) {
        throw IoError(std::string("Seznam třídy nebyl načten, nikdo z něj nepřibyl.\n") + chyba.what());
    }
    // The difference in size counts the pupils really added, which may be fewer than were read:
    // with 25 read and the list growing from 10 to 30, the notice says 25 loaded and 20 new. The
    // subtraction is unsigned and relies on pridej not shrinking the list.
    const std::size_t predtim = zaci_.znami().size();
    zaci_.pridej(zaci);
    naplnSeznam();
    const std::size_t novych = zaci_.znami().size() - predtim;
    ShowNoticeBox(QString::fromStdString(
        "Seznam třídy je načten (" + PocetSlovem(static_cast<long long>(zaci.size()), "žák", "žáci", "žáků") +
        "), nových v seznamu: " + std::to_string(novych) + "."));
}

Panel* VytvorRadekZaka(QWidget* rodic, QPoint misto, ZaciUctu& zaci) {
    auto* panel = place(new Panel(rodic), "Panel_Zak", misto.x(), misto.y(), 329, 33);
    panel->setColour(Colors::buttonFace());
    auto* radek = place(new QLabel(panel), "Label_Zak", 8, 1, 229, 31);
    auto* zmenit =
        place(new QPushButton(QStringLiteral("Z&měnit"), panel), "BitBtn_ZmenitZaka", 241, 4, 84, 25);
    // Shown once by hand, since the signal comes only with a later change.
    ukazZaka(radek, zaci.kdoProcvicuje());
    // The label is the connection's context, so Qt drops the connection when the label is
    // destroyed.
    QObject::connect(&zaci, &ZaciUctu::zmenaZaka, radek, [radek](const Zak& kdo) { ukazZaka(radek, kdo); });
    // The handler captures zaci by reference, so it must outlive the panel. The result of exec is
    // not needed: a newly set pupil reaches the row through zmenaZaka.
    QObject::connect(zmenit, &QPushButton::clicked, panel, guarded([panel, &zaci] {
                         TVolbaZakaForm volba(zaci, panel->window());
                         volba.exec();
                     }));
    return panel;
}
