#pragma once

class QString;
class QWidget;

// A question the user answers "Ano" or "Ne": a question-mark box titled "Prvkovna" whose buttons the program
// labels itself, so they are Czech whether or not Qt's translations are installed. Enter takes "Ano",
// Escape and the close box "Ne". The box is named jmeno, for the tests that answer it. True for "Ano".
bool ZeptejSeAnoNe(QWidget* vlastnik, const QString& otazka, const QString& jmeno);
