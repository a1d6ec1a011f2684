// Where the game's own files are found (beside the program, or in its installed share folder)
// and where the files it writes go.
#pragma once

#include <string>

// Tells where the game's program lies: its folder, ending in the system's separator ('/' or
// '\'), which the paths made from it use too. Empty (as before any call) when unknown: then
// every file is looked for in the working folder alone.
void setProgramFolder(const std::string& folder);

// The path of the game's data file or folder `name`: in the program's folder when it is there,
// else in ../share/grilo beside that folder when it is there, else `name` itself (the working
// folder, as when the program's folder is unknown).
std::string gameDataPath(const std::string& name);

// True when the game runs installed: its program's folder has a ../share/grilo folder beside it.
bool runsInstalled();

// The folder the game writes its own files into (the generated puzzle), ending in the separator:
// when installed, userDataFolder(), made when missing; else empty, the working folder. Empty
// too when installed but the user's data folder is unknown.
std::string gameWriteFolder();
