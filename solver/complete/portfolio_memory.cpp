// The portfolio's memory: the search's per cell, its line memo and line tables, and the SAT
// check's per state variable, with room for the search's growth.
#include "solver/complete/portfolio_memory.h"

#include <algorithm>

#include "solver/complete/sat_member.h"

namespace {

// The cells' share, measured at 48 to 52 bytes a cell once the search has probed a while (see
// the header).
constexpr std::uint64_t bytesPerCell = 64;

// The line memo as line_memo.cpp sizes it: up to 32 slots a line of its input and result (4
// bytes a cell each), within 64 MiB in all, and none when not one slot a line fits.
std::uint64_t lineMemoBytes(std::uint64_t lines, std::uint64_t longest) {
    const std::uint64_t perSlot = 2 * longest * 4 + 16;
    const std::uint64_t slots = std::min<std::uint64_t>(
        32, (std::uint64_t{64} << 20) / std::max<std::uint64_t>(1, perSlot * lines));
    return slots * perSlot * lines;
}

// The SAT check's encoding and CaDiCaL's work on it, measured at about 700 bytes a state
// variable (64 MiB for a random 60 x 60 board at 50 %).
constexpr std::uint64_t satBytesPerStateVariable = 1024;

// A search's bytes and the SAT check's, worked out once for any number of jobs.
class VariantsMemory {
  public:
    explicit VariantsMemory(const CompletePuzzle& puzzle)
        : search_(searchMemoryBytes(puzzle)),
          last_(portfolioRunsSat(puzzle, 1, 2)
                    ? satBytesPerStateVariable *
                          static_cast<std::uint64_t>(satStateVariables(puzzle))
                    : search_) {}

    std::uint64_t bytes(unsigned jobs, std::uint64_t perThread) const {
        if (jobs <= 1) {
            return search_;
        }
        return (jobs - 1) * search_ + last_ + jobs * perThread;
    }

  private:
    std::uint64_t search_;
    std::uint64_t last_;  // the last variant's: the SAT check's where it runs one
};

}  // namespace

std::uint64_t searchMemoryBytes(const CompletePuzzle& puzzle) {
    const auto width = static_cast<std::uint64_t>(std::max(puzzle.width, 0));
    const auto height = static_cast<std::uint64_t>(std::max(puzzle.height, 0));
    const std::uint64_t longest = std::max(width, height);
    std::uint64_t mostRuns = 0;
    for (const RunLine& line : puzzle.lines) {
        mostRuns = std::max<std::uint64_t>(mostRuns, line.size());
    }
    const std::uint64_t bytes = bytesPerCell * width * height +
                                lineMemoBytes(width + height, longest) +
                                3 * (mostRuns + 2) * (longest + 1);
    return bytes + bytes / 8;  // the search's growth as it goes
}

std::uint64_t portfolioMemoryBytes(const CompletePuzzle& puzzle, unsigned jobs,
                                   std::uint64_t perThread) {
    return VariantsMemory(puzzle).bytes(jobs, perThread);
}

unsigned portfolioJobsWithin(const CompletePuzzle& puzzle, unsigned wanted, std::uint64_t room,
                             std::uint64_t perThread) {
    const VariantsMemory memory(puzzle);
    unsigned jobs = std::max(wanted, 1u);
    while (jobs > 1 && memory.bytes(jobs, perThread) > room) {
        --jobs;
    }
    return jobs;
}
