// libFuzzer harness for the complete solver: the bytes make a small puzzle (a picture's clues
// or clue tables drawn from the bytes, with or without givens, in either mode) and choose the
// search's variant; every answer it reports must fit the clues and the givens, a picture's own
// answer must never be lost, a portfolio of two searches and the SAT check must give the same
// verdict, a search whose probe trials are cut short finds as many answers, and one stopped
// every few probes and gone on each time does exactly one search's work.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

#include "puzzle/board_check.h"
#include "puzzle/picture_clues.h"
#include "solver/complete/complete_search.h"
#include "solver/complete/complete_solver.h"
#include "solver/complete/depth_search.h"
#include "solver/complete/portfolio.h"
#include "solver/complete/sat_check.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The bytes, read one at a time; 0 once they run out.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::int32_t next(std::int32_t below) {
        const std::uint8_t byte = position_ < size_ ? data_[position_++] : 0;
        return byte % below;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

bool sameCell(const Cell& a, const Cell& b) {
    return a.state == b.state && (a.state != CellState::Filled || a.color == b.color);
}

void onThreads(unsigned count, const std::function<void()>& work) {
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < count; ++i) {
        threads.emplace_back(work);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

bool keepsGivens(const CellGrid& answer, const CellGrid& givens) {
    for (std::size_t i = 0; i < givens.size(); ++i) {
        if (givens[i].state != CellState::Unknown && !sameCell(answer[i], givens[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    const std::int32_t height = 1 + bytes.next(20);
    const std::int32_t width = 1 + bytes.next(20);
    const std::int32_t flags = bytes.next(256);
    const bool colorMode = (flags & 1) != 0;
    const bool fromPicture = (flags & 2) != 0;
    const std::int32_t givensKind = (flags >> 2) % 3;  // none, picture cells, any marks
    const auto variant = static_cast<std::uint32_t>(flags >> 4);
    const bool ledByRefutations = bytes.next(2) == 1;
    const std::int32_t colors = colorMode ? 3 : 1;

    CellGrid picture(static_cast<std::size_t>(width * height), Cell{CellState::Empty, 0, 0});
    for (Cell& cell : picture) {
        const std::int32_t value = bytes.next(1 + colors * 2);
        if (value > 0 && value <= colors * 2 - 1) {
            cell = Cell{CellState::Filled, colorMode ? value % colors : 0, 0};
        }
    }
    ClueTable clues;
    if (fromPicture) {
        clues = clueTableOfPicture(picture, width, height, colorMode);
    } else {
        for (std::int32_t line = 0; line < width + height; ++line) {
            const std::int32_t length = line < height ? width : height;
            ClueList runs;
            for (std::int32_t count = bytes.next(4); count > 0; --count) {
                runs.push_back({1 + bytes.next(length + 1), bytes.next(colors), 0, 0, false});
            }
            if (runs.empty()) {
                runs.push_back({0, colorMode ? 15 : 0, 0, 0, false});
            }
            clues.push_back(runs);
        }
    }
    CellGrid givens;
    if (givensKind != 0) {
        givens = picture;
        for (Cell& cell : givens) {
            const std::int32_t choice = bytes.next(4);
            if (givensKind == 1 && choice != 0) {
                cell.state = CellState::Unknown;
            } else if (givensKind == 2) {
                cell.state = choice == 0   ? CellState::Filled
                             : choice == 1 ? CellState::Empty
                                           : CellState::Unknown;
            }
        }
    }

    const CompletePuzzle puzzle = completePuzzleFromClues(clues, width, height, colorMode);
    CompleteOptions options;
    options.maxSeconds = 1;
    options.variant = variant;
    // Half the inputs follow their refutations as only wide open boards do otherwise, and
    // start over after 1 to 3 nodes so that the refutations pile up.
    if (ledByRefutations) {
        options.tuning.wideOpen = everyBoardWideOpen;
        options.tuning.firstRun = 1 + bytes.next(3);
    }
    const CompleteAnswer answer = solveComplete(puzzle, givens, options);
    if (answer.verdict == Verdict::Unknown) {
        return 0;
    }
    // Every other input also races two searches: the first to settle must agree. Variant 0
    // warms up alone first for 1 to 3 probes, or not at all, so that tiny puzzles too reach
    // the threads.
    if (variant % 2 == 1) {
        options.variant = 0;
        const std::int64_t warmUp = static_cast<std::int64_t>(variant / 2 % 4) * width * height;
        const Verdict raced = solvePortfolio(puzzle, givens, options, 2, onThreads, warmUp).verdict;
        require(raced == answer.verdict || raced == Verdict::Unknown,
                "a portfolio gives the verdict one search gives");
    }
    // The SAT check gives that verdict too, with answers that keep the clues and the givens.
    const CompleteAnswer bySat = solveBySat(puzzle, givens, options);
    require(bySat.verdict == answer.verdict || bySat.verdict == Verdict::Unknown,
            "the SAT check gives the verdict the search gives");
    for (const CellGrid& solution : bySat.solutions) {
        require(brokenLines(solution, width, height, colorMode, clues).empty() &&
                    keepsGivens(solution, givens),
                "a SAT answer keeps every clue and the givens");
    }
    for (const CellGrid& solution : answer.solutions) {
        require(brokenLines(solution, width, height, colorMode, clues).empty(),
                "an answer keeps every clue");
        require(keepsGivens(solution, givens), "an answer keeps the givens");
        for (std::size_t i = 0; i < solution.size(); ++i) {
            require(answer.settled[i].state == CellState::Unknown ||
                        sameCell(answer.settled[i], solution[i]),
                    "what was settled before any guess holds in every answer");
        }
    }
    require(answer.solutions.size() == (answer.verdict == Verdict::Unique    ? 1u
                                        : answer.verdict == Verdict::Several ? 2u
                                                                             : 0u),
            "the verdict comes with its number of answers");
    if (answer.verdict == Verdict::Several) {
        bool differ = false;
        for (std::size_t i = 0; i < picture.size(); ++i) {
            differ = differ || !sameCell(answer.solutions[0][i], answer.solutions[1][i]);
        }
        require(differ, "several answers differ");
    }
    // Probe trials cut after no line solve, or after 3, 6 or 9, learn less, never wrongly: the
    // search still finds as many answers.
    if (givens.empty() && !puzzle.unpaintable) {
        SearchBoard board(puzzle);
        const SearchOutcome cut = searchSolutions(board, 2, Deadline(1), nullptr, 0,
                                                  SearchTuning{firstRunNodes, 3 * bytes.next(4)});
        require(cut.timedOut || cut.solutions.size() == answer.solutions.size(),
                "probe trials cut short find as many answers");
    }
    // Stopped after every 1 to 4 probes and gone on each time, the search does the same work
    // and finds the same answers.
    CompleteOptions same = options;
    same.variant = variant;  // the portfolio above took variant 0
    CompleteSearch stopped(puzzle, givens, same);
    const std::int64_t budget = 1 + bytes.next(4);
    std::int64_t stops = 0;
    while (!stopped.goOn(Deadline(0, nullptr, budget)) && stops <= answer.stats.probes) {
        ++stops;
    }
    const CompleteAnswer again = stopped.answer();
    require(again.verdict == answer.verdict && again.stats.nodes == answer.stats.nodes &&
                again.stats.probes == answer.stats.probes &&
                again.stats.lineSolves == answer.stats.lineSolves &&
                again.stats.nogoods == answer.stats.nogoods &&
                again.stats.focusedBranches == answer.stats.focusedBranches,
            "a search stopped and gone on does one search's work");
    for (std::size_t i = 0; i < again.solutions.size(); ++i) {
        require(std::equal(again.solutions[i].begin(), again.solutions[i].end(),
                           answer.solutions[i].begin(), sameCell),
                "a search stopped and gone on finds the same answers");
    }
    // The picture answers its own clues, keeping any of its own cells as givens.
    if (fromPicture && givensKind != 2) {
        require(answer.verdict != Verdict::None, "a picture answers its own clues");
        if (answer.verdict == Verdict::Unique) {
            for (std::size_t i = 0; i < picture.size(); ++i) {
                require(sameCell(answer.solutions[0][i], picture[i]),
                        "a unique answer is the picture");
            }
        }
    }
    return 0;
}
