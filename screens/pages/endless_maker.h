// Making an endless puzzle on a worker thread while the window goes on drawing, then playing it.
#pragma once

#include <cstdint>

// How often the frame loop looks at a pending endless puzzle, in milliseconds.
constexpr std::int32_t endlessPollMilliseconds = 50;

// How long the making goes before its progress shows, in milliseconds: a quick one only flickers.
constexpr std::uint32_t endlessQuietMilliseconds = 300;

// Starts making a size x size puzzle of these stars (makeEndlessPuzzle, seeded from tickCount)
// on the worker thread; nothing while one is being made.
void startEndlessPuzzle(std::int32_t size, std::int32_t stars);

// True while one is being made.
bool endlessPending();

// The pictures tried so far by the one being made.
std::int32_t endlessTries();

// True while one is being made and has taken longer than endlessQuietMilliseconds.
bool endlessProgressShown();

// For the frame loop, before each frame: once the pending puzzle is made, installs it, begins
// its session and shows the board; when memory ran out for it, says so in a box. True when the
// screen may have changed (it came, or the progress moved).
bool takeFinishedEndless();

// Stops the pending one and forgets it; it is never played.
void dropEndlessPuzzle();

// Test hook: waits until the pending one's worker has ended, which takeFinishedEndless then
// takes.
void awaitEndlessPuzzle();
