// The complete solver's optional time limit, which a caller on another thread may also end early,
// and an optional budget of looks at it.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>

// The longest time limit a deadline keeps, a year: a longer one (or an infinite one) is no limit,
// as no search runs that long, and a steady_clock duration cannot hold every such count.
constexpr double longestTimeLimitSeconds = 365.0 * 24 * 60 * 60;

class Deadline {
  public:
    // No limit for 0 seconds or less, for more than longestTimeLimitSeconds and for NaN; `stop`,
    // when given, ends it early once it holds true; `looks`, when positive, ends it once
    // passed() has answered false that many times: a budget of work that, unlike time, is the
    // same on every machine and under any load. A deadline with looks counts them as it is
    // read, so it belongs to one thread.
    explicit Deadline(double seconds, const std::atomic<bool>* stop = nullptr,
                      std::int64_t looks = 0)
        : limited_(seconds > 0 && seconds <= longestTimeLimitSeconds),
          stop_(stop),
          end_(std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                   std::chrono::duration<double>(limited_ ? seconds : 0))),
          countsLooks_(looks > 0),
          looksLeft_(looks) {}

    // A part of `outer` that also ends `seconds` from now (no sooner limit for 0 or less): it
    // stops with outer's stop, and each of its looks is one of outer's, from outer's budget.
    // `outer` must outlive it.
    Deadline(const Deadline& outer, double seconds) : Deadline(seconds) { outer_ = &outer; }

    bool passed() const {
        if (stoppedOrLate()) {
            return true;
        }
        if (outer_ != nullptr) {
            return outer_->passed();
        }
        if (!countsLooks_) {
            return false;
        }
        if (looksLeft_ == 0) {
            return true;
        }
        --looksLeft_;
        return false;
    }

    // True once stopped or late, whatever is left of the budget of looks, which it leaves as
    // it is: for work that looks often between two of the looks the budget counts (within a
    // line propagation, over cells a pass skips), so that a budget stops it where it would
    // have stopped anyway.
    bool overdue() const { return stoppedOrLate() || (outer_ != nullptr && outer_->overdue()); }

    // Seconds left before the limit (0 once late or stopped); with no limit, a number beyond
    // longestTimeLimitSeconds, so that a deadline made of it has none either. Not a look: the
    // budget of looks is left as it is.
    double secondsLeft() const {
        if (stoppedOrLate()) {
            return 0;
        }
        const double own =
            limited_
                ? std::chrono::duration<double>(end_ - std::chrono::steady_clock::now()).count()
                : 2 * longestTimeLimitSeconds;
        return outer_ != nullptr ? std::min(own, outer_->secondsLeft()) : own;
    }

  private:
    bool stoppedOrLate() const {
        return (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) ||
               (limited_ && std::chrono::steady_clock::now() >= end_);
    }

    bool limited_;
    const std::atomic<bool>* stop_;
    std::chrono::steady_clock::time_point end_;
    bool countsLooks_;
    mutable std::int64_t looksLeft_;
    const Deadline* outer_ = nullptr;
};
