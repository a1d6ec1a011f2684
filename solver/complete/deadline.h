// The complete solver's optional time limit.
#pragma once

#include <chrono>

class Deadline {
  public:
    // No limit for 0 seconds or less.
    explicit Deadline(double seconds)
        : limited_(seconds > 0),
          end_(std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                   std::chrono::duration<double>(limited_ ? seconds : 0))) {}

    bool passed() const { return limited_ && std::chrono::steady_clock::now() >= end_; }

  private:
    bool limited_;
    std::chrono::steady_clock::time_point end_;
};
