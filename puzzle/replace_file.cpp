// Replaces a file through a temporary one in the same folder, so a rename, which the system
// does in one step, is the only change the file itself ever sees.
#include "puzzle/replace_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

bool replaceFile(const std::string& name, const FileWriter& write, std::string& problem) {
    problem.clear();
    const std::string temporary = name + ".grilo-tmp";
    std::error_code ignored;
    // A link or a FIFO left at the temporary name would be written through, or wait forever.
    std::filesystem::remove(temporary, ignored);
    if (!write(temporary)) {
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, name, error);
    if (error) {
        problem = error.message();
        std::filesystem::remove(temporary, ignored);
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
