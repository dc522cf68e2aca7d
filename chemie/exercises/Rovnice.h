#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Panel;
class QLabel;
class QPushButton;
class QTimer;

// ---------------------------------------------------------------------------------------------------------------
// The files of reactions (REAKCE.DAT) and of equations to balance (vyrov.dat) share one skeleton: two integer
// lines, the second the number N of blocks, then N blocks of a title, the left members one a line, "-->", the
// right members, "~" and three integer lines (not used, group, level).

inline constexpr int kMaxRovnic = 300;         // blocks a file may hold: the size of the exercises' tables
inline constexpr int kMaxClenuStrany = 4;      // members on one side
inline constexpr std::size_t kDelkaClenu = 20; // a stored member text, after conversion
inline const std::string kBezClenu = "#";      // a position without a member

// Tables indexed by the number of the reaction or equation from 1; entry 0 is unused.
template <class T> using Tabulka = std::array<T, kMaxRovnic + 1>;

struct RadekClenu {
    std::string text; // the whole line as written, code page 1250
    int radek = 0;    // its line number in the file
};

// One block as the file holds it; the checker reads the members' markup from here.
struct ZapisRovnice {
    std::string nazev;
    int radekNazvu = 0;
    std::vector<RadekClenu> leva;
    std::vector<RadekClenu> prava;
    int skupina = 0;
    int radekSkupiny = 0;
    int uroven = 0;
    int radekUrovne = 0; // the last line of the block
};

// Reads the skeleton. Refuses, naming the file and the line: a count outside 0 .. 300, an empty title or
// member (a line lost or added), a member beginning with "#", "-->" or "~" followed by blanks, a side with no
// member or with more than four, a second "-->", a file that ends before a "~" or before an integer line, a
// level outside 1 .. 3, and text after the N-th block (more blocks than line 2 promises).
std::vector<ZapisRovnice> NactiZapisyRovnic(const std::string& soubor);

// Refuses, at its line, a group code outside 1 .. skupin: the exercise could never ask the block.
void ZkontrolujSkupinu(const std::string& soubor, const ZapisRovnice& z, int skupin);

// Marks as available (Pouzito 0) every record whose group is one of the chosen topics (VybraneOblasti up to
// its first 0) and whose level is at most Obtiznost; all others, and entries past pocet, get 1. Returns the
// number marked. A record is counted once even if its group were chosen twice, so the count never exceeds
// what the draws can find.
int OznacZpusobile(int pocet, const Tabulka<std::int32_t>& skupiny, const Tabulka<std::int32_t>& urovne,
                   Tabulka<std::uint8_t>& pouzito);

// The draw of the next question: a random start s = Random(pocet) + 1 and t = Random(zbyva) + 1, then a
// cyclic walk from the record after s to the t-th record still available. Marks it used and returns its
// number, or 0 when no record is available. When fewer than t are available the walk wraps round again rather
// than searching for ever.
int LosujOtazku(int pocet, int zbyva, Tabulka<std::uint8_t>& pouzito);

// ---------------------------------------------------------------------------------------------------------------
// Reactions with hidden members

inline const std::string kNicNevybrano = "..."; // the pool entry that means "nothing chosen"
inline constexpr int kSkupinReakci = 8;         // the topics of the topic selection

// One reaction of REAKCE.DAT as the exercise keeps it.
struct Reakce {
    // Positions 1..4 the left side and 5..8 the right side (0 unused): the converted member text cut to 20
    // characters, a hidden member with its leading "?", "#" where there is no member.
    std::array<std::string, 9> cleny;
    std::int32_t skupina = 0;
    std::int32_t uroven = 0;
};

struct DataReakci {
    std::vector<Reakce> reakce;
    // The converted formula of every hidden member, once, in the order first read; a formula that differs
    // from an earlier one only in the case of its letters is left out.
    std::vector<std::string> odpovedi;
};

// Reads the reactions. Refuses what NactiZapisyRovnic refuses, a group outside 1 .. 8, a member longer than
// its 20-character field after conversion (a hidden one keeps its "?"), a "?" without a formula and a
// reaction without a hidden member.
DataReakci NactiReakce(const std::string& soubor = "REAKCE.DAT");

// "..." followed by the answers in the order of a sorted list box.
std::vector<std::string> SestavNabidku(const std::vector<std::string>& odpovedi);

// Splits the sorted pool into the three answer columns: with q = T div 3, column 1 keeps its first q entries
// (q + 1 when T mod 3 is 2) and, when T mod 3 is 1, the last entry; columns 2 and 3 take the runs between.
std::array<std::vector<std::string>, 3> RozdelDoSloupcu(std::vector<std::string> nabidka);

// The arrow between the sides of an equation, squeezed (its dashes drawn closer together) to the width the
// windows leave for it between the two sides: the face that stands in for the designed one is wider.
void NastavSipku(QLabel* sipka, const QString& text, int sirka);

// ---------------------------------------------------------------------------------------------------------------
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

// ---------------------------------------------------------------------------------------------------------------
// The equation completion exercise: the pupil fills in the hidden members of a reaction one by one from the
// pool of every hidden formula of the file, laid out in three sorted columns.
class TChemickeRovniceForm : public QDialog {
public:
    explicit TChemickeRovniceForm(QWidget* vlastnik);

    void ZahajZkouseni();
    void DalsiOtazka();
    void ZobrazRovnici(int tag, int misto);
    bool OverOdpoved(const std::string& odpoved);

    void Zmena(int tag);
    void Odpovida(int tag);
    void ListBox_Odpoved1KeyPress(int tag, char znak);
    void ListBox_Odpoved1KeyUp(int tag, int klavesa);
    void Timer1Timer();
    void BitBtn1Click();

    std::int32_t PocetReakci = 0;
    std::int32_t AktualniReakce = 0;
    std::int32_t PocetSkrytych = 0;
    std::int32_t PoradiSkryteho = 0;
    std::array<std::int32_t, 9> SkrytaMista{};     // from 1
    std::vector<std::array<std::string, 9>> Cleny; // from 1, as Reakce::cleny
    Tabulka<std::int32_t> Skupiny{};
    Tabulka<std::int32_t> Urovne{};
    Tabulka<std::uint8_t> Pouzito{};
    std::string SpravnaOdpoved;
    std::int32_t PrvniPresouvany = 0;
    std::int32_t PocetDoTretiho = 0;

    Panel* Panel_Zadani = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    std::array<SeznamVolby*, 4> ListBox_Odpoved{}; // by Tag 1..3
    Panel* Panel_Spravne = nullptr;
    Panel* Panel_Spatne = nullptr;
    Panel* Panel_Oprava = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    Panel* Panel_Ukonceni = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    // The examination ends only through the evaluation window, which closes this window.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    SeznamVolby* sloupec(int tag) const { return ListBox_Odpoved[static_cast<std::size_t>(tag)]; }
    void povolSloupce(bool povolit);
    void vyberPrvniOdpoved();
    void dalsiSkryty();
    int sirkaTextu(const std::string& text); // measured with Label7
    void umisti(QLabel* label, const std::string& text, int left);
};

extern QPointer<TChemickeRovniceForm> ChemickeRovniceForm;

// Puts the launcher of completing equations into the main window's table.
void ZaregistrujSpoustecRovnic();
