/*
 * Converts texts between code page 1250, QString and UTF-8, and checks UTF-8 for being
 * well-formed. Both directions rest on kUnicode: toQString indexes it by byte, and byteOf turns it
 * round for the way back. The two ways into the code page differ in strictness: toCp1250 replaces
 * what does not fit, while utf8ToCp1250 gives up and names the character.
 */
#include "base/Cp1250.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace {

// Every byte of code page 1250; the five unassigned bytes map to the control characters of the same value,
// so that any byte survives the way there and back.
constexpr std::array<char16_t, 256> kUnicode = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008, 0x0009, 0x000A, 0x000B, 0x000C,
    0x000D, 0x000E, 0x000F, 0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017, 0x0018, 0x0019,
    0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F, 0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026,
    0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033,
    0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x0040,
    0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D,
    0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A,
    0x005B, 0x005C, 0x005D, 0x005E, 0x005F, 0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074,
    0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F, 0x20AC, 0x0081,
    0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D,
    0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0161, 0x203A,
    0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8,
    0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5,
    0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2,
    0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC,
    0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9,
    0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6,
    0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The reverse of kUnicode, filled on the first call and shared afterwards, so the two directions
// cannot drift apart.
const std::unordered_map<char16_t, char>& byteOf() {
    static const auto table = [] {
        std::unordered_map<char16_t, char> map;
        for (int b = 0; b < 256; ++b)
            map.emplace(kUnicode[b], static_cast<char>(b));
        return map;
    }();
    return table;
}

} // namespace

QString toQString(std::string_view cp1250) {
    QString text(static_cast<qsizetype>(cp1250.size()), Qt::Uninitialized);
    // The cast to unsigned char is needed where char is signed: byte 0xE8 would be -24 and point
    // before the table, but as 232 it finds U+010D, č.
    for (std::size_t i = 0; i < cp1250.size(); ++i)
        text[static_cast<qsizetype>(i)] = QChar(kUnicode[static_cast<unsigned char>(cp1250[i])]);
    return text;
}

// Never fails, but loses what the code page lacks. It works by UTF-16 units, so a character stored
// as a surrogate pair becomes two question marks.
std::string toCp1250(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    const auto& map = byteOf();
    for (QChar ch : text) {
        auto it = map.find(ch.unicode());
        bytes.push_back(it == map.end() ? '?' : it->second);
    }
    return bytes;
}

std::string cp1250ToUtf8(std::string_view cp1250) {
    return toQString(cp1250).toStdString();
}

namespace {

// The length of the UTF-8 sequence at the start of `bytes`, or 0 when it is not well-formed.
std::size_t utf8SequenceLength(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // The caller must pass at least one byte; both callers loop only while some text is left.
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    // Leads 0xC0 and 0xC1 are left out because they could only encode values below 0x80, which
    // take one byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 the second byte starts at 0xA0, because E0 A0 80 is U+0800, the first
        // character that needs three bytes.
        if (lead == 0xE0)
            low = 0xA0; // overlong
        // ED 9F BF is U+D7FF; the next value, ED A0 80, would be the surrogate U+D800.
        if (lead == 0xED)
            high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90; // overlong
        // F4 8F BF BF is U+10FFFF, the last code point there is.
        if (lead == 0xF4)
            high = 0x8F; // above U+10FFFF
    } else {
        return 0;
    }
    // The size is tested first, so a sequence cut off at the end gives 0 and no byte past the end
    // is read.
    if (bytes.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

} // namespace

// Removes one whole sequence at a time until nothing is left or one is malformed. Empty text
// counts as valid.
bool isValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t length = utf8SequenceLength(bytes);
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

// Returns nothing at the first character without a byte in the code page and puts that character's
// UTF-8 bytes into unmappable; on success unmappable is left untouched.
std::optional<std::string> utf8ToCp1250(std::string_view utf8, std::string& unmappable) {
    std::string bytes;
    bytes.reserve(utf8.size());
    const auto& map = byteOf();
    while (!utf8.empty()) {
        // A malformed byte is taken alone. fromUtf8 turns it into U+FFFD, which the table lacks,
        // so it is reported like any other character that does not fit.
        const std::size_t length = std::max<std::size_t>(utf8SequenceLength(utf8), 1);
        const QString character = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(length));
        // A four-byte sequence becomes two UTF-16 units and cannot be in the table. C4 8D becomes
        // the single unit U+010D and gives byte 0xE8.
        const auto it = character.size() == 1 ? map.find(character.front().unicode()) : map.end();
        if (it == map.end()) {
            unmappable = std::string(utf8.substr(0, length));
            return std::nullopt;
        }
        bytes.push_back(it->second);
        utf8.remove_prefix(length);
    }
    return bytes;
}
