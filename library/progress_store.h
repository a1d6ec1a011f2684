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

// userDataFolder()'s "saves" folder, where each puzzle's save is the file named by its key;
// empty when there is no data folder.
std::string savesFolder();

// How reading a puzzle's save ended.
enum class SaveLoad {
    Missing,     // the puzzle has no save (or there is no data folder)
    Read,        // the save was read
    SetAside,    // it could not be read and was renamed KEY.bad (replacing an older one)
    Unreadable,  // it could not be read, nor renamed
};

// Reads the save of the key into save. A save that does not read, or whose clues are not the
// key's, is set aside; problem then says why, in words for a notice (empty otherwise).
SaveLoad loadPuzzleSave(const std::string& key, PuzzleSave& save, std::string& problem);

// Writes the save under the key, making the folders first, through a temporary file renamed
// over the old save, so a failed write leaves the old one whole. False with the reason in
// problem when it cannot be written (no data folder, a full disk, a folder that refuses it).
bool storePuzzleSave(const std::string& key, const PuzzleSave& save, std::string& problem);

// Notes the key as the last puzzle played (the data folder's "last" file), written as a save is;
// false with the reason in problem.
bool storeLastPuzzle(const std::string& key, std::string& problem);

// The key in the "last" file; empty when there is none or it is not a key.
std::string lastPuzzleKey();
