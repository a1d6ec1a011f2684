// The saves folder on disk: reading, setting aside, writing whole, and the remembered summaries.
#include "library/progress_store.h"

#include <filesystem>
#include <map>
#include <new>
#include <system_error>

#include "library/puzzle_key.h"
#include "library/user_file_read.h"
#include "library/user_file_write.h"
#include "library/user_folders.h"
#include "puzzle/utf8_path.h"

namespace {

// With no data folder the name is empty too, rather than "/last" at the root of the disk.
std::string lastFileName() {
    const std::string folder = userDataFolder();
    return folder.empty() ? folder : folder + "/last";
}

std::string saveNameOf(const std::string& key) {
    const std::string folder = savesFolder();
    return folder.empty() ? folder : folder + "/" + key;
}

// 32 lowercase hex digits, so a "last" file cannot name a path of its own.
bool isKey(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// The summaries read, by the save's file name, which holds the data folder as well.
std::map<std::string, ProgressSummary>& summaries() {
    // Built at the first call and kept until the program ends; every function here that reads,
    // writes or renames a save goes through this one map.
    static std::map<std::string, ProgressSummary> read;
    return read;
}

// Called only with a save just read or just written, so played is true without a check.
ProgressSummary summaryOf(const PuzzleSave& save) {
    ProgressSummary summary;
    summary.played = true;
    summary.solved = save.solved;
    summary.bestMilliseconds = save.bestMilliseconds;
    std::size_t decided = 0;
    for (const Cell& cell : save.board.cells) {
        // Filled and blank cells both count: 30 filled and 20 blank of 100 cells give 0.5, right
        // or wrong.
        decided += cell.state != CellState::Unknown ? 1 : 0;
    }
    // The cast comes before the division, as 50 / 100 in whole numbers would be 0; a board without
    // cells would divide by zero.
    summary.doneFraction =
        save.board.cells.empty() ? 0.0 : static_cast<double>(decided) / save.board.cells.size();
    return summary;
}

// Reads and checks the save.
SaveLoad readSave(const std::string& name, const std::string& key, PuzzleSave& save,
                  std::string& problem) {
    std::string bytes;
    switch (readUserFile(name, maxSaveBytes, bytes, problem)) {
        case UserFileRead::Read:
            break;
        case UserFileRead::Missing:
            return SaveLoad::Missing;
        case UserFileRead::Unreadable:
            return SaveLoad::Unreadable;
        case UserFileRead::NotRegular:
        case UserFileRead::TooLarge:
            return SaveLoad::Malformed;
    }
    try {
        // A text that is refused throws before the assignment, so save then keeps what it held.
        save = parseSaveText(bytes);
    } catch (const SaveFormatError& error) {
        problem = error.what();
        return SaveLoad::Malformed;
    } catch (const std::bad_alloc&) {
        // Running out of memory says nothing about the text itself, so this is Unreadable and not
        // Malformed.
        problem = "it does not fit in memory";
        return SaveLoad::Unreadable;
    }
    // The key is worked out again from the clues, which catches a save copied or renamed to
    // another puzzle's name. By now save holds that other puzzle, so callers must look at the
    // result before using it.
    if (puzzleKeyOf(save.clues) != key) {
        problem = "its clues are not those of the puzzle it is named for";
        return SaveLoad::Malformed;
    }
    return SaveLoad::Read;
}

}  // namespace

std::string savesFolder() {
    const std::string folder = userDataFolder();
    return folder.empty() ? folder : folder + "/saves";
}

ProgressSummary progressSummaryOf(const std::string& key) {
    const std::string name = saveNameOf(key);
    // The key becomes part of a path, so anything but 32 hex digits gets the empty summary before
    // the disk is touched.
    if (name.empty() || !isKey(key)) {
        return {};
    }
    const auto known = summaries().find(name);
    if (known != summaries().end()) {
        return known->second;
    }
    PuzzleSave save;
    std::string problem;
    const ProgressSummary summary =
        readSave(name, key, save, problem) == SaveLoad::Read ? summaryOf(save) : ProgressSummary{};
    // A missing or refused save is remembered as an empty summary as well, or the library page
    // would try the disk again for it on every call.
    summaries()[name] = summary;
    return summary;
}

SaveLoad loadPuzzleSave(const std::string& key, PuzzleSave& save, std::string& problem) {
    // Cleared first, so the early return below leaves no older reason behind.
    problem.clear();
    const std::string name = saveNameOf(key);
    if (name.empty() || !isKey(key)) {
        return SaveLoad::Missing;
    }
    const SaveLoad load = readSave(name, key, save, problem);
    if (load == SaveLoad::Read) {
        summaries()[name] = summaryOf(save);
    } else {
        // Erased rather than set to empty, so the next progressSummaryOf looks at the disk again.
        summaries().erase(name);
    }
    return load;
}

bool setAsidePuzzleSave(const std::string& key) {
    const std::string name = saveNameOf(key);
    if (name.empty() || !isKey(key)) {
        return false;
    }
    // Forgotten before the rename, so whether or not it succeeds the next summary comes from what
    // is on disk.
    summaries().erase(name);
    std::error_code error;
    std::filesystem::rename(pathOf(name), pathOf(name + ".bad"), error);
    return !error;
}

bool storePuzzleSave(const std::string& key, const PuzzleSave& save, std::string& problem) {
    const std::string folder = savesFolder();
    if (!makeUserFolder(folder, noSavesFolderProblem, problem)) {
        return false;
    }
    const std::string name = saveNameOf(key);
    // Forgotten when the write fails: the old save may have been left, or none.
    summaries().erase(name);
    if (!writeUserFile(name, saveText(save), problem)) {
        return false;
    }
    // Taken from the save in memory, which spares reading back the file just written.
    summaries()[name] = summaryOf(save);
    return true;
}

bool storeLastPuzzle(const std::string& key, std::string& problem) {
    if (!makeUserFolder(userDataFolder(), noSavesFolderProblem, problem)) {
        return false;
    }
    return writeUserFile(lastFileName(), key + "\n", problem);
}

std::string lastPuzzleKey() {
    const std::string name = lastFileName();
    std::string bytes;
    std::string problem;
    // A key and its line end take 33 bytes, or 34 with "\r\n", so 256 is ample and bounds what a
    // stray file can make the game read.
    if (name.empty() || readUserFile(name, 256, bytes, problem) != UserFileRead::Read) {
        return {};
    }
    // isKey wants exactly 32 characters, so the line end that storeLastPuzzle adds has to go
    // first.
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) {
        bytes.pop_back();
    }
    return isKey(bytes) ? bytes : std::string();
}
