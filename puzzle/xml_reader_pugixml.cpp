// The .xml reader through pugixml (Linux): the document parsed within a memory budget, then
// read as every system reads it (xml_puzzle_reader.h).
#include <pugixml.hpp>

#include <algorithm>

#include "puzzle/format_codecs.h"
#include "puzzle/xml_memory_budget.h"
#include "puzzle/xml_puzzle_reader.h"

namespace {

// The memory pugixml may take for a document: this many bytes for each of the file's, and a
// base for small files. The densest real puzzle, counts of one digit, takes some 5 bytes for
// each of its own (one 64-byte node per 16-byte count, and a copy of the text).
constexpr std::size_t xmlMemoryPerByte = 6;
constexpr std::size_t xmlMemoryBase = 1 << 20;

// The line, counted from 1, of a byte offset into the text.
std::size_t lineAt(const std::string& text, std::ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(
                                        offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return static_cast<std::size_t>(std::count(text.begin(), end, '\n')) + 1;
}

// The line an element of the document starts on.
struct PugiLines {
    const std::string& text;
    std::size_t operator()(const pugi::xml_node& node) const {
        return lineAt(text, node.offset_debug());
    }
};

}  // namespace

PuzzleClues parseXmlText(const std::string& text) {
    pugi::xml_document document;
    {
        // A count's number is kept in its element, not in a node of its own; the document may
        // take a few times the file's size, as a real puzzle's does, and not the many times a
        // file of nothing but tiny elements or attributes would.
        const XmlMemoryBudget budget(xmlMemoryPerByte * text.size() + xmlMemoryBase);
        const pugi::xml_parse_result parsed = document.load_buffer(
            text.data(), text.size(), pugi::parse_default | pugi::parse_embed_pcdata);
        if (budget.exceeded()) {
            throw PuzzleFormatError("line " + std::to_string(lineAt(text, parsed.offset)) +
                                    ": more XML elements and attributes than a puzzle file of " +
                                    "its size can need");
        }
        if (!parsed) {
            throw PuzzleFormatError("line " + std::to_string(lineAt(text, parsed.offset)) +
                                    ": not well-formed XML (" + parsed.description() + ")");
        }
    }
    return readXmlPuzzleDocument(static_cast<pugi::xml_node>(document), PugiLines{text});
}
