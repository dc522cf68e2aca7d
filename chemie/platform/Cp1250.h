#pragma once

#include <QString>
#include <string>
#include <string_view>

// Texts of the data files stay code page 1250 bytes in the model; these are the only crossings into and
// out of Qt's strings.
QString toQString(std::string_view cp1250);
std::string toCp1250(const QString& text);

// Code page 1250 bytes as UTF-8, for messages that quote a data file.
std::string cp1250ToUtf8(std::string_view cp1250);
