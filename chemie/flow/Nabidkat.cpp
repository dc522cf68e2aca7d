/*
 * Runs a modal dialog that lists test names and turns the chosen row into a number counted from 1,
 * with 0 for no choice. Both VyberSadu overloads end in vyber, which fills the form's fields, runs
 * it with exec, reads the result and deletes it. The list itself is built in FormShow when the
 * dialog appears, either from a file or from names handed over by the caller. The number is the
 * return value, while the matching name is left in the global NazevVybraneSady.
 */
#include "flow/Nabidkat.h"

#include "base/Cp1250.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

QPointer<TNabidkaTestuForm> NabidkaTestuForm;

TNabidkaTestuForm::TNabidkaTestuForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("NabidkaTestuForm"));
    applyWindowStyle(this, WindowStyle::StaysOnTopDialog);
    setModal(true);
    setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    setClientSize(this, 273, 292);

    Label1 = place(new QLabel(QStringLiteral("Zvolte si test:"), this), "Label1", 8, 8, 257, 16);
    ListBox1 = place(new QListWidget(this), "ListBox1", 8, 32, 257, 206);
    ListBox1->setUniformItemSizes(true);
    BitBtn1 = place(new QPushButton(QStringLiteral("Začít &zkoušení"), this), "BitBtn1", 13, 248, 121, 33);
    BitBtn2 = place(new QPushButton(QStringLiteral("Zpět do &menu"), this), "BitBtn2", 141, 248, 121, 33);

    connect(BitBtn1, &QPushButton::clicked, this, guarded(this, &TNabidkaTestuForm::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, guarded(this, &TNabidkaTestuForm::BitBtn2Click));
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, guarded(this, &TNabidkaTestuForm::BitBtn1Click));
    ListBox1->installEventFilter(this);
}

void TNabidkaTestuForm::FormShow() {
    setWindowTitle(Titulek);
    Label1->setText(Vyzva);
    // A file that cannot be read leaves the list empty, and starting from it returns 0.
    ListBox1->clear();
    // With no file name, the names already placed in NazvySad are listed as they are.
    if (!JmenoSouboru.empty()) {
        NazvySad.clear();
        NazvySad = NactiNazvySad(JmenoSouboru);
    }
    for (const std::string& nazev : NazvySad) {
        auto* polozka = new QListWidgetItem(toQString(nazev));
        polozka->setSizeHint(QSize(0, 16));
        ListBox1->addItem(polozka);
    }
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
}

void TNabidkaTestuForm::BitBtn1Click() {
    // Rows count from 0 and results from 1, so the third row gives 3; with no current row, -1
    // becomes 0.
    VybranaSada = ListBox1->currentRow() + 1;
    accept();
}

void TNabidkaTestuForm::BitBtn2Click() {
    VybranaSada = 0;
    reject();
}

void TNabidkaTestuForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show, such as restoring a minimised window, must not refill the list, which
    // would reset the selection to the first row.
    if (!event->spontaneous())
        runGuarded([this] { FormShow(); });
}

bool TNabidkaTestuForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(event)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            runGuarded([this] { BitBtn1Click(); });
            // Returning true consumes the key, so neither the list nor the dialog handles the same
            // Enter again.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Overwritten by every run of vyber, and empty after one that returned 0.
QString NazevVybraneSady;

namespace {

std::int32_t vyber(QWidget* vlastnik, const QString& titulek, const QString& vyzva, const char* jmenoSouboru,
                   const std::vector<std::string>& nazvySad) {
    auto* volba = new TNabidkaTestuForm(vlastnik);
    NabidkaTestuForm = volba;
    // These fields must be set before exec, because showing the dialog reads them.
    volba->Titulek = titulek;
    volba->Vyzva = vyzva;
    volba->JmenoSouboru = jmenoSouboru;
    volba->NazvySad = nazvySad;
    volba->exec();
    const std::int32_t sada = volba->VybranaSada;
    // Rows follow NazvySad one to one, so result 3 takes element 2. The name is copied out here
    // because the form is deleted next.
    NazevVybraneSady = sada > 0 ? toQString(volba->NazvySad[static_cast<std::size_t>(sada) - 1]) : QString();
    delete volba;
    return sada;
}

} // namespace

std::int32_t VyberSadu(QWidget* vlastnik, const QString& titulek, const QString& vyzva,
                       const char* jmenoSouboru) {
    return vyber(vlastnik, titulek, vyzva, jmenoSouboru, {});
}

std::int32_t VyberSadu(QWidget* vlastnik, const QString& titulek, const QString& vyzva,
                       const std::vector<std::string>& nazvySad) {
    return vyber(vlastnik, titulek, vyzva, "", nazvySad);
}
