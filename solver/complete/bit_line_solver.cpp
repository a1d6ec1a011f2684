// Bit-set reachability for black-and-white lines. Place p (0..n) is bit p; a run's ends come
// from its fitting starts by one shift, and the blanks after them by one addition, whose carry
// runs along the blank cells. The backward half is the forward one on the reversed line.
#include "solver/complete/bit_line_solver.h"

#include <algorithm>
#include <cstddef>

namespace {

using Word = std::uint64_t;
constexpr std::int32_t wordBits = 64;

std::size_t sized(std::int32_t count) {
    return static_cast<std::size_t>(count);
}

bool bitAt(const Word* set, std::int32_t place) {
    return ((set[place / wordBits] >> (place % wordBits)) & 1) != 0;
}

void setBit(Word* set, std::int32_t place) {
    set[place / wordBits] |= Word{1} << (place % wordBits);
}

// to = from moved `by` places up; to may be from.
void shiftUp(Word* to, const Word* from, std::int32_t by, std::int32_t words) {
    const std::int32_t whole = by / wordBits;
    const std::int32_t part = by % wordBits;
    for (std::int32_t i = words - 1; i >= 0; --i) {
        const Word low = i - whole >= 0 ? from[i - whole] : 0;
        const Word below = i - whole - 1 >= 0 ? from[i - whole - 1] : 0;
        to[i] = part == 0 ? low : (low << part) | (below >> (wordBits - part));
    }
}

// to = from moved `by` places down; to may be from.
void shiftDown(Word* to, const Word* from, std::int32_t by, std::int32_t words) {
    const std::int32_t whole = by / wordBits;
    const std::int32_t part = by % wordBits;
    for (std::int32_t i = 0; i < words; ++i) {
        const Word high = i + whole < words ? from[i + whole] : 0;
        const Word above = i + whole + 1 < words ? from[i + whole + 1] : 0;
        to[i] = part == 0 ? high : (high >> part) | (above << (wordBits - part));
    }
}

Word reversedWord(Word x) {
    x = ((x >> 1) & 0x5555555555555555u) | ((x & 0x5555555555555555u) << 1);
    x = ((x >> 2) & 0x3333333333333333u) | ((x & 0x3333333333333333u) << 2);
    x = ((x >> 4) & 0x0F0F0F0F0F0F0F0Fu) | ((x & 0x0F0F0F0F0F0F0F0Fu) << 4);
    return __builtin_bswap64(x);
}

// to(p) = from(last - p) for places 0..last; from has no bit above last; to is not from.
void reverse(Word* to, const Word* from, std::int32_t last, std::int32_t words) {
    for (std::int32_t i = 0; i < words; ++i) {
        to[i] = reversedWord(from[words - 1 - i]);
    }
    shiftDown(to, to, words * wordBits - 1 - last, words);
}

// reach(p) = seeds(p) or (reach(p - 1) and open(p)): each seed spreads up over the open
// places after it. With c = open | seeds, adding the seeds to c clears every place of a
// block of c from its lowest seed up, and puts a carry just above the block, where c is 0.
void spread(Word* reach, const Word* seeds, const Word* open, std::int32_t words) {
    Word carry = 0;
    for (std::int32_t i = 0; i < words; ++i) {
        const Word seed = seeds[i];
        const Word c = open[i] | seed;
        const Word sum = c + seed;
        const Word total = sum + carry;
        carry = static_cast<Word>(sum < c) | static_cast<Word>(total < sum);
        reach[i] = (c & ~total) | seed;
    }
}

}  // namespace

BitLineWork::BitLineWork(std::int32_t maxLength, std::int32_t maxRuns)
    : maxRuns_(std::max(maxRuns, 0)),
      stride_((std::max(maxLength, 0) + wordBits) / wordBits),
      lengths_(2 * sized(maxRuns_) + 1),
      cellBits_(4 * sized(stride_)),
      forward_(2 * sized(maxRuns_ + 1) * sized(stride_)),
      backward_(2 * sized(maxRuns_ + 1) * sized(stride_)),
      scratch_(6 * sized(stride_)) {}

void BitLineWork::sweep(const std::int32_t* lengths, std::int32_t m, const Word* blank,
                        const Word* filled, Word* reach, Word* starts) {
    const std::int32_t w = words_;
    auto row = [this](Word* table, std::int32_t j) { return table + sized(j) * sized(stride_); };
    Word* const open = scratch_.data();  // open(p): cell p - 1 may be blank
    Word* const seeds = open + stride_;
    Word* const fits = seeds + stride_;
    Word* const moved = fits + stride_;
    shiftUp(open, blank, 1, w);
    std::fill_n(seeds, w, Word{0});
    seeds[0] = 1;
    spread(row(reach, 0), seeds, open, w);
    for (std::int32_t j = 1; j <= m; ++j) {
        const std::int32_t size = lengths[j - 1];
        Word* const start = row(starts, j);
        const Word* const before = row(reach, j - 1);
        // Run j starts where the runs before end, after a blank unless it is the first.
        for (std::int32_t i = 0; i < w; ++i) {
            start[i] = j == 1 ? before[i] : before[i] & blank[i];
        }
        if (j > 1) {
            shiftUp(start, start, 1, w);
        }
        // fits(s): cells s..s + size - 1 may all be filled, found by doubling the window.
        std::copy_n(filled, w, fits);
        for (std::int32_t have = 1; have < size;) {
            const std::int32_t step = std::min(have, size - have);
            shiftDown(moved, fits, step, w);
            for (std::int32_t i = 0; i < w; ++i) {
                fits[i] &= moved[i];
            }
            have += step;
        }
        for (std::int32_t i = 0; i < w; ++i) {
            start[i] &= fits[i];
        }
        shiftUp(seeds, start, size, w);
        spread(row(reach, j), seeds, open, w);
    }
}

bool BitLineWork::solve(const CompleteRun* runs, std::int32_t m, ValueMask* cells, std::int32_t n) {
    const std::int32_t w = (n + wordBits) / wordBits;
    words_ = w;
    auto row = [this](Word* table, std::int32_t j) { return table + sized(j) * sized(stride_); };
    Word* const blank = cellBits_.data();
    Word* const filled = blank + stride_;
    Word* const blankBack = filled + stride_;
    Word* const filledBack = blankBack + stride_;
    std::fill_n(blank, 4 * stride_, Word{0});
    for (std::int32_t i = 0; i < n; ++i) {
        if ((cells[i] & blankValue) != 0) {
            setBit(blank, i);
            setBit(blankBack, n - 1 - i);
        }
        if ((cells[i] & colorValue(0)) != 0) {
            setBit(filled, i);
            setBit(filledBack, n - 1 - i);
        }
    }
    for (std::int32_t j = 0; j < m; ++j) {
        lengths_[sized(j)] = runs[j].length;
        lengths_[sized(m + j)] = runs[m - 1 - j].length;
    }
    Word* const reach = forward_.data();
    Word* const starts = row(reach, maxRuns_ + 1);
    sweep(lengths_.data(), m, blank, filled, reach, starts);
    if (!bitAt(row(reach, m), n)) {
        return false;
    }
    Word* const reachBack = backward_.data();
    Word* const startsBack = row(reachBack, maxRuns_ + 1);
    sweep(lengths_.data() + m, m, blankBack, filledBack, reachBack, startsBack);

    Word* const maybeBlank = scratch_.data();
    Word* const maybeFilled = maybeBlank + stride_;
    Word* const other = maybeFilled + stride_;
    Word* const cover = other + stride_;
    std::fill_n(maybeBlank, 2 * stride_, Word{0});
    // Cell c blank between runs j and j + 1: the first j end by c, the rest start after it.
    for (std::int32_t j = 0; j <= m; ++j) {
        reverse(other, row(reachBack, m - j), n, w);
        shiftDown(other, other, 1, w);
        const Word* const ended = row(reach, j);
        for (std::int32_t i = 0; i < w; ++i) {
            maybeBlank[i] |= ended[i] & blank[i] & other[i];
        }
    }
    // Run j placed at s: s fits from the start, and s + size fits from the end.
    for (std::int32_t j = 1; j <= m; ++j) {
        const std::int32_t size = lengths_[sized(j - 1)];
        reverse(other, row(startsBack, m - j + 1), n, w);
        shiftDown(other, other, size, w);
        const Word* const start = row(starts, j);
        for (std::int32_t i = 0; i < w; ++i) {
            cover[i] = start[i] & other[i];
        }
        for (std::int32_t have = 1; have < size;) {
            const std::int32_t step = std::min(have, size - have);
            shiftUp(other, cover, step, w);
            for (std::int32_t i = 0; i < w; ++i) {
                cover[i] |= other[i];
            }
            have += step;
        }
        for (std::int32_t i = 0; i < w; ++i) {
            maybeFilled[i] |= cover[i];
        }
    }
    for (std::int32_t i = 0; i < n; ++i) {
        cells[i] &=
            (bitAt(maybeBlank, i) ? blankValue : 0) | (bitAt(maybeFilled, i) ? colorValue(0) : 0);
    }
    return true;
}
