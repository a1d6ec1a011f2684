// The TaskList operations over the solver's work area.
#include "solver/task_list.h"

#include <algorithm>
#include <cstddef>

#include "solver/work_area.h"

namespace {

// The waiting count of `line`, growing the table for line indices not seen yet.
std::int32_t& entryCountOf(std::int32_t line) {
    std::vector<std::int32_t>& counts = solverWork.TaskList.entryCount;
    const std::size_t index = static_cast<std::size_t>(line);
    if (index >= counts.size()) {
        counts.resize(index + 1, 0);
    }
    return counts[index];
}

}  // namespace

void reserveLines(std::int32_t lineCount) {
    std::vector<std::int32_t>& counts = solverWork.TaskList.entryCount;
    const std::size_t size = static_cast<std::size_t>(std::max(lineCount, 0));
    // Never shrinks the table: lines still queued from an earlier, larger board need their counts
    // when popLine reaches them.
    if (size > counts.size()) {
        counts.resize(size, 0);
    }
}

void pushLine(std::int32_t line) {
    std::int32_t& count = entryCountOf(line);
    solverWork.TaskList.lines.push_back(line);
    ++count;
}

bool queueLine(std::int32_t line) {
    if (entryCountOf(line) > 0) {
        return false;
    }
    pushLine(line);
    return true;
}

std::int32_t frontLine() {
    return solverWork.TaskList.lines.front();
}

void popLine() {
    LineQueue& queue = solverWork.TaskList;
    // The front line is read before pop_front; afterwards the next line's count would drop
    // instead. pushLine has already made this entry.
    --queue.entryCount[static_cast<std::size_t>(queue.lines.front())];
    queue.lines.pop_front();
}

bool taskListEmpty() {
    return solverWork.TaskList.lines.empty();
}
