#pragma once

#include "model/Krizovky.h"
#include "platform/Canvas.h"

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>

class Panel;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

// Chemistry crosswords: every row is an answer with its clue on the left, and the red column spells the
// secret word. The grid is drawn on the window's own canvas.
class TKrizovkyForm : public QDialog {
public:
    explicit TKrizovkyForm(QWidget* vlastnik);

    void NactiKrizovku();
    void KresliKrizovku();
    void KresliPolicko(int sloupec, int radek, int barva);
    void KresliPismeno(int sloupec, int radek, char znak);
    void KresliKurzor(int barva);
    void KresliLegendu(int radek, const std::string& text);
    void Obdelnik(int x1, int y1, int x2, int y2, int barvaPera, int sirkaPera, int barvaStetce);

    void Minus();
    void Plus();
    void Vylustit();
    void Konec_Click();
    void BitBtn1MouseUp();
    void FormKeyPress(char znak); // '\b' is Backspace
    void FormKeyUp(int klavesa);  // a Qt::Key
    void FormMouseUp(int x, int y);
    void Timer1Timer();

    // The canvas the window shows.
    const QImage& obraz() const { return obraz_; }

    std::int32_t CisloKrizovky = 1; // the crossword to load; set by the launcher
    Lusteni Pravidla;
    std::int32_t OkrajX = 0;
    std::int32_t OkrajY = 0;
    std::uint8_t Blik = 1;
    char PosledniVstup = ' ';

    QTimer* Timer1 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape must not close the window: only the mouse on "Zpět do menu" does.
    void reject() override {}

private:
    int barvaPolicka(int sloupec) const { return sloupec == Pravidla.TajenkaSloupec() ? 12 : 15; }
    void Prepni(int cislo);
    void KresliKurzorNa(int sloupec, int radek, int barva);
    void SmazKurzor();
    void SmazKurzorNa(int sloupec, int radek);
    void UkazKurzor();
    void RestartBliku();
    // Runs a step of the rules on the grid and, when it did anything, redraws the cell the cursor left and
    // the one it stands on.
    void Krok(const std::function<bool()>& krok);
    void Stisk(QKeyEvent* event);
    void Uvolneni(QKeyEvent* event);

    QImage obraz_;
    Canvas platno_{obraz_};

    Panel* Panel_Nadpis = nullptr;
    QWidget* Panel_Krizovka = nullptr;
    Panel* Panel_Ovladani = nullptr;
    QLabel* Label2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLabel* ZjisteniDelky = nullptr;
};

extern QPointer<TKrizovkyForm> KrizovkyForm;

// Puts the launcher of the crosswords into the main window's table.
void ZaregistrujSpoustecKrizovek();
