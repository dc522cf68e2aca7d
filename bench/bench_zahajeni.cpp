// Times what a pupil waits for on the main window:
//   the long-lived windows (music, topics, question count, recap), which are made on their first use;
//   each exercise from the click on its launcher button to its first question on the screen (the data read,
//   the pools built, the question drawn and painted), the dialogs on the way answered at once by a robot
//   pupil (every topic ticked, every question asked, the first set chosen); the practice round of everything,
//   20 questions, also with the pupil's answers read off the window's thread (from a store of the run's own,
//   empty), and the part of it that reads the questions of everything from the files;
//   the first showing of the main window's background of formulas at 1920 x 1080 and 3840 x 2160, as the
//   window draws it (formulas, repaints and events let through).
// Usage: bench_zahajeni [RUNTIME_FOLDER]   (by default the build's runtime folder, with the shipped data)

#include "Mereni.h"
#include "Sestava.h"
#include "accessories/Hudba.h"
#include "base/Random.h"
#include "exercises/Procvicovani.h"
#include "flow/Hodnocen.h"
#include "flow/Chybodp.h"
#include "flow/Nabidkat.h"
#include "flow/Vol_obl.h"
#include "flow/pocotaze.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "shell/Hla_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <numeric>
#include <vector>

namespace {

// Answers each choice dialog as soon as its event loop runs, as a pupil who knows what to pick. Anything else
// that opens modally (an error box) is closed and counted.
class Robot : public QObject {
public:
    int necekanych = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isModal())
            QMetaObject::invokeMethod(
                this, [this, dialog] { odpovez(dialog); }, Qt::QueuedConnection);
        return false;
    }

private:
    void odpovez(QDialog* dialog) {
        if (auto* oblasti = dynamic_cast<TVolbaOblastiForm*>(dialog)) {
            for (const auto& boxy : {oblasti->Prvky, oblasti->Slouc, oblasti->Rov})
                for (QCheckBox* box : boxy)
                    box->setChecked(true);
            oblasti->BitBtn1->click();
        } else if (auto* pocet = dynamic_cast<TVolbaPoctuOtazekForm*>(dialog)) {
            pocet->BitBtn1->click();
        } else if (auto* nabidka = dynamic_cast<TNabidkaTestuForm*>(dialog)) {
            nabidka->BitBtn1->click();
        } else if (auto* procvicovani = dynamic_cast<TProcvicovaniForm*>(dialog)) {
            procvicovani->BitBtn1->click();
        } else {
            ++necekanych;
            dialog->reject();
        }
    }
};

QSet<QWidget*> oknaNahore() {
    const QWidgetList okna = QApplication::topLevelWidgets();
    return {okna.begin(), okna.end()};
}

} // namespace

int main(int argc, char** argv) {
    pripravPlatformu();
    // The practice round reads the pupil's answers from the store of the run: one of its own, not the user's.
    QTemporaryDir domov;
    qputenv("XDG_DATA_HOME", QFile::encodeName(domov.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(domov.path()));
    Application app(argc, argv);
    if (!vstupDoSlozky(argc, argv))
        return 1;
    mapDesignFaces();
    Robot robot;
    app.installEventFilter(&robot);

    VytvorOkna();
    Form1->show();
    QCoreApplication::processEvents(); // the background, before anything is timed

    // Made here, they are not taken for an exercise's windows below, which are deleted after each start.
    zmer(
        "long-lived windows, made on first use", 15,
        [] {
            delete HudbaForm.data();
            delete VolbaOblastiForm.data();
            delete VolbaPoctuOtazekForm.data();
            delete SeznamChybForm.data();
        },
        [] {
            HudbaForm.get();
            VolbaOblastiForm.get();
            VolbaPoctuOtazekForm.get();
            SeznamChybForm.get();
        });

    const struct {
        const char* nazev;
        const char* tlacitko;
        bool naPozadi = false; // starts once the pupil's answers are read on another thread
    } cviceni[] = {{"Značky prvků", "BitBtn1"},       {"Názvy sloučenin", "BitBtn2"},
                   {"Doplňování rovnic", "BitBtn11"}, {"Vyrovnávání rovnic", "BitBtn3"},
                   {"Spojovačky", "BitBtn7"},         {"Poznávačky vědců", "BitBtn8"},
                   {"Testy", "BitBtn_Testy"},         {"Křížovky", "BitBtn_Krizovky"},
                   {"Procvičování (vše, 20 otázek)", "BitBtn_Procvicovani", true}};
    for (const auto& c : cviceni) {
        auto* tlacitko = Form1->findChild<QPushButton*>(QString::fromLatin1(c.tlacitko));
        if (!tlacitko) {
            std::printf("%s: no button %s\n", c.nazev, c.tlacitko);
            continue;
        }
        std::vector<double> casy;
        for (int i = 0; i < 30; ++i) {
            SeedRandom(static_cast<std::uint32_t>(i + 1));
            const QSet<QWidget*> predtim = oknaNahore();
            const auto zacatek = std::chrono::steady_clock::now();
            tlacitko->click();
            while (c.naPozadi && !(HodnoceniForm && HodnoceniForm->isVisible()))
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCoreApplication::processEvents(); // the first question painted
            casy.push_back(msSince(zacatek));
            for (QWidget* okno : oknaNahore())
                if (!predtim.contains(okno))
                    delete okno;
            Form1->ZobrazMenu();
        }
        vypisCasy(QString::fromUtf8(c.nazev), casy);
    }
    // Of the practice round's start, the part on the window's thread before the pupil's answers are read.
    VolbaProcvicovani vse;
    for (const ZdrojProcvicovani& zdroj : ZdrojeProcvicovani()) {
        const std::size_t temat = std::max<std::size_t>(zdroj.temata().size(), 1);
        vse.temata.emplace_back(temat);
        std::iota(vse.temata.back().begin(), vse.temata.back().end(), 1);
    }
    zmer("Procvičování (vše): its questions from the files", 15, [] {},
         [&vse] { PolozkyVolby(vse, 3); });
    if (robot.necekanych)
        std::printf("%d unexpected dialogs (errors?) were closed\n", robot.necekanych);

    for (const QSize velikost : {QSize(1920, 1080), QSize(3840, 2160)}) {
        std::vector<double> casy;
        for (int i = 0; i < 7; ++i) {
            TForm1 okno(velikost);
            SeedRandom(1);
            okno.show();
            const auto zacatek = std::chrono::steady_clock::now();
            QCoreApplication::processEvents();
            casy.push_back(msSince(zacatek));
        }
        vypisCasy(
            QStringLiteral("background %1x%2, first showing").arg(velikost.width()).arg(velikost.height()),
            casy);
    }
    return 0;
}
