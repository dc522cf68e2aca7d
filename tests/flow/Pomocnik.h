#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QWidget;

// Runs action and returns the object names of the modal dialogs that opened meanwhile; each is driven by
// react (when given) and closed if it is still open, so an unexpected dialog is counted instead of hanging.
QStringList modalsDuring(const std::function<void()>& action,
                         const std::function<void(QWidget*)>& react = {});

// Closes a window as its frame's close box does.
void zavriRamem(QWidget* window);

// Code page 1250 bytes from UTF-8 source text.
std::string cp(const char* utf8);

// Little-endian 16-bit words as file bytes.
std::string words(std::initializer_list<int> values);

// The number of pages of a PDF file and the text of one page, by poppler-utils.
int pdfPages(const QString& pdf);
QString pdfText(const QString& pdf, int page);
// The fonts a PDF file uses, as pdffonts lists them.
QString pdfFonts(const QString& pdf);
