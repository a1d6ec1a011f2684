// Reads a file in binary mode through istream::read, which reports read errors as a bad
// stream instead of throwing them.
#include "puzzle/file_bytes.h"

#include <fstream>

bool readFileBytes(const std::string& name, std::string& bytes) {
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.clear();
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    return !in.bad();
}
