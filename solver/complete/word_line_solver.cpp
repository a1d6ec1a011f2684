// One-word reachability. Place p (0..n) is bit p, as in the long-line solver: a run's ends
// come from its fitting starts by one shift, the blanks after them by one addition. The
// backward sweep runs on the reversed line; its rows are turned back by one bit reversal each.
#include "solver/complete/word_line_solver.h"

#include <algorithm>
#include <cassert>
#include <climits>

#include "solver/complete/bit_reversal.h"

namespace {

__extension__ typedef unsigned __int128 Wide;

// Rows 0..m of a sweep; a line of longestOneWordLine cells holds at most 64 runs.
constexpr std::int32_t mostRows = (longestOneWordLine + 1) / 2 + 1;

template <class Word>
constexpr std::int32_t bitsOf = static_cast<std::int32_t>(sizeof(Word) * CHAR_BIT);

std::uint64_t reversed(std::uint64_t x) {
    return reversedBits(x);
}

Wide reversed(Wide x) {
    const auto low = static_cast<std::uint64_t>(x);
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return (static_cast<Wide>(reversedBits(low)) << 64) | reversedBits(high);
}

// The places s where cells s..s + length - 1 may all be filled; `filled` has no bits past the
// line, so no run fits over its end. Doubling the window: fits of h and of h places on.
template <class Word>
Word fitsOf(Word filled, std::int32_t length) {
    Word fits = filled;
    for (std::int32_t have = 1; have < length;) {
        const std::int32_t step = std::min(have, length - have);
        fits &= fits >> step;
        have += step;
    }
    return fits;
}

// reach(p) = seeds(p) or (reach(p - 1) and open(p)): adding the seeds to c = open | seeds
// clears each block of c from its lowest seed up.
template <class Word>
Word spread(Word seeds, Word open) {
    const Word c = open | seeds;
    return (c & ~(c + seeds)) | seeds;
}

// Row j of `reach`: the places where the first j runs (taken from the line's end when
// `backward`) can have ended, every other cell before blank. Row j of `starts`: where run j
// can start.
template <class Word>
void sweep(const Run* runs, std::int32_t m, bool backward, Word blank, Word filled, Word* reach,
           Word* starts) {
    const Word open = blank << 1;  // open(p): cell p - 1 may be blank
    reach[0] = spread(Word{1}, open);
    for (std::int32_t j = 1; j <= m; ++j) {
        const std::int32_t length = runs[backward ? m - j : j - 1].length;
        // Run j starts where the runs before end, after a blank unless it is the first.
        const Word can = j == 1 ? reach[0] : (reach[j - 1] & blank) << 1;
        starts[j] = can & fitsOf(filled, length);
        reach[j] = spread(starts[j] << length, open);
    }
}

template <class Word>
bool solveIn(const Run* runs, std::int32_t m, ValueMask* cells, std::int32_t n) {
    constexpr std::int32_t bits = bitsOf<Word>;
    Word blank = 0;
    Word filled = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        blank |= static_cast<Word>(cells[i] & blankValue) << i;
        filled |= static_cast<Word>((cells[i] & colorValue(0)) >> 1) << i;
    }
    Word reach[mostRows];
    Word starts[mostRows];
    sweep(runs, m, false, blank, filled, reach, starts);
    if (((reach[m] >> n) & 1) == 0) {
        return false;
    }
    // Cell i of the reversed line is cell n - 1 - i: the whole word reversed, moved down.
    auto back = [n](Word x) { return reversed(x) >> (bits - n); };
    Word reachBack[mostRows];
    Word startsBack[mostRows];
    sweep(runs, m, true, back(blank), back(filled), reachBack, startsBack);

    // Cell c blank between runs j and j + 1: the first j end by c, the rest start after it,
    // which is the backward row m - j at n - c - 1.
    Word maybeBlank = 0;
    for (std::int32_t j = 0; j <= m; ++j) {
        maybeBlank |= reach[j] & back(reachBack[m - j]);
    }
    maybeBlank &= blank;
    // Run j placed at s: it starts at s from the start, and at n - s - length from the end.
    Word maybeFilled = 0;
    for (std::int32_t j = 1; j <= m; ++j) {
        const std::int32_t length = runs[j - 1].length;
        Word cover = starts[j] & (reversed(startsBack[m - j + 1]) >> (bits - 1 - n + length));
        for (std::int32_t have = 1; have < length;) {
            const std::int32_t step = std::min(have, length - have);
            cover |= cover << step;
            have += step;
        }
        maybeFilled |= cover;
    }
    for (std::int32_t i = 0; i < n; ++i) {
        const auto canBlank = static_cast<ValueMask>((maybeBlank >> i) & 1);
        const auto canFill = static_cast<ValueMask>((maybeFilled >> i) & 1);
        cells[i] &= canBlank * blankValue | canFill * colorValue(0);
    }
    return true;
}

}  // namespace

bool solveOneWordLine(const Run* runs, std::int32_t m, ValueMask* cells, std::int32_t n) {
    assert(n > 0 && n <= longestOneWordLine && m >= 0);
    std::int32_t needed = m > 0 ? -1 : 0;
    for (std::int32_t j = 0; j < m; ++j) {
        needed += runs[j].length + 1;
    }
    if (needed > n) {
        return false;
    }
    return n < bitsOf<std::uint64_t> ? solveIn<std::uint64_t>(runs, m, cells, n)
                                     : solveIn<Wide>(runs, m, cells, n);
}
