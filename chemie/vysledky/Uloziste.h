#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>
#include <vector>

// One examination as the results keep it. Texts are Unicode: the wrong-answer lines come from the model's
// code page 1250 bytes through VysledekText, which also turns the chemical face's digits and signs into
// Unicode sub- and superscripts, so that a spreadsheet shows "H₂O".
struct Vysledek {
    QString uid; // unique over every PC of a school, so that a record sent twice is kept once
    QDateTime cas;
    QString zak;
    QString trida;
    QString cviceni; // "Značky prvků", "Testy", ...
    QString obsah;   // the topics, or the name of the set or test
    int obtiznost = 0;
    int otazek = 0;      // planned for the examination
    int zodpovezeno = 0; // answered before it ended
    int chyb = 0;
    std::optional<int> uspesnost; // percent; none when nothing was answered
    std::optional<int> znamka;
    QStringList chyby; // each wrong answer's recap line

    bool operator==(const Vysledek&) const = default;
};

// Code page 1250 text of the chemical face as Unicode.
QString VysledekText(std::string_view cp1250);

// Where the results go: the local SQLite file always (the record itself, or the queue of what still has to
// reach the server), and a PostgreSQL server named by a libpq service when a school shares one record.
struct NastaveniVysledku {
    QString soubor;
    QString sluzba; // empty: no server

    // $XDG_CONFIG_HOME/prvkovna/vysledky.conf, else /etc/prvkovna/vysledky.conf, key [vysledky] sluzba;
    // the file in $XDG_DATA_HOME/prvkovna/vysledky.sqlite.
    static NastaveniVysledku zeSouboru();
};

// The results store. Each instance has its own connections, so threads may each use their own.
class UlozisteVysledku {
public:
    // Opens (and creates or migrates) the local file; throws IoError when it cannot.
    explicit UlozisteVysledku(NastaveniVysledku nastaveni);
    ~UlozisteVysledku();
    UlozisteVysledku(const UlozisteVysledku&) = delete;
    UlozisteVysledku& operator=(const UlozisteVysledku&) = delete;

    static constexpr int kVerzeSchematu = 2;

    bool sdilene() const { return !nastaveni_.sluzba.isEmpty(); }
    // Writes the record locally and returns its local id; a new uid is given to a record without one.
    qint64 zapis(Vysledek vysledek);
    // Rewrites a record that has not yet gone to the server (the name typed after it was written).
    void oprav(qint64 id, const Vysledek& vysledek);
    // Sends what waits to the server; true when nothing is left waiting. Without a server, always true.
    bool odesli();
    int cekajicich() const;
    // Every record, oldest first: from the server when there is one (IoError when it cannot be reached).
    // Without its wrong-answer lines a record is a fraction of the bytes: the overview reads them so, and
    // fills in the lines of the records it prints or exports with doplnRadky.
    enum class Radky { Vcetne, Bez };
    std::vector<Vysledek> nacti(Radky radky = Radky::Vcetne);
    // Reads the wrong-answer lines of the records of these indices that have mistakes but no lines yet.
    void doplnRadky(std::vector<Vysledek>& vysledky, const std::vector<int>& ktere);
    // The reason the server was last unreachable; empty after a successful sending.
    const QString& chybaServeru() const { return chybaServeru_; }

private:
    void otevriMistni();
    bool pripojServer();
    QString spojeniCteni();

    NastaveniVysledku nastaveni_;
    QString mistni_;
    QString server_;
    QString chybaServeru_;
};
