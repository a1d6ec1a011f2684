// Replaces a file through a temporary one of its own in the same folder, so a rename, which the
// system does in one step, is the only change the file itself ever sees, and writers of one file
// at the same time never share a temporary file.
#include "puzzle/replace_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "puzzle/system_file.h"
#include "puzzle/utf8_path.h"

bool replaceFile(const std::string& name, const FileWriter& write, std::string& problem) {
    problem.clear();
    // A temporary file that cannot be made is a write that failed.
    int ignoredError = 0;
    const std::string temporary = makeUniqueSystemFile(name, ignoredError);
    if (temporary.empty()) {
        return false;
    }
    std::error_code ignored;
    if (!write(temporary)) {
        std::filesystem::remove(pathOf(temporary), ignored);
        return false;
    }
    std::error_code error;
    std::filesystem::rename(pathOf(temporary), pathOf(name), error);
    if (error) {
        problem = error.message();
        std::filesystem::remove(pathOf(temporary), ignored);
        return false;
    }
    return true;
}

bool replaceFileBytes(const std::string& name, const std::string& bytes, std::string& problem) {
    return replaceFile(
        name,
        [&bytes](const std::string& temporary) {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            out.close();
            return !out.fail();
        },
        problem);
}
