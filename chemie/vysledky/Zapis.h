#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QObject;
class UlozisteVysledku;
struct HistorieZaka;
class Zkouseni;
struct NastaveniVysledku;

// Every examination that ends leaves a record, made from its examination object. The first of the hooks
// below that runs for an examination writes the record, later ones rewrite it, and it is final (and goes to
// a shared server) when the pupil closes the recap, or when the evaluation window closes for the kinds that
// show none. A failing store never stops the examination: a short note on the main window's menu bar says
// what became of the result.

// Puts the hooks below into the examination flow (flow/ZaznamZkouseni.h).
void ZaregistrujZapis();

// The evaluation window closes, by "&Konec zkoušení" or by an exercise that ends itself.
void ZaznamenejKonecHodnoceni(const Zkouseni& zkouseni);
// A question of the examination is answered: the answer is kept with the pupil, for their memory of it.
void ZaznamenejOdpoved(const Zkouseni& zkouseni, const QString& klic, bool spravne, qint64 doba);
// The pupil's answers, read off the window's thread from where the store of the run is and given to hotovo
// on the window's thread, unless prijemce is destroyed by then; none, with the reason, while the store cannot
// be opened.
void HistorieOdpovedi(const QString& zak, QObject* prijemce, std::function<void(HistorieZaka)> hotovo);
// The recap is about to show the examination's wrong-answer lines (before its summary is added).
void ZaznamenejRekapitulaci(const Zkouseni& zkouseni);
// The recap closes: the name and class typed in it are the examination's pupil by now.
void UzavriZaznam(const Zkouseni& zkouseni);

// The program ends during an examination: its record is written at once, marked as interrupted, with the
// counts so far.
void ZaznamenejPreruseni(const Zkouseni& zkouseni);

// Writes what waits in the spool and sends what waits for the server, off the window's thread, and updates
// the note; also the handler of the retry timer.
void OdesliCekajiciVysledky();
// A sending started by OdesliCekajiciVysledky has not yet ended.
bool OdesilaniVysledkuBezi();

// The date, the exercise and its topics or set of the examination recorded last, for the recap's printout;
// empty before the first.
QString PopisZkouseni();

// The store of the run, opened on first use from the settings; null while it cannot be opened.
UlozisteVysledku* UlozisteProgramu();
// Where the store of the run is (also while it cannot be opened).
const NastaveniVysledku& NastaveniVysledkuProgramu();
// Puts another store in its place (tests, the benchmark).
void NastavUlozisteProgramu(std::unique_ptr<UlozisteVysledku> uloziste);
