#pragma once

#include "model/Pamet.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QSqlError;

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
    bool preruseno = false; // the program ended during the examination: the counts are those so far

    bool operator==(const Vysledek&) const = default;
};

// One answer to one question, of which a pupil's memory of the items is built. The pupil is named as in the
// records; the question by its key (model/KliceOtazek.h).
struct Odpoved {
    QString zak;
    std::string klic; // UTF-8
    bool spravne = false;
    CasMs cas = 0; // when it was answered
    int doba = 0;  // milliseconds from the question to the answer

    bool operator==(const Odpoved&) const = default;
};

// A pupil's answers, each question's in order of time, and where they come from.
struct HistorieZaka {
    std::map<std::string, std::vector<OdpovedPolozky>> polozky;
    enum class Zdroj {
        Server,       // the school's server: the answers given on every computer of the school
        TentoPocitac, // only the answers given on this computer
    } zdroj = Zdroj::TentoPocitac;
    QString proc; // where a server is set up and the answers are only this computer's: why, in Czech
};

// Code page 1250 text of the chemical face as Unicode.
QString VysledekText(std::string_view cp1250);

// Where the results go: the local SQLite file always (the record itself, or the queue of what still has to
// reach the server), and a PostgreSQL server named by a libpq service when a school shares one record.
struct NastaveniVysledku {
    QString soubor;
    QString sluzba; // empty: no server

    bool operator==(const NastaveniVysledku&) const = default;

    // $XDG_CONFIG_HOME/prvkovna/vysledky.conf, else /etc/prvkovna/vysledky.conf, key [vysledky] sluzba;
    // the file in $XDG_DATA_HOME/prvkovna/vysledky.sqlite.
    static NastaveniVysledku zeSouboru();
};

// The spool beside the store (its name with ".cekajici"): records the store could not take (locked, full,
// read-only, damaged, of a newer version), one JSON line each, written into the store when it works again.
QString OdkladaciSoubor(const QString& soubor);
// Adds the record to the spool (a new one gets a uid); throws IoError when not even that can be written, or
// when the record holds more wrong-answer lines than wrong answers.
void OdlozVysledek(const QString& soubor, Vysledek vysledek);
// Adds the answers to the spool, as one line; throws IoError when it cannot be written.
void OdlozOdpovedi(const QString& soubor, const std::vector<Odpoved>& odpovedi);

// Why the server did not take the waiting records.
enum class ChybaServeru {
    Zadna,
    Nedostupny, // cannot be reached now (no answer, connection lost, shutting down): tried again later
    Odmitnuto,  // it answered and refused (login, permission, missing table, constraint): its administrator
                // acts
};

// The results store. Each instance has its own connections, so threads may each use their own.
class UlozisteVysledku {
public:
    enum class Rezim {
        Zapis, // a pupil's PC records; a damaged file is set aside and a new one begun
        Cteni, // the teacher's overview: also a file in a folder the teacher cannot write, left as it is
    };
    // How long a write waits for another program's lock on the file: the window's thread waits briefly and
    // spools the record, the sending thread waits long.
    static constexpr int kKratkeCekani = 200, kDlouheCekani = 10000; // ms

    // Opens (and creates or migrates) the local file, and writes what waits in the spool; throws IoError
    // when the file cannot be used (the records then go to the spool).
    explicit UlozisteVysledku(NastaveniVysledku nastaveni, Rezim rezim = Rezim::Zapis,
                              int cekaniNaZamek = kKratkeCekani);
    ~UlozisteVysledku();
    UlozisteVysledku(const UlozisteVysledku&) = delete;
    UlozisteVysledku& operator=(const UlozisteVysledku&) = delete;

    static constexpr int kVerzeSchematu = 4;

    bool sdilene() const { return !nastaveni_.sluzba.isEmpty(); }
    const NastaveniVysledku& nastaveni() const { return nastaveni_; }
    // Writes the record under its uid (a new one gets one): a second write of the same uid rewrites it while
    // it has not gone to the server (the name typed after it was written). When the file cannot take it the
    // record goes to the spool and false is returned. A record with more wrong-answer lines than wrong
    // answers is an error of the program: IoError, nothing written.
    bool zapis(Vysledek vysledek);
    // Keeps the answers, all or none; an answer kept before (the same pupil, question, time and verdict) is
    // kept once. When the file cannot take them they go to the spool and false is returned.
    bool zapisOdpovedi(const std::vector<Odpoved>& odpovedi);
    // Writes the spooled records and answers into the file; false while some still wait there.
    bool zapisOdlozene();
    // Sends what waits to the server, records and answers; true when nothing is left waiting. Without a
    // server, always true.
    bool odesli();
    // The records waiting for the file or the server; answers waiting for the server.
    int cekajicich() const;
    int cekajicichOdpovedi() const;
    // The pupil's answers. From the school's server, with this computer's answers not yet sent, where the
    // pupil logs in to it under a database role of their own (on a server where every pupil shares one role
    // a pupil could otherwise read the others' answers, and none may). Else, and while the server cannot be
    // reached, this computer's answers, which the result says. Connecting may take a few seconds when the
    // server does not answer: not for the window's thread.
    HistorieZaka historie(const QString& zak);
    // The records from od to doDne (inclusive; a null date leaves that end open), oldest first: from the
    // server when there is one (IoError when it cannot be reached). Without its wrong-answer lines a record
    // is a fraction of the bytes: the overview reads them so, and fills in the lines of the records it prints
    // or exports with doplnRadky.
    enum class Radky { Vcetne, Bez };
    std::vector<Vysledek> nacti(Radky radky = Radky::Vcetne, QDate od = {}, QDate doDne = {});
    // Reads the wrong-answer lines of the records of these indices that have mistakes but no lines yet.
    void doplnRadky(std::vector<Vysledek>& vysledky, const std::vector<int>& ktere);
    // What became of the last sending, and in Czech why (with what the administrator must do for a refusal).
    ChybaServeru druhChybyServeru() const { return druhChyby_; }
    const QString& chybaServeru() const { return chybaServeru_; }

private:
    void otevriMistni();
    bool otevriSoubor(QString* duvodPoskozeni);
    void odlozPoskozeny(const QString& duvod);
    void zapisDoSouboru(const Vysledek& vysledek);
    void zapisOdpovediDoSouboru(const std::vector<Odpoved>& odpovedi);
    bool odesliVysledky();
    bool odesliOdpovedi();
    bool selhaniOdesilani(const QSqlError& chyba);
    std::optional<QString> procNeHistorieZeServeru();
    bool pripojServer();
    void chybaServeru(ChybaServeru druh, const QString& text);
    QString spojeniCteni();

    NastaveniVysledku nastaveni_;
    Rezim rezim_;
    int cekaniNaZamek_;
    // What a file of an older version that the overview reads as it is lacks.
    bool maSloupecPreruseni_ = true;
    bool maOdpovedi_ = true;
    QString mistni_;
    QString server_;
    ChybaServeru druhChyby_ = ChybaServeru::Zadna;
    QString chybaServeru_;
};
