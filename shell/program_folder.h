// The game's files found from the program's own folder, which each entry point asks the system.
#pragma once

#include <string>

// Tells the library where the program lies (setProgramFolder: the folder, ending in its
// separator) and points the background at gameDataPath("backgr.tga"). Call before the window
// is made.
void useProgramFolder(const std::string& folder);
