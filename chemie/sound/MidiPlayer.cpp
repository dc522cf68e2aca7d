#include "sound/MidiPlayer.h"

#include "base/DataFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QMetaObject>
#include <fluidsynth.h>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>

// The functions of the FluidSynth library that the player calls; the header gives their types only.
#define FLUID_FUNCTIONS(F)                                                                                   \
    F(fluid_set_log_function)                                                                                \
    F(new_fluid_settings)                                                                                    \
    F(delete_fluid_settings)                                                                                 \
    F(fluid_settings_setnum)                                                                                 \
    F(fluid_settings_setstr)                                                                                 \
    F(new_fluid_synth)                                                                                       \
    F(delete_fluid_synth)                                                                                    \
    F(fluid_synth_sfload)                                                                                    \
    F(fluid_synth_system_reset)                                                                              \
    F(fluid_synth_all_notes_off)                                                                             \
    F(fluid_synth_all_sounds_off)                                                                            \
    F(fluid_synth_write_s16)                                                                                 \
    F(fluid_synth_process)                                                                                   \
    F(new_fluid_player)                                                                                      \
    F(delete_fluid_player)                                                                                   \
    F(fluid_player_add_mem)                                                                                  \
    F(fluid_player_play)                                                                                     \
    F(fluid_player_stop)                                                                                     \
    F(fluid_player_get_current_tick)                                                                         \
    F(fluid_player_get_status)                                                                               \
    F(new_fluid_audio_driver2)                                                                               \
    F(delete_fluid_audio_driver)

struct FluidSynth {
#define FLUID_POINTER(name) decltype(&::name) name = nullptr;
    FLUID_FUNCTIONS(FLUID_POINTER)
#undef FLUID_POINTER
};

namespace {

// FluidSynth reports through a process-wide log. It should not litter the terminal, but its last error or
// warning is the best explanation there is when a device cannot be opened, so that one is kept.
std::mutex& logLock() {
    static std::mutex lock;
    return lock;
}

std::string& lastFluidError() {
    static std::string message;
    return message;
}

void keepErrors(int level, const char* message, void*) {
    if (level > FLUID_WARN || !message)
        return;
    std::lock_guard guard(logLock());
    lastFluidError() = message;
}

void quietFluidLog(const FluidSynth& fluid) {
    for (int level = 0; level < LAST_LOG_LEVEL; ++level)
        fluid.fluid_set_log_function(level, keepErrors, nullptr);
}

std::string takeFluidError() {
    std::lock_guard guard(logLock());
    return std::exchange(lastFluidError(), std::string());
}

QString& configuredLibrary() {
    static QString name = QStringLiteral("libfluidsynth.so.3");
    return name;
}

// Loads the library and resolves every function the player calls. A library that loads is kept for the rest
// of the run, since the players made with it hold on to its functions; one that does not is tried again
// on the next play.
const FluidSynth& fluidSynth(const QString& name) {
    static std::map<QString, std::unique_ptr<FluidSynth>> loaded;
    if (const auto found = loaded.find(name); found != loaded.end())
        return *found->second;
    const std::string why =
        "Hudbu nelze přehrát: knihovnu syntezátoru FluidSynth (" + name.toStdString() + ") ";
    QLibrary library(name);
    if (!library.load())
        throw MediaError(why + "se nepodařilo načíst (" + library.errorString().toStdString() +
                         "). Nainstalujte balíček libfluidsynth3.");
    auto fluid = std::make_unique<FluidSynth>();
    const auto resolve = [&](auto& function, const char* symbol) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(symbol));
        if (!function)
            throw MediaError(why + "nelze použít: chybí v ní funkce " + symbol + ".");
    };
#define FLUID_RESOLVE(name) resolve(fluid->name, #name);
    FLUID_FUNCTIONS(FLUID_RESOLVE)
#undef FLUID_RESOLVE
    quietFluidLog(*fluid);
    return *loaded.emplace(name, std::move(fluid)).first->second;
}

QStringList& configuredDrivers() {
    static QStringList drivers = MidiPlayer::defaultAudioDrivers();
    return drivers;
}

std::string pieceName(const std::string& fileName) {
    return "Skladbu " + fileName;
}

// Walks a standard MIDI file far enough to know that a player can take it: the header, every track chunk
// and every event in it. Returns the length in ticks: the tick of the last event of the longest track.
class MidiFileCheck {
public:
    MidiFileCheck(const std::string& name, const std::string& data) : name_(name), data_(data) {}

    int length() {
        if (data_.size() < 14 || data_.compare(0, 4, "MThd") != 0)
            fail("není to soubor MIDI");
        const std::uint32_t headerSize = be32(4);
        const int format = be16(8);
        const int tracks = be16(10);
        if (headerSize < 6 || format > 2 || tracks == 0)
            fail("hlavička souboru MIDI je neplatná");
        std::size_t pos = 8 + static_cast<std::size_t>(headerSize);
        int found = 0;
        int longest = 0;
        while (found < tracks) {
            if (pos + 8 > data_.size())
                fail("soubor je zkrácený, chybí stopa " + std::to_string(found + 1));
            const std::size_t size = be32(pos + 4);
            const std::size_t start = pos + 8;
            if (size > data_.size() - start)
                fail("soubor je zkrácený uvnitř stopy " + std::to_string(found + 1));
            if (data_.compare(pos, 4, "MTrk") == 0) {
                ++found;
                longest = std::max(longest, trackLength(start, start + size, found));
            }
            pos = start + size;
        }
        return longest;
    }

private:
    [[noreturn]] void fail(const std::string& reason) const {
        throw MediaError(pieceName(name_) + " nelze přehrát: " + reason + ".");
    }

    std::uint8_t byte(std::size_t pos) const { return static_cast<std::uint8_t>(data_[pos]); }
    std::uint32_t be16(std::size_t pos) const { return (byte(pos) << 8) | byte(pos + 1); }
    std::uint32_t be32(std::size_t pos) const { return (be16(pos) << 16) | be16(pos + 2); }

    int trackLength(std::size_t pos, std::size_t end, int track) const {
        const std::string where = " ve stopě " + std::to_string(track);
        auto next = [&]() -> std::uint8_t {
            if (pos >= end)
                fail("stopa končí uprostřed události" + where);
            return byte(pos++);
        };
        auto number = [&]() -> std::uint32_t { // variable-length quantity, at most four bytes
            std::uint32_t value = 0;
            for (int i = 0; i < 4; ++i) {
                const std::uint8_t b = next();
                value = (value << 7) | (b & 0x7F);
                if (!(b & 0x80))
                    return value;
            }
            fail("neplatné číslo proměnné délky" + where);
        };
        auto skip = [&](std::uint32_t n) {
            if (n > end - pos)
                fail("stopa končí uprostřed události" + where);
            pos += n;
        };
        long long ticks = 0;
        std::uint8_t running = 0;
        while (pos < end) {
            ticks += number();
            if (ticks > 0x7FFFFFFF)
                fail("skladba je příliš dlouhá");
            // The status byte must lie in this track: past its end is the next chunk's header.
            if (pos >= end)
                fail("stopa končí uprostřed události" + where);
            std::uint8_t status = byte(pos);
            if (status & 0x80)
                ++pos;
            else if (running)
                status = running;
            else
                fail("událost bez stavového bajtu" + where);
            if (status == 0xFF) {
                const std::uint8_t type = next();
                skip(number());
                if (type == 0x2F)
                    break;
            } else if (status == 0xF0 || status == 0xF7) {
                skip(number());
                running = 0;
            } else if (status >= 0xF1) {
                fail("neplatná událost" + where);
            } else {
                running = status;
                const int kind = status & 0xF0;
                skip(kind == 0xC0 || kind == 0xD0 ? 1 : 2);
            }
        }
        return static_cast<int>(ticks);
    }

    const std::string& name_;
    const std::string& data_;
};

} // namespace

void MidiPlayer::setAudioDrivers(const QStringList& drivers) {
    configuredDrivers() = drivers;
}

QStringList MidiPlayer::audioDrivers() {
    return configuredDrivers();
}

// PulseAudio first: on desktops it (or PipeWire in its place) owns the sound card, and plain ALSA would only
// get the card when nobody else holds it. JACK is left out: asking for it may start a JACK server.
QStringList MidiPlayer::defaultAudioDrivers() {
    return {QStringLiteral("pulseaudio"), QStringLiteral("alsa"), QStringLiteral("oss")};
}

void MidiPlayer::setSynthLibrary(const QString& name) {
    configuredLibrary() = name;
}

QString MidiPlayer::synthLibrary() {
    return configuredLibrary();
}

QStringList MidiPlayer::soundFontCandidates() {
    return {QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"),
            QStringLiteral("/usr/share/sounds/sf3/default-GM.sf3"),
            QStringLiteral("/usr/share/soundfonts/default.sf2"),
            QStringLiteral("/usr/share/soundfonts/FluidR3_GM.sf2")};
}

MidiPlayer::MidiPlayer(QObject* parent)
    : QObject(parent), drivers_(configuredDrivers()), library_(configuredLibrary()) {
    // A player that lives for the whole run is never destroyed; its sound must still end with the program
    // and not go on rendering while the program is taken apart.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                [this] { closeDevice(); });
}

MidiPlayer::~MidiPlayer() {
    // The audio thread goes first, so that nothing renders while the rest is taken apart.
    closeDevice();
    if (player_)
        fluid_->delete_fluid_player(player_);
    if (synth_)
        fluid_->delete_fluid_synth(synth_);
    if (settings_)
        fluid_->delete_fluid_settings(settings_);
}

void MidiPlayer::open(const std::string& fileName, bool notify) {
    {
        std::lock_guard guard(lock_);
        if (pending_)
            settleNotice(notify ? Result::Superseded : Result::Aborted);
        closePiece();
    }
    try {
        const std::string path = findDataFile(fileName);
        const std::string shown = shownFileName(fileName, path);
        std::ifstream in(path, std::ios::binary);
        if (!in)
            throw MediaError(pieceName(shown) + " nelze otevřít: soubor nebyl nalezen nebo jej nelze číst.");
        std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad())
            throw MediaError(pieceName(shown) + " nelze otevřít: chyba při čtení.");
        const int length = MidiFileCheck(shown, data).length();
        std::lock_guard guard(lock_);
        data_ = std::move(data);
        lengthTicks_ = length;
        fileName_ = fileName;
    } catch (const MediaError&) {
        if (notify)
            post(Result::Failure);
        throw;
    }
    if (notify)
        post(Result::Successful);
}

void MidiPlayer::play(bool notify) {
    try {
        requireOpen();
        loadLibrary();
        prepareSynth();
        prepareDevice();
    } catch (const MediaError&) {
        if (notify)
            post(Result::Failure);
        throw;
    }
    std::lock_guard guard(lock_);
    if (pending_)
        settleNotice(notify ? Result::Superseded : Result::Aborted);
    if (!player_ || ended_)
        startFromBeginning();
    if (!playing_)
        fluid_->fluid_player_play(player_);
    playing_ = true;
    ended_ = false;
    pending_ = notify;
}

void MidiPlayer::stop(bool notify) {
    try {
        requireOpen();
    } catch (const MediaError&) {
        if (notify)
            post(Result::Failure);
        throw;
    }
    std::lock_guard guard(lock_);
    if (pending_)
        settleNotice(notify ? Result::Superseded : Result::Aborted);
    if (playing_) {
        fluid_->fluid_player_stop(player_);
        // Older FluidSynth leaves the notes of a stopped player sounding.
        fluid_->fluid_synth_all_notes_off(synth_, -1);
        playing_ = false;
    }
    if (notify)
        post(Result::Successful);
}

bool MidiPlayer::isPlaying() const {
    std::lock_guard guard(lock_);
    return playing_;
}

bool MidiPlayer::noticePending() const {
    std::lock_guard guard(lock_);
    return pending_;
}

int MidiPlayer::position() const {
    std::lock_guard guard(lock_);
    return player_ ? fluid_->fluid_player_get_current_tick(player_) : 0;
}

void MidiPlayer::render(std::int16_t* stereo, int frames) {
    std::lock_guard guard(lock_);
    if (!synth_) {
        std::fill(stereo, stereo + 2 * frames, std::int16_t(0));
        return;
    }
    // The player's clock moves by whole blocks of the synthesiser; small steps keep the end of a piece exact.
    constexpr int kStep = 64;
    for (int done = 0; done < frames; done += kStep) {
        const int n = std::min(kStep, frames - done);
        std::int16_t* at = stereo + 2 * done;
        fluid_->fluid_synth_write_s16(synth_, n, at, 0, 2, at, 1, 2);
        checkEnd();
    }
}

int MidiPlayer::audioCallback(void* data, int len, int nfx, float* fx[], int nout, float* out[]) {
    auto* self = static_cast<MidiPlayer*>(data);
    std::lock_guard guard(self->lock_);
    int result;
    if (nfx == 0 && nout >= 2) {
        float* effects[4] = {out[0], out[1], out[0], out[1]}; // reverb and chorus mixed into the dry sound
        result = self->fluid_->fluid_synth_process(self->synth_, len, 4, effects, nout, out);
    } else {
        result = self->fluid_->fluid_synth_process(self->synth_, len, nfx, fx, nout, out);
    }
    self->checkEnd();
    return result;
}

void MidiPlayer::requireOpen() const {
    if (!isOpen())
        throw MediaError("Není otevřena žádná skladba.");
}

void MidiPlayer::loadLibrary() {
    if (!fluid_)
        fluid_ = &fluidSynth(library_);
}

void MidiPlayer::prepareSynth() {
    if (!settings_) {
        settings_ = fluid_->new_fluid_settings();
        fluid_->fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
        // The default gain leaves ordinary pieces some 15 dB below full scale; twice that still keeps
        // the loudest of our tunes 3 dB clear of clipping.
        fluid_->fluid_settings_setnum(settings_, "synth.gain", 0.4);
    }
    if (!synth_) {
        synth_ = fluid_->new_fluid_synth(settings_);
        if (!synth_)
            throw MediaError("Syntezátor nelze spustit: " + takeFluidError());
    }
    if (soundFontLoaded_)
        return;
    const QStringList candidates = soundFontCandidates();
    for (const QString& path : candidates) {
        if (QFileInfo::exists(path) &&
            fluid_->fluid_synth_sfload(synth_, path.toLocal8Bit().constData(), 1) != FLUID_FAILED) {
            soundFontLoaded_ = true;
            return;
        }
    }
    throw MediaError("Hudbu nelze přehrát: nebyl nalezen zvukový font General MIDI (hledán v " +
                     candidates.join(QStringLiteral(", ")).toStdString() +
                     "). Nainstalujte balíček timgm6mb-soundfont.");
}

void MidiPlayer::prepareDevice() {
    if (driver_ || drivers_.isEmpty())
        return;
    std::string reasons;
    for (const QString& name : drivers_) {
        takeFluidError();
        fluid_audio_driver_t* driver = nullptr;
        if (fluid_->fluid_settings_setstr(settings_, "audio.driver", name.toLatin1().constData()) == FLUID_OK)
            driver = fluid_->new_fluid_audio_driver2(settings_, &MidiPlayer::audioCallback, this);
        if (driver) {
            driver_ = driver;
            return;
        }
        std::string why = takeFluidError();
        reasons += (reasons.empty() ? "" : "; ") + name.toStdString() + (why.empty() ? "" : ": " + why);
    }
    throw MediaError("Zvukové zařízení nelze otevřít (" + reasons + ").");
}

void MidiPlayer::closeDevice() {
    if (driver_)
        fluid_->delete_fluid_audio_driver(driver_);
    driver_ = nullptr;
    drivers_.clear(); // no device is opened again
}

void MidiPlayer::closePiece() {
    if (player_) {
        fluid_->delete_fluid_player(player_);
        player_ = nullptr;
        fluid_->fluid_synth_all_sounds_off(synth_, -1);
    }
    playing_ = false;
    ended_ = false;
    fileName_.clear();
    data_.clear();
    lengthTicks_ = 0;
}

void MidiPlayer::startFromBeginning() {
    if (player_)
        fluid_->delete_fluid_player(player_);
    // Each piece starts on a synthesiser fresh from reset: no instrument or controller of an earlier piece
    // leaks into it.
    fluid_->fluid_synth_system_reset(synth_);
    player_ = fluid_->new_fluid_player(synth_);
    fluid_->fluid_player_add_mem(player_, data_.data(), data_.size());
}

void MidiPlayer::settleNotice(Result result) {
    pending_ = false;
    post(result);
}

void MidiPlayer::post(Result result) {
    QMetaObject::invokeMethod(
        this, [this, result] { emit notified(result); }, Qt::QueuedConnection);
}

// The end of a piece is its last tick. The player itself reports that it is done only seconds later, when
// the last notes have died away; that report still counts for a piece with no events at all.
void MidiPlayer::checkEnd() {
    if (!playing_ || !player_)
        return;
    const bool atEnd = fluid_->fluid_player_get_current_tick(player_) >= lengthTicks_ ||
                       fluid_->fluid_player_get_status(player_) == FLUID_PLAYER_DONE;
    if (!atEnd)
        return;
    playing_ = false;
    ended_ = true;
    if (pending_) {
        pending_ = false;
        post(Result::Successful);
    }
}
