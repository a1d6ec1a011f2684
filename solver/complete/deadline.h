// The complete solver's optional time limit, which a caller on another thread may also end early,
// and an optional budget of looks at it.
#pragma once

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

    bool passed() const {
        if (stoppedOrLate()) {
            return true;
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

    // Seconds left before the limit (0 once late or stopped); with no limit, a number beyond
    // longestTimeLimitSeconds, so that a deadline made of it has none either. Not a look: the
    // budget of looks is left as it is.
    double secondsLeft() const {
        if (stoppedOrLate()) {
            return 0;
        }
        if (!limited_) {
            return 2 * longestTimeLimitSeconds;
        }
        return std::chrono::duration<double>(end_ - std::chrono::steady_clock::now()).count();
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
};
