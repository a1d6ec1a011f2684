// The exact line solver: forward and backward reachability over (run, cell). Each run is only
// looked at between its packed-left and packed-right places, so a tight line costs little
// more than its length; the inner loops combine flags without branches, as the flags follow
// the cells and would defeat branch prediction.
#include "solver/complete/line_solver.h"

#include <algorithm>
#include <cassert>

#include "solver/complete/word_line_solver.h"

namespace {

std::size_t sized(std::int32_t count) {
    return static_cast<std::size_t>(count);
}

}  // namespace

LineWork::LineWork(std::int32_t maxLength, std::int32_t maxRuns)
    : stride_(maxLength + 1),
      earliest_(sized(maxRuns + 2)),
      latest_(sized(maxRuns + 2)),
      gapAfter_(sized(maxRuns + 2)),
      blank_(sized(maxLength + 1)),
      fits_(sized(maxRuns + 1) * sized(maxLength + 1)),
      prefix_(sized(maxRuns + 1) * sized(maxLength + 1)),
      suffix_(sized(maxRuns + 2) * sized(maxLength + 1)),
      cover_(sized(maxLength + 1)),
      possible_(sized(maxLength)),
      bits_(maxLength, maxRuns) {}

namespace {

// The runs of settled cells read from one end of a line, up to its first unsettled cell; the
// line can be cut after the last blank read, where every run before is whole.
struct SettledEnd {
    std::int32_t cells = 0;  // cells before the cut
    std::int32_t runs = 0;   // runs before the cut
    bool fits = true;        // the runs read agree with the clue's
    bool whole = false;      // every cell was settled
};

// Reads cells at first, first + step, ... (count of them) against runs first, first + step...
// Not lineRuns: it checks the solver's values against the clue as it reads, making no runs.
SettledEnd readSettledEnd(const Run* runs, std::int32_t runCount, std::int32_t runStep,
                          const ValueMask* cells, std::int32_t count, std::int32_t step) {
    SettledEnd end;
    std::int32_t run = 0;     // runs closed so far
    std::int32_t length = 0;  // of the open run
    ValueMask open = 0;       // colour of the open run, 0 when none
    auto closeRun = [&]() {
        if (run >= runCount) {
            end.fits = false;
        } else {
            const Run& expected = runs[static_cast<std::ptrdiff_t>(run) * runStep];
            end.fits = end.fits && expected.length == length && colorValue(expected.color) == open;
        }
        ++run;
        length = 0;
        open = 0;
    };
    std::int32_t i = 0;
    for (; i < count && end.fits; ++i) {
        const ValueMask value = cells[static_cast<std::ptrdiff_t>(i) * step];
        if (!isSettled(value)) {
            return end;
        }
        if (value == blankValue) {
            if (open != 0) {
                closeRun();
            }
            end.cells = i + 1;
            end.runs = run;
            continue;
        }
        if (open != 0 && open != value) {
            closeRun();
        }
        open = value;
        ++length;
    }
    if (end.fits && open != 0) {
        closeRun();
    }
    end.whole = true;
    end.fits = end.fits && run == runCount;
    return end;
}

}  // namespace

bool LineWork::solve(const RunLine& runs, ValueMask* cells, std::int32_t length) {
    // The tables hold the longest line and the most runs they were sized for, and every run
    // is a real one of a palette colour: anything else reads past them.
    assert(length >= 0 && length < stride_);
    assert(runs.size() + 2 <= earliest_.size());
    assert(std::all_of(runs.begin(), runs.end(), [](const Run& run) {
        return run.length > 0 && run.color >= 0 && run.color < paletteColors;
    }));
    // Settled ends are checked and cut off, so a line the search has nearly settled costs
    // only its open middle.
    const auto runCount = static_cast<std::int32_t>(runs.size());
    const SettledEnd left = readSettledEnd(runs.data(), runCount, 1, cells, length, 1);
    if (!left.fits || left.whole) {
        return left.fits;
    }
    const Run* const lastRun = runCount > 0 ? &runs.back() : runs.data();
    const SettledEnd right = readSettledEnd(lastRun, runCount - left.runs, -1, cells + length - 1,
                                            length - left.cells, -1);
    if (!right.fits) {
        return false;
    }
    const Run* const middle = runs.data() + left.runs;
    const std::int32_t middleRuns = runCount - left.runs - right.runs;
    ValueMask* const middleCells = cells + left.cells;
    const std::int32_t middleLength = length - left.cells - right.cells;
    // Black-and-white lines go to the bit sets, even short ones: one word costs less than the
    // cell tables at every length.
    const bool blackAndWhite =
        std::all_of(middle, middle + middleRuns, [](const Run& run) { return run.color == 0; });
    if (blackAndWhite && middleLength > 0) {
        return middleLength <= longestOneWordLine
                   ? solveOneWordLine(middle, middleRuns, middleCells, middleLength)
                   : bits_.solve(middle, middleRuns, middleCells, middleLength);
    }
    return solveRange(middle, middleRuns, middleCells, middleLength);
}

bool LineWork::solveRange(const Run* runs, std::int32_t m, ValueMask* cells, std::int32_t n) {
    const std::size_t w = sized(stride_);
    std::int32_t* const earliest = earliest_.data();
    std::int32_t* const latest = latest_.data();
    std::int32_t* const gapAfter = gapAfter_.data();
    std::uint8_t* const blank = blank_.data();
    auto row = [w](std::vector<std::uint8_t>& table, std::int32_t j) {
        return table.data() + sized(j) * w;
    };
    auto runLength = [&](std::int32_t j) { return runs[j - 1].length; };

    // Run j counts from 1; gapAfter(0) and gapAfter(m) are 0, earliest and latest of m + 1
    // stand for the line's end.
    gapAfter[0] = 0;
    for (std::int32_t j = 1; j <= m; ++j) {
        gapAfter[j] = j < m && runs[j - 1].color == runs[j].color ? 1 : 0;
    }
    std::int32_t place = 0;
    for (std::int32_t j = 1; j <= m; ++j) {
        earliest[j] = place;
        place += runLength(j) + gapAfter[j];
    }
    if (place > n) {
        return false;
    }
    earliest[m + 1] = n;
    latest[m + 1] = n;
    place = n;
    for (std::int32_t j = m; j >= 1; --j) {
        place -= runLength(j);
        latest[j] = place;
        place -= gapAfter[j - 1];
    }
    // The earliest end of run j, the line's start for j = 0.
    auto earliestEnd = [&](std::int32_t j) { return j == 0 ? 0 : earliest[j] + runLength(j); };

    for (std::int32_t i = 0; i < n; ++i) {
        blank[i] = static_cast<std::uint8_t>(cells[i] & blankValue);
    }
    for (std::int32_t j = 1; j <= m; ++j) {
        const ValueMask value = colorValue(runs[j - 1].color);
        const std::int32_t size = runLength(j);
        std::uint8_t* const fits = row(fits_, j);
        std::int32_t allowed = 0;
        for (std::int32_t i = earliest[j]; i < latest[j] + size; ++i) {
            allowed = (cells[i] & value) != 0 ? allowed + 1 : 0;
            if (i - size + 1 >= earliest[j]) {
                fits[i - size + 1] = allowed >= size;
            }
        }
    }

    // prefix(j, i), for i from run j's earliest end to run j + 1's latest start: the first j
    // runs fit in cells [0, i), every other cell there blank.
    {
        std::uint8_t* const prefix = row(prefix_, 0);
        prefix[0] = 1;
        for (std::int32_t i = 1; i <= latest[1]; ++i) {
            prefix[i] = prefix[i - 1] & blank[i - 1];
        }
    }
    for (std::int32_t j = 1; j <= m; ++j) {
        std::uint8_t* const prefix = row(prefix_, j);
        const std::uint8_t* const before = row(prefix_, j - 1);
        const std::uint8_t* const fits = row(fits_, j);
        const std::int32_t size = runLength(j);
        const std::int32_t gap = gapAfter[j - 1];
        const std::int32_t from = earliestEnd(j);
        const std::int32_t lastEnd = latest[j] + size;
        // The run ending at i: its start fits and the runs before end in time.
        auto ends = [&](std::int32_t i) {
            const std::int32_t start = i - size;
            const std::uint8_t gapBlank = gap == 0 ? 1 : blank[start - 1];
            return static_cast<std::uint8_t>(fits[start] & gapBlank & before[start - gap]);
        };
        prefix[from] = ends(from);
        for (std::int32_t i = from + 1; i <= lastEnd; ++i) {
            prefix[i] = (prefix[i - 1] & blank[i - 1]) | ends(i);
        }
        for (std::int32_t i = lastEnd + 1; i <= latest[j + 1]; ++i) {
            prefix[i] = prefix[i - 1] & blank[i - 1];
        }
    }
    if (row(prefix_, m)[n] == 0) {
        return false;
    }

    // suffix(j, i), for i from run j - 1's earliest end to run j's latest start: runs j..m fit
    // in cells [i, n), every other cell there blank.
    {
        std::uint8_t* const suffix = row(suffix_, m + 1);
        suffix[n] = 1;
        for (std::int32_t i = n - 1; i >= earliestEnd(m); --i) {
            suffix[i] = suffix[i + 1] & blank[i];
        }
    }
    for (std::int32_t j = m; j >= 1; --j) {
        std::uint8_t* const suffix = row(suffix_, j);
        const std::uint8_t* const after = row(suffix_, j + 1);
        const std::uint8_t* const fits = row(fits_, j);
        const std::int32_t size = runLength(j);
        const std::int32_t gap = gapAfter[j];
        const std::int32_t to = latest[j];
        // The run starting at i: it fits and the runs after it start in time.
        auto starts = [&](std::int32_t i) {
            const std::int32_t end = i + size;
            const std::uint8_t gapBlank = gap == 0 ? 1 : blank[end];
            return static_cast<std::uint8_t>(fits[i] & gapBlank & after[end + gap]);
        };
        suffix[to] = starts(to);
        for (std::int32_t i = to - 1; i >= earliest[j]; --i) {
            suffix[i] = (suffix[i + 1] & blank[i]) | starts(i);
        }
        for (std::int32_t i = earliest[j] - 1; i >= earliestEnd(j - 1); --i) {
            suffix[i] = suffix[i + 1] & blank[i];
        }
    }

    std::fill_n(possible_.begin(), n, ValueMask{0});
    // A blank between runs j and j + 1 (j = 0: before the first, j = m: after the last).
    for (std::int32_t j = 0; j <= m; ++j) {
        const std::uint8_t* const prefix = row(prefix_, j);
        const std::uint8_t* const suffix = row(suffix_, j + 1);
        for (std::int32_t i = earliestEnd(j); i < latest[j + 1]; ++i) {
            possible_[sized(i)] |= blank[i] & prefix[i] & suffix[i + 1];
        }
    }
    for (std::int32_t j = 1; j <= m; ++j) {
        const ValueMask value = colorValue(runs[j - 1].color);
        const std::uint8_t* const before = row(prefix_, j - 1);
        const std::uint8_t* const after = row(suffix_, j + 1);
        const std::uint8_t* const fits = row(fits_, j);
        const std::int32_t size = runLength(j);
        const std::int32_t gapBefore = gapAfter[j - 1];
        const std::int32_t gap = gapAfter[j];
        const std::int32_t first = earliest[j];
        const std::int32_t last = latest[j] + size;
        std::fill(cover_.begin() + first, cover_.begin() + last + 1, 0);
        for (std::int32_t s = first; s <= latest[j]; ++s) {
            const std::int32_t end = s + size;
            const std::int32_t left = (gapBefore == 0 ? 1 : blank[s - 1]) & before[s - gapBefore];
            const std::int32_t right = (gap == 0 ? 1 : blank[end]) & after[end + gap];
            const std::int32_t placed = fits[s] & left & right;
            cover_[sized(s)] += placed;
            cover_[sized(end)] -= placed;
        }
        std::int32_t covering = 0;
        for (std::int32_t i = first; i < last; ++i) {
            covering += cover_[sized(i)];
            possible_[sized(i)] |= covering > 0 ? value : 0;
        }
    }
    for (std::int32_t i = 0; i < n; ++i) {
        cells[i] &= possible_[sized(i)];
    }
    return true;
}
