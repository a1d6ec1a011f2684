// Turns a file the core could not replace into the tool's one-line error.
#include "tools/output_file.h"

#include "tools/cli_error.h"

namespace {

// The error for a file left unreplaced, with the system's words when there are any.
CliError unwritten(const std::string& name, const std::string& problem) {
    return CliError("cannot write " + name + (problem.empty() ? "" : ": " + problem));
}

}  // namespace

void replaceOutputFile(const std::string& name, const FileWriter& write) {
    std::string problem;
    if (!replaceFile(name, write, problem)) {
        throw unwritten(name, problem);
    }
}

void replaceOutputBytes(const std::string& name, const std::string& bytes) {
    std::string problem;
    if (!replaceFileBytes(name, bytes, problem)) {
        throw unwritten(name, problem);
    }
}
