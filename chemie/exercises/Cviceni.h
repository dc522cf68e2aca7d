#pragma once

#include "model/Otazky.h"
#include "model/Rekapitulace.h"

#include <string>
#include <vector>

class Panel;
class QDialog;
class QTimer;
class QWidget;
class Zkouseni;

// What the exercise windows share around their rules: telling their examination what happens, showing
// verdicts, closing and ending by themselves. Each exercise window belongs to the examination in force when
// it is made (ZkouseniOkna, flow/Zkouseni.h): the launcher makes the evaluation window with its examination
// first. A window made outside an examination tells nothing.

// A verdict panel ("Správně", "Špatně"), 185 x 41 at (x, y) of its parent, in large red letters; hidden.
Panel* PanelVerdiktu(QWidget* rodic, const char* jmeno, const char* popis, int x, int y);

// What the examination asks: the topics chosen (none without an examination) and the questions of a repeat of
// mistakes (empty for an ordinary examination).
Oblasti OblastiZkouseni(const Zkouseni* zkouseni);
std::vector<int> OtazkyKOpakovani(const Zkouseni* zkouseni);

// The counters of the exercise's rules, for the evaluation window.
void UkazPocitadla(Zkouseni* zkouseni, const Pocitadla& pocitadla);
// A question is on the screen: its answer time runs.
void PolozOtazku(Zkouseni* zkouseni);
// An answer to the question with the key klic (model/KliceOtazek.h): the counters after it, the verdict, and
// for a wrong answer its recap line and the question (record number) to ask again, 0 for none.
void OhlasOdpoved(Zkouseni* zkouseni, const Pocitadla& pocitadla, const std::string& klic, Verdikt verdikt,
                  const RadekRekapitulace& radek = {}, int otazka = 0);

// Every question has been asked: the window's closing panel, with its "Konec zkoušení", is shown; not in a
// part of a practice round, which goes on to its next part instead.
void UkazKonec(const Zkouseni* zkouseni, QWidget* panel);

// Every question has been asked (and a last correction taken in): the window shows that it is over. Told only
// once the last verdict has been seen: while the window's verdict timer still runs, its handler tells it.
void OhlasVycerpani(Zkouseni* zkouseni, const QTimer* verdikt);

// Shows a verdict panel at once; the window's timer hides it at its next tick, together with any other
// verdict shown meanwhile.
void UkazVerdikt(QWidget* panel, QTimer* casovac);

// An exercise that ends by itself: its window closes, the recap is shown where its kind has one, and the
// evaluation window is hidden (the next examination releases it). The window is released once the handler
// has run.
void UkonciCviceni(QDialog* okno, Zkouseni* zkouseni);
