#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace aktualizace {

// The directory dialog: a drive box, the list of the open directory with its parents and subdirectories,
// and the open directory's path under them. On this platform the file-system root and the user's home
// folder are the drives.
class TSelectDirForm : public QDialog {
public:
    explicit TSelectDirForm(QWidget* parent = nullptr);

    // The directory chosen with OK; empty after "Zrušit".
    QString Adresar;

    // The directory that the list has open, and opening another one (as a double click does).
    QString otevrenyAdresar() const { return adresar_; }
    void otevri(const QString& adresar);

    void Button1Click();
    void Button2Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void DriveComboBox1Change(int index);
    void DirectoryListBox1DblClick(QListWidgetItem* polozka);
    void naplnSeznam();
    void zvolDiskPro(const QString& adresar);

    QComboBox* DriveComboBox1 = nullptr;
    QListWidget* DirectoryListBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QString koren_;   // the drive the list shows
    QString adresar_; // the directory the list has open
};

} // namespace aktualizace
