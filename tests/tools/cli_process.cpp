// grilo-cli as a process, with its output caught in files of the test's folder.
#include "cli_process.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

namespace fs = std::filesystem;

void CliProcessTest::SetUp() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ =
        fs::current_path() / ("cli_" + std::string(test->test_suite_name()) + "_" + test->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
}

CliRun CliProcessTest::run(const std::string& arguments) const {
    const std::string command = "cd '" + folder_.string() + "' && '" GRILO_CLI_PATH "' " +
                                arguments + " >stdout.txt 2>stderr.txt";
    const int raw = std::system(command.c_str());
    CliRun result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readBytes(file("stdout.txt")),
                  readBytes(file("stderr.txt"))};
    fs::remove(file("stdout.txt"));
    fs::remove(file("stderr.txt"));
    return result;
}

std::vector<std::string> CliProcessTest::files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string CliProcessTest::failure(const CliRun& result) {
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.rfind("grilo-cli: ", 0), 0u) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    return result.err;
}
