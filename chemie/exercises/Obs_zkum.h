#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ImageControl;
class Panel;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

// One record of PRVKY.DAT or SLOUC.DAT.
struct ZaznamNazvu {
    std::string prvni; // symbol or formula, markup
    std::string druhy; // Czech name
    std::uint8_t skupina = 0;
    std::uint8_t uroven = 0;
};

inline constexpr int kMaxZaznamuNazvu = 200;
inline constexpr std::size_t kDelkaTextuNazvu = 40;

inline constexpr int kOblastiPrvku = 4;     // s-, p-, d- and f-elements
inline constexpr int kOblastiSloucenin = 8; // halides .. hydrogen salts

// Reads the records this exercise asks (line 2 gives their number, at most 200). Refuses, at its line, a
// count outside 0 .. 200, a separator that does not begin with "+++", an empty text, and a topic code outside
// 1 .. oblasti or a level outside 1 .. 3 (either would leave the record never asked).
std::vector<ZaznamNazvu> NactiNazvy(const std::string& soubor, int oblasti);

// The naming quiz: element symbols and names, compound formulas and names.
class TObsahZkumavekForm : public QDialog {
public:
    explicit TObsahZkumavekForm(QWidget* vlastnik);

    void ZahajZkouseni();
    void DalsiOtazka();

    void ZmenaUkazovatka();
    void Odpovida();
    void Timer1Timer();
    void BitBtn1Click();

    std::int32_t DruhDat = 1; // 1 PRVKY.DAT, 2 SLOUC.DAT
    std::int32_t Smer = 1;    // 1: the first text is asked, 2: the second
    std::int32_t AktualniOtazka = 0;
    std::int32_t PocetZaznamu = 0;

    QLabel* Label1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The quiz is left only through the evaluation window, never from the frame or by Escape.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void KresliBanku();
    void NapisOtazku(const std::string& otazka);

    // 1-based like the record numbers; entry 0 unused.
    std::array<std::uint8_t, kMaxZaznamuNazvu + 1> Pouzito{};
    std::array<std::uint8_t, kMaxZaznamuNazvu + 1> Skupiny{};
    std::array<std::uint8_t, kMaxZaznamuNazvu + 1> Urovne{};
    std::array<std::string, kMaxZaznamuNazvu + 1> Otazky;
    std::array<std::string, kMaxZaznamuNazvu + 1> Odpovedi;

    ImageControl* Image1 = nullptr;
    QListWidget* ListBox_Odpoved = nullptr;
    QLabel* Label_Odpoved = nullptr;
    QLabel* Label4 = nullptr;
    Panel* Panel_Ukonceni = nullptr;
    Panel* Panel_Oprava = nullptr;
    Panel* Panel_Spatne = nullptr;
    Panel* Panel_Spravne = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QTimer* Timer1 = nullptr;
};

extern QPointer<TObsahZkumavekForm> ObsahZkumavekForm;

// Puts the launchers of element symbols and compound names into the main window's table.
void ZaregistrujSpousteceNazvu();
