// The music pieces: the player's check of a MIDI file when it opens it.
#include "Vstup.h"

#include "sound/MidiPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static MidiPlayer prehravac;
    try {
        prehravac.open(ZapisVstup(data, size, "SKLADBA.MID"));
    } catch (const MediaError&) {
    }
    return 0;
}
