// scripts/check-includes against the README's own Layout, over tiny trees with one include each.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_files.h"

namespace fs = std::filesystem;

namespace {

// One source with one include, and the file it names when that is ours.
struct IncludeCase {
    const char* source;
    const char* include;  // as written between the quotes
    const char* target;   // the file made for it, or null for a header not in the tree
};

struct Check {
    int status;
    std::string err;
};

// Runs the check over a tree of the repository's README, the case's target and its source
// (in a folder of the test's, made afresh).
Check checkTree(const IncludeCase& c) {
    const fs::path root = fs::current_path() / "check_includes_tree";
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy_file(GRILO_README, root / "README.md");
    if (c.target != nullptr) {
        fs::create_directories((root / c.target).parent_path());
        writeBytes((root / c.target).string(), "// a header\n");
    }
    fs::create_directories((root / c.source).parent_path());
    writeBytes((root / c.source).string(),
               std::string("// a source\n#include \"") + c.include + "\"\n");
    const std::string command = "'" GRILO_CHECK_INCLUDES "' '" + root.string() + "' 2>'" +
                                (root / "err.txt").string() + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readBytes((root / "err.txt").string())};
}

TEST(CheckIncludes, IncludesThatPointDownPass) {
    const IncludeCase cases[] = {
        {"screens/a.cpp", "solver/complete/b.h", "solver/complete/b.h"},  // a listed folder's
        {"solver/complete/a.cpp", "solver/b.h", "solver/b.h"},           // one library, two folders
        {"shell/a.cpp", "shell/platform/b.h", "shell/platform/b.h"},     // "everything below"
        {"shell/draw/a.cpp", "screens/b.h", "screens/b.h"},              // named in its entry
        {"shell/draw/a.cpp", "screens/board/b.h", "screens/board/b.h"},  // and its rooms
        {"screens/a.cpp", "screens/pages/b.h", "screens/pages/b.h"},     // a room listed below
        {"screens/pages/a.cpp", "screens/board/b.h", "screens/board/b.h"},
        {"screens/board/a.cpp", "screens/hint/b.h", "screens/hint/b.h"},
        {"screens/hint/a.cpp", "screens/workers/b.h", "screens/workers/b.h"},
        {"screens/workers/a.cpp", "library/b.h", "library/b.h"},
        {"shell/assets/a.cpp", "puzzle/b.h", "puzzle/b.h"},     // no list: the folders below it
        {"shell/platform/a.cpp", "b.h", "shell/platform/b.h"},  // beside the source
        {"tools/a.cpp", "solver/b.h", "solver/b.h"},
        {"tests/a.cpp", "shell/b.h", "shell/b.h"},  // tests and benchmarks include anything
        {"bench/a.cpp", "shell/draw/b.h", "shell/draw/b.h"},
        {"puzzle/a.cpp", "SDL.h", nullptr},  // not ours
    };
    for (const IncludeCase& c : cases) {
        const Check check = checkTree(c);
        EXPECT_EQ(check.status, 0) << c.source << " including " << c.include << ": " << check.err;
        EXPECT_EQ(check.err, "") << c.source;
    }
}

TEST(CheckIncludes, IncludesThatPointUpOrOutsideTheLayoutFailNamingTheSource) {
    const IncludeCase cases[] = {
        {"puzzle/a.cpp", "screens/b.h", "screens/b.h"},
        {"solver/complete/a.cpp", "screens/b.h", "screens/b.h"},
        {"shell/draw/a.cpp", "shell/platform/b.h", "shell/platform/b.h"},  // not in its list
        {"shell/platform/a.cpp", "puzzle/b.h", "puzzle/b.h"},              // "no folder of ours"
        {"shell/assets/a.cpp", "shell/render/b.h", "shell/render/b.h"},    // listed above it
        {"shell/render/a.cpp", "../draw/b.h", "shell/draw/b.h"},           // up by a relative path
        {"tools/a.cpp", "screens/b.h", "screens/b.h"},  // below it, but not in its list
        {"screens/a.cpp", "shell/b.h", "shell/b.h"},
        {"screens/board/a.cpp", "screens/b.h", "screens/b.h"},  // a room up to the menu
        {"screens/session/a.cpp", "screens/board/b.h", "screens/board/b.h"},
        {"screens/workers/a.cpp", "screens/hint/b.h", "screens/hint/b.h"},
        {"tools/a.cpp", "screens/pages/b.h", "screens/pages/b.h"},
        {"puzzle/a.cpp", "tests/b.h", "tests/b.h"},
        {"puzzle/a.cpp", "extras/b.h", "extras/b.h"},  // a folder the Layout does not list
        {"extras/a.cpp", "puzzle/b.h", "puzzle/b.h"},
    };
    for (const IncludeCase& c : cases) {
        const Check check = checkTree(c);
        EXPECT_EQ(check.status, 1) << c.source << " including " << c.include;
        EXPECT_NE(check.err.find(std::string("check-includes: ") + c.source + ":"),
                  std::string::npos)
            << c.source << ": " << check.err;
    }
}

}  // namespace
