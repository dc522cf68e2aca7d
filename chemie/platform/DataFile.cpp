/*
 * Opens data files by name and reads them as counted text lines or as raw bytes, throwing IoError
 * with a Czech message when a file cannot be opened or its content falls short. Both constructors
 * resolve the name through findDataFile and keep the shown name for messages. In the text reader
 * readInt is built on readLine, whose count lets fail point at the line read last. In the binary
 * reader bytes and words rest on one block read that reports short counts.
 */
#include "platform/DataFile.h"

#include "platform/Cp1250.h"
#include "platform/IoError.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

std::string openFailure(const std::string& name) {
    return "Soubor " + name + " nelze otevřít: nebyl nalezen nebo jej nelze číst.";
}

// The parameter is unsigned so that the accented letters of code page 1250, from 0x80 up, count as
// text; as negative chars they would pass for blanks.
bool isBlankOrControl(unsigned char ch) {
    return ch <= ' ' || ch == 0x7F;
}

} // namespace

TextFile::TextFile(const std::string& name) {
    const std::string path = findDataFile(name);
    name_ = shownFileName(name, path);
    in_.open(path, std::ios::binary);
    if (!in_)
        throw IoError(openFailure(name_));
}

bool TextFile::atEnd() {
    return in_.peek() == std::char_traits<char>::eof();
}

std::string TextFile::readLine() {
    std::string line;
    if (atEnd())
        return line;
    std::getline(in_, line);
    if (in_.bad())
        fail("chyba při čtení");
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    ++line_;
    return line;
}

int TextFile::readInt() {
    std::string line;
    std::size_t pos = 0;
    for (;;) {
        if (atEnd())
            fail("soubor končí, očekáváno celé číslo");
        line = readLine();
        pos = 0;
        while (pos < line.size() && isBlankOrControl(static_cast<unsigned char>(line[pos])))
            ++pos;
        if (pos < line.size())
            break;
    }
    std::size_t end = pos;
    while (end < line.size() && !isBlankOrControl(static_cast<unsigned char>(line[end])))
        ++end;
    // The loop above ended on a visible character, so the word has at least one character and
    // word[0] is valid. "  42 abc" gives pos 2, end 4 and the word "42".
    const std::string word = line.substr(pos, end - pos);
    std::size_t digits = (word[0] == '-' || word[0] == '+') ? 1 : 0;
    const bool numeric =
        digits < word.size() && std::all_of(word.begin() + static_cast<long>(digits), word.end(),
                                            [](unsigned char c) { return std::isdigit(c); });
    if (!numeric)
        fail("očekáváno celé číslo, nalezeno \"" + cp1250ToUtf8(word) + "\"");
    // The sum is checked after each digit while still a long long, so it cannot overflow before
    // the test. The limit applies to the magnitude, before the sign: -2147483647 is the lowest
    // number accepted.
    long long value = 0;
    for (std::size_t i = digits; i < word.size(); ++i) {
        value = value * 10 + (word[i] - '0');
        if (value > INT_MAX)
            fail("číslo " + word + " je příliš velké");
    }
    return word[0] == '-' ? static_cast<int>(-value) : static_cast<int>(value);
}

void TextFile::rewind() {
    // Cleared first, because seekg does nothing on a stream whose failbit is set.
    in_.clear();
    in_.seekg(0);
    line_ = 0;
}

void TextFile::fail(const std::string& reason) const {
    throw IoError("Soubor " + name_ + ", řádek " + std::to_string(line_) + ": " + reason + ".");
}

BinaryFile::BinaryFile(const std::string& name) {
    const std::string path = findDataFile(name);
    name_ = shownFileName(name, path);
    in_.open(path, std::ios::binary);
    if (!in_)
        throw IoError(openFailure(name_));
}

std::size_t BinaryFile::read(char* buffer, std::size_t n) {
    in_.read(buffer, static_cast<std::streamsize>(n));
    if (in_.bad())
        fail("chyba při čtení");
    const auto got = static_cast<std::size_t>(in_.gcount());
    // A short read sets failbit and eofbit, which would block later reads; they are dropped so
    // that the caller can seek back and go on. With 100 bytes left, a request for 512 returns 100
    // and the next one 0.
    if (got < n)
        in_.clear(in_.rdstate() & ~(std::ios::failbit | std::ios::eofbit));
    return got;
}

void BinaryFile::readExactly(char* buffer, std::size_t n) {
    if (read(buffer, n) != n)
        fail("soubor je zkrácený");
}

std::uint8_t BinaryFile::readByte() {
    char byte = 0;
    readExactly(&byte, 1);
    return static_cast<std::uint8_t>(byte);
}

std::int16_t BinaryFile::readWord() {
    char bytes[2];
    readExactly(bytes, 2);
    // The low byte comes first: 0x34 0x12 gives 0x1234, and 0xFF 0xFF gives -1.
    return wordAt(bytes);
}

void BinaryFile::seek(std::size_t offset) {
    in_.seekg(static_cast<std::streamoff>(offset));
}

void BinaryFile::fail(const std::string& reason) const {
    throw IoError("Soubor " + name_ + ": " + reason + ".");
}
