// Reading one of the player's files through the system's descriptors, with the reasons a
// failure gives.
#include "library/user_file_read.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <system_error>
#include <utility>

#include "puzzle/system_file.h"

namespace {

// How much more is asked for at once when a file grows past the size it had when opened.
constexpr std::int64_t growthStep = 1 << 16;

UserFileOpenFailure& openFailure() {
    static UserFileOpenFailure failure;
    return failure;
}

// The system's words for the error, in lower case as the middle of a sentence wants them.
std::string errorWords(int error) {
    std::string words = std::generic_category().message(error);
    if (!words.empty() && words[0] >= 'A' && words[0] <= 'Z') {
        words[0] = static_cast<char>(words[0] - 'A' + 'a');
    }
    return words;
}

SystemFile openUserFile(const std::string& name) {
    const int injected = openFailure() ? openFailure()(name) : 0;
    if (injected != 0) {
        SystemFile refused;
        refused.error = injected;
        return refused;
    }
    return openSystemFile(name);
}

// Reads the opened file to its end into bytes, never more than maxBytes + 1 of it.
UserFileRead readOpened(const SystemFile& file, std::int64_t maxBytes, std::string& bytes,
                        std::string& problem) {
    // Room for the whole file at once and one byte more, which tells a file that grew.
    bytes.resize(static_cast<std::size_t>(file.size + 1));
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            const std::int64_t more =
                std::min<std::int64_t>(static_cast<std::int64_t>(have) + growthStep, maxBytes + 1);
            bytes.resize(static_cast<std::size_t>(more));
        }
        const std::int64_t count =
            readSystemFile(file.descriptor, &bytes[have], bytes.size() - have);
        if (count < 0) {
            problem = errorWords(errno);
            return UserFileRead::Unreadable;
        }
        if (count == 0) {
            bytes.resize(have);
            return UserFileRead::Read;
        }
        have += static_cast<std::size_t>(count);
        if (static_cast<std::int64_t>(have) > maxBytes) {
            problem = "it is larger than " + std::to_string(maxBytes) + " bytes";
            return UserFileRead::TooLarge;
        }
    }
}

}  // namespace

UserFileRead readUserFile(const std::string& name, std::int64_t maxBytes, std::string& bytes,
                          std::string& problem) {
    problem.clear();
    const SystemFile file = openUserFile(name);
    const SystemFileCloser closer(file.descriptor);
    if (file.kind == SystemFileKind::Unopenable) {
        if (file.error == ENOENT || file.error == ENOTDIR) {
            return UserFileRead::Missing;
        }
        problem = errorWords(file.error);
        return UserFileRead::Unreadable;
    }
    if (file.kind == SystemFileKind::Other) {
        problem = "it is not a regular file";
        return UserFileRead::NotRegular;
    }
    if (file.size > maxBytes) {
        problem = "it is larger than " + std::to_string(maxBytes) + " bytes";
        return UserFileRead::TooLarge;
    }
    try {
        return readOpened(file, maxBytes, bytes, problem);
    } catch (const std::bad_alloc&) {
        problem = "it does not fit in memory";
        return UserFileRead::Unreadable;
    }
}

void setUserFileOpenFailureForTests(UserFileOpenFailure failure) {
    openFailure() = std::move(failure);
}
