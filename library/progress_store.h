// The player's saved progress as the library page shows it, read from the saves folder.
#pragma once

#include <cstdint>
#include <string>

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
