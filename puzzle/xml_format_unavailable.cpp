// The .xml format in a build without pugixml (the Windows cross-build): it is refused.
#include "puzzle/format_codecs.h"

namespace {

PuzzleFormatError unavailable() {
    return PuzzleFormatError("this build of the game reads and writes no .xml puzzles");
}

}  // namespace

PuzzleClues parseXmlText(const std::string&) {
    throw unavailable();
}

std::string writeXmlPuzzle(const PuzzleClues&) {
    throw unavailable();
}
