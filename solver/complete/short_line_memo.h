// Recent results of short black-and-white line solves, kept by the line's cells as two words:
// probing solves the same line contents again and again, and for a short line the key is cheap
// enough that a hit costs less than the solve.
#pragma once

#include <cstdint>
#include <vector>

// A line of up to 64 cells as bit sets: bit i of `blank` when cell i may be blank, of `filled`
// when it may be filled.
struct ShortLine {
    std::uint64_t blank = 0;
    std::uint64_t filled = 0;
};

constexpr std::int32_t longestShortLine = 64;

class ShortLineMemo {
  public:
    // Off: remembers nothing, and takes no memory.
    ShortLineMemo() = default;

    // Makes room for a fixed number of results of each of `lines` lines, forgetting any.
    void start(std::int32_t lines);
    bool enabled() const { return !slots_.empty(); }

    // On a hit, `result` is what the line's cells solved to and `solved` whether a placement
    // fitted; true then.
    bool recall(std::int32_t line, ShortLine cells, ShortLine& result, bool& solved) const;
    // Keeps the result of solving the line's cells, in place of an older one.
    void store(std::int32_t line, ShortLine cells, ShortLine result, bool solved);

  private:
    struct Slot {
        ShortLine cells;  // no bit in either word: an empty slot (no line has such cells)
        ShortLine result;
        bool solved = false;
    };

    std::size_t slotOf(std::int32_t line, ShortLine cells) const;

    std::vector<Slot> slots_;
};
