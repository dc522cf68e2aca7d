#pragma once

#include "platform/DataFolders.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

// Data files are opened by name, found by findDataFile; name() is how messages call the file.

// A text file of code page 1250 lines ended by CR LF (plain LF is accepted too), read line by line.
class TextFile {
public:
    explicit TextFile(const std::string& name);

    const std::string& name() const { return name_; }
    int lineNumber() const { return line_; } // of the line read last
    bool atEnd();

    // The next line without its line end; at the end of the file an empty line.
    std::string readLine();
    // An integer line: blanks and empty lines before the number are skipped, the number ends at the first
    // blank or control character and the rest of its line is ignored.
    int readInt();
    // Back to the first line.
    void rewind();

    [[noreturn]] void fail(const std::string& reason) const;

private:
    std::string name_;
    std::ifstream in_;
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
