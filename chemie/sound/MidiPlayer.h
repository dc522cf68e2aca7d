#pragma once

#include <QObject>
#include <QStringList>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;
struct _fluid_audio_driver_t;
struct FluidSynth;

// A piece that cannot be opened or played, or a sound output that cannot be had. The message is Czech
// (UTF-8) and names the file or the reason.
struct MediaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Plays one MIDI file at a time through the FluidSynth software synthesiser with a General MIDI sound font.
//
// open() reads and checks the whole file (a piece that is missing or broken is refused there), play() goes
// on from the current position, rewinding a piece that has played to its end, and stop() halts it. Each
// command may ask for a completion notice; notices come later as the signal notified(), always on the thread
// the player lives on (the user-interface thread), never from inside the command:
//   play      Successful when the piece reaches its last tick;
//   open/stop Successful as soon as the command is done;
//   a pending notice is Superseded by a new command that asks for one, and Aborted by one that does not
//   (stop, open, and play without a notice; play keeps the piece playing);
//   a command that fails reports Failure besides throwing MediaError.
//
// The synthesiser and the sound output are set up on the first play, so a machine without sound can open
// pieces and only play reports that there is no device. The FluidSynth library itself is loaded then too,
// not linked: the program starts without it (and without the sound servers it draws in), and a machine
// that lacks it only loses the music. With no audio drivers configured the player has no
// output of its own: it advances only as render() is called, far faster than real time (for tests and for
// writing sound files).
class MidiPlayer : public QObject {
    Q_OBJECT

public:
    enum class Result { Successful, Superseded, Aborted, Failure };
    Q_ENUM(Result)

    // The audio drivers tried in order on the first play; an empty list renders on request only. The setting
    // applies to players created after it.
    static void setAudioDrivers(const QStringList& drivers);
    static QStringList audioDrivers();
    static QStringList defaultAudioDrivers();
    // Sound fonts looked for, first one present wins: Debian's default General MIDI font, then known ones.
    static QStringList soundFontCandidates();
    // The FluidSynth library loaded on the first play, by the name the dynamic loader looks for. The setting
    // applies to players created after it.
    static void setSynthLibrary(const QString& name);
    static QString synthLibrary();

    explicit MidiPlayer(QObject* parent = nullptr);
    ~MidiPlayer() override;

    // Closes the open piece, settling its notice, and opens the file, resolved against the working
    // directory. On failure no piece is open.
    void open(const std::string& fileName, bool notify = false);
    void play(bool notify = true);
    void stop(bool notify = false);

    bool isOpen() const { return !fileName_.empty(); }
    const std::string& fileName() const { return fileName_; }
    bool isPlaying() const;
    bool noticePending() const;
    // The length of the open piece and the position in it, in MIDI ticks.
    int length() const { return lengthTicks_; }
    int position() const;

    // Renders interleaved stereo 16-bit frames at sampleRate(); this is the only way a player without audio
    // drivers advances. A player with a sound device renders on its own and must not be asked.
    void render(std::int16_t* stereo, int frames);
    int sampleRate() const { return kSampleRate; }

signals:
    void notified(MidiPlayer::Result result);

private:
    static constexpr int kSampleRate = 44100;

    void requireOpen() const;
    void loadLibrary();
    void prepareSynth();
    void prepareDevice();
    void closeDevice();
    void closePiece();         // caller holds lock_ and has settled the notice
    void startFromBeginning(); // caller holds lock_; a fresh player at tick 0
    void settleNotice(Result result);
    void post(Result result);
    void checkEnd(); // caller holds lock_
    static int audioCallback(void* data, int len, int nfx, float* fx[], int nout, float* out[]);

    QStringList drivers_;
    QString library_;
    const FluidSynth* fluid_ = nullptr; // the library's functions, once loaded
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_player_t* player_ = nullptr;
    _fluid_audio_driver_t* driver_ = nullptr;
    bool soundFontLoaded_ = false;

    std::string fileName_;
    std::string data_; // the whole file, handed to a fresh player whenever the piece starts over
    int lengthTicks_ = 0;

    // Shared with the audio thread.
    mutable std::mutex lock_;
    bool playing_ = false;
    bool ended_ = false; // reached its last tick: the next play starts from the beginning
    bool pending_ = false;
};
