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
class QPushButton;
class QTimer;

inline constexpr int kMinObrazkuSady = 6;
inline constexpr int kMaxObrazkuSady = 500;
inline constexpr std::size_t kDelkaJmenaObrazku = 40;

// Reads the names of the pictures of a set file: line 2 gives their number P (6 .. 500), and the k-th record
// whose third line is 10 names picture k. Refuses, naming the file and the line, a P out of range, an empty
// name and a file with fewer such records than P; given the name of the picture series, also a series that
// holds fewer whole pictures than P (naming line 2), so that no picture fails once the examination runs.
std::vector<std::string> NactiSaduObrazku(const std::string& soubor, const std::string& serie = {});

// One question: the picture asked and the pictures of the six slots (index 1 .. 6, entry 0 unused).
struct OtazkaObrazku {
    int obrazek = 0;
    int slot = 0;
    std::array<std::int32_t, 7> vybrane{};
};

// Draws the next picture to ask among those not yet used (and marks it used) and five distinct companions
// from all P pictures. At least one picture must be left unused.
OtazkaObrazku VylosujOtazku(int pocetObrazku, std::array<std::uint8_t, kMaxObrazkuSady + 1>& pouzito);

// Picture identification: six portraits of a set and a name; the pupil clicks the portrait of that name.
class TUkazovaniForm : public QDialog {
public:
    explicit TUkazovaniForm(QWidget* vlastnik);

    void ZahajZkouseni();
    void DalsiOtazka();
    void KresliObrazek(ImageControl* obrazek, int cislo);

    void Image1Click(int tag);
    void ZapamatujiSi();
    void Timer1Timer();
    void BitBtn2Click();

    std::string NazevSady;
    // 1-based like the picture numbers and slots; entry 0 unused.
    std::array<std::uint8_t, kMaxObrazkuSady + 1> Pouzito{};
    std::int32_t SpravnyObrazek = 0;
    std::array<std::int32_t, 7> Vybrane{};
    std::array<std::string, 7> Jmena;

    std::array<ImageControl*, 8> Obrazky{}; // Image1 .. Image7
    QTimer* Timer1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // However the window is closed: the recap, then the main menu; the window is then released.
    void closeEvent(QCloseEvent* event) override;
    // Escape must not close the window: only the end buttons do.
    void reject() override {}

private:
    // The closing panel with its reason (all asked, or a picture that cannot be drawn); the pictures rest.
    void KonecOtazek(const QString& duvod);

    int slotVolby_ = 1; // the slot chosen last, where the keyboard focus returns

    std::vector<std::string> jmenaSady_;

    Panel* Odpoved = nullptr;
    Panel* Panel_Spatne = nullptr;
    Panel* Panel_Spravne = nullptr;
    Panel* Panel_Inf = nullptr;
    Panel* Panel_Ne = nullptr;
    Panel* Zadani = nullptr;
    Panel* Panel_OznamKonec = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
};

extern QPointer<TUkazovaniForm> UkazovaniForm;

// Puts the launcher of the scientists' pictures into the main window's table.
void ZaregistrujSpoustecPoznavacek();
