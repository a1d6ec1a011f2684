// The player's saved progress: one save per puzzle in the saves folder, the last puzzle played,
// and the summaries the library page shows.
#pragma once

#include <cstdint>
#include <string>

#include "library/save_file.h"

// What the saves folder holds for one puzzle.
struct ProgressSummary {
    bool played = false;                 // a save of it exists and reads
    bool solved = false;                 // it has been solved at least once
    double doneFraction = 0;             // the share of its cells decided (filled or blank), 0 to 1
    std::uint64_t bestMilliseconds = 0;  // the shortest time it was solved in; 0 while unsolved
};

// The summary of the puzzle of this key (puzzleKeyOf) in the saves folder of userDataFolder();
// all false and 0 when it has no save or the save cannot be read. Each save is read once and
// remembered until the game writes it again, so asking for many puzzles every frame is cheap.
ProgressSummary progressSummaryOf(const std::string& key);

// Why no save can be written when the environment names no data folder.
inline constexpr char noSavesFolderProblem[] =
    "there is no folder for saves (neither XDG_DATA_HOME nor HOME is set)";

// userDataFolder()'s "saves" folder, where each puzzle's save is the file named by its key;
// empty when there is no data folder.
std::string savesFolder();

// How reading a puzzle's save ended.
enum class SaveLoad {
    Missing,     // the puzzle has no save (or there is no data folder)
    Read,        // the save was read
    Malformed,   // it reads but is no save of the key: not a save text (parseSaveText), another
                 // puzzle's clues, larger than maxSaveBytes, or not a regular file
    Unreadable,  // it is there but cannot be read (not permitted, an input/output error, too
                 // little memory); it is left as it is
};

// Reads the save of the key into save, without changing anything on disk, and remembers its
// summary afresh. Unless Read or Missing, problem says why, in words for a notice ("permission
// denied", "line 3: ...").
SaveLoad loadPuzzleSave(const std::string& key, PuzzleSave& save, std::string& problem);

// Renames the key's save KEY.bad (replacing an older one), so that a save that does not read is
// kept for a person to look at and the puzzle can have a new one; false when it cannot.
bool setAsidePuzzleSave(const std::string& key);

// Writes the save under the key, making the folders first, through a temporary file renamed
// over the old save, so a failed write leaves the old one whole. False with the reason in
// problem when it cannot be written (no data folder, a full disk, a folder that refuses it).
bool storePuzzleSave(const std::string& key, const PuzzleSave& save, std::string& problem);

// Notes the key as the last puzzle played (the data folder's "last" file), written as a save is;
// false with the reason in problem.
bool storeLastPuzzle(const std::string& key, std::string& problem);

// The key in the "last" file; empty when there is none or it is not a key.
std::string lastPuzzleKey();
