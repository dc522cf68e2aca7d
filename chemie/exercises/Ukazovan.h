#pragma once

#include "model/Poznavacky.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ImageControl;
class Panel;
class QLabel;
class QPushButton;
class QTimer;
class Zkouseni;

// Picture identification: six pictures of a set and a name; the pupil clicks the picture of that name.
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
    QString Titulek = QStringLiteral("Osobnosti vědy a techniky"); // the caption, set by the launcher
    // What the six slots show (1-based like the slots; entry 0 unused): the picture and its name, and the
    // slot of the picture asked.
    std::int32_t SpravnyObrazek = 0;
    std::array<std::int32_t, 7> Vybrane{};
    std::array<std::string, 7> Jmena;
    // 1 for each picture asked so far (1-based like the picture numbers).
    const std::array<std::uint8_t, kMaxObrazkuSady + 1>& Pouzito() const { return pravidla_->Pouzito(); }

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
    // The next question, or the closing panel when the round is over.
    void DalsiNeboKonec();

    int slotVolby_ = 1; // the slot chosen last, where the keyboard focus returns

    std::optional<PravidlaPoznavacek> pravidla_;
    QPointer<Zkouseni> zkouseni_;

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

// The picture sets, numbered from 1 in this order: the name the chooser lists (UTF-8), the window's caption,
// and the base name of the set file and of its picture series.
struct SadaObrazku {
    const char* nazev;
    const char* titulek;
    const char* zaklad;
};
inline constexpr std::array<SadaObrazku, 3> kSadyObrazku = {{
    {"Osobnosti vědy", "Osobnosti vědy a techniky", "VEDCI"},
    {"Výstražné symboly", "Výstražné symboly GHS", "SYMBOLY"},
    {"Laboratorní pomůcky", "Laboratorní pomůcky", "POMUCKY"},
}};

// Puts the launcher of the picture sets (scientists, hazard pictograms, laboratory equipment) into the main
// window's table.
void ZaregistrujSpoustecPoznavacek();
