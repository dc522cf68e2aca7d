#pragma once

#include "platform/Canvas.h"

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Panel;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

inline constexpr int kMaxRadkuKrizovky = 50;
inline constexpr std::size_t kDelkaRadkuKrizovky = 50;
inline constexpr std::size_t kDelkaLegendy = 80;

// One crossword of KRIZOVKY.DAT as it stands in the file.
struct Krizovka {
    std::string nadpis;
    std::vector<std::string> reseni;  // one row per clue, "." where the row has no cell; all of one length
    std::vector<std::string> legenda; // clue of each row
    int tajenka = 0;                  // column of the secret word, from 1
};

// Reads crossword number cislo (from 1) of the crossword file and the number of crosswords the file
// announces. Refuses, naming the file and line, a count that differs from the number of "***" lines, a "***"
// followed by blanks, a crossword cut short, a row count outside 1 .. 50, a row longer than 50, rows of
// different lengths, a row without a cell or with a blank or control character (a cell nobody could type),
// and a secret column outside the rows.
Krizovka NactiKrizovkuZeSouboru(const std::string& soubor, int cislo, int& pocetKrizovek);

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
    void NaZacatekRadku(int radek);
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

    std::int32_t CisloKrizovky = 1;
    std::int32_t PocetKrizovek = 0;
    std::string Nadpis;
    std::int32_t VyskaMrizky = 0;
    std::int32_t SirkaMrizky = 0;
    std::int32_t TajenkaSloupec = 0;
    // Rows from 1 (entry 0 unused); the characters of a row are its columns from 1.
    std::array<std::string, kMaxRadkuKrizovky + 1> Reseni;
    std::array<std::string, kMaxRadkuKrizovky + 1> Vyplneno;
    std::array<std::string, kMaxRadkuKrizovky + 1> Legenda;
    std::int32_t OkrajX = 0;
    std::int32_t OkrajY = 0;
    std::int32_t KurzorX = 1;
    std::int32_t KurzorY = 1;
    std::uint8_t Vyreseno = 0;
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
    char& bunka(int sloupec, int radek) { return Vyplneno[radek][sloupec - 1]; }
    char reseni(int sloupec, int radek) const { return Reseni[radek][sloupec - 1]; }
    int barvaPolicka(int sloupec) const { return sloupec == TajenkaSloupec ? 12 : 15; }
    void SmazKurzor();
    void UkazKurzor();
    void RestartBliku();
    void NaDalsiRadek();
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
