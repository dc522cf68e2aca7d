/*
 * Exercises the MIDI player on its own, then the windows built around it, the about box and the
 * manual. Test pieces are put together byte by byte, written to a temporary folder and opened
 * there, so the expected lengths and positions can be worked out from their ticks. No sound card
 * is involved: Prehravani renders the sound in small steps, collects the notices and tracks how
 * much time has passed. The window tests mostly click real buttons or trigger menu actions and
 * then check the piece number, the state of the player and the messages in errors_. Those messages
 * are emptied before each test, so their counts and indices refer to the current one.
 */
#include "accessories/Hudba.h"
#include "accessories/Ikona.h"
#include "accessories/Napoveda.h"
#include "accessories/Oprog.h"
#include "base/Random.h"
#include "common/Testing.h"
#include "shell/Hla_form.h"
#include "sound/MidiPlayer.h"

#include <QAction>
#include <QLabel>
#include <QMetaEnum>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

namespace {

using Result = MidiPlayer::Result;

// Encodes a MIDI variable-length number: seven bits a byte, most significant first, the top bit
// set on all but the last byte. The lowest seven bits are laid down first and higher groups are
// put in front, so 96 gives the one byte 60 and 192 gives 81 40 in hexadecimal. Zero still yields
// one byte.
std::string vlq(std::uint32_t value) {
    std::string bytes(1, char(value & 0x7F));
    // The shift is part of the condition, so a value below 128 never enters the loop.
    while (value >>= 7)
        bytes.insert(bytes.begin(), char(0x80 | (value & 0x7F)));
    return bytes;
}

// Builds a MIDI chunk: a four-byte identifier, the length of the body as a big-endian 32-bit
// number, then the body. Exactly four bytes are taken from id, so it may hold zero bytes but must
// not be shorter than that.
std::string chunk(const char* id, const std::string& body) {
    const auto n = static_cast<std::uint32_t>(body.size());
    // Each char() keeps the low eight bits of the shifted length: a body of 300 bytes (0x12C) is
    // written as 00 00 01 2C.
    return std::string(id, 4) + char(n >> 24) + char(n >> 16) + char(n >> 8) + char(n) + body;
}

// A piano (or another General MIDI instrument) playing `notes` quarter notes at 120 beats a minute with 96
// ticks a quarter: 192 ticks a second, half a second a note. The last tick is the end of the last note.
std::string skladba(int notes, char program = 0) {
    // The lengths are given explicitly because the literals contain zero bytes, at which a plain
    // conversion to std::string would stop. The first event sets the tempo to 0x07A120, or 500000
    // microseconds a quarter, which makes the 120 beats a minute; the second selects the
    // instrument on channel 0.
    std::string track = std::string("\x00\xFF\x51\x03\x07\xA1\x20", 7) + std::string("\x00\xC0", 2) + program;
    for (int i = 0; i < notes; ++i) {
        // Notes climb by two semitones from 60. A key has to stay below 128, which holds for up to
        // 34 notes (60 + 2 * 33 = 126).
        const char key = char(60 + 2 * i);
        // The note starts with no delay after the previous release and is released 96 ticks later,
        // so the notes follow each other without gaps or overlaps.
        track += std::string("\x00\x90", 2) + key + char(100) + vlq(96) + char(0x80) + key + char(0);
    }
    // The end-of-track event has a delta time of zero, so the track ends on the very tick of the
    // last release: 192 for two notes.
    track += std::string("\x00\xFF\x2F\x00", 4);
    // The header says format 0, one track and 0x60 = 96 ticks a quarter. It takes 14 bytes with
    // its chunk head, a size the faulty files below rely on.
    return chunk("MThd", std::string("\x00\x00\x00\x01\x00\x60", 6)) + chunk("MTrk", track);
}

// 96 ticks a quarter times two quarters a second, as skladba() writes them; a change of tempo or
// division there has to be matched here.
constexpr int kTikuZaSekundu = 192;

// Turns the received notices into one comma-separated string such as "Superseded,Successful", so
// that a single comparison checks their number, kind and order and a failure prints them readably.
// No notices give an empty string.
QString nazvy(const QList<Result>& vysledky) {
    QStringList texty;
    for (Result r : vysledky)
        texty << QString::fromLatin1(QMetaEnum::fromType<Result>().valueToKey(int(r)));
    return texty.join(',');
}

// Drives a player that has no sound device: renders in steps of 10 ms and lets the notices through after
// each step, as the user-interface thread would receive them.
class Prehravani {
public:
    // The connection captures the address of this object, so it has to stay where it is for as
    // long as the player can send notices.
    explicit Prehravani(MidiPlayer* player) : player_(player) {
        QObject::connect(player, &MidiPlayer::notified, player, [this](Result r) { oznameni << r; });
    }

    // Renders until done() holds or the limit passes; returns whether done() held.
    bool renderujDokud(const std::function<bool()>& done, double limitSekund) {
        // Frames in 10 ms: at 44100 Hz, for instance, 441 frames, which need 882 samples because
        // render() fills two channels.
        const int krok = player_->sampleRate() / 100;
        std::vector<std::int16_t> buffer(2 * static_cast<std::size_t>(krok));
        // The condition is tested before each step, so nothing is rendered when it holds from the
        // start, and once more after the last step, so a change made by that step still counts.
        for (double t = 0; t < limitSekund; t += 0.01) {
            if (done())
                return true;
            player_->render(buffer.data(), krok);
            // Adds up over all calls on this object, which lets a test measure when something
            // happened since playing began.
            sekund += 0.01;
            // Widening to int before abs() keeps the lowest sample, -32768, from overflowing 16
            // bits.
            for (std::int16_t s : buffer)
                spicka_ = std::max(spicka_, std::abs(int(s)));
            // Queued notices are delivered here, so a window connected to the player reacts
            // between two steps and done() sees the result at the next pass.
            QCoreApplication::processEvents();
        }
        return done();
    }
    // Renders for the whole given time by passing a condition that never holds.
    void renderuj(double s) {
        renderujDokud([] { return false; }, s);
    }
    // Renders until the player stops playing. False means the limit ran out first; a player that
    // is already idle gives true without rendering anything.
    bool dohraj(double limitSekund = 5) {
        return renderujDokud([this] { return !player_->isPlaying(); }, limitSekund);
    }
    // The loudest sample since the last call.
    int spicka() { return std::exchange(spicka_, 0); }

    // Notices in the order received; the list is not emptied between calls.
    QList<Result> oznameni;
    double sekund = 0;

private:
    MidiPlayer* player_;
    int spicka_ = 0;
};

// Chooses the audio drivers of the players made while it lives.
class Ovladace {
public:
    // The driver list is shared by all players, so the previous one is saved before the new one is
    // set and put back by the destructor, even when a failed check leaves the test early.
    explicit Ovladace(const QStringList& drivers) : predtim_(MidiPlayer::audioDrivers()) {
        MidiPlayer::setAudioDrivers(drivers);
    }
    ~Ovladace() { MidiPlayer::setAudioDrivers(predtim_); }

private:
    QStringList predtim_;
};

// A working folder with the thirteen pieces, each two notes (one second) long, but for the ones left out.
void zapisSkladby(const TemporaryWorkingDir& slozka, std::set<int> vynechat = {}) {
    // Skladby is indexed by piece number, from 1 to PocetSkladeb inclusive.
    for (int i = 1; i <= PocetSkladeb; ++i)
        if (!vynechat.count(i))
            slozka.write(QString::fromLatin1(Skladby[i].data(), qsizetype(Skladby[i].size())), skladba(2));
}

// Name of the file the window's player has open, for comparing with skladbaC().
QString otevrena(THudbaForm& okno) {
    return QString::fromStdString(okno.MediaPlayer1->fileName());
}

QString skladbaC(int cislo) {
    return QString::fromLatin1(Skladby[cislo].data(), qsizetype(Skladby[cislo].size()));
}

// Runs a command and returns the text of the MediaError it throws, or an empty string when it
// throws none. Exceptions of other types pass through and fail the test.
QString zpravaChyby(const std::function<void()>& prikaz) {
    try {
        prikaz();
    } catch (const MediaError& chyba) {
        return QString::fromUtf8(chyba.what());
    }
    return {};
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot whose name ends in _data
// supplies the rows for the slot of the same name without the ending, so the two must be renamed
// together.
class TestPrislusenstvi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // The player on its own.
    void prehrajeDoPoslednihoTiku();
    void oznameni_data();
    void oznameni();
    void pokracujeAPretoci();
    void stujUtisi();
    void vadnySoubor_data();
    void vadnySoubor();
    void bezZarizeni();

    // The music window.
    void oknoHudby();
    void nahodnaSkladbaPriVytvoreni();
    void dalsiAPredchozi_data();
    void dalsiAPredchozi();
    void oznameniOkna_data();
    void oznameniOkna();
    void skladbyNasledujiPoSobe();
    void hrejPoDalsimDohrajeAZastavi();
    void hrejPoStartuHrajeJednou();
    void chybejiciSkladba();
    void startBezSkladby();
    void bezKnihovny();
    void oknoZMenuNezastaviHudbu();

    // The about box.
    void oProgramu_data();
    void oProgramu();
    void oProgramuPokazdeZnovu();
    void oknoOProgramu();

    // The manual.
    void napoveda();

private:
    // Lives as long as the test object, across all tests, which is why init() has to empty its
    // messages.
    ErrorRecorder errors_;
};

void TestPrislusenstvi::initTestCase() {
    // Never the sound card: every player here renders on request.
    MidiPlayer::setAudioDrivers({});
}

// Runs before every test function and every data row, so a message left by one row cannot upset
// the counts of the next.
void TestPrislusenstvi::init() {
    errors_.messages.clear();
}

void TestPrislusenstvi::prehrajeDoPoslednihoTiku() {
    TemporaryWorkingDir slozka;
    slozka.write("kus.mid", skladba(2));
    MidiPlayer player;
    Prehravani p(&player);
    player.open("KUS.MID"); // found without regard to case, like the data files
    // Length is measured in ticks: two quarter notes of 96 each.
    QCOMPARE(player.length(), 2 * 96);
    QVERIFY(!player.isPlaying());
    player.play(true);
    QVERIFY(player.isPlaying() && player.noticePending());
    // The limit of 6 s is far beyond the one-second piece, so a late notice is caught by the time
    // check below rather than by a timeout here.
    QVERIFY(p.renderujDokud([&] { return !p.oznameni.isEmpty(); }, 6));
    QCOMPARE(nazvy(p.oznameni), QStringLiteral("Successful"));
    // At the last tick (one second in), not when the player gives up on the dying notes seconds later.
    QVERIFY2(p.sekund >= 1.0 && p.sekund < 1.05, qPrintable(QString::number(p.sekund)));
    QVERIFY2(p.spicka() > 1000, "nothing audible was rendered");
    QVERIFY(!player.isPlaying() && !player.noticePending());
    // Four more seconds of rendering show that the end is announced once and not again as the
    // sound dies away.
    p.renderuj(4);
    QCOMPARE(p.oznameni.size(), 1);
}

namespace {
// One row of the notice test: commands given to a player that has a.mid open, and the notices
// expected from them as nazvy() writes them.
struct Scenar {
    const char* nazev;
    std::function<void(MidiPlayer&, Prehravani&)> prikazy;
    const char* hnedPoPrikazech; // notices after the commands, once events have been let through
    const char* naKonci;         // and after rendering to the end
    // Checked straight after the commands, before events are processed or anything more is
    // rendered.
    bool hrajePoPrikazech;
};
// The rows pin down what becomes of a notice still pending when another command comes. If the new
// command asks for a notice itself, the old one ends as Superseded; if it does not, the old one
// ends as Aborted. So play(true) followed by stop() gives Aborted, while play(true) followed by
// stop(true) gives Superseded for the play and Successful for the stop.
const Scenar kScenare[] = {
    {"stop ruší čekající oznámení",
     [](MidiPlayer& m, Prehravani& p) {
         m.play(true);
         p.renderuj(0.2);
         m.stop();
     },
     "Aborted", "Aborted", false},
    {"hraní s oznámením nahradí čekající",
     [](MidiPlayer& m, Prehravani&) {
         m.play(true);
         m.play(true);
     },
     "Superseded", "Superseded,Successful", true},
    {"hraní bez oznámení hraje dál, ale nic neohlásí",
     [](MidiPlayer& m, Prehravani& p) {
         m.play(true);
         p.renderuj(0.2);
         m.play(false);
     },
     "Aborted", "Aborted", true},
    {"otevření zavře hrající skladbu",
     [](MidiPlayer& m, Prehravani&) {
         m.play(true);
         m.open("b.mid");
     },
     "Aborted", "Aborted", false},
    {"stop s oznámením",
     [](MidiPlayer& m, Prehravani&) {
         m.play(false);
         m.stop(true);
     },
     "Successful", "Successful", false},
    {"stop s oznámením nahradí čekající",
     [](MidiPlayer& m, Prehravani&) {
         m.play(true);
         m.stop(true);
     },
     "Superseded,Successful", "Superseded,Successful", false},
    {"otevření s oznámením", [](MidiPlayer& m, Prehravani&) { m.open("b.mid", true); }, "Successful",
     "Successful", false},
    {"nepovedené otevření", [](MidiPlayer& m, Prehravani&) { zpravaChyby([&] { m.open("c.mid", true); }); },
     "Failure", "Failure", false},
    {"hraní bez oznámení", [](MidiPlayer& m, Prehravani&) { m.play(false); }, "", "", true},
};
} // namespace

void TestPrislusenstvi::oznameni_data() {
    QTest::addColumn<int>("scenar");
    // The column carries the index into kScenare, so Scenar with its std::function need not be
    // known to Qt's type system.
    for (int i = 0; i < int(std::size(kScenare)); ++i)
        QTest::newRow(kScenare[i].nazev) << i;
}

void TestPrislusenstvi::oznameni() {
    QFETCH(int, scenar);
    const Scenar& s = kScenare[scenar];
    TemporaryWorkingDir slozka;
    slozka.write("a.mid", skladba(2));
    // The second piece is for the rows that open another file. There is deliberately no c.mid,
    // which the failing open needs.
    slozka.write("b.mid", skladba(2));
    MidiPlayer player;
    Prehravani p(&player);
    player.open("a.mid");
    s.prikazy(player, p);
    QCOMPARE(player.isPlaying(), s.hrajePoPrikazech);
    QCoreApplication::processEvents();
    QCOMPARE(nazvy(p.oznameni), QString::fromLatin1(s.hnedPoPrikazech));
    p.dohraj();
    // Half a second past the end gives a superfluous notice the chance to show up. The list still
    // holds the earlier notices, so naKonci repeats them.
    p.renderuj(0.5);
    QCOMPARE(nazvy(p.oznameni), QString::fromLatin1(s.naKonci));
    QVERIFY(!player.isPlaying());
}

// Checks that stop keeps the position, that play resumes from it and that play after the end
// starts over. The piece has four notes: two seconds, or 384 ticks.
void TestPrislusenstvi::pokracujeAPretoci() {
    TemporaryWorkingDir slozka;
    slozka.write("a.mid", skladba(4));
    MidiPlayer player;
    Prehravani p(&player);
    player.open("a.mid");
    player.play(false);
    p.renderuj(0.6);
    player.stop();
    const int zastaveno = player.position();
    // 0.6 s is about 115 ticks; the bound of 96 leaves room for the position being updated in
    // steps.
    QVERIFY(zastaveno >= int(0.5 * kTikuZaSekundu));
    p.renderuj(0.5);
    QCOMPARE(player.position(), zastaveno);
    // Play goes on from where the piece stopped...
    player.play(false);
    p.renderuj(0.2);
    // 0.2 s adds about 38 ticks, so the upper bound of 96 tells resuming from a jump ahead, and
    // the lower one from a restart.
    QVERIFY(player.position() > zastaveno && player.position() < zastaveno + kTikuZaSekundu / 2);
    QVERIFY(p.dohraj());
    // ...and starts a piece that has played to its end over from its beginning.
    player.play(false);
    p.renderuj(0.2);
    QVERIFY(player.isPlaying());
    // After a rewind the position is again about 38 ticks; had play stayed at the end it would be
    // near 384.
    QVERIFY2(player.position() < kTikuZaSekundu / 2, qPrintable(QString::number(player.position())));
    QVERIFY(p.dohraj());
    // Neither play(false) nor stop() asked for a notice, so even reaching the end twice sends
    // none.
    QVERIFY(p.oznameni.isEmpty());
}

void TestPrislusenstvi::stujUtisi() {
    TemporaryWorkingDir slozka;
    slozka.write("a.mid", skladba(8, 19)); // an organ: its notes sound until they are released
    MidiPlayer player;
    Prehravani p(&player);
    player.open("a.mid");
    player.play(false);
    // 0.7 s falls inside the second note (0.5 to 1.0 s), so stop comes while a key is held down
    // and its release in the file is not reached.
    p.renderuj(0.7);
    const int hlasite = p.spicka();
    player.stop();
    p.renderuj(2.5);
    // Throws away the peak gathered while the sound was fading, so that the next reading covers
    // just the last 0.2 s.
    p.spicka();
    p.renderuj(0.2);
    // What remains must be under a fiftieth of the loudness before: below 200 for a peak of 10000.
    // The strict comparison also fails if nothing sounded in the first place.
    QVERIFY2(p.spicka() * 50 < hlasite, "the notes sound on after stop");
}

void TestPrislusenstvi::vadnySoubor_data() {
    QTest::addColumn<bool>("existuje");
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("duvod");
    // The sound one-note file from which several rows cut their faulty ones.
    const std::string dobra = skladba(1);
    auto bajty = [](const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); };
    QTest::newRow("chybí") << false << QByteArray() << "nelze otevřít: soubor nebyl nalezen";
    QTest::newRow("prázdný") << true << QByteArray() << "není to soubor MIDI";
    QTest::newRow("text") << true << QByteArray("Nejsem skladba, jen text.\r\n") << "není to soubor MIDI";
    // Twelve bytes are the chunk head and four of the header's six data bytes.
    QTest::newRow("jen začátek hlavičky") << true << bajty(dobra.substr(0, 12)) << "není to soubor MIDI";
    // A header that announces no tracks at all.
    QTest::newRow("bez stop") << true << bajty(chunk("MThd", std::string("\x00\x00\x00\x00\x00\x60", 6)))
                              << "hlavička souboru MIDI je neplatná";
    // The header announces format 1 with two tracks, but dropping the first 14 bytes of the good
    // file leaves just its one track chunk to follow.
    QTest::newRow("chybí druhá stopa")
        << true << bajty(chunk("MThd", std::string("\x00\x01\x00\x02\x00\x60", 6)) + dobra.substr(14))
        << "chybí stopa 2";
    // The length in the track's head still counts the five bytes that were cut off, so it reaches
    // past the end of the file.
    QTest::newRow("stopa delší než soubor")
        << true << bajty(dobra.substr(0, dobra.size() - 5)) << "zkrácený uvnitř stopy 1";
    // The note-on has its key but no velocity before the track runs out.
    QTest::newRow("událost useknutá koncem stopy")
        << true
        << bajty(chunk("MThd", std::string("\x00\x00\x00\x01\x00\x60", 6)) +
                 chunk("MTrk", std::string("\x00\x90\x3C", 3)))
        << "stopa končí uprostřed události ve stopě 1";
    // A track that ends after a delta time: the next chunk's header is no status byte of this track.
    QTest::newRow("stopa končí za časem události")
        << true
        << bajty(chunk("MThd", std::string("\x00\x00\x00\x01\x00\x60", 6)) +
                 chunk("MTrk", std::string("\x00\x90\x3C\x40\x10", 5)) + chunk("\x90\x3C\x40\x00", ""))
        << "stopa končí uprostřed události ve stopě 1";
    // After the delta time comes 3C, a data byte, with no earlier status in the track that it
    // could continue.
    QTest::newRow("data bez stavového bajtu")
        << true
        << bajty(chunk("MThd", std::string("\x00\x00\x00\x01\x00\x60", 6)) +
                 chunk("MTrk", std::string("\x00\x3C\x64", 3)))
        << "událost bez stavového bajtu ve stopě 1";
    // Four bytes in a row have the continuation bit set, while MIDI allows a variable-length
    // number at most four bytes, the last without that bit.
    QTest::newRow("nekonečné číslo délky")
        << true
        << bajty(chunk("MThd", std::string("\x00\x00\x00\x01\x00\x60", 6)) +
                 chunk("MTrk", std::string("\xFF\xFF\xFF\xFF\x00", 5)))
        << "neplatné číslo proměnné délky ve stopě 1";
}

void TestPrislusenstvi::vadnySoubor() {
    QFETCH(bool, existuje);
    QFETCH(QByteArray, obsah);
    QFETCH(QString, duvod);
    TemporaryWorkingDir slozka;
    // A good piece is opened first so that the test can tell whether a failed open leaves it
    // behind.
    slozka.write("dobra.mid", skladba(1));
    if (existuje)
        slozka.write("vadna.mid", obsah.toStdString());
    MidiPlayer player;
    player.open("dobra.mid");
    const QString zprava = zpravaChyby([&] { player.open("vadna.mid"); });
    // The message has to name the file and the reason, so that the user can find the damaged
    // piece.
    QVERIFY2(zprava.startsWith("Skladbu vadna.mid ") && zprava.contains(duvod), qPrintable(zprava));
    // Opening closed the piece that was open before.
    QVERIFY(!player.isOpen());
    // With nothing open, play and stop both throw instead of doing nothing.
    QCOMPARE(zpravaChyby([&] { player.play(); }), QStringLiteral("Není otevřena žádná skladba."));
    QCOMPARE(zpravaChyby([&] { player.stop(); }), QStringLiteral("Není otevřena žádná skladba."));
}

void TestPrislusenstvi::bezZarizeni() {
    // Replaces the empty list set by initTestCase() with a driver that does not exist, so play has
    // a device to open and fails. Declared first, it is undone last, after the player is gone.
    Ovladace ovladace({QStringLiteral("zadny-takovy")});
    TemporaryWorkingDir slozka;
    slozka.write("a.mid", skladba(1));
    MidiPlayer player;
    Prehravani p(&player);
    player.open("a.mid");
    // The second attempt shows that a failed play leaves the piece open and can be repeated with
    // the same outcome.
    for (int pokus = 0; pokus < 2; ++pokus) {
        const QString zprava = zpravaChyby([&] { player.play(true); });
        QVERIFY2(zprava.startsWith("Zvukové zařízení nelze otevřít") && zprava.contains("zadny-takovy"),
                 qPrintable(zprava));
        QVERIFY(!player.isPlaying() && !player.noticePending() && player.isOpen());
    }
    QCoreApplication::processEvents();
    // Each failed play(true) both throws and sends a Failure notice.
    QCOMPARE(nazvy(p.oznameni), QStringLiteral("Failure,Failure"));
    // Stop needs no device.
    player.stop();
}

void TestPrislusenstvi::oknoHudby() {
    TemporaryWorkingDir slozka;
    zapisSkladby(slozka);
    THudbaForm okno;
    QCOMPARE(okno.windowTitle(), QStringLiteral("Hudba"));
    QCOMPARE(okno.size(), QSize(145, 50));
    QCOMPARE(okno.palette().color(QPalette::Window), QColor(0, 128, 128));
    QVERIFY(okno.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(okno.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!okno.windowIcon().isNull());
    const struct {
        const char* jmeno;
        int x;
        int obrazek;
    } tlacitka[] = {{"SpeedButton1", 18, 16},
                    {"SpeedButton2", 45, 16},
                    {"SpeedButton3", 72, 20},
                    {"SpeedButton4", 99, 20}};
    // The buttons are 28 pixels wide but 27 apart, so neighbours share a one-pixel edge. The row
    // leaves 18 pixels on either side of the 145-pixel window (99 + 28 + 18).
    for (const auto& t : tlacitka) {
        auto* tlacitko = okno.findChild<QToolButton*>(t.jmeno);
        QVERIFY2(tlacitko, t.jmeno);
        QCOMPARE(tlacitko->geometry(), QRect(t.x, 11, 28, 28));
        QCOMPARE(tlacitko->iconSize(), QSize(t.obrazek, t.obrazek));
        QVERIFY(!tlacitko->icon().isNull());
    }
}

void TestPrislusenstvi::nahodnaSkladbaPriVytvoreni() {
    TemporaryWorkingDir slozka;
    zapisSkladby(slozka);
    std::set<int> vybrane;
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        // The seed has to be set before the window exists, because the constructor draws the piece
        // number.
        SeedRandom(seed);
        THudbaForm okno;
        QVERIFY(okno.CisloSkladby >= 1 && okno.CisloSkladby <= 13);
        vybrane.insert(okno.CisloSkladby);
        QVERIFY(!okno.MediaPlayer1->isOpen()); // nothing is read while the program starts
        // Showing the window opens the drawn piece but does not start it.
        okno.show();
        QCOMPARE(otevrena(okno), skladbaC(okno.CisloSkladby));
        QVERIFY(!okno.MediaPlayer1->isPlaying());
    }
    // Over 150 fixed seeds all thirteen numbers must come up, so neither end of the range can be
    // left out of the draw.
    QCOMPARE(int(vybrane.size()), 13);
    QVERIFY(errors_.messages.isEmpty());
}

void TestPrislusenstvi::dalsiAPredchozi_data() {
    QTest::addColumn<int>("od");
    QTest::addColumn<QString>("tlacitko");
    QTest::addColumn<int>("na");
    QTest::newRow("další po 13 je 1") << 13 << "SpeedButton3" << 1;
    QTest::newRow("další") << 5 << "SpeedButton3" << 6;
    QTest::newRow("předchozí před 1 je 13") << 1 << "SpeedButton4" << 13;
    QTest::newRow("předchozí") << 5 << "SpeedButton4" << 4;
}

void TestPrislusenstvi::dalsiAPredchozi() {
    QFETCH(int, od);
    QFETCH(QString, tlacitko);
    QFETCH(int, na);
    TemporaryWorkingDir slozka;
    zapisSkladby(slozka);
    THudbaForm okno;
    // Sets the number without opening anything; the click works from this number, whatever the
    // constructor drew.
    okno.CisloSkladby = od;
    QTest::mouseClick(okno.findChild<QToolButton*>(tlacitko), Qt::LeftButton);
    QCOMPARE(okno.CisloSkladby, na);
    QCOMPARE(otevrena(okno), skladbaC(na));
    // A piece started by these buttons has a notice pending, and that is what later moves the
    // window on to the next one.
    QVERIFY(okno.MediaPlayer1->isPlaying() && okno.MediaPlayer1->noticePending());
}

void TestPrislusenstvi::oznameniOkna_data() {
    QTest::addColumn<Result>("vysledek");
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("na");
    QTest::newRow("úspěch") << Result::Successful << 4 << 5;
    QTest::newRow("úspěch po 13") << Result::Successful << 13 << 1;
    QTest::newRow("přerušeno") << Result::Aborted << 4 << 4;
    QTest::newRow("nahrazeno") << Result::Superseded << 4 << 4;
    QTest::newRow("selhání") << Result::Failure << 4 << 4;
}

// Hands each result straight to the window's handler, so the ones that are hard to bring about by
// playing are covered too. Only Successful moves on, from 4 to 5 or from 13 to 1, and starts the
// new piece; the others leave the piece open and silent.
void TestPrislusenstvi::oznameniOkna() {
    QFETCH(Result, vysledek);
    QFETCH(int, od);
    QFETCH(int, na);
    TemporaryWorkingDir slozka;
    zapisSkladby(slozka);
    THudbaForm okno;
    okno.CisloSkladby = od;
    // Setting the number does not open the piece, so it is opened here to match; otherwise the
    // rows that stay put would have no file name to compare.
    okno.MediaPlayer1->open(skladbaC(od).toStdString());
    okno.MediaPlayer1Notify(vysledek);
    QCOMPARE(okno.CisloSkladby, na);
    QCOMPARE(otevrena(okno), skladbaC(na));
    const bool postup = vysledek == Result::Successful;
    QCOMPARE(okno.MediaPlayer1->isPlaying(), postup);
    QCOMPARE(okno.MediaPlayer1->noticePending(), postup);
}

void TestPrislusenstvi::skladbyNasledujiPoSobe() {
    TemporaryWorkingDir slozka;
    zapisSkladby(slozka);
    THudbaForm okno;
    Prehravani p(okno.MediaPlayer1);
    okno.CisloSkladby = 11;
    okno.Dalsi();
    // Dalsi() started piece 12. Each piece lasts one second, so 3 s is ample for its notice to
    // bring on the next, past the wrap from 13 to 1.
    for (int dalsi : {13, 1, 2}) {
        QVERIFY(p.renderujDokud([&] { return okno.CisloSkladby == dalsi; }, 3));
        QCOMPARE(otevrena(okno), skladbaC(dalsi));
        QVERIFY(okno.MediaPlayer1->isPlaying());
    }
    QVERIFY(errors_.messages.isEmpty());
}

// Pressing play while a piece started by Dalsi() is running replaces its pending notice with none:
// the piece goes on from where it is, but at its end the window stays on it.
void TestPrislusenstvi::hrejPoDalsimDohrajeAZastavi() {
    TemporaryWorkingDir slozka;
    zapisSkladby(slozka);
    THudbaForm okno;
    Prehravani p(okno.MediaPlayer1);
    okno.CisloSkladby = 3;
    okno.Dalsi();
    p.renderuj(0.3);
    const int pozice = okno.MediaPlayer1->position();
    QTest::mouseClick(okno.findChild<QToolButton*>("SpeedButton1"), Qt::LeftButton);
    p.renderuj(0.1);
    QVERIFY(okno.MediaPlayer1->isPlaying());
    // A larger position shows that the piece went on and was not started over.
    QVERIFY(okno.MediaPlayer1->position() > pozice);
    QVERIFY(p.dohraj());
    // Three seconds would be enough for the next piece to start and finish, so a wrong advance
    // would show in the number.
    p.renderuj(3);
    QCOMPARE(okno.CisloSkladby, 4);
    QVERIFY(!okno.MediaPlayer1->isPlaying());
}

void TestPrislusenstvi::hrejPoStartuHrajeJednou() {
    TemporaryWorkingDir slozka;
    zapisSkladby(slozka);
    // A fixed seed keeps the drawn piece the same from run to run.
    SeedRandom(7);
    THudbaForm okno;
    Prehravani p(okno.MediaPlayer1);
    const int cislo = okno.CisloSkladby;
    okno.show();
    okno.Hrej();
    QVERIFY(okno.MediaPlayer1->isPlaying() && !okno.MediaPlayer1->noticePending());
    QVERIFY(p.dohraj());
    p.renderuj(3);
    QCOMPARE(okno.CisloSkladby, cislo);
    QCOMPARE(otevrena(okno), skladbaC(cislo));
    QVERIFY(!okno.MediaPlayer1->isPlaying());
    QVERIFY(p.spicka() > 1000);
}

void TestPrislusenstvi::chybejiciSkladba() {
    TemporaryWorkingDir slozka;
    // Pieces 6 and 12 are missing: the first is reached by a click, the second by an automatic
    // advance.
    zapisSkladby(slozka, {6, 12});
    THudbaForm okno;
    Prehravani p(okno.MediaPlayer1);

    okno.CisloSkladby = 5;
    QTest::mouseClick(okno.findChild<QToolButton*>("SpeedButton3"), Qt::LeftButton);
    QCOMPARE(errors_.messages.size(), 1);
    QVERIFY2(errors_.messages[0].contains("FIFTHSYM.MID"), qPrintable(errors_.messages[0]));
    // The number moves on although the open failed. Without that, the next click would try the
    // missing piece again and never get past it.
    QCOMPARE(okno.CisloSkladby, 6);
    QVERIFY(!okno.MediaPlayer1->isOpen());
    // Play and stop report that nothing is open; next steps past the missing piece.
    QTest::mouseClick(okno.findChild<QToolButton*>("SpeedButton1"), Qt::LeftButton);
    QTest::mouseClick(okno.findChild<QToolButton*>("SpeedButton2"), Qt::LeftButton);
    // One message for each of the two clicks, on top of the one about the missing file.
    QCOMPARE(errors_.messages.size(), 3);
    QCOMPARE(errors_.messages[1], QStringLiteral("Není otevřena žádná skladba."));
    QTest::mouseClick(okno.findChild<QToolButton*>("SpeedButton3"), Qt::LeftButton);
    QCOMPARE(okno.CisloSkladby, 7);
    QVERIFY(okno.MediaPlayer1->isPlaying());
    QCOMPARE(errors_.messages.size(), 3);

    // An automatic advance onto a missing piece is reported the same way.
    okno.CisloSkladby = 10;
    // Goes from 10 to 11, which plays for a second; its notice then advances the window to 12,
    // whose file is missing.
    okno.Dalsi();
    QVERIFY(p.renderujDokud([&] { return okno.CisloSkladby == 12; }, 3));
    QCOMPARE(errors_.messages.size(), 4);
    QVERIFY2(errors_.messages[3].contains("PETE&WLF.MID"), qPrintable(errors_.messages[3]));
    QVERIFY(!okno.MediaPlayer1->isOpen());
}

void TestPrislusenstvi::startBezSkladby() {
    TemporaryWorkingDir slozka;
    THudbaForm okno;
    // The constructor does not touch the files, so the missing piece is first reported by show().
    QCOMPARE(errors_.messages.size(), 0);
    okno.show();
    QCOMPARE(errors_.messages.size(), 1);
    QVERIFY2(errors_.messages[0].contains(skladbaC(okno.CisloSkladby)), qPrintable(errors_.messages[0]));
    QVERIFY(!okno.MediaPlayer1->isOpen());
    QTest::mouseClick(okno.findChild<QToolButton*>("SpeedButton1"), Qt::LeftButton);
    QCOMPARE(errors_.messages.size(), 2);
    QCOMPARE(errors_.messages[1], QStringLiteral("Není otevřena žádná skladba."));
}

// Without the synthesiser library the window still opens its pieces, and playing says what is missing.
void TestPrislusenstvi::bezKnihovny() {
    TemporaryWorkingDir slozka;
    zapisSkladby(slozka);
    const QString knihovna = MidiPlayer::synthLibrary();
    MidiPlayer::setSynthLibrary(QStringLiteral("libzadna-takova.so.3"));
    THudbaForm okno;
    // The setting is shared, so it is put back at once to keep later tests unaffected. The
    // messages below must still name the missing library, so the player has to take the name while
    // the window is being constructed.
    MidiPlayer::setSynthLibrary(knihovna);
    okno.show();
    QVERIFY(okno.MediaPlayer1->isOpen());
    for (const char* tlacitko : {"SpeedButton1", "SpeedButton3"})
        QTest::mouseClick(okno.findChild<QToolButton*>(tlacitko), Qt::LeftButton);
    // Play and next each report the library once; opening the piece in show() needed no library
    // and reported nothing.
    QCOMPARE(errors_.messages.size(), 2);
    for (const QString& zprava : errors_.messages)
        QVERIFY2(zprava.startsWith(
                     "Hudbu nelze přehrát: knihovnu syntezátoru FluidSynth (libzadna-takova.so.3)") &&
                     zprava.contains("libfluidsynth3"),
                 qPrintable(zprava));
    QVERIFY(!okno.MediaPlayer1->isPlaying());
}

// Opening the music window from the menu must not disturb a piece already playing, nor its pending
// notice. It is done twice because the first and a repeated showing could behave differently.
void TestPrislusenstvi::oknoZMenuNezastaviHudbu() {
    TemporaryWorkingDir slozka;
    zapisSkladby(slozka);
    TForm1 hlavni(QSize(640, 480));
    // The menu action shows the window that this shared pointer variable refers to, so it has to
    // be filled before the trigger. The window has no parent and is deleted by hand at the end.
    HudbaForm = new THudbaForm();
    HudbaForm->CisloSkladby = 2;
    HudbaForm->Dalsi();
    auto* menu = hlavni.findChild<QAction*>("Hudba1");
    for (int ukazani = 0; ukazani < 2; ++ukazani) {
        QWidget* ukazane = nullptr;
        // The handler must be set up before the trigger, which does not return until the modal
        // window is closed.
        onNextModal([&](QWidget* dialog) {
            ukazane = dialog;
            dialog->close();
        });
        menu->trigger();
        QVERIFY(modalHandled());
        QCOMPARE(ukazane, HudbaForm.data());
        QVERIFY(HudbaForm->MediaPlayer1->isPlaying() && HudbaForm->MediaPlayer1->noticePending());
        QCOMPARE(HudbaForm->CisloSkladby, 3);
    }
    delete HudbaForm;
}

void TestPrislusenstvi::oProgramu_data() {
    QTest::addColumn<bool>("dodany");
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("verze");
    QTest::addColumn<QString>("datum");
    QTest::newRow("dodaný soubor") << true << QByteArray() << "verze: 2.0 ; Aktualizace č.4"
                                   << "30-10-2004 ; 27.5.2006";
    QTest::newRow("prázdný") << false << QByteArray("") << "verze: 2.0 ;  č."
                             << "30-10-2004 ; ";
    QTest::newRow("jeden řádek") << false << QByteArray("Aktualizace\r\n") << "verze: 2.0 ; Aktualizace č."
                                 << "30-10-2004 ; ";
    // Four lines are given, and the date shown must be the third.
    QTest::newRow("další řádky se nečtou, stačí LF")
        << false << QByteArray("Oprava\n2\n1.9.2006\n30.9.2006\n") << "verze: 2.0 ; Oprava č.2"
        << "30-10-2004 ; 1.9.2006";
    // In code page 1250 E1 is "á" and A0 a no-break space. The digit after A0 is written as \x31
    // because a plain 1 would be taken as a further digit of the hexadecimal escape.
    QTest::newRow("čeština v kódu 1250")
        << false << QByteArray("Opravn\xE1 verze\r\n5\r\n1.\xA0\x31.2007\r\n")
        << "verze: 2.0 ; Opravná verze č.5" << QString::fromUtf8("30-10-2004 ; 1.\u00A01.2007");
}

void TestPrislusenstvi::oProgramu() {
    QFETCH(bool, dodany);
    QFETCH(QByteArray, obsah);
    QFETCH(QString, verze);
    QFETCH(QString, datum);
    TemporaryWorkingDir slozka;
    if (dodany)
        slozka.copyFromRuntime("verze.dat");
    else
        slozka.write("verze.dat", obsah.toStdString());
    TForm1 hlavni(QSize(640, 480));
    QString verzeVidena, datumVidene;
    // The captions are copied out while the box is up. A check that fails inside the handler
    // leaves just the handler, so the comparisons after the trigger are still made.
    onNextModal([&](QWidget* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("O programu"));
        verzeVidena = dialog->findChild<QLabel*>("Version")->text();
        datumVidene = dialog->findChild<QLabel*>("Label1")->text();
    });
    hlavni.findChild<QAction*>("Oprogramu1")->trigger();
    QVERIFY(modalHandled());
    QCOMPARE(verzeVidena, verze);
    QCOMPARE(datumVidene, datum);
    QVERIFY(errors_.messages.isEmpty());
}

// The version file is read anew at each opening: within one main window the box shows first no
// file, then number 4, then number 5. A text kept from an earlier opening would fail the last
// comparison.
void TestPrislusenstvi::oProgramuPokazdeZnovu() {
    TemporaryWorkingDir slozka;
    TForm1 hlavni(QSize(640, 480));
    auto* menu = hlavni.findChild<QAction*>("Oprogramu1");
    QString verzeVidena;
    auto ukaz = [&] {
        onNextModal([&](QWidget* dialog) { verzeVidena = dialog->findChild<QLabel*>("Version")->text(); });
        menu->trigger();
        QVERIFY(modalHandled());
    };
    // Without the file: reported, and the box opens with its initial captions.
    ukaz();
    QCOMPARE(errors_.messages.size(), 1);
    QVERIFY2(errors_.messages[0].contains("verze.dat"), qPrintable(errors_.messages[0]));
    QCOMPARE(verzeVidena, QStringLiteral("verze: 2.0"));
    errors_.messages.clear();
    slozka.write("verze.dat", "Aktualizace\r\n4\r\n27.5.2006\r\n");
    ukaz();
    QCOMPARE(verzeVidena, QStringLiteral("verze: 2.0 ; Aktualizace č.4"));
    slozka.write("verze.dat", "Aktualizace\r\n5\r\n1.9.2006\r\n");
    ukaz();
    QCOMPARE(verzeVidena, QStringLiteral("verze: 2.0 ; Aktualizace č.5"));
    QVERIFY(errors_.messages.isEmpty());
}

void TestPrislusenstvi::oknoOProgramu() {
    TemporaryWorkingDir slozka;
    slozka.write("verze.dat", "Aktualizace\r\n4\r\n27.5.2006\r\n");
    TAboutBox box;
    QCOMPARE(box.size(), QSize(313, 228));
    QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(box.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(box.findChild<QWidget*>("Panel1")->geometry(), QRect(8, 8, 297, 169));
    auto* ikona = box.findChild<QLabel*>("ProgramIcon");
    QCOMPARE(ikona->geometry(), QRect(32, 56, 33, 41));
    QVERIFY(!ikona->pixmap().isNull());
    // The icon is drawn with transparency: opaque in the middle, fully clear in the corner.
    const QImage obrazek = ObrazekIkony(32);
    QVERIFY(qAlpha(obrazek.pixel(16, 16)) == 255 && qAlpha(obrazek.pixel(0, 0)) == 0);
    QCOMPARE(box.findChild<QLabel*>("ProductName")->text(), QStringLiteral("Prvkovna"));
    QCOMPARE(box.findChild<QLabel*>("Version")->pos(), QPoint(112, 44));
    QCOMPARE(box.findChild<QLabel*>("Label1")->pos(), QPoint(112, 60));
    for (const char* modry : {"Label6", "Label7"})
        QCOMPARE(box.findChild<QLabel*>(modry)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    auto* ok = box.findChild<QPushButton*>("OKButton");
    // Centred in the box: 118 pixels on the left, 77 of button, 118 on the right make 313.
    QCOMPARE(ok->geometry(), QRect(118, 192, 77, 27));
    box.show();
    QVERIFY(box.isVisible());
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!box.isVisible());
    // The box was shown without exec(), so the result is read from the dialog itself after the
    // button has hidden it.
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

// F1 brings up the manual from any window of the program, also from an exercise window in front of the main
// window: a framed window of its own with the manual rendered, one however often it is asked for.
void TestPrislusenstvi::napoveda() {
    TForm1 hlavni(QSize(640, 480));
    hlavni.show();
    QCoreApplication::processEvents(); // the background is scattered once shown; its data is not here
    errors_.messages.clear();
    // Stands in for an exercise window. It is declared after its parent and so destroyed before
    // it; the other way round the parent would try to delete an object on the stack.
    QDialog cviceni(&hlavni);
    cviceni.show();
    for (int stisk = 0; stisk < 2; ++stisk) {
        // Shortcuts go to the active window; the platform reports the activation as an event.
        cviceni.activateWindow();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), &cviceni);
        QTest::keyClick(&cviceni, Qt::Key_F1);
        QVERIFY(NapovedaForm && NapovedaForm->isVisible());
    }
    // The second press has to find the existing manual again, so a single one hangs below the main
    // window.
    QCOMPARE(hlavni.findChildren<QWidget*>(QStringLiteral("NapovedaForm")).size(), 1);
    QCOMPARE(NapovedaForm->windowType(), Qt::Window);
    // A customised window hint would take away the frame the platform gives an ordinary window.
    QVERIFY(!(NapovedaForm->windowFlags() & Qt::CustomizeWindowHint));
    QVERIFY(NapovedaForm->windowFlags() & Qt::WindowStaysOnTopHint);
    const QString text = NapovedaForm->Prirucka->toPlainText();
    QVERIFY2(text.startsWith(QStringLiteral("Prvkovna – příručka pro žáky a učitele")),
             qPrintable(text.left(80)));
    // Heading marks left in the plain text would mean that the manual was shown as source and not
    // rendered.
    QVERIFY(text.contains(QStringLiteral("Vyrovnávání rovnic")) && !text.contains(QStringLiteral("##")));
    QCOMPARE(errors_.messages, QStringList());
}

// Supplies main() with a QApplication and runs the class above. The .moc file is included after it
// because a class with Q_OBJECT declared in a source file needs its generated code in the same
// unit.
QTEST_MAIN(TestPrislusenstvi)
#include "tst_prislusenstvi.moc"
