// The character set of the game's texts: Windows code page 1252.
#pragma once

#include <cstdint>

// The Unicode character of a code-page-1252 byte. The five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their own value, as Windows maps them.
char32_t windows1252ToUnicode(std::uint8_t code);
