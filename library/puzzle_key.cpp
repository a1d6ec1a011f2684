// The puzzle key: 128-bit FNV-1a over a fixed spelling of the clue table.
#include "library/puzzle_key.h"

#include <cstdint>

namespace {

// A 128-bit number as two 64-bit halves, since C++17 has no 128-bit integer.
struct Wide {
    std::uint64_t high;
    std::uint64_t low;
};

// FNV-1a's 128-bit offset basis and prime (2^88 + 0x13b).
constexpr Wide offsetBasis{0x6c62272e07bb0142u, 0x62b821756295c58du};
constexpr std::uint64_t primeLow = 0x13bu;
constexpr int primeShift = 88 - 64;

// The high 64 bits of a * b.
std::uint64_t highProduct(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLow = a & 0xffffffffu;
    const std::uint64_t aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xffffffffu;
    const std::uint64_t bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t middle1 = aHigh * bLow + (lowLow >> 32);
    const std::uint64_t middle2 = aLow * bHigh + (middle1 & 0xffffffffu);
    return aHigh * bHigh + (middle1 >> 32) + (middle2 >> 32);
}

// hash * prime, modulo 2^128.
Wide timesPrime(Wide hash) {
    Wide product;
    product.low = hash.low * primeLow;
    product.high =
        highProduct(hash.low, primeLow) + hash.high * primeLow + (hash.low << primeShift);
    return product;
}

class KeyHash {
  public:
    void addByte(std::uint8_t byte) {
        hash_.low ^= byte;
        hash_ = timesPrime(hash_);
    }
    // Four bytes, lowest first, so every system spells a number alike.
    void addNumber(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            addByte(static_cast<std::uint8_t>(bits >> shift));
        }
    }
    std::string hex() const {
        static const char digits[] = "0123456789abcdef";
        std::string text;
        for (const std::uint64_t half : {hash_.high, hash_.low}) {
            for (int shift = 60; shift >= 0; shift -= 4) {
                text += digits[(half >> shift) & 0xfu];
            }
        }
        return text;
    }

  private:
    Wide hash_ = offsetBasis;
};

}  // namespace

std::string puzzleKeyOf(const PuzzleClues& clues) {
    KeyHash hash;
    hash.addNumber(clues.width);
    hash.addNumber(clues.height);
    hash.addByte(clues.colorMode ? 1 : 0);
    // Each line's run count first, so runs cannot slide from one line into the next.
    for (const RunLine& line : clues.lines) {
        hash.addNumber(static_cast<std::int32_t>(line.size()));
        for (const Run& run : line) {
            hash.addNumber(run.length);
            hash.addNumber(clues.colorMode ? run.color : 0);
        }
    }
    return hash.hex();
}
