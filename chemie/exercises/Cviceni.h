#pragma once

#include "model/Pocitadla.h"

class Panel;
class QCloseEvent;
class QDialog;
class QTimer;
class QWidget;

// What the exercise windows share around their rules: showing the counters, closing and ending by
// themselves.

// A verdict panel ("Správně", "Špatně"), 185 x 41 at (x, y) of its parent, in large red letters; hidden.
Panel* PanelVerdiktu(QWidget* rodic, const char* jmeno, const char* popis, int x, int y);

// Copies the counters of an exercise's rules to the shared ones and refreshes the evaluation window.
void UkazPocitadla(const Pocitadla& pocitadla);

// Shows a verdict panel at once; the window's timer hides it at its next tick, together with any other
// verdict shown meanwhile.
void UkazVerdikt(QWidget* panel, QTimer* casovac);

// The close handler of an exercise window, which only the program closes: a close from the window frame is
// refused (false); otherwise the window's timer stops and the main menu comes back (true).
bool ZavriCviceni(QCloseEvent* event, QTimer* casovac);

// An exercise that ends by itself: its window closes, the recap is shown when it has one, and the evaluation
// window is hidden (the next examination releases it). The window is released once the handler has run.
void UkonciCviceni(QDialog* okno, bool sRekapitulaci);
