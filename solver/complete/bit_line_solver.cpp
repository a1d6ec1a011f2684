// Bit-set reachability for black-and-white lines. Place p (0..n) is bit p; a run's ends come
// from its fitting starts by one shift, and the blanks after them by one addition, whose carry
// runs along the blank cells. The backward half is the forward one on the reversed line.
#include "solver/complete/bit_line_solver.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "solver/complete/bit_reversal.h"

namespace {

using Word = std::uint64_t;
constexpr std::int32_t wordBits = 64;

std::size_t sized(std::int32_t count) {
    return static_cast<std::size_t>(count);
}

bool bitAt(const Word* set, std::int32_t place) {
    return ((set[place / wordBits] >> (place % wordBits)) & 1) != 0;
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

// Word i of the set to(p) = from(last - p): bit b is from(last - 64 i - b), places outside
// from's words reading as zero.
Word reversedWord(const Word* from, std::int32_t words, std::int32_t last, std::int32_t i) {
    const std::int32_t low = last - i * wordBits - (wordBits - 1);  // from's place of bit 63
    const std::int32_t word = low >= 0 ? low / wordBits : -((wordBits - 1 - low) / wordBits);
    const std::int32_t part = low - word * wordBits;
    auto at = [from, words](std::int32_t q) { return q >= 0 && q < words ? from[q] : Word{0}; };
    const Word window =
        part == 0 ? at(word) : (at(word) >> part) | (at(word + 1) << (wordBits - part));
    return reversedBits(window);
}

// to = from moved `by` places up on words low..high, from's words below low reading as zero.
void shiftUpWithin(Word* to, const Word* from, std::int32_t by, std::int32_t low,
                   std::int32_t high) {
    const std::int32_t whole = by / wordBits;
    const std::int32_t part = by % wordBits;
    for (std::int32_t i = low; i <= high; ++i) {
        const Word near = i - whole >= low ? from[i - whole] : 0;
        const Word under = i - whole - 1 >= low ? from[i - whole - 1] : 0;
        to[i] = part == 0 ? near : (near << part) | (under >> (wordBits - part));
    }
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
      scratch_(6 * sized(stride_)),
      wordRanges_(4 * sized(maxRuns_ + 1)),
      fitsByLength_(sized(std::max(maxLength, 0) + 1) * sized(stride_)),
      fitsSweep_(sized(std::max(maxLength, 0) + 1), 0) {}

const Word* BitLineWork::fits(const Word* filled, std::int32_t length) {
    Word* const fits = fitsByLength_.data() + sized(length) * sized(stride_);
    if (fitsSweep_[sized(length)] == sweepCount_) {
        return fits;
    }
    fitsSweep_[sized(length)] = sweepCount_;
    Word* const moved = scratch_.data() + 4 * sized(stride_);
    // Doubling the window: fits of h and of the h places after give fits of 2h.
    std::copy_n(filled, words_, fits);
    for (std::int32_t have = 1; have < length;) {
        const std::int32_t step = std::min(have, length - have);
        shiftDown(moved, fits, step, words_);
        for (std::int32_t i = 0; i < words_; ++i) {
            fits[i] &= moved[i];
        }
        have += step;
    }
    return fits;
}

void BitLineWork::sweep(const std::int32_t* lengths, std::int32_t m, std::int32_t n,
                        const Word* blank, const Word* filled, Word* reach, Word* starts,
                        std::int32_t* firstWord, std::int32_t* lastWord) {
    const std::int32_t w = words_;
    ++sweepCount_;
    auto row = [this](Word* table, std::int32_t j) { return table + sized(j) * sized(stride_); };
    // Row j - 1 ends at run j's latest start, the runs from j on packed right; row m at n.
    lastWord[m] = n / wordBits;
    std::int32_t latestStart = n + 1;  // as if a run after the last started past the end
    for (std::int32_t j = m; j >= 1; --j) {
        latestStart -= lengths[j - 1] + 1;
        lastWord[j - 1] = latestStart / wordBits;
    }
    // Row j begins at run j's earliest start, the runs before packed left.
    firstWord[0] = 0;
    for (std::int32_t j = 1, earliest = 0; j <= m; ++j) {
        firstWord[j] = earliest / wordBits;
        earliest += lengths[j - 1] + 1;
    }
    Word* const open = scratch_.data();  // open(p): cell p - 1 may be blank
    Word* const seeds = open + stride_;
    shiftUp(open, blank, 1, w);
    std::fill_n(seeds, w, Word{0});
    seeds[0] = 1;
    spread(row(reach, 0), seeds, open, lastWord[0] + 1);
    for (std::int32_t j = 1; j <= m; ++j) {
        const std::int32_t size = lengths[j - 1];
        const std::int32_t low = firstWord[j];
        const std::int32_t high = lastWord[j];
        Word* const start = row(starts, j);
        const Word* const before = row(reach, j - 1);
        const Word* const fit = fits(filled, size);
        // Run j starts where the runs before end, after a blank unless it is the first.
        for (std::int32_t i = low; i <= high; ++i) {
            Word can = before[i];
            if (j > 1) {
                const Word below = i > 0 ? before[i - 1] & blank[i - 1] : 0;
                can = ((before[i] & blank[i]) << 1) | (below >> (wordBits - 1));
            }
            start[i] = can & fit[i];
        }
        // Its ends, then the blanks after them; no end lies below `low`, so no carry enters.
        const std::int32_t whole = size / wordBits;
        const std::int32_t part = size % wordBits;
        for (std::int32_t i = low; i <= high; ++i) {
            const Word from = i - whole >= 0 ? start[i - whole] : 0;
            const Word under = i - whole - 1 >= 0 ? start[i - whole - 1] : 0;
            seeds[i] = part == 0 ? from : (from << part) | (under >> (wordBits - part));
        }
        spread(row(reach, j) + low, seeds + low, open + low, high - low + 1);
    }
}

bool BitLineWork::solve(const Run* runs, std::int32_t m, ValueMask* cells, std::int32_t n) {
    assert(n > 0 && n < stride_ * wordBits && m >= 0 && m <= maxRuns_);
    std::int32_t needed = m > 0 ? -1 : 0;
    for (std::int32_t j = 0; j < m; ++j) {
        needed += runs[j].length + 1;
    }
    if (needed > n) {
        return false;
    }
    const std::int32_t w = (n + wordBits) / wordBits;
    words_ = w;
    auto row = [this](Word* table, std::int32_t j) { return table + sized(j) * sized(stride_); };
    Word* const blank = cellBits_.data();
    Word* const filled = blank + stride_;
    Word* const blankBack = filled + stride_;
    Word* const filledBack = blankBack + stride_;
    std::fill_n(blank, 2 * stride_, Word{0});
    for (std::int32_t i = 0; i < n; ++i) {
        const Word bit = Word{1} << (i % wordBits);
        blank[i / wordBits] |= (cells[i] & blankValue) != 0 ? bit : 0;
        filled[i / wordBits] |= (cells[i] & colorValue(0)) != 0 ? bit : 0;
    }
    for (std::int32_t i = 0; i < w; ++i) {
        blankBack[i] = reversedWord(blank, w, n - 1, i);
        filledBack[i] = reversedWord(filled, w, n - 1, i);
    }
    for (std::int32_t j = 0; j < m; ++j) {
        lengths_[sized(j)] = runs[j].length;
        lengths_[sized(m + j)] = runs[m - 1 - j].length;
    }
    const std::size_t rows = sized(m + 1) * sized(stride_);
    Word* const reach = forward_.data();
    Word* const starts = row(reach, maxRuns_ + 1);
    std::fill_n(reach, rows, Word{0});
    std::fill_n(starts, rows, Word{0});
    std::int32_t* const firstWord = wordRanges_.data();
    std::int32_t* const lastWord = firstWord + maxRuns_ + 1;
    sweep(lengths_.data(), m, n, blank, filled, reach, starts, firstWord, lastWord);
    if (!bitAt(row(reach, m), n)) {
        return false;
    }
    Word* const reachBack = backward_.data();
    Word* const startsBack = row(reachBack, maxRuns_ + 1);
    std::fill_n(reachBack, rows, Word{0});
    std::fill_n(startsBack, rows, Word{0});
    std::int32_t* const firstBack = lastWord + maxRuns_ + 1;
    std::int32_t* const lastBack = firstBack + maxRuns_ + 1;
    sweep(lengths_.data() + m, m, n, blankBack, filledBack, reachBack, startsBack, firstBack,
          lastBack);

    Word* const maybeBlank = scratch_.data();
    Word* const maybeFilled = maybeBlank + stride_;
    Word* const cover = maybeFilled + stride_;
    Word* const moved = cover + stride_;
    std::fill_n(maybeBlank, 2 * stride_, Word{0});
    // Cell c blank between runs j and j + 1: the first j end by c, the rest start after it,
    // which is the backward row m - j at n - c - 1.
    for (std::int32_t j = 0; j <= m; ++j) {
        const Word* const ended = row(reach, j);
        const Word* const after = row(reachBack, m - j);
        for (std::int32_t i = firstWord[j]; i <= lastWord[j]; ++i) {
            maybeBlank[i] |= ended[i] & blank[i] & reversedWord(after, w, n - 1, i);
        }
    }
    // Run j placed at s: s fits from the start, and its end s + size from the end, which is
    // the backward start of the run at n - s - size.
    for (std::int32_t j = 1; j <= m; ++j) {
        const std::int32_t size = lengths_[sized(j - 1)];
        const std::int32_t low = firstWord[j];
        const std::int32_t high = lastWord[j];
        const Word* const start = row(starts, j);
        const Word* const startBack = row(startsBack, m - j + 1);
        for (std::int32_t i = low; i <= high; ++i) {
            cover[i] = start[i] & reversedWord(startBack, w, n - size, i);
        }
        // Every cell of each placement: the starts smeared over the run's length.
        for (std::int32_t have = 1; have < size;) {
            const std::int32_t step = std::min(have, size - have);
            shiftUpWithin(moved, cover, step, low, high);
            for (std::int32_t i = low; i <= high; ++i) {
                cover[i] |= moved[i];
            }
            have += step;
        }
        for (std::int32_t i = low; i <= high; ++i) {
            maybeFilled[i] |= cover[i];
        }
    }
    for (std::int32_t i = 0; i < n; ++i) {
        cells[i] &=
            (bitAt(maybeBlank, i) ? blankValue : 0) | (bitAt(maybeFilled, i) ? colorValue(0) : 0);
    }
    return true;
}
