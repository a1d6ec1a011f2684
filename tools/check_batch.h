// grilo-cli check on many puzzle files at once: a verdict line for each, in the order given.
#pragma once

#include <string>
#include <vector>

#include "solver/complete/complete_solver.h"

// Checks every file with the complete solver on `jobs` threads (at least 1), each file with
// the options' time limit. Prints one line per file on stdout as soon as it and every file
// before it are done: the name, a tab, the verdict ("unique", "several", "none", "unknown (time
// limit)", "unreadable: " and why, or "not enough memory" when its search ran out of it), a tab
// and the seconds its reading and checking took. Then a summary line of the counts. While
// stderr is a terminal it shows a progress bar there. Gives the exit status of the worst
// verdict: 2 for an unreadable file or one out of memory, else 3 for a time limit, else 1 for
// several or none, else 0.
int checkFiles(const std::vector<std::string>& files, unsigned jobs,
               const CompleteOptions& options);
