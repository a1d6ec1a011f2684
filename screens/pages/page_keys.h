// The virtual-key codes the library's pages answer to (the numbering every backend's key
// messages use).
#pragma once

#include <cstdint>

namespace PageKey {
constexpr std::uint32_t Backspace = 0x08;
constexpr std::uint32_t Return = 0x0D;
constexpr std::uint32_t Escape = 0x1B;
constexpr std::uint32_t PageUp = 0x21;
constexpr std::uint32_t PageDown = 0x22;
constexpr std::uint32_t Left = 0x25;
constexpr std::uint32_t Up = 0x26;
constexpr std::uint32_t Right = 0x27;
constexpr std::uint32_t Down = 0x28;
}  // namespace PageKey
