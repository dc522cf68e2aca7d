/*
 * Lets the user walk through the directories and pick one. The display follows from two fields,
 * the drive koren_ and the open directory adresar_, which must lie in that drive. The drive box
 * and a double click both lead to otevri, which updates the fields, rebuilds the list and shows
 * the path. OK copies the open directory to Adresar, which the caller reads after the dialog ends.
 */
#include "seldir.h"

#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>

namespace aktualizace {

namespace {

// Qt::UserRole itself holds the item's path, so the depth takes the next role.
constexpr int kUrovenRole = Qt::UserRole + 1; // depth of an item below the drive
constexpr int kOdsazeni = 12;                 // pixels per level

// Draws the items of the directory list indented by their depth, icon and all.
class OdsazenePolozky : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The option is const, so a copy is shifted. Only the left edge moves: an item at depth 3
        // starts 36 pixels further right and still ends at the list's edge.
        QStyleOptionViewItem odsazena(option);
        odsazena.rect.adjust(index.data(kUrovenRole).toInt() * kOdsazeni, 0, 0, 0);
        QStyledItemDelegate::paint(painter, odsazena, index);
    }
};

// The root already ends with a slash: "/" and "usr" give "/usr", while "/usr" and "lib" need one
// between them.
QString podadresar(const QString& adresar, const QString& jmeno) {
    return adresar.endsWith(QLatin1Char('/')) ? adresar + jmeno : adresar + QLatin1Char('/') + jmeno;
}

// The added slash keeps "/srv/data2" out of "/srv/data". The root is tested apart, as "//" would
// match no clean path.
bool lezi(const QString& adresar, const QString& koren) {
    return koren == QLatin1String("/") || adresar == koren || adresar.startsWith(koren + QLatin1Char('/'));
}

} // namespace

TSelectDirForm::TSelectDirForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SelectDirForm"));
    setWindowTitle(QStringLiteral("Zvolte cílový adresář"));
    applyWindowStyle(this, WindowStyle::Dialog);
    setClientSize(this, 393, 322);
    setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    auto* panel = place(new Panel(this, {}, Panel::Bevel::Lowered), "Panel1", 0, 0, 393, 322);

    DriveComboBox1 = place(new QComboBox(panel), "DriveComboBox1", 12, 13, 353, 22);
    // The root must stay at index 0, where zvolDiskPro starts.
    DriveComboBox1->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), QStringLiteral("/"),
                            QStringLiteral("/"));
    const QString domov = QDir::cleanPath(QDir::homePath());
    // A home folder that is the root itself would appear twice.
    if (domov != QLatin1String("/"))
        DriveComboBox1->addItem(style()->standardIcon(QStyle::SP_DirHomeIcon), domov, domov);
    DirectoryListBox1 = place(new QListWidget(panel), "DirectoryListBox1", 12, 37, 353, 193);
    // A view does not own its delegate; the list as parent deletes it.
    DirectoryListBox1->setItemDelegate(new OdsazenePolozky(DirectoryListBox1));
    Label1 = place(new QLabel(panel), "Label1", 13, 240, 349, 17);
    Button1 = place(new QPushButton(QStringLiteral("&OK"), panel), "Button1", 104, 272, 89, 33);
    Button2 = place(new QPushButton(QStringLiteral("&Zrušit"), panel), "Button2", 200, 272, 89, 33);
    Button1->setDefault(true);

    // activated comes from the user's choice only, so setCurrentIndex in zvolDiskPro does not call
    // back into otevri.
    connect(DriveComboBox1, &QComboBox::activated, this,
            guarded(this, &TSelectDirForm::DriveComboBox1Change));
    connect(DirectoryListBox1, &QListWidget::itemDoubleClicked, this,
            guarded(this, &TSelectDirForm::DirectoryListBox1DblClick));
    connect(Button1, &QPushButton::clicked, this, guarded(this, &TSelectDirForm::Button1Click));
    connect(Button2, &QPushButton::clicked, this, guarded(this, &TSelectDirForm::Button2Click));

    // Comes last because it fills the controls made above; koren_ is still empty, so this call
    // also picks the drive.
    otevri(QDir::currentPath());
}

void TSelectDirForm::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        if (const QScreen* obrazovka = QGuiApplication::primaryScreen())
            move(obrazovka->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

// The path is made absolute and clean first, since lezi and naplnSeznam compare and cut it as
// plain text. The drive is kept while it still holds the directory, so entering the home folder
// from the root leaves the list starting at the root.
void TSelectDirForm::otevri(const QString& adresar) {
    adresar_ = QDir::cleanPath(QDir(adresar).absolutePath());
    if (koren_.isEmpty() || !lezi(adresar_, koren_))
        zvolDiskPro(adresar_);
    naplnSeznam();
    Label1->setText(Label1->fontMetrics().elidedText(adresar_, Qt::ElideMiddle, Label1->width()));
}

// The drive of a directory: the home folder for what lies in it, the root for the rest.
void TSelectDirForm::zvolDiskPro(const QString& adresar) {
    // The root holds everything, so it is the fallback, and a later entry that matches replaces
    // it.
    int disk = 0;
    for (int i = 1; i < DriveComboBox1->count(); ++i)
        if (lezi(adresar, DriveComboBox1->itemData(i).toString()))
            disk = i;
    DriveComboBox1->setCurrentIndex(disk);
    koren_ = DriveComboBox1->itemData(disk).toString();
}

// koren_ is set before the call: on going from "/" to the home folder, otevri would otherwise find
// that the root still holds it and keep the root.
void TSelectDirForm::DriveComboBox1Change(int index) {
    koren_ = DriveComboBox1->itemData(index).toString();
    otevri(koren_);
}

// The drive and every directory down to the open one, then the open one's subdirectories.
void TSelectDirForm::naplnSeznam() {
    DirectoryListBox1->clear();
    const QIcon otevrena = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon zavrena = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto pridej = [this](const QIcon& ikona, const QString& popis, const QString& cesta, int uroven) {
        // Made with the list as parent, the item is appended to it and owned by it.
        auto* polozka = new QListWidgetItem(ikona, popis, DirectoryListBox1);
        polozka->setData(Qt::UserRole, cesta);
        polozka->setData(kUrovenRole, uroven);
    };
    QString cesta = koren_;
    int uroven = 0;
    pridej(otevrena, koren_, cesta, uroven);
    // With the drive "/srv" and "/srv/a/b" open, "/a/b" remains and gives "a" and "b". Skipping
    // empty parts drops the piece before the first slash and leaves nothing when the drive itself
    // is open.
    const QStringList nize = adresar_.mid(koren_.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& jmeno : nize) {
        cesta = podadresar(cesta, jmeno);
        pridej(otevrena, jmeno, cesta, ++uroven);
    }
    // Selected before the subdirectories are added, while the last row is still the open
    // directory.
    DirectoryListBox1->setCurrentRow(DirectoryListBox1->count() - 1);
    const QStringList podadresare =
        QDir(adresar_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& jmeno : podadresare)
        pridej(zavrena, jmeno, podadresar(adresar_, jmeno), uroven + 1);
}

// The path is taken out of the item before otevri clears the list, which deletes the item.
void TSelectDirForm::DirectoryListBox1DblClick(QListWidgetItem* polozka) {
    otevri(polozka->data(Qt::UserRole).toString());
}

// Returns the open directory; a row that is merely selected does not count.
void TSelectDirForm::Button1Click() {
    Adresar = adresar_;
    accept();
}

// Cleared so that a dialog shown again does not hand back an earlier choice.
void TSelectDirForm::Button2Click() {
    Adresar.clear();
    reject();
}

} // namespace aktualizace
