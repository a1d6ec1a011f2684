// Whole files read through the game's own bounded reader, and written in binary mode.
#include "test_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "puzzle/file_bytes.h"
#include "puzzle/puzzle_formats.h"

// Failures come back as values for the calling test to compare: an unreadable file as a marker
// string, a folder that cannot be opened as an empty list.
std::string readBytes(const std::string& name) {
    std::string bytes;
    if (readFileBytes(name, bytes, static_cast<std::int64_t>(maxPuzzleFileBytes)) !=
        FileRead::Read) {
        return "<missing>";
    }
    return bytes;
}

void writeBytes(const std::string& name, const std::string& bytes) {
    // The unnamed stream dies at the end of this statement, which flushes and closes the file, so
    // a read right after it finds the bytes.
    std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> temporaryFilesBeside(const std::string& name) {
    const std::filesystem::path path(name);
    const std::string prefix = path.filename().string() + ".grilo-tmp";
    // A bare name such as "l.pzl" has an empty parent path, which cannot be listed.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string entryName = entry.path().filename().string();
        if (entryName.compare(0, prefix.size(), prefix) == 0) {
            found.push_back(entryName);
        }
    }
    // Directory iteration has no specified order.
    std::sort(found.begin(), found.end());
    return found;
}
