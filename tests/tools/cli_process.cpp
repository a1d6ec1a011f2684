// grilo-cli as a process, with its output caught in files of the test's folder.
#include "cli_process.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

// The Windows build's folder, or null for the Linux build.
const char* windowsFolder() {
    // An empty value still counts as set, because callers only compare the pointer with null.
    return std::getenv("GRILO_WINDOWS_BUILD");
}

// The text with every "\r\n" turned into "\n".
std::string linesOf(std::string text) {
    std::size_t at = 0;
    // Only the '\r' is erased, so the search goes on from the '\n' that takes its place; a '\r'
    // with no '\n' after it stays.
    while ((at = text.find("\r\n", at)) != std::string::npos) {
        text.erase(at, 1);
    }
    return text;
}

}  // namespace

void CliProcessTest::SetUp() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Each build's runs of a case get their own folder, so the two never share one.
    const std::string build = windowsFolder() != nullptr ? "cli_wine_" : "cli_";
    // The path is absolute, so file() still points here after a test changes the current
    // directory.
    folder_ =
        fs::current_path() / (build + std::string(test->test_suite_name()) + "_" + test->name());
    // Clears what an earlier run of the same test left, since nothing deletes the folder at the
    // end.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
}

CliRun CliProcessTest::run(const std::string& arguments) const {
    const char* windows = windowsFolder();
    const std::string program = windows != nullptr
                                    ? "'" GRILO_RUN_WINDOWS "' '" + std::string(windows) + "' '" +
                                          std::string(windows) + "/tools/grilo-cli.exe'"
                                    : "'" GRILO_CLI_PATH "'";
    // The cd takes place in the shell alone, so this process keeps its directory while both
    // redirections land in the folder.
    const std::string command = "cd '" + folder_.string() + "' && " + program + " " + arguments +
                                " >stdout.txt 2>stderr.txt";
    const int raw = std::system(command.c_str());
    // -1 marks a shell that did not exit normally; a real exit status lies in 0 to 255.
    CliRun result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readBytes(file("stdout.txt")),
                  readBytes(file("stderr.txt"))};
    if (windows != nullptr) {
        result.out = linesOf(result.out);
        result.err = linesOf(result.err);
    }
    // The captures go before returning, so files() lists only what the test and the tool made.
    fs::remove(file("stdout.txt"));
    fs::remove(file("stderr.txt"));
    return result;
}

std::vector<std::string> CliProcessTest::files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no set order, and the tests compare against fixed lists.
    std::sort(names.begin(), names.end());
    return names;
}

bool CliProcessTest::windowsBuild() {
    return windowsFolder() != nullptr;
}

std::string CliProcessTest::puzzleBytes(const std::string& lines) {
    if (!windowsBuild()) {
        return lines;
    }
    std::string bytes;
    for (const char c : lines) {
        bytes += c == '\n' ? "\r\n" : std::string(1, c);
    }
    return bytes;
}

std::string CliProcessTest::failure(const CliRun& result) {
    // ASSERT would need a function returning void; with EXPECT a mismatch is recorded and the line
    // is still returned.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    // rfind from position 0 can match only at the start, so this is a "starts with" check.
    EXPECT_EQ(result.err.rfind("grilo-cli: ", 0), 0u) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    return result.err;
}
