/*
 * Translates an English system reason by trying the table from top to bottom and taking the first
 * pattern that fits the whole trimmed text. What fits none gets one general Czech sentence, so the
 * caller can put the result into a message without checking it.
 */
#include "base/IoError.h"

#include <QRegularExpression>
#include <QString>

namespace {

// The English side is a regular expression, so literal dots and question marks in it must be
// escaped, while ".*" stands for a file name: "Existing file a.txt is not writable" fits its row
// whatever the name. Rows are tried in order, so a broader pattern has to come after a narrower
// one.
struct Reason {
    const char* english; // a pattern matched against the whole reason, case-insensitive
    const char* czech;
};

// The reasons that reading and writing files meets: the C library's texts for the error numbers and the
// texts of Qt's file classes (some name the file, which our message already does).
constexpr Reason kReasons[] = {
    {"Permission denied", "přístup odepřen"},
    {"Operation not permitted", "operace není povolena"},
    {"No such file or directory", "soubor nebo složka neexistuje"},
    {"Not a directory", "část cesty není složka"},
    {"Is a directory", "jde o složku, ne o soubor"},
    {"File exists", "soubor už existuje"},
    {"No space left on device", "na disku není místo"},
    {"Disk quota exceeded", "překročena kvóta disku"},
    {"Read-only file system", "disk je jen pro čtení"},
    {"Input/output error", "chyba vstupu a výstupu zařízení"},
    {"File name too long", "název souboru je příliš dlouhý"},
    {"Too many open files", "příliš mnoho otevřených souborů"},
    {"Device or resource busy", "zařízení je zaneprázdněno"},
    {"Text file busy", "soubor je právě spuštěn"},
    {"Stale file handle", "soubor na síťovém disku už není dostupný"},
    {"Existing file .* is not writable", "soubor nelze přepsat"},
    {"Filename refers to a directory", "jde o složku, ne o soubor"},
    {"Writing canceled by application", "zápis byl přerušen"},
    {"Partial write\\. Partition full\\?", "zapsána jen část, disk je asi plný"},
    {"Destination file exists", "cílový soubor už existuje"},
    {"Cannot remove source file", "původní soubor nelze odstranit"},
    {"Cannot open .* for input", "soubor nelze otevřít pro čtení"},
    {"Cannot open for output", "soubor nelze otevřít pro zápis"},
    {"Cannot create .* for output", "soubor nelze vytvořit"},
    {"Failure to write block", "blok dat nelze zapsat"},
    {"Will not rename sequential file using block copy", "soubor nelze přejmenovat"},
    {"Unknown error", "neznámá chyba"},
};

} // namespace

std::string czechSystemReason(const QString& reason) {
    const QString text = reason.trimmed();
    for (const Reason& known : kReasons) {
        // Anchoring makes a row fit only the entire reason; otherwise a longer text that merely
        // contains "File exists" would get that translation and lose the rest of its meaning.
        const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(QString::fromLatin1(known.english)),
            QRegularExpression::CaseInsensitiveOption);
        if (pattern.match(text).hasMatch())
            return known.czech;
    }
    return "chyba systému při práci se souborem";
}
