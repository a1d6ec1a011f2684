// Whole files read through the game's own bounded reader, and written in binary mode.
#include "test_files.h"

#include <fstream>

#include "puzzle/file_bytes.h"
#include "puzzle/puzzle_formats.h"

std::string readBytes(const std::string& name) {
    std::string bytes;
    if (readFileBytes(name, bytes, static_cast<std::int64_t>(maxPuzzleFileBytes)) !=
        FileRead::Read) {
        return "<missing>";
    }
    return bytes;
}

void writeBytes(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}
