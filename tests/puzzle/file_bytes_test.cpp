// Whole-file reading: only regular files are read, never waited on, and every refusal has its
// own cause and words.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "address_space_limit.h"
#include "hang_guard.h"
#include "puzzle/file_bytes.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

struct ReadCase {
    const char* name;
    std::int64_t maxBytes;
    FileRead result;
    const char* problem;
};

class FileBytes : public ::testing::Test {
  protected:
    // The fixtures: a small file, an empty one, a link to the small one, a folder, a FIFO
    // nobody writes to, and links to devices and to files the system makes as they are read.
    static void SetUpTestSuite() {
        writeBytes("small.txt", "abc");
        writeBytes("empty.txt", "");
        fs::create_directories("folder");
        for (const char* link : {"link.txt", "zero", "null", "status", "mem"}) {
            fs::remove(link);
        }
        fs::create_symlink("small.txt", "link.txt");
        fs::create_symlink("/dev/zero", "zero");
        fs::create_symlink("/dev/null", "null");
        fs::create_symlink("/proc/self/status", "status");
        fs::create_symlink("/proc/self/mem", "mem");
        fs::remove("fifo");
        ASSERT_EQ(mkfifo("fifo", 0600), 0);
        fs::remove("missing.txt");
    }
};

TEST_F(FileBytes, EachKindOfFileIsReadOrRefusedForItsOwnCause) {
    const ReadCase cases[] = {
        {"small.txt", 100, FileRead::Read, ""},
        {"small.txt", 3, FileRead::Read, ""},  // at the bound itself
        {"empty.txt", 0, FileRead::Read, ""},
        {"link.txt", 100, FileRead::Read, ""},
        {"small.txt", 2, FileRead::TooLarge, "it is larger than 2 bytes"},
        {"missing.txt", 100, FileRead::CannotOpen, "it cannot be opened or read"},
        {"folder", 100, FileRead::NotRegular, "it is not a regular file"},
        {"fifo", 100, FileRead::NotRegular, "it is not a regular file"},
        {"zero", 64 << 20, FileRead::NotRegular, "it is not a regular file"},
        {"null", 100, FileRead::NotRegular, "it is not a regular file"},
        // A regular file of size 0 that gives more than that: as a file growing while read.
        {"status", 16, FileRead::TooLarge, "it is larger than 16 bytes"},
        {"mem", 100, FileRead::ReadFailed, "reading it failed"},
    };
    const HangGuard guard;
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = "old";
        EXPECT_EQ(readFileBytes(c.name, bytes, c.maxBytes), c.result);
        EXPECT_EQ(fileReadProblem(c.result, c.maxBytes), c.problem);
        if (c.result == FileRead::Read) {
            EXPECT_EQ(bytes, std::string(c.name) == "empty.txt" ? "" : "abc");
        }
    }
}

TEST_F(FileBytes, AFileAboveTheBoundIsRefusedByItsSizeAlone) {
    // Sparse: a read of it would take its 64 MiB of zeros into memory.
    const std::int64_t bound = 64 << 20;
    {
        std::ofstream big("big.bin", std::ios::binary);
        big.seekp(static_cast<std::streamoff>(bound));
        big.put('x');
    }
    std::string bytes;
    EXPECT_EQ(readFileBytes("big.bin", bytes, bound), FileRead::TooLarge);
    EXPECT_EQ(bytes.capacity(), std::string().capacity());
    EXPECT_EQ(fileReadProblem(FileRead::TooLarge, bound), "it is larger than 64 MiB");
    fs::remove("big.bin");
}

TEST_F(FileBytes, AFileThatDoesNotFitInMemoryIsItsOwnCause) {
    if (!AddressSpaceLimit::available()) {
        GTEST_SKIP() << "the address sanitizer's shadow memory leaves no room for a cap";
    }
    const std::int64_t size = 32 << 20;
    writeBytes("large.bin", std::string(static_cast<std::size_t>(size), ' '));
    std::string bytes;
    FileRead result = FileRead::Read;
    {
        const AddressSpaceLimit limit(size / 2);
        result = readFileBytes("large.bin", bytes, size);
    }
    EXPECT_EQ(result, FileRead::NoMemory);
    EXPECT_EQ(fileReadProblem(result, size), "it does not fit in memory");
    fs::remove("large.bin");
}

}  // namespace
