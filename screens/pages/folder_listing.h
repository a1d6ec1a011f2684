// The folders and puzzle files of one folder of the disk, as the Open page lists them.
#pragma once

#include <string>
#include <vector>

// One name in a folder.
struct FolderEntry {
    std::string name;  // the name alone, without the folder
    bool folder;       // a folder (or a link to one), else a puzzle file
};

// What listFolder found.
struct FolderListing {
    std::vector<FolderEntry> entries;  // folders first, then puzzle files, each by name
    std::string problem;               // why the folder could not be read; empty when it was
    bool gone = false;                 // it could not, as nothing of its name is there
};

// The folder's sub-folders and its files of a puzzle extension (puzzle_formats.h), each group
// in the order of their names without regard to case; hidden names (a leading dot) and
// anything else are left out, and so is an entry that cannot be looked at.
FolderListing listFolder(const std::string& folder);

// The folder holding this one; the folder itself at the top of its disk.
std::string parentFolder(const std::string& folder);

// The name inside the folder, as one path.
std::string pathInFolder(const std::string& folder, const std::string& name);

// The game's working folder, where the Open page starts.
std::string workingFolder();
