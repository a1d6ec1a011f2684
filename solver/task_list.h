// The queue of lines waiting to be examined, first in, first out.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

// Line indices in arrival order, with a count per line index so that asking whether a line
// is waiting costs the same however long the queue is.
struct LineQueue {
    std::deque<std::int32_t> lines;        // waiting lines, front first
    std::vector<std::int32_t> entryCount;  // per line index: how often it is in `lines`
};

// Makes room for the line indices below `lineCount`, so queueing them does not allocate.
void reserveLines(std::int32_t lineCount);

// Puts `line` at the back of the solver's TaskList, even if it is there already.
void pushLine(std::int32_t line);

// Puts `line` at the back of the TaskList only if it is nowhere in it (the front entry
// included); true if it was appended.
bool queueLine(std::int32_t line);

// The line at the front of the TaskList; the list must not be empty.
std::int32_t frontLine();

// Removes the front entry of the TaskList; the list must not be empty.
void popLine();

// True when no line is waiting.
bool taskListEmpty();
