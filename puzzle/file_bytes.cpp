// Reads a file in binary mode through istream::read, which reports read errors as a bad
// stream instead of throwing them; reading stops one chunk past the limit.
#include "puzzle/file_bytes.h"

#include <fstream>
#include <new>

bool readFileBytes(const std::string& name, std::string& bytes, std::int64_t maxBytes) {
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        return false;
    }
    try {
        bytes.clear();
        char chunk[4096];
        while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
            if (static_cast<std::int64_t>(bytes.size() + static_cast<std::size_t>(in.gcount())) >
                maxBytes) {
                return false;
            }
            bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return !in.bad();
}
