// Titles and authors made fit for XML: allowed characters kept, everything else replaced byte
// by byte with U+FFFD.
#include <gtest/gtest.h>

#include "puzzle/xml_text.h"

namespace {

// U+FFFD, the replacement character, in UTF-8.
const std::string r = "\xEF\xBF\xBD";

// A rejected sequence gives one replacement for each of its bytes, not one for the whole, and
// reading goes on at the next byte: E2 82 x becomes two replacements and the x.
TEST(XmlDocumentText, KeepsAllowedCharactersAndReplacesEachOtherByte) {
    struct Case {
        const char* name;
        // A std::string and not a char pointer, since one case contains a zero byte, which would
        // end a C string early.
        std::string text;
        std::string fit;
    };
    // Some literals are split in two because a hex escape swallows every hex digit after it:
    // "\x01b" would be one escape, not the byte 01 and a b.
    const Case cases[] = {
        {"plain text and markup characters", "Flag & <pole>", "Flag & <pole>"},
        {"tab and line ends", "a\tb\nc\rd", "a\tb\nc\rd"},
        {"two, three and four byte characters", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x90\x9E",
         "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x90\x9E"},
        {"the highest characters allowed", "\xEF\xBF\xBD\xF4\x8F\xBF\xBF",
         "\xEF\xBF\xBD\xF4\x8F\xBF\xBF"},
        {"control characters",
         std::string("a\x01"
                     "b\x1F\x7F",
                     5) +
             std::string(1, '\0'),
         "a" + r + "b" + r + "\x7F" + r},
        {"a lone lead byte, and one at the end",
         "Ana \xCB"
         "C\xE2",
         "Ana " + r + "C" + r},
        {"a stray continuation byte", "\x80x", r + "x"},
        {"a sequence cut short", "\xE2\x82x", r + r + "x"},
        {"overlong forms", "\xC0\xAF\xE0\x80\xAF", r + r + r + r + r},
        {"a surrogate", "\xED\xA0\x80", r + r + r},
        {"U+FFFE and U+FFFF", "\xEF\xBF\xBE\xEF\xBF\xBF", r + r + r + r + r + r},
        {"above U+10FFFF", "\xF4\x90\x80\x80\xF8", r + r + r + r + r},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(xmlDocumentText(c.text), c.fit) << c.name;
    }
}

}  // namespace
