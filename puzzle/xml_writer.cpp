// The XML puzzle format's writer: the document's text made directly, indented two spaces an
// element, as XML tools write it, so that it needs no XML library on any system.
#include <string>
#include <vector>

#include "puzzle/format_codecs.h"
#include "puzzle/palette_match.h"
#include "puzzle/xml_text.h"

namespace {

// One attribute: its name and its value.
struct XmlAttribute {
    const char* name;
    std::string value;
};

// The entity or character reference written for a character XML text may not hold as it is.
const char* referenceOf(char c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        case '\t':
            return "&#09;";
        case '\n':
            return "&#10;";
        case '\r':
            return "&#13;";
        default:
            return "";  // a character written as it is
    }
}

// The text with each of the `special` characters written as its reference.
std::string escaped(const std::string& text, const std::string& special) {
    std::string escaped;
    for (char c : text) {
        if (special.find(c) != std::string::npos) {
            escaped += referenceOf(c);
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// The text escaped for an element's content: &, < and > as entities.
std::string escapedText(const std::string& text) {
    return escaped(text, "&<>");
}

// The text escaped for a double-quoted attribute value: &, < and " as entities, and tabs and line
// ends as character references, which a reader would otherwise take as spaces.
std::string escapedValue(const std::string& text) {
    return escaped(text, "&<\"\t\n\r");
}

// The document as it is written: elements opened and closed in order, each on a line of its own
// at its depth; an element without content is written as <name />.
class XmlOut {
  public:
    XmlOut() : text_("<?xml version=\"1.0\"?>\n") {}

    // Starts an element that may hold others.
    void open(const char* name, const std::vector<XmlAttribute>& attributes = {}) {
        endPendingTag();
        startTag(name, attributes);
        open_.push_back(name);
        pending_ = true;
    }

    // An element of text alone.
    void leaf(const char* name, const std::vector<XmlAttribute>& attributes,
              const std::string& text) {
        endPendingTag();
        startTag(name, attributes);
        text_ += ">" + escapedText(text) + "</" + name + ">\n";
    }

    // Ends the element opened last.
    void close() {
        const std::string name = open_.back();
        open_.pop_back();
        if (pending_) {
            text_ += " />\n";
            pending_ = false;
            return;
        }
        indent();
        text_ += "</" + name + ">\n";
    }

    // The document, once every element is closed.
    const std::string& text() const { return text_; }

  private:
    void indent() { text_.append(2 * open_.size(), ' '); }

    void startTag(const char* name, const std::vector<XmlAttribute>& attributes) {
        indent();
        text_ += std::string("<") + name;
        for (const XmlAttribute& attribute : attributes) {
            text_ +=
                std::string(" ") + attribute.name + "=\"" + escapedValue(attribute.value) + "\"";
        }
    }

    // The start tag of the element opened last, once it is known to hold something.
    void endPendingTag() {
        if (pending_) {
            text_ += ">\n";
            pending_ = false;
        }
    }

    std::string text_;
    std::vector<std::string> open_;  // the elements open, outermost first
    bool pending_ = false;           // the last start tag awaits its end, ">" or " />"
};

// The palette entry as 6 hex digits.
std::string hexOf(const Rgb& rgb) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t channel : {rgb.red, rgb.green, rgb.blue}) {
        hex.push_back(digits[channel >> 4]);
        hex.push_back(digits[channel & 15]);
    }
    return hex;
}

// The name a written file gives a palette entry.
std::string colorName(std::int32_t index) {
    return "color" + std::to_string(index);
}

// The colours a colour puzzle writes: white as the background, then each palette entry used.
void writeColors(XmlOut& out, const PuzzleClues& clues) {
    out.leaf("color", {{"name", "white"}, {"char", "."}}, "fff");
    if (!clues.colorMode) {
        out.leaf("color", {{"name", "black"}, {"char", "X"}}, "000");
        return;
    }
    const std::vector<Rgb> palette = gamePaletteColors();
    std::vector<bool> used(palette.size(), false);
    for (const RunLine& line : clues.lines) {
        for (const Run& run : line) {
            used[static_cast<std::size_t>(run.color)] = true;
        }
    }
    for (std::size_t i = 0; i < palette.size(); ++i) {
        if (used[i]) {
            out.leaf("color",
                     {{"name", colorName(static_cast<std::int32_t>(i))},
                      {"char", std::string(1, "0123456789abcdef"[i])}},
                     hexOf(palette[i]));
        }
    }
}

// One <clues> element of the lines first .. first + count - 1.
void writeClueSet(XmlOut& out, const PuzzleClues& clues, const char* type, std::size_t first,
                  std::size_t count) {
    out.open("clues", {{"type", type}});
    for (std::size_t i = first; i < first + count; ++i) {
        out.open("line");
        for (const Run& run : clues.lines[i]) {
            std::vector<XmlAttribute> attributes;
            if (clues.colorMode) {
                attributes.push_back({"color", colorName(run.color)});
            }
            out.leaf("count", attributes, std::to_string(run.length));
        }
        out.close();
    }
    out.close();
}

}  // namespace

std::string writeXmlPuzzle(const PuzzleClues& clues) {
    XmlOut out;
    out.open("puzzleset");
    out.open("puzzle", {{"type", "grid"}, {"defaultcolor", "black"}});
    // Titles and authors come from any file's bytes; the document must stay readable to any
    // XML tool.
    if (!clues.title.empty()) {
        out.leaf("title", {}, xmlDocumentText(clues.title));
    }
    if (!clues.author.empty()) {
        out.leaf("author", {}, xmlDocumentText(clues.author));
    }
    writeColors(out, clues);
    const auto height = static_cast<std::size_t>(clues.height);
    writeClueSet(out, clues, "columns", height, static_cast<std::size_t>(clues.width));
    writeClueSet(out, clues, "rows", 0, height);
    out.close();
    out.close();
    return out.text();
}
