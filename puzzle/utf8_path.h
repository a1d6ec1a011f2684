// Paths between the game's strings, UTF-8 on every system, and std::filesystem's paths, whose
// narrow strings on Windows are read in another encoding: every path goes through these.
#pragma once

#include <filesystem>
#include <string>

inline std::filesystem::path pathOf(const std::string& utf8) {
    return std::filesystem::u8path(utf8);
}

inline std::string textOf(const std::filesystem::path& path) {
    return path.u8string();
}
