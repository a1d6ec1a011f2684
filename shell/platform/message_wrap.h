// Breaking a message into lines short enough for a box that does not wrap its text itself.
#pragma once

#include <cstddef>
#include <string>

// Characters per line of a message box that fits an 800-pixel screen, even in wide letters.
constexpr std::size_t messageBoxColumns = 60;

// The text with every line at most `columns` characters long (a UTF-8 sequence counts as one and
// is never split). Lines break at the last space that lets them fit, the space dropped; a word too
// long for a line (a file's path) breaks after its last '/' or '\' that fits, or else after
// `columns` characters. The text's own line ends stay; columns must be at least 1.
std::string wrapMessage(const std::string& text, std::size_t columns);
