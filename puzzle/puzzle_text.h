// A puzzle file's characters, read the way a text stream reads them, with "\r\n" as one "\n".
#pragma once

#include <cstdint>
#include <string>

// The reader's view of a whole file, over its bytes in place. Once a take or an extraction
// fails, every later one fails too, as with a stream's fail state.
class PuzzleText {
  public:
    // What take() gives at the end of the text.
    static constexpr int end = -1;

    // Reads the bytes, which must outlive it; each "\r\n" is taken as one "\n", so a file
    // written on any platform reads the same.
    explicit PuzzleText(const std::string& bytes) : text_(bytes) {}
    explicit PuzzleText(std::string&&) = delete;

    // True once a take or an extraction has failed.
    bool failed() const { return failed_; }

    // True once an extraction met a number too large for 32 bits (the text is failed too).
    bool overflowed() const { return overflowed_; }

    // The line of the last character read, counted from 1 (a "\n" belongs to the line it
    // ends); 1 before any. Counts from the start each time: for messages only.
    std::int64_t line() const;

    // The next character (0..255), or end, which also makes the text failed.
    int take();

    // Gives back the character just taken.
    void putBack() { position_ = taken_; }

    // Integer extraction: skips white space (line ends included), then reads an optional sign
    // and decimal digits. Without a digit, or when the number does not fit, the value is kept
    // and the text is failed; a number that does not fit also makes it overflowed.
    void extract(std::int32_t& value);

  private:
    const std::string& text_;
    std::size_t position_ = 0;
    std::size_t taken_ = 0;  // where the last take started
    bool failed_ = false;
    bool overflowed_ = false;
};

// The white space that a text stream skips: space, tab, line end, vertical tab, form feed,
// carriage return.
bool isTextWhiteSpace(int c);
