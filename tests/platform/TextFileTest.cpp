// Text files' bytes decoded into UTF-8, and every list file read through it.
#include <gtest/gtest.h>

#include "platform/Classes.h"
#include "platform/TextFile.h"
#include "tests/support/TempDir.h"

namespace {

// Building from byte values lets the cases below write zero bytes and values above 127 directly.
std::string Bytes(std::initializer_list<unsigned char> b) {
    return std::string(b.begin(), b.end());
}

TEST(TextFile, DecodeFollowsTheByteOrderMark) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
    };
    // A byte order mark picks the encoding and is dropped. Without a mark, valid UTF-8 is kept as
    // it is, and anything else is read whole as Windows-1252. Broken UTF-16 units (a lone
    // surrogate or an odd last byte) become U+FFFD, EF BF BD in UTF-8. For example, little-endian
    // 'A',0 is U+0041 and 0xD6,0 is U+00D6.
    const Case cases[] = {
        {"plain text as it stands", "a b\r\n", "a b\r\n"},
        {"empty", "", ""},
        {"UTF-8 mark dropped",
         "\xEF\xBB\xBF"
         "Größe",
         "Größe"},
        {"UTF-8 without a mark", "Größe", "Größe"},
        {"UTF-16 little endian", Bytes({0xFF, 0xFE, 'A', 0, 0xD6, 0, '\r', 0, '\n', 0}), "AÖ\r\n"},
        {"UTF-16 big endian", Bytes({0xFE, 0xFF, 0, 'A', 0x03, 0xA9}), "AΩ"},
        {"UTF-16 mark only", Bytes({0xFF, 0xFE}), ""},
        {"surrogate pair", Bytes({0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}), "\xF0\x9F\x98\x80"},
        {"lone high surrogate", Bytes({0xFF, 0xFE, 0x3D, 0xD8, 'x', 0}), "\xEF\xBF\xBDx"},
        {"lone low surrogate", Bytes({0xFE, 0xFF, 0xDE, 0x00}), "\xEF\xBF\xBD"},
        {"high surrogate at the end", Bytes({0xFF, 0xFE, 'x', 0, 0x3D, 0xD8}), "x\xEF\xBF\xBD"},
        {"trailing odd byte", Bytes({0xFF, 0xFE, 'x', 0, 'y'}), "x\xEF\xBF\xBD"},
        // Not UTF-8: the whole text is read as Windows-1252.
        {"Latin-1 letter", "RECT\xC9MM", "RECTÉMM"},
        {"Windows-1252 typography", Bytes({0x80, 0x93, 'x', 0x94, 0x9F}), "€“x”Ÿ"},
        {"a byte Windows-1252 leaves free", Bytes({0x81}), "\xC2\x81"},
        {"one bad byte among UTF-8", "\xC3\xA9 \xE9", "Ã© é"},
        {"UTF-8 cut off", "ab\xC3", "abÃ"},
        {"overlong form", "\xC0\xAF", "À¯"},
        {"surrogate in UTF-8", "\xED\xA0\x80", "í\xC2\xA0€"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "ô\xC2\x90€€"},
        {"four-byte UTF-8 kept", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeText(c.bytes), c.text) << c.what;
}

TEST(TextFile, ListsAreReadThroughTheDecoder) {
    TempDir dir;
    TStringList lines;
    // The big-endian bytes are decoded first and then split at CR LF, giving the two lines "a" and
    // "b".
    lines.LoadFromFile(dir.Write("be.txt", Bytes({0xFE, 0xFF, 0, 'a', 0, '\r', 0, '\n', 0, 'b'})));
    EXPECT_EQ(lines.ToVector(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ReadTextFile(dir.Write("bom.txt", "\xEF\xBB\xBFx")), "x");
    // The call is wrapped in try/catch instead of EXPECT_THROW because the exact message text is
    // checked.
    try {
        ReadTextFile(dir.File("missing.txt"));
        FAIL() << "a missing file was read";
    } catch (const EInOutError& e) {
        // The message carries the system's reason.
        EXPECT_EQ(e.Message(),
                  "Cannot open file \"" + dir.File("missing.txt") + "\". No such file or directory");
    }
}

} // namespace
