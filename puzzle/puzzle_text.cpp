// Stream-like character takes and integer extraction over a puzzle file's text.
#include "puzzle/puzzle_text.h"

#include <algorithm>
#include <cstdint>

std::int64_t PuzzleText::line() const {
    if (position_ == 0) {
        return 1;
    }
    const auto last = text_.begin() + static_cast<std::ptrdiff_t>(position_ - 1);
    return 1 + std::count(text_.begin(), last, '\n');
}

int PuzzleText::take() {
    if (failed_ || position_ >= text_.size()) {
        failed_ = true;
        return end;
    }
    taken_ = position_;
    if (text_[position_] == '\r' && position_ + 1 < text_.size() && text_[position_ + 1] == '\n') {
        ++position_;
    }
    return static_cast<unsigned char>(text_[position_++]);
}

void PuzzleText::extract(std::int32_t& value) {
    if (failed_) {
        return;
    }
    while (position_ < text_.size() &&
           isTextWhiteSpace(static_cast<unsigned char>(text_[position_]))) {
        ++position_;
    }
    bool negative = false;
    if (position_ < text_.size() && (text_[position_] == '+' || text_[position_] == '-')) {
        negative = text_[position_] == '-';
        ++position_;
    }
    // Capped just past the int32 range, so a long run of digits cannot overflow.
    std::int64_t magnitude = 0;
    bool anyDigit = false;
    bool tooLarge = false;
    while (position_ < text_.size() && text_[position_] >= '0' && text_[position_] <= '9') {
        anyDigit = true;
        magnitude = magnitude * 10 + (text_[position_] - '0');
        if (magnitude > std::int64_t{INT32_MAX} + 1) {
            tooLarge = true;
            magnitude = std::int64_t{INT32_MAX} + 1;
        }
        ++position_;
    }
    const std::int64_t number = negative ? -magnitude : magnitude;
    if (!anyDigit) {
        failed_ = true;
        return;
    }
    if (tooLarge || number > INT32_MAX || number < INT32_MIN) {
        failed_ = true;
        overflowed_ = true;
        return;
    }
    value = static_cast<std::int32_t>(number);
}

bool isTextWhiteSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
