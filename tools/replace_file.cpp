// Replaces a file through a temporary one, so a failed write never leaves half a file.
#include "tools/replace_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "tools/cli_error.h"

void replaceFile(const std::string& name, const std::function<bool(const std::string&)>& write) {
    const std::string temporary = name + ".grilo-cli-tmp";
    std::error_code error;
    if (!write(temporary)) {
        // The error code overload reports a failed removal without throwing; its result is ignored
        // because the write failure is what the user needs to hear.
        std::filesystem::remove(temporary, error);
        throw CliError("cannot write " + name);
    }
    std::filesystem::rename(temporary, name, error);
    if (error) {
        // A separate code, so that the clean-up cannot overwrite the rename's error before its
        // message is read.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw CliError("cannot write " + name + ": " + error.message());
    }
}

void replaceFileBytes(const std::string& name, const std::string& bytes) {
    replaceFile(name, [&bytes](const std::string& temporary) {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes buffered bytes, so a full disk may show up only here; the stream state
        // is read afterwards.
        out.close();
        return !out.fail();
    });
}
