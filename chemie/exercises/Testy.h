#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class Panel;
class QLabel;
class QPushButton;
class QTimer;

inline constexpr int kNejviceOtazekTestu = 500;
inline constexpr std::size_t kDelkaTextuTestu = 100;
inline constexpr int kRadkuZadani = 3;
inline constexpr int kMistOdpovedi = 8;

// One question of a test as the file holds it.
struct OtazkaTestu {
    std::array<std::string, kRadkuZadani + 1> Zadani; // question lines 1..PocetRadku (entry 0 unused)
    int PocetRadku = 0;
    std::array<std::string, kMistOdpovedi + 1>
        Odpovedi; // answer places 1..PocetOdpovedi; place 1 the correct one
    int PocetOdpovedi = 1;
};

struct HlavickaTestu {
    std::string Nazev;
    int PocetOtazek = 0;
};

// Reads the name and the question count of test cisloTestu (from 1) and checks every question that the count
// promises, so that no question fails once the examination runs. Refuses, naming the file and line: a test
// number outside 1 .. the count on line 1, a count outside 1 .. 500 or larger than the test's questions, and
// a question without a correct answer ("~" line with text), with a fourth question line, with an empty line,
// or not closed by a "+++" or "***" line.
HlavickaTestu NactiTest(const std::string& soubor, int cisloTestu);

// Reads question cisloOtazky (from 1) of test cisloTestu, with the same refusals.
OtazkaTestu NactiOtazku(const std::string& soubor, int cisloTestu, int cisloOtazky);

// Draws a question not asked yet among 1..pocet: a random start, then on to the next one, from pocet back to
// 1, while it has been asked. Marks it asked and returns it.
int VyberOtazku(std::array<std::uint8_t, kNejviceOtazekTestu + 1>& pouzito, int pocet);

// Spreads the answers over the display places 1..PocetOdpovedi: answer l goes to a random place, or on to the
// next free one, from the last back to 1. poziceSpravne gets the place of the correct answer.
std::array<std::string, kMistOdpovedi + 1> ZamichejOdpovedi(const OtazkaTestu& otazka,
                                                            std::int32_t& poziceSpravne);

// Multiple-choice tests: every question of one test once, in random order, with its answers shuffled.
class TTestyForm : public QDialog {
public:
    explicit TTestyForm(QWidget* vlastnik = nullptr);

    void ZahajZkouseni();
    void DalsiOtazka();
    void Odpovida(QLabel* odpoved);
    void UkazujeNa(QLabel* odpoved);
    // Up and Down move the highlight among the answers shown, Enter or Space answers the highlighted one.
    void KlavesaVOdpovedich(int klavesa);
    void BitBtn1Click(); // "&Zapamatuji si"
    void BitBtn2Click(); // "&Konec zkoušení"
    void Timer1Timer();

    std::string JmenoSouboru;
    std::int32_t CisloTestu = 0;
    std::int32_t PoziceSpravne = 0;
    std::int32_t Zvyraznena = 0; // the place of the highlighted answer, 0 for none
    std::array<std::uint8_t, kNejviceOtazekTestu + 1> Pouzito{}; // 1 = question i has been asked

    Panel* Panel_Zadani = nullptr;
    std::array<QLabel*, kRadkuZadani + 1> Zadani{}; // Label1 .. Label3
    Panel* Panel_Odpovedi = nullptr;
    std::array<QLabel*, kMistOdpovedi + 1> Odp{}; // Odp1 .. Odp8
    Panel* Panel_Oprava = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    Panel* Panel_Konec = nullptr;
    QPushButton* BitBtn2 = nullptr;
    Panel* Panel_Spravne = nullptr;
    Panel* Panel_Spatne = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The test is left through "&Konec zkoušení" or the evaluation window, never from the frame.
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    void Dokonceno();
    int naStred(int vyska) const { return (height() - vyska) / 2; }
};

extern QPointer<TTestyForm> TestyForm;

// Puts the launcher of the tests into the main window's table.
void ZaregistrujSpoustecTestu();
