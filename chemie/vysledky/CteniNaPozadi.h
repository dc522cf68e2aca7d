#pragma once

#include "vysledky/Uloziste.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <utility>
#include <vector>

class QObject;
class QThread;

// Work on the results store off the window's thread: a server that takes its connect timeout, a file another
// program holds or a class of many pupils in a large file never holds a window. The store's connections
// belong to the thread that made them, so such work opens a store of its own there.

// A thread of its own for that work, with an object living there that runs what is asked, one after another.
// It is made on first use and stopped at the end of the program: naKonci runs there (it closes the thread's
// store), and a thread still stuck after five seconds (on a server that does not answer) is left to the end
// of the process rather than holding it.
class VlaknoVysledku {
public:
    explicit VlaknoVysledku(
        QString jmeno, std::function<void()> naKonci = [] {});
    VlaknoVysledku(const VlaknoVysledku&) = delete;
    VlaknoVysledku& operator=(const VlaknoVysledku&) = delete;

    // Runs prace on the thread, after what was asked before.
    void spust(std::function<void()> prace);
    // The program is ending: work that goes pupil by pupil stops.
    bool konci() const { return konci_; }

private:
    void zastav();
    static void zastavVsechna();

    QString jmeno_;
    std::function<void()> naKonci_;
    QThread* vlakno_ = nullptr;
    QObject* pracovnik_ = nullptr;
    std::atomic_bool konci_ = false;
};

// What the reading thread makes of the histories read; what it returns is called on the window's thread.
using ZpracovaniHistorii = std::function<std::function<void()>(std::vector<HistorieZaka>)>;

// Reads the answers of the pupils zaci, in their order, on the reading thread with a store of its own opened
// there from nastaveni in rezim, and calls what zpracuj makes of them there on the window's thread, where
// prijemce lives. Nothing is delivered once prijemce is destroyed, and a read not finished by then stops at
// the next pupil. A store that cannot be opened gives every pupil no answers, with the reason in proc; a
// pupil whose answers cannot be read, likewise. Reads run one after another.
void CtiHistorieNaPozadi(const NastaveniVysledku& nastaveni, UlozisteVysledku::Rezim rezim,
                         const QStringList& zaci, QObject* prijemce, ZpracovaniHistorii zpracuj);

// The same, with what vypocet makes of the histories (on the reading thread) given to hotovo.
template <class Vypocet, class Hotovo>
void CtiHistorie(const NastaveniVysledku& nastaveni, UlozisteVysledku::Rezim rezim, const QStringList& zaci,
                 QObject* prijemce, Vypocet vypocet, Hotovo hotovo) {
    CtiHistorieNaPozadi(nastaveni, rezim, zaci, prijemce,
                        [vypocet = std::move(vypocet), hotovo = std::move(hotovo)](
                            std::vector<HistorieZaka> historie) -> std::function<void()> {
                            return [vysledek = vypocet(std::move(historie)), hotovo]() mutable {
                                hotovo(std::move(vysledek));
                            };
                        });
}
