// Taking the white space off both ends of a text, as the text formats' readers do.
#pragma once

#include <string>

// The text without its leading and trailing spaces, tabs, line ends, form and vertical feeds.
inline std::string trimmed(const std::string& text) {
    const char* const space = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(space);
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}
