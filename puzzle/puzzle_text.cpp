// Stream-like character takes and integer extraction over a puzzle file's text.
#include "puzzle/puzzle_text.h"

#include <algorithm>
#include <cstdint>

PuzzleText::PuzzleText(const std::string& bytes) {
    text_.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The result is not rescanned: "\r\r\n" becomes "\r\n", and a '\r' that ends the file is
        // kept.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        }
        text_.push_back(bytes[i]);
    }
}

int PuzzleText::take() {
    // At the end position_ stays put, so putBack() belongs only after a take() that gave a
    // character.
    if (failed_ || position_ >= text_.size()) {
        failed_ = true;
        return end;
    }
    // Without the cast, byte 0xFF could come out as -1 where char is signed, and pass for end.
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
    // Needed beside the cap: "-2147483649" is capped to 2147483648, which negated would pass as
    // INT32_MIN.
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
    if (!anyDigit || tooLarge || number > INT32_MAX || number < INT32_MIN) {
        // The white space, sign and digits read so far stay consumed.
        failed_ = true;
        return;
    }
    value = static_cast<std::int32_t>(number);
}

std::size_t PuzzleText::lineNumber() const {
    // Line ends already taken count: in "5\n7" with position_ 2, the line is 2.
    const auto before = text_.begin() + static_cast<std::ptrdiff_t>(position_);
    return static_cast<std::size_t>(std::count(text_.begin(), before, '\n')) + 1;
}

// False for PuzzleText::end, so a loop skipping white space stops there.
bool isTextWhiteSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
