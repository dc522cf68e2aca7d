#pragma once

#include "exercises/Rovnice.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Panel;
class QLabel;
class QPushButton;
class QTimer;

inline constexpr int kNejvyssiKoeficient = 16; // the coefficient lists offer 1 .. 16
inline constexpr int kSkupinRovnic = 10;       // group codes that can be asked

// The coefficient written in front of a member: its leading decimal digits, 1 when there are none. The rest
// of the line goes to vzorec. "2H2O" gives 2 and "H2O", "12NH3" 12 and "NH3". A run of digits too long for
// a coefficient gives a value above every offered one.
int KoeficientClenu(std::string_view radek, std::string& vzorec);

// One equation of vyrov.dat as the exercise keeps it.
struct VyrovnavanaRovnice {
    // Positions 1..4 the left side and 5..8 the right side (0 unused): the converted formula without its
    // coefficient, cut to 20 characters, "#" where there is no member.
    std::array<std::string, 9> cleny;
    std::array<std::int32_t, 9> koeficienty; // -1 where there is no member
    std::int32_t skupina = 0;
    std::int32_t uroven = 0;
};

// Reads the equations. Refuses what NactiZapisyRovnic refuses, a group outside 1 .. 10, a member that is only
// a coefficient, a formula longer than its 20-character field after conversion, and a coefficient outside
// 1 .. 16, which no pupil could choose.
std::vector<VyrovnavanaRovnice> NactiVyrovnavani(const std::string& soubor = "vyrov.dat");

// The balancing exercise: the pupil chooses the coefficient of every member from a list under it, and the
// answer is right when every choice equals the stored coefficient.
class TVyrovRovnicForm : public QDialog {
public:
    explicit TVyrovRovnicForm(QWidget* vlastnik = nullptr);

    void ZahajZkouseni();
    void DalsiOtazka();
    void RozvrhniRovnici();
    void ZobrazRovnici();
    void Vyhodnot();
    bool VsechnoVybrano() const;
    bool OverKoeficienty();
    void PosunVyber(int tag, int klavesa);

    void FormCreate();
    void Zmena();
    void BitBtnHotovoClick();
    void LB1KeyPress(char znak);
    void LB1KeyUp(int tag, int klavesa);
    void Timer1Timer();
    void Timer2Timer();
    void BitBtnOpravaClick();

    std::int32_t PocetRovnic = 0;
    std::int32_t AktualniRovnice = 0;
    std::vector<std::array<std::string, 9>> Cleny;        // from 1
    std::vector<std::array<std::int32_t, 9>> Koeficienty; // from 1; -1 where there is no member
    Tabulka<std::int32_t> Skupiny{};
    Tabulka<std::int32_t> Urovne{};
    Tabulka<std::uint8_t> Pouzito{};
    std::int32_t SipkaLeft = 0;

    Panel* Panel_Zadani = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label7 = nullptr;
    std::array<QLabel*, 9> L{};       // L1 .. L8
    std::array<SeznamVolby*, 9> LB{}; // LB1 .. LB8
    QPushButton* BitBtnHotovo = nullptr;
    Panel* PanelVarovani = nullptr;
    Panel* Panel_Spravne = nullptr;
    Panel* Panel_Spatne = nullptr;
    Panel* Panel_Oprava = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* LabelSpravne1 = nullptr;
    QLabel* LabelSpatneSipka = nullptr;
    QLabel* LabelSpravne2 = nullptr;
    QPushButton* BitBtnOprava = nullptr;
    Panel* Panel_Ukonceni = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

protected:
    // The examination ends only through the evaluation window, which closes this window.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool jeClen(int k) const; // member k of the equation on screen is present
    std::string koeficientText(int k) const;
    int sirkaTextu(const std::string& text); // measured with Label7
    void povolSeznamy(bool povolit);
};

extern QPointer<TVyrovRovnicForm> VyrovRovnicForm;

// Puts the launcher of balancing equations into the main window's table.
void ZaregistrujSpoustecVyrovnavani();
