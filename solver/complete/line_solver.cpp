// The exact line solver: forward and backward reachability over (run, cell). Each run is only
// looked at between its packed-left and packed-right places, so a tight line costs little
// more than its length.
#include "solver/complete/line_solver.h"

#include <algorithm>

LineWork::LineWork(std::int32_t maxLength, std::int32_t maxRuns)
    : stride_(maxLength + 1),
      earliest_(static_cast<std::size_t>(maxRuns + 2)),
      latest_(static_cast<std::size_t>(maxRuns + 2)),
      fits_(static_cast<std::size_t>(maxRuns + 1) * static_cast<std::size_t>(maxLength + 1)),
      prefix_(static_cast<std::size_t>(maxRuns + 1) * static_cast<std::size_t>(maxLength + 1)),
      suffix_(static_cast<std::size_t>(maxRuns + 2) * static_cast<std::size_t>(maxLength + 1)),
      cover_(static_cast<std::size_t>(maxLength + 1)),
      possible_(static_cast<std::size_t>(maxLength)) {}

bool LineWork::solve(const std::vector<CompleteRun>& runs, ValueMask* cells, std::int32_t length) {
    const std::int32_t n = length;
    const auto m = static_cast<std::int32_t>(runs.size());
    const std::size_t w = static_cast<std::size_t>(stride_);
    auto at = [w](std::int32_t j, std::int32_t i) {
        return static_cast<std::size_t>(j) * w + static_cast<std::size_t>(i);
    };
    auto run = [&](std::int32_t j) -> const CompleteRun& {
        return runs[static_cast<std::size_t>(j - 1)];
    };
    // A blank is needed after run j (1..m-1): the next run has its colour.
    auto gapAfter = [&](std::int32_t j) {
        return j >= 1 && j < m && run(j).color == run(j + 1).color ? 1 : 0;
    };
    auto blank = [&](std::int32_t i) { return (cells[i] & blankValue) != 0; };
    auto earliest = [&](std::int32_t j) { return earliest_[static_cast<std::size_t>(j)]; };
    auto latest = [&](std::int32_t j) { return latest_[static_cast<std::size_t>(j)]; };

    // earliest(m + 1) and latest(m + 1) stand for the line's end.
    std::int32_t place = 0;
    for (std::int32_t j = 1; j <= m; ++j) {
        earliest_[static_cast<std::size_t>(j)] = place;
        place += run(j).length + gapAfter(j);
    }
    if (place > n) {
        return false;
    }
    earliest_[static_cast<std::size_t>(m + 1)] = n;
    latest_[static_cast<std::size_t>(m + 1)] = n;
    place = n;
    for (std::int32_t j = m; j >= 1; --j) {
        place -= run(j).length;
        latest_[static_cast<std::size_t>(j)] = place;
        place -= gapAfter(j - 1);
    }
    // The earliest end of run j, the line's start for j = 0.
    auto earliestEnd = [&](std::int32_t j) { return j == 0 ? 0 : earliest(j) + run(j).length; };

    for (std::int32_t j = 1; j <= m; ++j) {
        const ValueMask value = colorValue(run(j).color);
        const std::int32_t runLength = run(j).length;
        std::int32_t allowed = 0;
        for (std::int32_t i = earliest(j); i < latest(j) + runLength; ++i) {
            allowed = (cells[i] & value) != 0 ? allowed + 1 : 0;
            if (i - runLength + 1 >= earliest(j)) {
                fits_[at(j, i - runLength + 1)] = allowed >= runLength;
            }
        }
    }

    // prefix(j, i), for i from run j's earliest end to run j + 1's latest start: the first j
    // runs fit in cells [0, i), every other cell there blank.
    for (std::int32_t j = 0; j <= m; ++j) {
        const std::int32_t from = earliestEnd(j);
        const std::int32_t to = latest(j + 1);
        for (std::int32_t i = from; i <= to; ++i) {
            bool reached = j == 0 && i == 0;
            if (i > from) {
                reached = prefix_[at(j, i - 1)] != 0 && blank(i - 1);
            }
            const std::int32_t start = j == 0 ? -1 : i - run(j).length;
            if (!reached && j > 0 && start <= latest(j) && fits_[at(j, start)] != 0) {
                reached = gapAfter(j - 1) == 0
                              ? prefix_[at(j - 1, start)] != 0
                              : blank(start - 1) && prefix_[at(j - 1, start - 1)] != 0;
            }
            prefix_[at(j, i)] = reached;
        }
    }
    if (prefix_[at(m, n)] == 0) {
        return false;
    }

    // suffix(j, i), for i from run j - 1's earliest end to run j's latest start: runs j..m fit
    // in cells [i, n), every other cell there blank.
    for (std::int32_t j = m + 1; j >= 1; --j) {
        const std::int32_t from = earliestEnd(j - 1);
        const std::int32_t to = latest(j);
        for (std::int32_t i = to; i >= from; --i) {
            bool reached = j == m + 1 && i == n;
            if (i < to) {
                reached = suffix_[at(j, i + 1)] != 0 && blank(i);
            }
            if (!reached && j <= m && i >= earliest(j) && fits_[at(j, i)] != 0) {
                const std::int32_t end = i + run(j).length;
                reached = gapAfter(j) == 0 ? suffix_[at(j + 1, end)] != 0
                                           : blank(end) && suffix_[at(j + 1, end + 1)] != 0;
            }
            suffix_[at(j, i)] = reached;
        }
    }

    std::fill_n(possible_.begin(), n, ValueMask{0});
    // A blank between runs j and j + 1 (j = 0: before the first, j = m: after the last).
    for (std::int32_t j = 0; j <= m; ++j) {
        for (std::int32_t i = earliestEnd(j); i < latest(j + 1); ++i) {
            if (blank(i) && prefix_[at(j, i)] != 0 && suffix_[at(j + 1, i + 1)] != 0) {
                possible_[static_cast<std::size_t>(i)] = blankValue;
            }
        }
    }
    for (std::int32_t j = 1; j <= m; ++j) {
        const ValueMask value = colorValue(run(j).color);
        const std::int32_t runLength = run(j).length;
        const std::int32_t first = earliest(j);
        const std::int32_t last = latest(j) + runLength;
        std::fill(cover_.begin() + first, cover_.begin() + last + 1, 0);
        for (std::int32_t s = first; s <= latest(j); ++s) {
            if (fits_[at(j, s)] == 0) {
                continue;
            }
            const bool left = gapAfter(j - 1) == 0 ? prefix_[at(j - 1, s)] != 0
                                                   : blank(s - 1) && prefix_[at(j - 1, s - 1)] != 0;
            const std::int32_t end = s + runLength;
            const bool right = gapAfter(j) == 0 ? suffix_[at(j + 1, end)] != 0
                                                : blank(end) && suffix_[at(j + 1, end + 1)] != 0;
            if (left && right) {
                ++cover_[static_cast<std::size_t>(s)];
                --cover_[static_cast<std::size_t>(end)];
            }
        }
        std::int32_t covering = 0;
        for (std::int32_t i = first; i < last; ++i) {
            covering += cover_[static_cast<std::size_t>(i)];
            if (covering > 0) {
                possible_[static_cast<std::size_t>(i)] |= value;
            }
        }
    }
    for (std::int32_t i = 0; i < n; ++i) {
        cells[i] &= possible_[static_cast<std::size_t>(i)];
    }
    return true;
}
