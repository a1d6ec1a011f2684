// The .xml reader on Windows through XmlLite (xmllite.dll, which Windows ships): the bytes
// streamed from memory into a tree of our own within the same memory budget as pugixml's
// document on Linux, then read as every system reads it (xml_puzzle_reader.h).
#include <windows.h>
// After windows.h, which the two below build on.
#include <objidl.h>
#include <shlwapi.h>
#include <xmllite.h>

#include <cstdio>
#include <string>
#include <vector>

#include "puzzle/file_bytes.h"
#include "puzzle/format_codecs.h"
#include "puzzle/xml_puzzle_reader.h"
#include "puzzle/xml_tree.h"

namespace {

// The memory a document may take, as on Linux: six bytes for each of the file's and a base for
// small files, counted as pugixml's document would take it (a copy of the text, 64 bytes an
// element or text and 40 an attribute), so both systems refuse the same files.
constexpr std::size_t xmlMemoryPerByte = 6;
constexpr std::size_t xmlMemoryBase = 1 << 20;
constexpr std::size_t elementBytes = 64;
constexpr std::size_t attributeBytes = 40;

// Far deeper than any puzzle (five levels) and shallow enough for the tree's recursion.
constexpr LONG_PTR maxElementDepth = 256;

// Releases a COM object on every way out.
template <class Object>
class Released {
  public:
    Released() = default;
    Released(const Released&) = delete;
    Released& operator=(const Released&) = delete;
    ~Released() {
        if (object_ != nullptr) {
            object_->Release();
        }
    }
    Object** out() { return &object_; }
    Object* operator->() const { return object_; }
    Object* get() const { return object_; }

  private:
    Object* object_ = nullptr;
};

// XmlLite's reader factory, looked up once: the cross-compiler ships no import library for it.
using CreateReader = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);
CreateReader readerFactory() {
    static const CreateReader factory = [] {
        const HMODULE module = LoadLibraryW(L"xmllite.dll");
        const FARPROC found =
            module != nullptr ? GetProcAddress(module, "CreateXmlReader") : nullptr;
        // void (*)() stands for any function type, so the cast warns of nothing.
        return reinterpret_cast<CreateReader>(reinterpret_cast<void (*)()>(found));
    }();
    return factory;
}

// UTF-16 from XmlLite as UTF-8, as pugixml gives its text.
std::string utf8(const WCHAR* text, UINT length) {
    if (length == 0) {
        return "";
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), &bytes[0], size, nullptr,
                        nullptr);
    return bytes;
}

// The current node's qualified name and value.
std::string nameOf(IXmlReader* reader) {
    const WCHAR* name = nullptr;
    UINT length = 0;
    reader->GetQualifiedName(&name, &length);
    return utf8(name, length);
}

std::string valueOf(IXmlReader* reader) {
    const WCHAR* value = nullptr;
    UINT length = 0;
    reader->GetValue(&value, &length);
    return utf8(value, length);
}

std::size_t lineOf(IXmlReader* reader) {
    UINT line = 1;
    reader->GetLineNumber(&line);
    return line;
}

// XmlLite's failure in words, as pugixml words its own.
std::string problemText(HRESULT result) {
    switch (static_cast<unsigned long>(result)) {
        case MX_E_INPUTEND:
            return "Unexpected end of data";
        case MX_E_ENCODING:
        case MX_E_ENCODINGSWITCH:
        case MX_E_ENCODINGSIGNATURE:
            return "Text not in its declared encoding";
        case WC_E_ELEMENTMATCH:
            return "Start-end tags mismatch";
        case WC_E_UNIQUEATTRIBUTE:
            return "An attribute written twice";
        case WC_E_NAME:
        case WC_E_NAMECHARACTER:
            return "Error parsing a name";
        case WC_E_ROOTELEMENT:
            return "More than one top-level element";
        case WC_E_SYNTAX:
            return "Error in the markup";
        case WC_E_XMLCHARACTER:
            return "A character XML does not allow";
        case SC_E_MAXELEMENTDEPTH:
            return "Elements nested too deep";
        default:
            break;
    }
    char code[32];
    std::snprintf(code, sizeof code, "XmlLite error 0x%08lx", static_cast<unsigned long>(result));
    return code;
}

// Builds the tree while the reader streams through the document.
class TreeBuilder {
  public:
    // Within budget bytes, of which the file's text, copied as pugixml copies it, takes
    // textBytes.
    TreeBuilder(std::size_t budget, std::size_t textBytes) : budgetLeft_(budget) {
        open_.push_back(&document_);
        charge(textBytes, 1);
    }

    // Takes the node the reader is on.
    void take(IXmlReader* reader, XmlNodeType type) {
        switch (type) {
            case XmlNodeType_Element:
                element(reader);
                break;
            case XmlNodeType_EndElement:
                open_.pop_back();
                break;
            case XmlNodeType_Text:
            case XmlNodeType_CDATA:
                text(reader);
                break;
            default:
                break;  // declarations, comments, white space between elements
        }
    }

    const XmlElement& document() const { return document_; }

  private:
    void element(IXmlReader* reader) {
        XmlElement added;
        added.name = nameOf(reader);
        added.line = lineOf(reader);
        const bool empty = reader->IsEmptyElement() != FALSE;
        std::size_t cost = elementBytes;
        for (HRESULT at = reader->MoveToFirstAttribute(); at == S_OK;
             at = reader->MoveToNextAttribute()) {
            added.attributes.emplace_back(nameOf(reader), valueOf(reader));
            cost += attributeBytes;
        }
        reader->MoveToElement();
        charge(cost, added.line);
        XmlElement& parent = *open_.back();
        parent.children.push_back(std::move(added));
        if (!empty) {
            open_.push_back(&parent.children.back());
        }
    }

    void text(IXmlReader* reader) {
        XmlElement& parent = *open_.back();
        if (parent.hasText) {
            charge(elementBytes, lineOf(reader));  // a text node of its own in pugixml
            return;
        }
        parent.text = valueOf(reader);
        parent.hasText = true;
    }

    void charge(std::size_t bytes, std::size_t line) {
        if (bytes > budgetLeft_) {
            throw PuzzleFormatError("line " + std::to_string(line) +
                                    ": more XML elements and attributes than a puzzle file of " +
                                    "its size can need");
        }
        budgetLeft_ -= bytes;
    }

    XmlElement document_;
    std::vector<XmlElement*> open_;  // the document, then each element not yet ended
    std::size_t budgetLeft_;
};

}  // namespace

PuzzleClues parseXmlText(const std::string& text) {
    const CreateReader create = readerFactory();
    if (create == nullptr) {
        throw PuzzleFormatError("this system has no XML reader (xmllite.dll)");
    }
    Released<IXmlReader> reader;
    if (FAILED(create(__uuidof(IXmlReader), reinterpret_cast<void**>(reader.out()), nullptr))) {
        throw PuzzleFormatError("the XML reader cannot be started");
    }
    // The file's own bytes, read in place: nothing goes through a file again.
    Released<IStream> stream;
    *stream.out() = SHCreateMemStream(reinterpret_cast<const BYTE*>(text.data()),
                                      static_cast<UINT>(text.size()));
    if (stream.get() == nullptr) {
        throw PuzzleFormatError(fileReadProblem(FileRead::NoMemory, 0));
    }
    // A doctype is read past, as pugixml reads past it; no external entity is ever fetched.
    reader->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Parse);
    reader->SetProperty(XmlReaderProperty_MaxElementDepth, maxElementDepth);
    reader->SetInput(stream.get());
    TreeBuilder builder(xmlMemoryPerByte * text.size() + xmlMemoryBase, text.size());
    XmlNodeType type = XmlNodeType_None;
    HRESULT result = S_OK;
    while ((result = reader->Read(&type)) == S_OK) {
        builder.take(reader.get(), type);
    }
    if (FAILED(result)) {
        throw PuzzleFormatError("line " + std::to_string(lineOf(reader.get())) +
                                ": not well-formed XML (" + problemText(result) + ")");
    }
    const XmlElement& document = builder.document();
    return readXmlPuzzleDocument(XmlTreeNode(&document, nullptr),
                                 [](const XmlTreeNode& node) { return node.line(); });
}
