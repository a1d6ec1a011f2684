// Splitting .non text into lines as its reader sees them.
#include "puzzle/non_lines.h"

#include <algorithm>

bool NonLines::next(std::string& line) {
    line.clear();
    if (position_ >= text_.size()) {
        return false;
    }
    // Room for the whole line at once: growing it by doubling could take twice its length.
    const std::size_t end = text_.find('\n', position_);
    line.reserve((end == std::string::npos ? text_.size() : end) - position_);
    bool quoted = false;
    bool comment = false;
    while (position_ < text_.size()) {
        const char c = text_[position_++];
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            return true;
        }
        if (!comment) {
            quoted = c == '"' ? !quoted : quoted;
            comment = c == '#' && !quoted;
            if (!comment) {
                line.push_back(c);
            }
        }
    }
    return !line.empty();
}

std::size_t countNonLines(const std::string& text) {
    const auto ends = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    // Only what follows the last "\n" may be a line that does not count.
    const std::size_t lastEnd = text.rfind('\n');
    NonLines rest(text, lastEnd == std::string::npos ? 0 : lastEnd + 1);
    std::string line;
    return ends + (rest.next(line) ? 1 : 0);
}
