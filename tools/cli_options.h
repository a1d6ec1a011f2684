// A command's words sorted into its options and its operands, as people type them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/cli_commands.h"

// One option a command takes: its name with the dashes ("--board"), and whether a value follows.
struct CliOption {
    const char* name;
    bool takesValue;
};

// The words sorted out: the operands in their order, and each option given with its value (the
// last one when given twice; empty for an option without a value).
struct ParsedArguments {
    std::vector<std::string> operands;
    std::map<std::string, std::string> options;

    bool has(const std::string& name) const { return options.count(name) != 0; }
    // The option's value; empty when it was not given.
    std::string value(const std::string& name) const {
        const auto found = options.find(name);
        return found == options.end() ? std::string() : found->second;
    }
};

// Sorts the words: options may stand anywhere among the operands; a value follows its option
// as the next word or after "=" ("--jobs 4", "--jobs=4"); "--" ends the options, so every word
// after it is an operand ("-- --odd-name.pzl"); "-" alone is an operand. A word starting with
// "-" that is none of `options`, or an option missing its value, throws UsageError naming it.
ParsedArguments parseArguments(const CliArguments& words, const std::vector<CliOption>& options);

// True when the words ask for the command's usage: "--help" or "-h" before any "--".
bool asksForHelp(const CliArguments& words);
