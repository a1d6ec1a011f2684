// Many files checked side by side: worker threads take the next file until none is left, and
// the caller's thread prints the lines in the order given.
#include "tools/check_batch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <new>

#include "puzzle/puzzle_clues.h"
#include "puzzle/puzzle_formats.h"
#include "tools/batch_system.h"

namespace {

// A file's verdict, in the order the summary counts them.
enum Outcome { Unique, Several, None, TimeLimit, Unreadable, OutOfMemory, outcomeCount };

// What each verdict is called, the exit status a single check gives it, and how bad it is:
// an unreadable file, or one the memory could not check, is worse than a time limit, which is
// worse than several or none.
struct OutcomeInfo {
    const char* name;
    int status;
    int severity;
};
const OutcomeInfo outcomes[outcomeCount] = {
    {"unique", 0, 0},     {"several", 1, 1},
    {"none", 1, 1},       {"unknown (time limit)", 3, 2},
    {"unreadable", 2, 3}, {"not enough memory", 2, 3},
};

// One file's verdict.
struct FileCheck {
    Outcome outcome = OutOfMemory;  // until a check says otherwise
    std::string why;                // why it is unreadable
    double seconds = 0;
};

// The verdict as the file's line shows it: its name, and for an unreadable file why.
std::string verdictText(const FileCheck& check) {
    const std::string name = outcomes[check.outcome].name;
    return check.why.empty() ? name : name + ": " + check.why;
}

// Reads and checks one file.
FileCheck checkFile(const std::string& name, const CompleteOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    FileCheck check;
    try {
        const PuzzleClues clues = readAnyPuzzle(name);
        const CompleteAnswer answer = solveComplete(
            completePuzzleFromClues(clueTableOf(clues), clues.width, clues.height, clues.colorMode),
            {}, options);
        const Outcome byVerdict[] = {Unique, Several, None, TimeLimit};  // Verdict's order
        check.outcome = byVerdict[static_cast<int>(answer.verdict)];
    } catch (const PuzzleFormatError& error) {
        check.outcome = Unreadable;
        check.why = error.what();
    } catch (const std::bad_alloc&) {
        check.outcome = OutOfMemory;
    }
    check.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return check;
}

// Seconds with three decimals, as "0.012 s".
std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", seconds);
    return text;
}

// The progress bar, drawn over itself on stderr: done of total files, as a bar of 30 marks.
class ProgressBar {
  public:
    explicit ProgressBar(std::size_t total) : total_(total), shown_(errorStreamIsTerminal()) {}

    void draw(std::size_t done) {
        if (!shown_) {
            return;
        }
        const std::size_t width = 30;
        const std::size_t marks = total_ == 0 ? width : done * width / total_;
        std::cerr << "\r[" << std::string(marks, '#') << std::string(width - marks, '.') << "] "
                  << done << '/' << total_ << std::flush;
        drawn_ = true;
    }

    // Takes the bar off the line, so that what comes next starts clean.
    void clear() {
        if (drawn_) {
            std::cerr << '\r' << std::string(60, ' ') << '\r' << std::flush;
            drawn_ = false;
        }
    }

  private:
    std::size_t total_;
    bool shown_;
    bool drawn_ = false;
};

// "3 files: 1 unique, ..." with the wall time and the threads.
void printSummary(const std::vector<FileCheck>& checks, double seconds, unsigned jobs) {
    std::size_t counts[outcomeCount] = {};
    for (const FileCheck& check : checks) {
        ++counts[check.outcome];
    }
    std::cout << checks.size() << " files:";
    for (int outcome = 0; outcome < outcomeCount; ++outcome) {
        std::cout << (outcome == 0 ? " " : ", ") << counts[outcome] << ' '
                  << outcomes[outcome].name;
    }
    std::cout << "; " << secondsText(seconds) << " with " << jobs
              << (jobs == 1 ? " job\n" : " jobs\n");
}

}  // namespace

int checkFiles(const std::vector<std::string>& files, unsigned jobs,
               const CompleteOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    const std::size_t count = files.size();
    jobs = static_cast<unsigned>(std::max<std::size_t>(1, std::min<std::size_t>(jobs, count)));
    std::vector<FileCheck> checks(count);
    const std::unique_ptr<std::atomic<bool>[]> ready(new std::atomic<bool>[count]);
    for (std::size_t i = 0; i < count; ++i) {
        ready[i] = false;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> finished{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            // Nothing may leave a thread. checkFile throws only when memory runs out even for
            // the reason a file is unreadable: the file's check keeps its default outcome.
            try {
                checks[i] = checkFile(files[i], options);
            } catch (...) {
            }
            ready[i].store(true, std::memory_order_release);
            ++finished;
        }
    };
    ProgressBar bar(count);
    Outcome worst = Unique;
    {
        const JobThreads threads(jobs, work);
        for (std::size_t printed = 0; printed < count;) {
            if (!ready[printed].load(std::memory_order_acquire)) {
                bar.draw(finished);
                pauseBriefly();
                continue;
            }
            bar.clear();
            for (; printed < count && ready[printed].load(std::memory_order_acquire); ++printed) {
                const FileCheck& check = checks[printed];
                std::cout << files[printed] << '\t' << verdictText(check) << '\t'
                          << secondsText(check.seconds) << '\n';
                if (outcomes[check.outcome].severity > outcomes[worst].severity) {
                    worst = check.outcome;
                }
            }
            std::cout << std::flush;
        }
    }
    bar.clear();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    printSummary(checks, seconds, jobs);
    return outcomes[worst].status;
}
