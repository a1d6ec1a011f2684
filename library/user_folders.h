// Where the player's own files are kept: saved progress, settings, and files the game writes.
#pragma once

#include <string>

// The game's folder in the user's data folder: $XDG_DATA_HOME/grilo, else
// $HOME/.local/share/grilo (on Windows %APPDATA%\Grilo). Empty when the environment names no
// such place (an unset or relative XDG_DATA_HOME counts as unset, as the XDG rules say).
std::string userDataFolder();

// The game's folder in the user's configuration folder: $XDG_CONFIG_HOME/grilo, else
// $HOME/.config/grilo (on Windows the data folder). Empty as userDataFolder is.
std::string userConfigFolder();
