// The XML reading over our own tree, as Windows' XmlLite builds it: a tree made by hand reads to
// the clues its text reads to through pugixml, and its lines name the elements at fault.
#include <gtest/gtest.h>

#include "puzzle/format_codecs.h"
#include "puzzle/xml_puzzle_reader.h"
#include "puzzle/xml_tree.h"

namespace {

// An element of the name on the line, with attributes, text and children.
XmlElement element(const std::string& name, std::size_t line,
                   std::vector<std::pair<std::string, std::string>> attributes = {},
                   const std::string& text = "", std::vector<XmlElement> children = {}) {
    XmlElement made;
    made.name = name;
    made.line = line;
    made.attributes = std::move(attributes);
    made.text = text;
    // An element made with empty text counts as having none, so the two fields cannot disagree.
    made.hasText = !text.empty();
    made.children = std::move(children);
    return made;
}

// Without a colour the attribute is left out altogether, not set to an empty string, so the count
// takes the puzzle's defaultcolor.
XmlElement count(std::size_t line, const char* length, const char* color = nullptr) {
    return color == nullptr ? element("count", line, {}, length)
                            : element("count", line, {{"color", color}}, length);
}

// The document holding the puzzles given.
PuzzleClues readTree(std::vector<XmlElement> puzzles) {
    // This nameless element stands for the document itself, with the puzzleset as its one child.
    // The node below points into it, so it has to live until the reading is over.
    XmlElement document;
    document.children.push_back(element("puzzleset", 1, {}, "", std::move(puzzles)));
    return readXmlPuzzleDocument(XmlTreeNode(&document, nullptr),
                                 [](const XmlTreeNode& node) { return node.line(); });
}

// Two rows, three columns: a black pole and red cloth, titled, with a colour declared by name.
XmlElement flagPuzzle() {
    return element(
        "puzzle", 2, {{"type", "grid"}, {"defaultcolor", "black"}}, "",
        {element("title", 3, {}, " Flag "), element("color", 4, {{"name", "red"}}, "e01"),
         element("clues", 5, {{"type", "columns"}}, "",
                 {element("line", 6, {}, "", {count(6, "2")}),
                  element("line", 7, {}, "", {count(7, "1", "red"), count(7, "1")}),
                  element("line", 8, {}, "", {count(8, " 2 ", "red")})}),
         element("clues", 9, {{"type", "rows"}}, "",
                 {element("line", 10, {}, "", {count(10, "1"), count(10, "2", "red")}),
                  element("line", 11, {}, "", {count(11, "2"), count(11, "1", "red")})})});
}

const char* const flagText = R"(<puzzleset>
<puzzle type="grid" defaultcolor="black">
<title> Flag </title><color name="red">e01</color>
<clues type="columns">
<line><count>2</count></line>
<line><count color="red">1</count><count>1</count></line>
<line><count color="red"> 2 </count></line>
</clues><clues type="rows">
<line><count>1</count><count color="red">2</count></line>
<line><count>2</count><count color="red">1</count></line>
</clues></puzzle></puzzleset>)";

// Tree and text go through the same comparison, but title, mode and size are also held against
// fixed values, since two readings that were wrong in the same way would still agree.
TEST(XmlTree, ReadsToTheCluesItsTextGives) {
    const PuzzleClues fromTree = readTree({flagPuzzle()});
    const PuzzleClues fromText = parseXmlText(flagText);
    // The spaces around the title in the tree must be gone; the " 2 " of the third column tests
    // the same for a count.
    EXPECT_EQ(fromTree.title, "Flag");
    EXPECT_EQ(fromTree.title, fromText.title);
    EXPECT_TRUE(fromTree.colorMode);
    ASSERT_EQ(fromTree.width, 3);
    ASSERT_EQ(fromTree.height, 2);
    // The sizes are asserted, not just expected, here and in the loop: a mismatch ends the test
    // before an index can run past the shorter list.
    ASSERT_EQ(fromTree.lines.size(), fromText.lines.size());
    for (std::size_t i = 0; i < fromTree.lines.size(); ++i) {
        ASSERT_EQ(fromTree.lines[i].size(), fromText.lines[i].size()) << i;
        for (std::size_t r = 0; r < fromTree.lines[i].size(); ++r) {
            EXPECT_EQ(fromTree.lines[i][r].length, fromText.lines[i][r].length) << i;
            EXPECT_EQ(fromTree.lines[i][r].color, fromText.lines[i][r].color) << i;
        }
    }
}

TEST(XmlTree, RefusalsNameTheElementAndItsLine) {
    XmlElement undeclared = flagPuzzle();
    undeclared.children[2].children[1].children[0].attributes[0].second = "blue";
    XmlElement rowsAlone = flagPuzzle();
    rowsAlone.children.erase(rowsAlone.children.begin() + 2);
    const std::pair<std::vector<XmlElement>, const char*> cases[] = {
        {{undeclared}, "line 7, <count>: colour 'blue' is not declared"},
        {{rowsAlone}, "line 9, <clues>: no columns clues beside these"},
        {{flagPuzzle(), element("puzzle", 12)},
         "line 12, <puzzle>: a second puzzle in the file; which one to open is unclear"},
        {{element("puzzle", 2)}, "line 2, <puzzle>: neither clues nor a goal picture"},
        {{}, "no <puzzle> element"},
    };
    for (const auto& [puzzles, refusal] : cases) {
        try {
            readTree(puzzles);
            // Reached only when readTree throws nothing, which would otherwise pass unnoticed.
            ADD_FAILURE() << "read; " << refusal;
        } catch (const PuzzleFormatError& error) {
            EXPECT_STREQ(error.what(), refusal);
        }
    }
}

}  // namespace
