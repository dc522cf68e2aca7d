#pragma once

#include "model/Hodnoceni.h"
#include "model/Otazky.h"
#include "model/Rekapitulace.h"
#include "model/Zaci.h"
#include "shell/Spoustece.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QDialog;

// What the pupil chose for an examination: topics (codes from entry 1, the first 0 ends them), the direction
// of asking (0 for none) and the topics' names; or a set (its number from 1, and its name). A repeat of
// mistakes also names the questions (record numbers) it asks, and only those.
struct VolbaZkouseni {
    Oblasti oblasti{};
    int smer = 0;
    QStringList nazvyOblasti;
    int sada = 0;
    QString nazevSady;
    std::vector<int> opakovani;
};

// One examination, from its launcher to its record: what was chosen (topics and direction, or a set), the
// counters of its rules and the grade, each answer with its verdict, the wrong-answer lines and the questions
// to ask again, and the pupil. The evaluation window owns it and shows it; the recap shows its lines; the
// results are written from it. A new examination is a new object, so nothing of the last one is carried
// over, whatever ended it.
class Zkouseni : public QObject {
    Q_OBJECT

public:
    explicit Zkouseni(const PopisCviceni& popis, QObject* rodic = nullptr);

    const PopisCviceni& popis() const { return popis_; }
    std::int16_t druh() const { return popis_.druh; }
    QString nazev() const { return QString::fromUtf8(popis_.nazev); } // as the button names it

    // What is examined.
    void nastavVolbu(VolbaZkouseni volba) { volba_ = std::move(volba); }
    const VolbaZkouseni& volba() const { return volba_; }
    void nastavOblasti(const Oblasti& oblasti, int smer, const QStringList& nazvy);
    void nastavSadu(int sada, const QString& nazev);
    const Oblasti& oblasti() const { return volba_.oblasti; }
    int smer() const { return volba_.smer; }
    int sada() const { return volba_.sada; }
    // "Zopakovat chyby": the questions this examination asks, and only those; empty for an ordinary one.
    const std::vector<int>& opakovani() const { return volba_.opakovani; }
    // What the record names as examined: the topics' names or the set's name by the kind's choice.
    QString obsah() const;

    // The exercise window, which the end of the examination closes.
    void nastavOkno(QWidget* okno) { okno_ = okno; }
    QWidget* okno() const { return okno_.data(); }

    // The counters as the rules keep them, and the grade by the scale the evaluation window read: computed
    // here once for the evaluation, the recap and the record; none while nothing is answered.
    void nastavPocitadla(const Pocitadla& pocitadla);
    const Pocitadla& pocitadla() const { return pocitadla_; }
    void nastavStupnici(const Stupnice& stupnice);
    const std::optional<Hodnoceni>& hodnoceni() const { return hodnoceni_; }

    // A question is on the screen: the time to its answer runs from now. It also runs from the last answer,
    // for the exercises whose questions stand on the screen all at once (the matching pairs).
    void polozOtazku();
    // An answered question by its key (model/KliceOtazek.h): the signal odpovezeno. Verdikt::Zadny is no
    // answer and tells nothing.
    void odpoved(const std::string& klic, Verdikt verdikt);
    // A wrong answer's line for the recap and the record, and the question (record number, or the set where
    // the exercise repeats a whole set) that "Zopakovat chyby" asks again; 0 where there is none to repeat.
    void chyba(const RadekRekapitulace& radek, int otazka = 0);
    const std::vector<RadekRekapitulace>& radky() const { return radky_; }
    std::vector<std::string> textyRadku() const; // each line whole, code page 1250
    const std::vector<int>& chybneOtazky() const { return chybne_; }

    // The pupil: at first the one the main window names (model/Zaci.h), none while nobody is set there; then
    // what the recap's name boxes say.
    void nastavZaka(const Zak& zak);
    const Zak& zak() const { return zak_; }
    // The name the record carries: first name and surname, or the login name while none is typed.
    QString jmenoZaka() const;

    // A practice round: each part of it asks the questions of one exercise in that exercise's window, as an
    // examination of its own (cast), whose answers the round counts. The round grades nothing; it counts the
    // questions answered right and those that fall due tomorrow.
    void nastavCast(Zkouseni* cast) {
        cast_ = cast;
        if (cast)
            cast->castKola_ = true;
    }
    Zkouseni* cast() const { return cast_.data(); }
    // This examination is a part of a practice round: its window's end is the round's next part.
    bool castKola() const { return castKola_; }
    void nastavPamet(int zvladnuto, int naZitra);
    int zvladnuto() const { return zvladnuto_; }
    int naZitra() const { return naZitra_; }
    // The exercise window has asked every question: the signal vycerpano, once.
    void ohlasVycerpani() {
        if (!std::exchange(vycerpano_, true))
            emit vycerpano();
    }

    // The recap is shown once for an examination, by whichever end comes first.
    bool rekapitulaceUkazana() const { return rekapitulaceUkazana_; }
    void oznacRekapitulaci() { rekapitulaceUkazana_ = true; }

signals:
    void zmenaPocitadel();
    // klic UTF-8; cas the milliseconds from the question (or the answer before) to this answer.
    void odpovezeno(const QString& klic, bool spravne, qint64 cas);
    void zmenaChyb();
    void vycerpano();

private:
    void ohodnot();

    const PopisCviceni& popis_;
    VolbaZkouseni volba_;
    QPointer<QWidget> okno_;
    Pocitadla pocitadla_;
    Stupnice stupnice_{};
    std::optional<Hodnoceni> hodnoceni_;
    QElapsedTimer hodiny_;
    std::vector<RadekRekapitulace> radky_;
    std::vector<int> chybne_;
    Zak zak_;
    bool rekapitulaceUkazana_ = false;
    QPointer<Zkouseni> cast_;
    int zvladnuto_ = 0;
    int naZitra_ = 0;
    bool vycerpano_ = false;
    bool castKola_ = false;
};

// The examination of the evaluation window in force (the running one, or the one ended last until the next
// starts); null before any.
Zkouseni* BeziciZkouseni();

// The examination an exercise window being made belongs to: the running one, or the part of a practice round
// that is about to be asked.
Zkouseni* ZkouseniOkna();

// How an exercise's window is made for an examination (owned by the main window, placed by itself, reading
// what it asks from the examination) and started.
struct OknoCviceni {
    std::function<QDialog*(Zkouseni&)> vytvor;
    std::function<void(QDialog&)> zahaj;
};
// The window of the exercise of launcher id made for the examination, registered with it (flow/Hodnocen.h),
// shown and started; std::logic_error for a launcher that registered no window.
QDialog* OtevriOknoCviceni(Spoustec id, Zkouseni& zkouseni);

// How a launcher puts its windows on the screen: the evaluation window's corner at a point of the design
// area (which corner, flow/Hodnocen.h); the exercise window places itself when it is made.
enum class RohHodnoceni { LevyHorni, PravyHorni };
struct RozmisteniZkouseni {
    QPoint hodnoceni;
    RohHodnoceni roh = RohHodnoceni::LevyHorni;
};

// The one road of every examination from its button: the topics or the set its row of the table asks for
// (none again for a repeat of mistakes, which keeps those of the examination it repeats), the main menu
// hidden, the examination object under a new evaluation window, the exercise window opened for it
// (OtevriOknoCviceni), then the evaluation shown beside it. The pupil going back to the menu from a choice
// starts nothing. nazvySad names the sets where the row names no file.
void SpustZkouseni(Spoustec id, const RozmisteniZkouseni& kde, const std::vector<std::string>& nazvySad = {});

// Registers the launcher of an examination with its row's button. Okno is the exercise window's class, made
// by vytvor and started by its ZahajZkouseni.
void ZaregistrujSpoustecZkouseni(Spoustec id, std::function<void()> spust);
void ZaregistrujOknoCviceni(Spoustec id, OknoCviceni okno);
template <class Okno>
void ZaregistrujZkouseni(Spoustec id, RozmisteniZkouseni kde, std::function<Okno*(Zkouseni&)> vytvor,
                         std::vector<std::string> nazvySad = {}) {
    ZaregistrujOknoCviceni(id, {[vytvor](Zkouseni& z) -> QDialog* { return vytvor(z); },
                                [](QDialog& okno) { static_cast<Okno&>(okno).ZahajZkouseni(); }});
    ZaregistrujSpoustecZkouseni(id, [id, kde, nazvySad] { SpustZkouseni(id, kde, nazvySad); });
}
// The launchers registered as examinations: each must have its row in the table of examinations.
std::vector<Spoustec> SpousteceZkouseni();

// "Zopakovat chyby": once the examination that is ending has ended, its exercise starts again through its
// own button with exactly the questions it got wrong and its topics or set, without the choice dialogs.
void NaplanujOpakovani(const Zkouseni& zkouseni);
