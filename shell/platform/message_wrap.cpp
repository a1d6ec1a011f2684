// Greedy line filling: each line takes as much as fits, up to its last break opportunity.
#include "shell/platform/message_wrap.h"

namespace {

bool startsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
}

std::string withoutTrailingSpaces(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The line being filled, and where it may break.
class LineFiller {
  public:
    explicit LineFiller(std::size_t columns) : columns_(columns) {}

    void add(char c) {
        if (c == '\n') {
            endLine(line_.size());
            wrapped_ += '\n';
            broken_ = false;
            return;
        }
        // A line made by a break starts at its next word, not at the spaces before it.
        if (c == ' ' && broken_ && line_.empty()) {
            return;
        }
        if (startsCharacter(c) && lineColumns_ == columns_) {
            breakLine(c == ' ' ? line_.size() : breakAt_);
            if (c == ' ' && line_.empty()) {
                return;
            }
        }
        line_ += c;
        lineColumns_ += startsCharacter(c) ? 1 : 0;
        if (c == ' ' || c == '/' || c == '\\') {
            breakAt_ = line_.size();
            columnsAtBreak_ = lineColumns_;
        }
    }

    std::string finish() {
        wrapped_ += line_;
        return wrapped_;
    }

  private:
    // Ends the line after its first `bytes` bytes (none: the whole line) and starts the next one
    // with the rest.
    void breakLine(std::size_t bytes) {
        if (bytes == 0 || bytes == line_.size()) {
            endLine(line_.size());
        } else {
            const std::string rest = line_.substr(bytes);
            const std::size_t restColumns = lineColumns_ - columnsAtBreak_;
            endLine(bytes);
            line_ = rest;
            lineColumns_ = restColumns;
        }
        wrapped_ += '\n';
        broken_ = true;
    }

    void endLine(std::size_t bytes) {
        wrapped_ += withoutTrailingSpaces(line_.substr(0, bytes));
        line_.clear();
        lineColumns_ = 0;
        breakAt_ = 0;
        columnsAtBreak_ = 0;
    }

    std::size_t columns_;
    std::string wrapped_;
    std::string line_;
    std::size_t lineColumns_ = 0;
    std::size_t breakAt_ = 0;  // bytes of the line before its last break opportunity; 0: none
    std::size_t columnsAtBreak_ = 0;
    bool broken_ = false;  // the line began at a break made here
};

}  // namespace

std::string wrapMessage(const std::string& text, std::size_t columns) {
    LineFiller filler(columns);
    for (char c : text) {
        filler.add(c);
    }
    return filler.finish();
}
