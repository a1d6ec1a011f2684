// Replacing what XML 1.0 forbids in a text, byte by byte, by the replacement character.
#include "puzzle/xml_text.h"

#include <cstdint>

namespace {

// U+FFFD in UTF-8.
const char* const replacement = "\xEF\xBF\xBD";

// True for a code point XML 1.0 allows in a document.
bool isXmlCharacter(std::uint32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// The length of the allowed character that starts at text[at], or 0 when none does.
std::size_t allowedCharacterAt(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t least = 0;  // below it the sequence is overlong
    if (lead < 0x80) {
        return isXmlCharacter(lead) ? 1 : 0;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - at < length) {
        return 0;
    }
    for (std::size_t i = at + 1; i < at + length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return code >= least && isXmlCharacter(code) ? length : 0;
}

}  // namespace

std::string xmlDocumentText(const std::string& text) {
    std::string fit;
    fit.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = allowedCharacterAt(text, at);
        if (length == 0) {
            fit += replacement;
            ++at;
        } else {
            fit.append(text, at, length);
            at += length;
        }
    }
    return fit;
}
