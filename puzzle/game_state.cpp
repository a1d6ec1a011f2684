// The game's single state record.
#include "puzzle/game_state.h"

GameState gameState;
