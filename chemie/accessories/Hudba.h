#pragma once

#include "platform/LazyWindow.h"
#include "sound/MidiPlayer.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>
#include <string_view>

// The pieces in playing order, bare file names in the working directory. Numbered from 1 like CisloSkladby,
// so entry 0 is unused.
inline constexpr std::array<std::string_view, 14> Skladby = {
    "",         "TELL.MID",    "TURCA.MID",   "FURELISE.MID", "K525_3.MID",  "K525_4.MID",   "FIFTHSYM.MID",
    "BACH.MID", "CZARDAS.MID", "ALLEGRO.MID", "FUGA846.MID",  "EXHIBIT.MID", "PETE&WLF.MID", "OP6-10_4.MID"};
inline constexpr int PocetSkladeb = 13;

// The music window: plays the pieces in the background while the pupil works. It lives for the whole run;
// closing it leaves the music playing.
class THudbaForm : public QDialog {
public:
    // Picks a random piece; the first showing opens it without playing, and a piece that cannot be opened is
    // reported then, the window shown all the same.
    explicit THudbaForm(QWidget* owner = nullptr);

    void Hrej();      // play the open piece; it stops at its end
    void Stuj();      // stop
    void Dalsi();     // the next piece, and the ones after it
    void Predchozi(); // the previous piece, and the ones after it
    void MediaPlayer1Notify(MidiPlayer::Result vysledek);

    std::int32_t CisloSkladby = 0;
    MidiPlayer* MediaPlayer1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void otevri(); // the piece CisloSkladby
    void zastav();
    void otevriAHrej();

    bool otevreniZkouseno_ = false; // a piece has been opened, or tried
};

extern LazyWindow<THudbaForm> HudbaForm; // made on first use

// Puts the menu command "&Hudba" into the main window's table.
void ZaregistrujSpoustecHudby();
