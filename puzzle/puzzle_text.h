// A puzzle file's characters, read the way a text stream reads them, with "\r\n" as one "\n".
#pragma once

#include <cstdint>
#include <string>

// The reader's view of a whole file. Once a take or an extraction fails, every later one fails
// too, as with a stream's fail state.
class PuzzleText {
  public:
    // What take() gives at the end of the text.
    static constexpr int end = -1;

    // The file's bytes with each "\r\n" turned into "\n", so a file written on any platform
    // reads the same.
    explicit PuzzleText(const std::string& bytes);

    // True once a take or an extraction has failed.
    bool failed() const { return failed_; }

    // The next character (0..255), or end, which also makes the text failed.
    int take();

    // Gives back the character just taken.
    void putBack() { --position_; }

    // Integer extraction: skips white space (line ends included), then reads an optional sign
    // and decimal digits. Without a digit, or when the number does not fit, the value is kept
    // and the text is failed.
    void extract(std::int32_t& value);

    // The line, counted from 1, that the next character stands on; for messages only, as it
    // counts the line ends afresh.
    std::size_t lineNumber() const;

  private:
    std::string text_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

// The white space that a text stream skips: space, tab, line end, vertical tab, form feed,
// carriage return.
bool isTextWhiteSpace(int c);
