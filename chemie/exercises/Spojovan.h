#pragma once

#include <QDialog>
#include <QFont>
#include <QPointer>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Panel;
class QTimer;
class QToolButton;

inline constexpr int kDvojicVSade = 10;
inline constexpr std::size_t kDelkaPojmu = 40;
inline constexpr int kSirkaTlacitka = 201;               // a term's button, pixels
inline constexpr int kVyskaPismaPojmu = 15;              // its face as designed
inline constexpr int kNejmensiVyskaPismaPojmu = 11;      // the smallest a long term is shrunk to
inline constexpr int kRadkuBloku = 2 * kDvojicVSade + 1; // a heading, then left and right term of each pair

struct DvojicePojmu {
    std::string Levy;
    std::string Pravy;
    bool operator==(const DvojicePojmu&) const = default;
};

// The ten pairs of one set, 1-based (entry 0 unused), in file order.
using DvojiceSady = std::array<DvojicePojmu, kDvojicVSade + 1>;
// The raw terms on the ten buttons of one column, 1-based; an empty text marks a free place.
using TextySloupce = std::array<std::string, kDvojicVSade + 1>;

struct SadaDvojic {
    std::string nazev; // as the head of the file lists it, and as the set's heading repeats it
    DvojiceSady dvojice;
};

// The face of a term's button (the converted text): the designed height, or smaller, down to 11 pixels, so
// that a long term fits between the button's margins.
QFont PismoPojmu(const QString& pojem);

// Reads every set of a matching file, each term cut to its first 40 characters. Refuses, naming the file and
// the line: a count outside 1 .. kNejviceSad, an empty name, heading or term, a heading that is not the name
// the head lists for its set (a line lost or added, or a wrong count), a file that ends before the last set's
// last line, and text after it.
std::vector<SadaDvojic> NactiSpojovacky(const std::string& soubor);

// Set cisloSady (from 1) of a matching file; refuses what NactiSpojovacky refuses and a set number outside
// 1 .. the count on line 1.
DvojiceSady NactiSaduDvojic(const std::string& soubor, int cisloSady);

// Places term into a random free place of the column: a random start 1..10, then on to the next place, from
// 10 back to 1, while the place is taken. An empty term leaves its place free.
void UlozNaVolneMisto(TextySloupce& sloupec, const std::string& pojem);

// Spreads the pairs over the two columns with the draws in the order left 1, right 1, left 2, right 2, ...
void RozmistiDvojice(const DvojiceSady& dvojice, TextySloupce& leve, TextySloupce& prave);

// Matching pairs: ten terms on the left and their partners on the right, both in random order. The pupil
// selects one in each column and confirms by clicking a selected button once more; a correct pair disappears.
class TSpojovackyForm : public QDialog {
public:
    explicit TSpojovackyForm(QWidget* vlastnik = nullptr);

    void ZahajZkouseni();
    void UvolniTlacitka();
    void StisklTlacitko(QToolButton* tlacitko);
    void Timer1Timer();

    QToolButton* tlacitko(int tag) const { return SpeedButton[tag]; } // tags 1 .. 20

    std::string JmenoSouboru;
    std::int32_t CisloSady = 0;
    TextySloupce LeveTexty;
    TextySloupce PraveTexty;
    DvojiceSady Dvojice; // the pairs in file order

    // The selection: the number of the selected left and right button, 0 for none.
    std::int32_t VybranyLevy = 0;
    std::int32_t VybranyPravy = 0;

    Panel* Panel1 = nullptr;
    Panel* Panel2 = nullptr;
    Panel* Panel_Spravne = nullptr;
    Panel* Panel_Spatne = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    // Arrow keys move among the terms, Enter or Space presses the one with the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The exercise is left through the evaluation window or by matching the last pair, never from the frame.
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    void PustOstatni(QToolButton* dole);
    void fokusZaSkrytym(int tag);
    void Potvrd();
    void Konec();

    std::array<QToolButton*, 2 * kDvojicVSade + 1> SpeedButton{}; // 1..10 left, 11..20 right
};

extern QPointer<TSpojovackyForm> SpojovackyForm;

// Puts the launcher of matching pairs into the main window's table.
void ZaregistrujSpoustecSpojovacek();
