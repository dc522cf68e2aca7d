#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

// Who is practising: a pupil set once on an operating-system account and remembered there, chosen from the
// pupils seen on this account or from a class list that a teacher imported, or typed.

struct Zak {
    QString jmeno;
    QString prijmeni;
    QString trida; // may be empty

    // "Jana Nováková"
    QString celeJmeno() const;
    // "Jana Nováková, 8.A", or without a class "Jana Nováková"
    QString popis() const;
    // The same pupil however the letters are written.
    bool stejny(const Zak& jiny) const;
    bool operator==(const Zak&) const = default;
};

inline constexpr int kDelkaJmena = 40; // characters of a first name or a surname
inline constexpr int kDelkaTridy = 10;

// Why a pupil cannot be kept as given, in Czech; empty when they can. The first name and the surname are
// needed, the class may be left out; no part holds the list separator ";", a control character or more than
// its length. The parts are taken as they stand: trim them before.
std::string ChybaZaka(const Zak& zak);

// Orders the pupils as a Czech reader expects a list of names: by surname, first name and class, by the Czech
// alphabet regardless of case.
void SeradZaky(std::vector<Zak>& zaci);

// Reads a class list: one pupil a line, "jméno;příjmení;třída", in UTF-8 or code page 1250; the first line
// may be the header "jméno;příjmení;třída" (also without diacritics), blank lines are passed over, and a
// part enclosed in double quotes, as spreadsheets may write it, loses them. Throws IoError with the file,
// the line and the reason at the first line that is no pupil, so that nothing of a broken list is taken.
std::vector<Zak> NactiSeznamTridy(const std::string& soubor);

// The login name of the operating-system account: who the records name before any pupil is set.
QString PrihlasovaciJmeno();

// The pupil set on one account and the pupils seen there, kept in a settings file of that account.
class ZaciUctu : public QObject {
    Q_OBJECT

public:
    // $XDG_CONFIG_HOME/prvkovna/zaci.conf (by default ~/.config/prvkovna/zaci.conf): a file of the account,
    // whatever the kind of installation, since a folder installation is shared by everybody.
    static QString VychoziSoubor();

    // Reads the file; a missing or unreadable one means nobody is set yet, and entries that are no pupil
    // are passed over.
    explicit ZaciUctu(QString soubor, QObject* parent = nullptr);

    const QString& soubor() const { return soubor_; }
    // The pupil set on the account; none before anybody is set.
    const std::optional<Zak>& zak() const { return zak_; }
    // Who is practising as the records and the main window name them: the pupil set, else the login name as
    // the first name (no surname, no class).
    Zak kdoProcvicuje() const;
    // The pupils to choose from, in SeradZaky's order: each ever set here and each imported.
    const std::vector<Zak>& znami() const { return znami_; }

    // Sets the pupil (the parts trimmed), adds them to the known ones and saves the file. A pupil that cannot
    // be kept throws std::runtime_error with ChybaZaka's reason, a file that cannot be written IoError;
    // either way nothing changes.
    void nastav(const Zak& zak);
    // Adds the pupils of a class list to the known ones (each once) and saves the file; throws IoError when
    // it cannot be written, and nothing changes then.
    void pridej(const std::vector<Zak>& zaci);

signals:
    // The pupil set has changed; `kdo` is kdoProcvicuje().
    void zmenaZaka(const Zak& kdo);

private:
    void uloz(const std::optional<Zak>& zak, const std::vector<Zak>& znami) const;

    QString soubor_;
    std::optional<Zak> zak_;
    std::vector<Zak> znami_;
};

// The pupils of the running program's account, read from ZaciUctu::VychoziSoubor() on first use.
ZaciUctu& ZaciProgramu();
