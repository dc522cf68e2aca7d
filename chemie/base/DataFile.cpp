/*
 * Reads data files, text held whole in memory and binary straight from a stream, and reports read
 * failures as IoError naming the file. The text constructor loads the content and settles its
 * encoding once. After that only readLine moves the position and line count forward; readTextLine
 * and both readInt go through it, so a fault found after a read names the line just read. Binary
 * bytes and words pass through read, whose short count readExactly turns into an error.
 */
#include "base/DataFile.h"

#include "base/Cp1250.h"
#include "base/IoError.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <iterator>
#include <optional>

namespace {

std::string openFailure(const std::string& name) {
    return "Soubor " + name + " nelze otevřít: nebyl nalezen nebo jej nelze číst.";
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool isBlankOrControl(unsigned char ch) {
    return ch <= ' ' || ch == 0x7F;
}

} // namespace

TextFile::TextFile(const std::string& name) {
    const std::string path = findDataFile(name);
    name_ = shownFileName(name, path);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw IoError(openFailure(name_));
    content_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad())
        throw IoError("Soubor " + name_ + ": chyba při čtení.");
    if (content_.starts_with(kUtf8Mark)) {
        utf8_ = true;
        // The mark is not part of the first line; left in, it would stand before the first number
        // or text. rewind has to skip it again for the same reason.
        pos_ = kUtf8Mark.size();
    } else {
        // Pure ASCII has the same bytes in both encodings, so it needs no conversion and stays on
        // the plain path. One ill-formed sequence anywhere makes the whole file code page 1250.
        utf8_ = !std::all_of(content_.begin(), content_.end(), [](unsigned char c) { return c < 0x80; }) &&
                isValidUtf8(content_);
    }
}

std::string TextFile::readLine() {
    if (atEnd())
        return {};
    const std::size_t end = std::min(content_.find('\n', pos_), content_.size());
    std::string line = content_.substr(pos_, end - pos_);
    // atEnd compares for equality, so the position must not pass the size. For "A" without a line
    // end, end is 1 and the position stays 1, not 2. For "5\n" it becomes 2, the size, so a final
    // line end adds no empty line.
    pos_ = std::min(end + 1, content_.size());
    ++line_;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (!utf8_)
        return line;
    // Only a file with the byte-order mark can fail here: without one, the constructor has already
    // checked the whole content, and cutting at ASCII line ends keeps it well-formed.
    if (!isValidUtf8(line))
        fail("soubor v kódování UTF-8 má na tomto řádku neplatný bajt");
    std::string unmappable;
    std::optional<std::string> cp1250 = utf8ToCp1250(line, unmappable);
    if (!cp1250)
        fail("znak \"" + unmappable + "\" nelze zapsat v kódování windows-1250, které program používá");
    return *std::move(cp1250);
}

std::string TextFile::readTextLine(const std::string& what) {
    if (atEnd())
        fail("soubor končí, chybí " + what);
    std::string line = readLine();
    if (line.find_first_not_of(' ') == std::string::npos)
        fail("na tomto řádku má být " + what + ", je prázdný");
    return line;
}

int TextFile::readInt() {
    // No line has been read when the count is still 0, which tells an empty file from one that
    // ends too early; in the second case the message carries the number of the last line read.
    if (atEnd())
        fail(line_ == 0 ? "soubor je prázdný" : "soubor končí, očekáváno celé číslo");
    const std::string line = readLine();
    std::size_t pos = 0;
    while (pos < line.size() && isBlankOrControl(static_cast<unsigned char>(line[pos])))
        ++pos;
    if (pos == line.size())
        fail("očekáváno celé číslo, nalezen prázdný řádek");
    std::size_t end = pos;
    while (end < line.size() && !isBlankOrControl(static_cast<unsigned char>(line[end])))
        ++end;
    const std::string word = line.substr(pos, end - pos);
    // Skips one sign, so "-12" has its digits from index 1. A sign alone leaves none and is
    // refused, as is "12a", because the whole word must be digits.
    std::size_t digits = (word[0] == '-' || word[0] == '+') ? 1 : 0;
    const bool numeric =
        digits < word.size() && std::all_of(word.begin() + static_cast<long>(digits), word.end(),
                                            [](unsigned char c) { return std::isdigit(c); });
    if (!numeric)
        fail("očekáváno celé číslo, nalezeno \"" + cp1250ToUtf8(word) + "\"");
    long long value = 0;
    for (std::size_t i = digits; i < word.size(); ++i) {
        value = value * 10 + (word[i] - '0');
        // Tested after each digit, so the value before a step is at most INT_MAX and the next
        // multiplication fits long long however long the word is.
        if (value > INT_MAX)
            fail("číslo " + word + " je příliš velké");
    }
    return word[0] == '-' ? static_cast<int>(-value) : static_cast<int>(value);
}

int TextFile::readInt(int lo, int hi, const std::string& what) {
    const int value = readInt();
    if (value < lo || value > hi)
        fail(what + " musí být " + std::to_string(lo) + " až " + std::to_string(hi) + ", nalezeno " +
             std::to_string(value));
    return value;
}

void TextFile::rewind() {
    pos_ = utf8_ && content_.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0;
    line_ = 0;
}

void TextFile::refuseSpoiltMarker(std::string_view line, std::string_view marker) const {
    if (line.size() > marker.size() && line.starts_with(marker) &&
        line.find_first_not_of(" \t", marker.size()) == std::string_view::npos)
        fail("oddělovač \"" + std::string(marker) + "\" má za sebou mezery, má stát na řádku sama");
}

std::string lineErrorText(const std::string& file, int line, const std::string& reason) {
    const std::string where = line > 0 ? ", řádek " + std::to_string(line) : "";
    return "Soubor " + file + where + ": " + reason + ".";
}

void failAtLine(const std::string& file, int line, const std::string& reason) {
    throw IoError(lineErrorText(file, line, reason));
}

void TextFile::fail(const std::string& reason) const {
    failAtLine(name_, line_, reason);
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
    // A short read sets the fail and end bits, and with the fail bit left on, later seeks and
    // reads would do nothing. Clearing both lets the caller seek back and go on.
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
    return wordAt(bytes);
}

void BinaryFile::seek(std::size_t offset) {
    in_.seekg(static_cast<std::streamoff>(offset));
}

void BinaryFile::fail(const std::string& reason) const {
    throw IoError("Soubor " + name_ + ": " + reason + ".");
}
