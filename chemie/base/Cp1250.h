#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// Texts of the data files stay code page 1250 bytes in the model; these are the only crossings into and
// out of Qt's strings.
QString toQString(std::string_view cp1250);
std::string toCp1250(const QString& text);

// Code page 1250 bytes as UTF-8, for messages that quote a data file.
std::string cp1250ToUtf8(std::string_view cp1250);

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// Well-formed UTF-8 as code page 1250. When a character has no byte in code page 1250, returns nothing and
// puts that character (UTF-8) in `unmappable`.
std::optional<std::string> utf8ToCp1250(std::string_view utf8, std::string& unmappable);
