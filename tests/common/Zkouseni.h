#pragma once

#include "common/Soubory.h"
#include "flow/Zkouseni.h"

#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class ErrorRecorder;
class TForm1;
class TemporaryWorkingDir;

// Fixture builders and dialog answers that the tests of several exercises share.

// CONFIG.CFG with the grades from 95, 80, 50 and 30 %.
std::string konfigurace();
// Writes that CONFIG.CFG and the main window's background (SLOUC.DAT) into a working folder.
void pripravZkouseni(const TemporaryWorkingDir& slozka);
// A fresh working folder with them.
std::unique_ptr<TemporaryWorkingDir> slozkaZkouseni();
// A file of the shipped data, as it stands in the source tree.
std::string zdrojovaData(const char* jmeno);
// The chemical face as the program registers it; its ordinary letters are those of DejaVu Sans, which stands
// in when the generated font is not there.
QFont pismoDat(int vyska);

// The long-lived windows that an equation exercise goes through: the main window, the area choice, the list
// of mistakes and the question count; released in the reverse order.
void vytvorOknaRovnic();
void uvolniOknaRovnic();

// The examination a launcher starts, without its choice dialogs and exercise window: a new examination of the
// launcher's row with these topics (codes from entry 1) and direction, under a new evaluation window
// (HodnoceniForm, owned by vlastnik), which is shown. The exercise windows made afterwards belong to it.
Zkouseni& zacniZkouseni(Spoustec id, QWidget* vlastnik = nullptr, const std::vector<int>& oblasti = {},
                        int smer = 0);
// The counters and the wrong-answer lines of the examination in force (BeziciZkouseni); the test fails when
// there is none.
const Pocitadla& pocitadla();
std::vector<std::string> radkyZkouseni();

// Answers the question-count dialog with n when it opens.
void zvolPocet(int n);
// Confirms the choice that the set menu offers when it opens.
void potvrdNabidku();

// The program as a pupil meets it, on the shipped data of the runtime folder (the working folder while it
// lives): the main window shown, the results in a store of a temporary folder, the draws seeded.
class ProstrediProgramu {
public:
    explicit ProstrediProgramu(std::uint32_t semeno);
    ~ProstrediProgramu();
    TForm1& hlavni() const { return *hlavni_; }
    // Ends an examination in progress as the program's end does, releases the windows given, the main window
    // and the store, and returns the messages of the error boxes the test has not taken in.
    QString ukonci(std::initializer_list<QWidget*> dalsi = {});

    std::unique_ptr<ErrorRecorder> chyby;

private:
    std::unique_ptr<TemporaryWorkingDir> uloziste_;
    std::unique_ptr<TForm1> hlavni_;
};
