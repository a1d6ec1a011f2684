// The lines of a .non file one at a time, so reading keeps no more than one line besides the text.
#pragma once

#include <cstddef>
#include <string>

// Walks the text's lines from a byte position: each line loses a "\r" before its "\n" and a "#"
// comment (outside quotes); a last line without its "\n" counts unless nothing of it is left.
class NonLines {
  public:
    // Starts at the byte position, which must be 0 or just after a "\n"; the text must outlive
    // the walk.
    explicit NonLines(const std::string& text, std::size_t position = 0)
        : text_(text), position_(position) {}
    explicit NonLines(std::string&&, std::size_t = 0) = delete;

    // Puts the next line in line; false once there is none.
    bool next(std::string& line);

    // The byte position of the next line, to start another walk there.
    std::size_t position() const { return position_; }

  private:
    const std::string& text_;
    std::size_t position_;
};

// How many lines NonLines gives for the whole text.
std::size_t countNonLines(const std::string& text);
