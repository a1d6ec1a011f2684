// The errors a grilo-cli command reports: a line on stderr and exit status 2.
#pragma once

#include <stdexcept>
#include <string>

// A failure whose text is shown after "grilo-cli: ".
class CliError : public std::runtime_error {
  public:
    explicit CliError(const std::string& message) : std::runtime_error(message) {}
};

// The command was given the wrong arguments; the tool shows the reason, when there is one
// ("unknown option '--fast'"), and the command's usage line.
class UsageError : public CliError {
  public:
    explicit UsageError(const std::string& reason = "") : CliError(reason) {}
};
