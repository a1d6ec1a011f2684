// GRILO_SEED: a fixed seed for the game's puzzles, so a test run sees the puzzles it expects.
#pragma once

// The name of the environment variable.
constexpr const char* seedVariable = "GRILO_SEED";

// When GRILO_SEED holds a whole number from 0 to 4294967295 (and nothing else), every puzzle
// the game generates is seeded with it in place of the tick count, as `grilo-cli generate
// --seed N` does; otherwise the tick count stays. Called by the entry points before the game
// starts.
void useSeedFromEnvironment();
