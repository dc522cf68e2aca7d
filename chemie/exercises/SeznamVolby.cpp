/*
 * A single-choice list that turns mouse and keyboard input into optional callbacks run through
 * runGuarded. Text enters and leaves as CP1250 std::string, while the items hold QString. Clicks
 * and key-driven changes of row both end in priKliknuti; a row set from code through vyber calls
 * nothing.
 */
#include "exercises/SeznamVolby.h"

#include "base/Cp1250.h"
#include "platform/Guard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

SeznamVolby::SeznamVolby(QWidget* parent, int vyskaPolozky)
    : QListWidget(parent), vyskaPolozky_(vyskaPolozky) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void SeznamVolby::pridej(const std::string& text) {
    auto* polozka = new QListWidgetItem(toQString(text), this);
    polozka->setSizeHint(QSize(0, vyskaPolozky_));
}

std::string SeznamVolby::text(int radek) const {
    const QListWidgetItem* polozka = item(radek);
    return polozka ? toCp1250(polozka->text()) : std::string();
}

// Qt can keep a current row that is not selected, so the row counts only when both hold; otherwise
// -1.
int SeznamVolby::vybrany() const {
    const int radek = currentRow();
    return radek >= 0 && item(radek)->isSelected() ? radek : -1;
}

void SeznamVolby::vyber(int radek) {
    if (radek >= 0 && radek < count()) {
        setCurrentRow(radek, QItemSelectionModel::ClearAndSelect);
    } else {
        clearSelection();
        setCurrentRow(-1);
    }
}

void SeznamVolby::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) && priKliknuti)
        runGuarded(priKliknuti);
}

void SeznamVolby::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && priDvojkliku)
        runGuarded(priDvojkliku);
}

void SeznamVolby::keyPressEvent(QKeyEvent* event) {
    const int predtim = vybrany();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (priZnaku)
            runGuarded(priZnaku, '\r');
        // Leaves before the comparison below, so a choice moved by the callback is not reported as
        // a key change.
        return;
    case Qt::Key_Left:
        vyber(predtim < 0 ? 0 : std::max(0, predtim - 1));
        break;
    case Qt::Key_Right:
        // Stops at the last row: with 5 rows, row 4 gives min(4, 5) = 4, and priKliknuti stays
        // silent.
        vyber(predtim < 0 ? 0 : std::min(count() - 1, predtim + 1));
        break;
    default:
        QListWidget::keyPressEvent(event);
        if (!event->text().isEmpty() && event->text().at(0).unicode() >= 0x20 && priZnaku)
            runGuarded(priZnaku, toCp1250(event->text().left(1)).front());
        break;
    }
    if (vybrany() != predtim && priKliknuti)
        runGuarded(priKliknuti);
}

void SeznamVolby::keyReleaseEvent(QKeyEvent* event) {
    QListWidget::keyReleaseEvent(event);
    // A held key sends repeated releases; only the real one counts, or the equation window would
    // change column at each repeat.
    if (!event->isAutoRepeat() && priUvolneni)
        runGuarded(priUvolneni, event->key());
}
