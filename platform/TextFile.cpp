/*
 * Turns a file's bytes into UTF-8 text. DecodeText picks the encoding from a leading byte-order
 * mark (UTF-8, UTF-16 little or big endian); without one it keeps bytes that already form
 * well-formed UTF-8 and reads anything else as Windows-1252. ReadTextFile reads the whole file
 * through ReadFileBytes, whose EInOutError passes through, and decodes it.
 */
#include "platform/TextFile.h"

#include <cstdint>

#include "platform/SysUtils.h"

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// Encodes one code point in one to four bytes chosen by its range, e.g. U+00E9 gives C3 A9;
// callers only pass values up to U+10FFFF.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16 code units (after the byte-order mark) to UTF-8.
std::string Utf16ToUtf8(std::string_view units, bool littleEndian) {
    std::string out;
    out.reserve(units.size() / 2);
    auto unitAt = [&](size_t i) {
        const auto a = static_cast<unsigned char>(units[i]);
        const auto b = static_cast<unsigned char>(units[i + 1]);
        return static_cast<char16_t>(littleEndian ? (a | (b << 8)) : ((a << 8) | b));
    };
    // An odd trailing byte is left out of the loop and becomes a single U+FFFD at the end.
    const size_t n = units.size() - units.size() % 2;
    for (size_t i = 0; i < n; i += 2) {
        const char16_t u = unitAt(i);
        const bool high = u >= 0xD800 && u <= 0xDBFF;
        const bool low = u >= 0xDC00 && u <= 0xDFFF;
        // The bound keeps unitAt(i + 2) inside the data; e.g. D83D followed by DE00 gives 0x10000
        // + (0x3D << 10) + 0x200 = U+1F600.
        if (high && i + 2 < n) {
            const char16_t next = unitAt(i + 2);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (next - 0xDC00));
                // Together with the loop step this skips both units of the pair.
                i += 2;
                continue;
            }
        }
        // A lone high or low surrogate becomes U+FFFD instead of being encoded.
        AppendUtf8(out, high || low ? ReplacementCharacter : static_cast<char32_t>(u));
    }
    if (n != units.size()) AppendUtf8(out, ReplacementCharacter);
    return out;
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view bytes) {
    size_t i = 0;
    const size_t n = bytes.size();
    auto at = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
    while (i < n) {
        const unsigned char b = at(i);
        if (b < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        // The narrowed ranges reject overlong forms after E0 and F0, surrogates after ED and code
        // points above U+10FFFF after F4; lead bytes C0, C1 and F5 upwards fail outright.
        unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0) low = 0xA0;
            if (b == 0xED) high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0) low = 0x90;
            if (b == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // A sequence cut short by the end of the data makes the whole text not UTF-8.
        if (i + length > n || at(i + 1) < low || at(i + 1) > high) return false;
        for (size_t k = 2; k < length; ++k)
            if ((at(i + k) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

// Windows-1252, the code page of the Windows tools that write such files:
// 0x80 to 0x9F hold typographic characters; the five bytes it leaves free
// stand for the control characters of the same codes, as Windows reads them.
constexpr char16_t Cp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Bytes outside 0x80 to 0x9F keep their own value as code point, so 0xA0 to 0xFF grow to
        // two bytes.
        AppendUtf8(out, b >= 0x80 && b <= 0x9F ? static_cast<char32_t>(Cp1252High[b - 0x80])
                                               : static_cast<char32_t>(b));
    }
    return out;
}

} // namespace

std::string DecodeText(std::string_view bytes) {
    // The mark checks run before IsUtf8, since UTF-16 data would otherwise fall to Windows-1252;
    // after a UTF-8 mark the rest is returned without validation.
    if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE")) return Utf16ToUtf8(bytes.substr(2), true);
    if (bytes.starts_with("\xFE\xFF")) return Utf16ToUtf8(bytes.substr(2), false);
    // Empty and pure ASCII input pass IsUtf8 and are returned unchanged.
    if (!IsUtf8(bytes)) return Cp1252ToUtf8(bytes);
    return std::string(bytes);
}

std::string ReadTextFile(const std::string& fileName) {
    return DecodeText(ReadFileBytes(fileName));
}
