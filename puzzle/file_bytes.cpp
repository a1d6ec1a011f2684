// Reads a file through the system's descriptors (system_file_*.cpp), once it is known to be a
// regular file of an accepted size.
#include "puzzle/file_bytes.h"

#include <new>

#include "puzzle/system_file.h"

namespace {

// Reads the opened file to its end, or until it passes maxBytes.
FileRead readToEnd(const SystemFile& file, std::string& bytes, std::int64_t maxBytes) {
    bytes.clear();
    // The whole size at once: growing the text by doubling would need up to three times it.
    bytes.reserve(static_cast<std::size_t>(file.size));
    char chunk[65536];
    for (;;) {
        const std::int64_t count = readSystemFile(file.descriptor, chunk, sizeof chunk);
        if (count < 0) {
            return FileRead::ReadFailed;
        }
        if (count == 0) {
            return FileRead::Read;
        }
        if (static_cast<std::int64_t>(bytes.size()) + count > maxBytes) {
            return FileRead::TooLarge;
        }
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
}

}  // namespace

FileRead readFileBytes(const std::string& name, std::string& bytes, std::int64_t maxBytes) {
    const SystemFile file = openSystemFile(name);
    const SystemFileCloser closer(file.descriptor);
    if (file.kind == SystemFileKind::Unopenable) {
        return FileRead::CannotOpen;
    }
    if (file.kind == SystemFileKind::Other) {
        return FileRead::NotRegular;
    }
    if (file.size > maxBytes) {
        return FileRead::TooLarge;
    }
    try {
        return readToEnd(file, bytes, maxBytes);
    } catch (const std::bad_alloc&) {
        return FileRead::NoMemory;
    }
}

std::string fileReadProblem(FileRead result, std::int64_t maxBytes) {
    switch (result) {
        case FileRead::Read:
            return "";
        case FileRead::CannotOpen:
            return "it cannot be opened or read";
        case FileRead::NotRegular:
            return "it is not a regular file";
        case FileRead::TooLarge: {
            const std::int64_t mebibyte = std::int64_t{1} << 20;
            return "it is larger than " + (maxBytes % mebibyte == 0
                                               ? std::to_string(maxBytes / mebibyte) + " MiB"
                                               : std::to_string(maxBytes) + " bytes");
        }
        case FileRead::ReadFailed:
            return "reading it failed";
        case FileRead::NoMemory:
            return "it does not fit in memory";
    }
    return "";
}
