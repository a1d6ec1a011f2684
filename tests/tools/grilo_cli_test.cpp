// grilo-cli run as a process: clues on the format's worked examples, generate with a seed, and
// the one-line errors with exit status 2 that leave every file as it was.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "cli_process.h"
#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/generator.h"
#include "puzzle/tick_count.h"

namespace {

namespace fs = std::filesystem;

using GriloCli = CliProcessTest;

// While it lives, opens the FIFO's writing end now and then and closes it at once: a reader
// waiting in open() (the fault) is let through to an empty file, so the test fails instead of
// hanging. A reader that never opens the FIFO for reading never meets it.
class FifoReleaser {
  public:
    // Starts the thread from the initialiser list, so release() may already be running before the
    // constructor's body is entered; whatever it reads has to be initialised by then.
    explicit FifoReleaser(std::string name)
        : name_(std::move(name)), thread_([this] { release(); }) {}
    // The thread's lambda holds this object's address, so a copy could not share or take over the
    // running thread.
    FifoReleaser(const FifoReleaser&) = delete;
    FifoReleaser& operator=(const FifoReleaser&) = delete;
    // Sets stop_ before joining, since release() loops until it sees the flag; the other way round
    // the join would never return. It can wait for the rest of one 50 ms sleep. The join cannot be
    // left out: destroying a std::thread that is still joinable ends the process.
    ~FifoReleaser() {
        stop_ = true;
        thread_.join();
    }

  private:
    void release() {
        while (!stop_) {
            // With O_NONBLOCK, opening a FIFO for writing fails at once while nobody has it open
            // for reading, so the loop gets back to its test of stop_. A blocking open would wait
            // for a reader, and the destructor would wait with it. Where no FIFO exists the open
            // fails too, and the loop merely sleeps.
            const int writer = ::open(name_.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                ::close(writer);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    std::string name_;
    // Written by the destroying thread while release() reads it, hence atomic.
    std::atomic<bool> stop_{false};
    // Must stay the last member: members are initialised in the order of declaration, and the new
    // thread uses name_ and stop_ at once.
    std::thread thread_;
};

TEST_F(GriloCli, CluesOfTheBlackAndWhiteExample) {
    writeBytes(file("picture.txt"), "##.#\n....\n####\n");
    const CliRun result = run("clues picture.txt example.pzl");
    EXPECT_EQ(result.status, 0) << result.err;
    // The height and the width come first, then the rows' runs, an empty line and the columns'
    // runs. Row "##.#" gives "2 1 ", the blank row "0 "; column 2, filled only at the bottom,
    // gives "1 ". Each number has a space after it, the last one too.
    EXPECT_EQ(readBytes(file("example.pzl")),
              puzzleBytes("3\n4\n2 1 \n0 \n4 \n\n1 1 \n1 1 \n1 \n1 1 \n"));
    // The whole folder is compared, so a working file left behind would show as an extra name.
    EXPECT_EQ(files(), (std::vector<std::string>{"example.pzl", "picture.txt"}));
}

TEST_F(GriloCli, CluesOfTheColourExample) {
    // Also covers CRLF line ends and '?' cells, which clues counts as empty.
    writeBytes(file("picture.txt"), "225\r\n???\r\n");
    EXPECT_EQ(run("clues picture.txt example.cpzl").status, 0);
    // Each run is a length and a colour: "225" becomes two cells of 2 and one of 5, "2 2 1 5 ".
    // The row without runs is written as "0 15".
    EXPECT_EQ(readBytes(file("example.cpzl")),
              puzzleBytes("2\n3\n2 2 1 5 \n0 15\n\n1 2 \n1 2 \n1 5 \n"));
    // The same picture under a black-and-white name ignores the colours.
    EXPECT_EQ(run("clues picture.txt example.PZL").status, 0);
    // With colours ignored, "225" is one run of 3, as the change from 2 to 5 no longer divides it.
    // The capitals in the name check that the extension's case does not matter.
    EXPECT_EQ(readBytes(file("example.PZL")), puzzleBytes("2\n3\n3 \n0 \n\n1 \n1 \n1 \n"));
}

TEST_F(GriloCli, CluesReplacesAnOldFileWhole) {
    writeBytes(file("picture.txt"), "#\n");
    // Far longer than the new puzzle, so writing over the start without cutting the rest would
    // leave a tail of 'z'.
    writeBytes(file("out.pzl"), std::string(300, 'z'));
    EXPECT_EQ(run("clues picture.txt out.pzl").status, 0);
    EXPECT_EQ(readBytes(file("out.pzl")), puzzleBytes("1\n1\n1 \n\n1 \n"));
}

TEST_F(GriloCli, BadPicturesLeaveTheOutputAsItWas) {
    writeBytes(file("out.pzl"), "old");
    writeBytes(file("ragged.txt"), "##\n#\n");
    writeBytes(file("odd.txt"), "#*\n");
    EXPECT_EQ(failure(run("clues ragged.txt out.pzl")),
              "grilo-cli: ragged.txt: line 2: row has 1 cells, the first row has 2\n");
    EXPECT_EQ(failure(run("clues odd.txt out.pzl")),
              "grilo-cli: odd.txt: line 1, column 2: unknown character '*' (use ? . # 0-9 a-f)\n");
    EXPECT_EQ(failure(run("clues missing.txt out.pzl")), "grilo-cli: cannot read missing.txt\n");
    EXPECT_EQ(readBytes(file("out.pzl")), "old");
    EXPECT_EQ(files(), (std::vector<std::string>{"odd.txt", "out.pzl", "ragged.txt"}));
}

TEST_F(GriloCli, OnlyRegularFilesAreReadAndTheOthersAreNamedWithWhy) {
    fs::create_directories(file("folder.pzl"));
    struct Case {
        const char* arguments;
        const char* error;
    };
    std::vector<Case> cases = {
        {"convert folder.pzl out.non",
         "grilo-cli: cannot read folder.pzl: it is not a regular file\n"},
    };
    // Wine's view of FIFOs and devices is its own; the Windows build's folder case is above.
    const std::string fifo = file("fifo").string();
    if (!windowsBuild()) {
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        // The links give one FIFO three extensions, so different commands and formats meet it
        // while a single releaser serves them all.
        for (const char* name : {"fifo.pzl", "fifo.non", "fifo.txt"}) {
            fs::create_symlink("fifo", file(name));
        }
        // A device that never reaches its end: reading it whole would not finish.
        fs::create_symlink("/dev/zero", file("zero.xml"));
        cases.insert(
            cases.end(),
            {{"check fifo.pzl", "grilo-cli: cannot read fifo.pzl: it is not a regular file\n"},
             {"convert fifo.non out.xml",
              "grilo-cli: cannot read fifo.non: it is not a regular file\n"},
             {"clues fifo.txt out.pzl",
              "grilo-cli: cannot read fifo.txt: it is not a regular file\n"},
             {"solve zero.xml", "grilo-cli: cannot read zero.xml: it is not a regular file\n"}});
    }
    // Has to outlive the runs below, and comes after mkfifo so that the name already exists on the
    // systems that have it.
    const FifoReleaser releaser(fifo);
    for (const Case& c : cases) {
        EXPECT_EQ(failure(run(c.arguments)), c.error) << c.arguments;
    }
    EXPECT_FALSE(fs::exists(file("out.non")));
    EXPECT_FALSE(fs::exists(file("out.xml")));
    EXPECT_FALSE(fs::exists(file("out.pzl")));
}

TEST_F(GriloCli, UnwritableOutputIsReported) {
    writeBytes(file("picture.txt"), "#\n");
    EXPECT_EQ(failure(run("clues picture.txt no-folder/out.pzl")),
              "grilo-cli: cannot write no-folder/out.pzl\n");
    // A folder standing where the output should go must make the command fail and still be there
    // afterwards; the wording of that error is not compared.
    fs::create_directories(file("taken.pzl"));
    failure(run("clues picture.txt taken.pzl"));
    EXPECT_TRUE(fs::is_directory(file("taken.pzl")));
    EXPECT_EQ(files(), (std::vector<std::string>{"picture.txt", "taken.pzl"}));
}

TEST_F(GriloCli, WrongArgumentsShowTheCommandsUsage) {
    EXPECT_EQ(failure(run("clues one")), "grilo-cli: usage: grilo-cli clues PICTURE OUT\n");
    EXPECT_EQ(failure(run("generate --colour")),
              "grilo-cli: generate: unknown option '--colour'; usage: grilo-cli generate "
              "[--color] [--seed N] [--unique]\n");
    EXPECT_EQ(failure(run("generate --seed")),
              "grilo-cli: generate: --seed needs a value; usage: grilo-cli generate [--color] "
              "[--seed N] [--unique]\n");
    EXPECT_EQ(failure(run("generate extra")),
              "grilo-cli: usage: grilo-cli generate [--color] [--seed N] [--unique]\n");
    EXPECT_EQ(failure(run("frobnicate")),
              "grilo-cli: unknown command 'frobnicate' (grilo-cli --help lists the commands)\n");
}

// Every command answers --help (or -h, anywhere before "--") with its own usage on stdout and
// status 0, never reading the option as a file.
TEST_F(GriloCli, EachCommandPrintsItsUsageForHelp) {
    for (const char* command :
         {"check", "clues", "convert", "generate", "grade", "import", "solve"}) {
        // The second form names a.pzl, which this test never creates, so status 0 also shows that
        // help is answered before the file is needed.
        for (const std::string& asked :
             {std::string(command) + " --help", std::string(command) + " a.pzl -h"}) {
            const CliRun result = run(asked);
            EXPECT_EQ(result.status, 0) << asked << ": " << result.err;
            EXPECT_EQ(result.out.rfind(std::string("usage: grilo-cli ") + command + ' ', 0), 0u)
                << asked << ": " << result.out;
            EXPECT_EQ(result.err, "") << asked;
        }
    }
    // After "--" the word --help is an ordinary argument, which leaves convert with too few of
    // them.
    EXPECT_EQ(failure(run("convert -- --help")).rfind("grilo-cli: usage: grilo-cli convert", 0),
              0u);
}

// The manual page names every command and every option that --help lists.
TEST_F(GriloCli, TheManualPageListsWhatHelpLists) {
    const std::string help = run("--help").out;
    // roff writes a dash as "\-".
    std::string page = readBytes(GRILO_CLI_MAN_PAGE);
    // The search resumes at the dash just written. Each turn removes one backslash, so the loop
    // ends.
    for (std::size_t at = page.find("\\-"); at != std::string::npos; at = page.find("\\-", at)) {
        page.replace(at, 2, "-");
    }
    std::vector<std::string> named;
    for (std::size_t at = help.find("--"); at != std::string::npos; at = help.find("--", at)) {
        std::size_t end = at + 2;
        // Takes letters and inner dashes, so "[--seed N]" yields "--seed". The cast is needed
        // because std::isalpha is undefined for negative char values.
        while (end < help.size() &&
               (std::isalpha(static_cast<unsigned char>(help[end])) || help[end] == '-')) {
            ++end;
        }
        named.push_back(help.substr(at, end - at));
        at = end;
    }
    for (const char* command :
         {"check", "clues", "convert", "generate", "grade", "import", "solve"}) {
        EXPECT_NE(help.find(std::string("  ") + command + ' '), std::string::npos) << command;
        named.emplace_back(command);
    }
    // Seven of the names are the commands just added, so more than 10 means that the scan found at
    // least four options; otherwise the loop below could pass having compared hardly any.
    ASSERT_GT(named.size(), 10u);
    for (const std::string& name : named) {
        EXPECT_NE(page.find(name), std::string::npos) << name << " is not in the manual page";
    }
}

TEST_F(GriloCli, UsageWithoutArguments) {
    const CliRun bare = run("");
    EXPECT_EQ(bare.status, 2);
    EXPECT_EQ(bare.out, "");
    EXPECT_NE(bare.err.find("usage: grilo-cli COMMAND"), std::string::npos);
    EXPECT_NE(bare.err.find("clues PICTURE OUT"), std::string::npos);
    const CliRun help = run("--help");
    EXPECT_EQ(help.status, 0);
    // Both print the same text; only the stream and the status tell a request from a mistake.
    EXPECT_EQ(help.out, bare.err);
}

// The version the project declares, printed alone: the same text on both systems.
TEST_F(GriloCli, VersionPrintsTheProjectsVersion) {
    const CliRun result = run("--version");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, std::string("grilo-cli ") + GRILO_PROJECT_VERSION + "\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(GriloCli, GenerateWithASeedWritesWhatTheGameWould) {
    for (bool color : {false, true}) {
        const std::string name = color ? "generated.cpzl" : "generated.pzl";
        const CliRun result = run(color ? "generate --seed 4242 --color" : "generate --seed 4242");
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, name + "\n");
        const std::string written = readBytes(file(name));
        EXPECT_EQ(written.rfind(puzzleBytes("10\n10\n"), 0), 0u);
        // Runs again with the options in the other order for colour: neither the order nor the
        // file already there may change the result.
        EXPECT_EQ(run(color ? "generate --color --seed 4242" : "generate --seed 4242").status, 0);
        EXPECT_EQ(readBytes(file(name)), written);

        // The game's own Generate action with the same tick count writes the same file.
        const fs::path here = fs::current_path();
        // The game's side works with bare file names, so this process moves into the test's folder
        // and goes back afterwards.
        fs::current_path(file(""));
        // Starts from a fresh state, so that nothing from the previous turn of the loop reaches
        // the generator.
        gameState = GameState{};
        setupDefaultBoard();
        gameState.colorMode = color;
        setTickSource([] { return 4242u; });
        // Moves the tool's file aside; the comparison below can then only read a file that
        // generatePuzzle() wrote.
        fs::rename(name, "cli-" + name);
        generatePuzzle();
        setTickSource(nullptr);
        fs::current_path(here);
        // This process writes Linux's line ends; the tool under test, its system's.
        EXPECT_EQ(puzzleBytes(readBytes(file(name))), written);
    }
}

TEST_F(GriloCli, GenerateUniqueRepeatsWithTheNextSeeds) {
    // The game's puzzle of seed 19 has two answers, the one of seed 20 a single one.
    ASSERT_EQ(run("generate --seed 19").status, 0);
    EXPECT_EQ(run("check generated.pzl").status, 1);
    ASSERT_EQ(run("generate --seed 20").status, 0);
    const std::string seed20 = readBytes(file("generated.pzl"));
    EXPECT_EQ(run("check generated.pzl").status, 0);

    const CliRun unique = run("generate --seed 19 --unique");
    EXPECT_EQ(unique.status, 0);
    // Seed 19 is tried and rejected, seed 20 accepted: two tries, and the file equals the one seed
    // 20 gave alone.
    EXPECT_EQ(unique.out, "generated.pzl\ntries: 2\n");
    EXPECT_EQ(readBytes(file("generated.pzl")), seed20);

    const CliRun colour = run("generate --unique --color --seed 20");
    EXPECT_EQ(colour.status, 0);
    EXPECT_EQ(colour.out, "generated.cpzl\ntries: 1\n");
    EXPECT_EQ(run("check generated.cpzl").status, 0);
}

TEST_F(GriloCli, BadSeedsWriteNothing) {
    // 4294967296 is one more than 32 bits hold and would wrap to 0, as -1 would to 4294967295;
    // "12x" starts with a valid number but does not end with it.
    for (const char* seed : {"abc", "-1", "4294967296", "12x", "''", "99999999999"}) {
        EXPECT_EQ(failure(run(std::string("generate --seed ") + seed))
                      .rfind("grilo-cli: --seed needs a whole number from 0 to 4294967295", 0),
                  0u)
            << seed;
    }
    // Has to come before the valid seeds below, which do write a file.
    EXPECT_TRUE(files().empty());
    // Both ends of the range are accepted.
    EXPECT_EQ(run("generate --seed 4294967295").status, 0);
    EXPECT_EQ(run("generate --seed 0").status, 0);
}

}  // namespace
