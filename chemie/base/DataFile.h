#pragma once

#include "base/DataFolders.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

// Data files are opened by name, found by findDataFile; name() is how messages call the file.

// The text of a fault at a line of a data file: "Soubor X, řádek N: reason." (line 0: "Soubor X: reason.").
// The readers and the checker word every such fault so.
std::string lineErrorText(const std::string& file, int line, const std::string& reason);
// The error of a reader at a line of a data file, with that text.
[[noreturn]] void failAtLine(const std::string& file, int line, const std::string& reason);

// A text file read line by line, as code page 1250 lines ended by CR LF (plain LF is accepted too). A file
// that starts with the UTF-8 byte-order mark, or is well-formed UTF-8 with at least one character outside
// ASCII, is read as UTF-8 and each line converted to code page 1250; a character that code page 1250 cannot
// hold is refused at its line.
class TextFile {
public:
    explicit TextFile(const std::string& name);

    const std::string& name() const { return name_; }
    int lineNumber() const { return line_; } // of the line read last
    bool atEnd() const { return pos_ == content_.size(); }
    bool isUtf8() const { return utf8_; }

    // The next line without its line end; at the end of the file an empty line.
    std::string readLine();
    // The next line, which must be there and hold more than blanks: a line lost or added would shift all
    // that follows. `what` names the line in the message.
    std::string readTextLine(const std::string& what);
    // An integer line: blanks before the number are skipped, the number ends at the first blank or control
    // character and the rest of its line is ignored. An empty line is refused at its own line.
    int readInt();
    // An integer line whose value must lie in lo .. hi; `what` names the value in the message.
    int readInt(int lo, int hi, const std::string& what);
    // Back to the first line.
    void rewind();

    // Refuses a line that is the marker followed by blanks: an editor's trailing blank would otherwise turn
    // the marker into text and shift everything after it.
    void refuseSpoiltMarker(std::string_view line, std::string_view marker) const;

    [[noreturn]] void fail(const std::string& reason) const;

private:
    std::string name_;
    std::string content_;
    std::size_t pos_ = 0; // of the next line
    bool utf8_ = false;
    int line_ = 0;
};

// A binary file read in blocks, with little-endian words.
class BinaryFile {
public:
    explicit BinaryFile(const std::string& name);

    const std::string& name() const { return name_; }
    // Reads up to n bytes into buffer; returns how many were read (fewer only at the end of the file).
    std::size_t read(char* buffer, std::size_t n);
    std::uint8_t readByte();
    std::int16_t readWord();
    void seek(std::size_t offset);

    [[noreturn]] void fail(const std::string& reason) const;

private:
    void readExactly(char* buffer, std::size_t n);

    std::string name_;
    std::ifstream in_;
};

inline std::int16_t wordAt(const char* bytes) {
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[0]) |
                                     (static_cast<std::uint8_t>(bytes[1]) << 8));
}
