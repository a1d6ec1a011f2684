// The complete solver's optional time limit, which a caller on another thread may also end early.
#pragma once

#include <atomic>
#include <chrono>

class Deadline {
  public:
    // No limit for 0 seconds or less; `stop`, when given, ends it early once it holds true.
    explicit Deadline(double seconds, const std::atomic<bool>* stop = nullptr)
        : limited_(seconds > 0),
          stop_(stop),
          end_(std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                   std::chrono::duration<double>(limited_ ? seconds : 0))) {}

    bool passed() const {
        if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) {
            return true;
        }
        return limited_ && std::chrono::steady_clock::now() >= end_;
    }

    // Seconds left before the limit (0 once passed or stopped); a large number with no limit.
    double secondsLeft() const {
        if (passed()) {
            return 0;
        }
        if (!limited_) {
            return 1e9;
        }
        return std::chrono::duration<double>(end_ - std::chrono::steady_clock::now()).count();
    }

  private:
    bool limited_;
    const std::atomic<bool>* stop_;
    std::chrono::steady_clock::time_point end_;
};
