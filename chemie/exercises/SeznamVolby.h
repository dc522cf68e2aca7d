#pragma once

#include <QListWidget>
#include <functional>
#include <string>

// A list box as the exercise windows use it: single selection (a row can be left without one), Left and Right
// move the selection up and down as in a one-column list, and the events arrive as the windows' handlers
// expect them.
class SeznamVolby : public QListWidget {
public:
    explicit SeznamVolby(QWidget* parent, int vyskaPolozky);

    void pridej(const std::string& text); // code page 1250
    std::string text(int radek) const;
    int vybrany() const;   // the selected row, -1 when none
    void vyber(int radek); // -1 removes the selection

    std::function<void()> priKliknuti;    // a click on an item, or a key that moved the selection
    std::function<void()> priDvojkliku;   // a double-click
    std::function<void(char)> priZnaku;   // a typed character; Enter arrives as 13
    std::function<void(int)> priUvolneni; // the release of a key (a Qt::Key)

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int vyskaPolozky_;
};
