// Sorting a command's words into options and operands.
#include "tools/cli_options.h"

#include <algorithm>

#include "tools/cli_error.h"

namespace {

// Matches the whole name exactly, so an abbreviation such as "--job" finds nothing. The pointer
// leads into the caller's `options` and lasts only as long as that vector.
const CliOption* findOption(const std::vector<CliOption>& options, const std::string& name) {
    const auto found = std::find_if(options.begin(), options.end(),
                                    [&](const CliOption& option) { return name == option.name; });
    return found == options.end() ? nullptr : &*found;
}

// The length test keeps a lone "-" an operand. A word such as "-5" counts as an option.
bool looksLikeOption(const std::string& word) {
    return word.size() > 1 && word[0] == '-';
}

}  // namespace

ParsedArguments parseArguments(const CliArguments& words, const std::vector<CliOption>& options) {
    ParsedArguments parsed;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--") {
            // When "--" is the last word the range is empty and nothing is added.
            parsed.operands.insert(parsed.operands.end(), words.begin() + i + 1, words.end());
            break;
        }
        if (!looksLikeOption(word)) {
            parsed.operands.push_back(word);
            continue;
        }
        // Without "=" `equals` is npos and substr takes the whole word; "--jobs=4" gives the name
        // "--jobs".
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const CliOption* option = findOption(options, name);
        if (option == nullptr) {
            throw UsageError("unknown option '" + name + "'");
        }
        if (!option->takesValue) {
            if (equals != std::string::npos) {
                throw UsageError(name + " takes no value");
            }
            // Indexing alone creates the entry with an empty value, which is what has() looks for.
            parsed.options[name];
            continue;
        }
        if (equals != std::string::npos) {
            // Only the first "=" splits, so the value may hold more of them; "--board=" gives an
            // empty value without an error.
            parsed.options[name] = word.substr(equals + 1);
        } else if (i + 1 < words.size()) {
            // Takes the next word whatever it looks like, even one starting with "-", and steps
            // past it so that it isn't sorted again.
            parsed.options[name] = words[++i];
        } else {
            throw UsageError(name + " needs a value");
        }
    }
    return parsed;
}

bool asksForHelp(const CliArguments& words) {
    for (const std::string& word : words) {
        if (word == "--") {
            return false;
        }
        if (word == "--help" || word == "-h") {
            return true;
        }
    }
    return false;
}
