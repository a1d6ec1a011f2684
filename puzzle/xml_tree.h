// An XML document kept as a tree of our own, for a parser that only streams (XmlLite on
// Windows), seen through the few calls the puzzle reading makes of a document.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// One element: its name as written (with any prefix), its attributes in order, the text of its
// first text or CDATA child, the line its start tag is on and the elements inside it. The
// document itself is an element without a name whose children are the top-level elements.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    bool hasText = false;  // text holds the first text child's; a later one is not kept
    std::size_t line = 1;
    std::vector<XmlElement> children;
};

// An attribute looked up by name, or none.
class XmlTreeAttribute {
  public:
    explicit XmlTreeAttribute(const std::string* value) : value_(value) {}
    explicit operator bool() const { return value_ != nullptr; }
    // Its value, or fallback when there is none.
    const char* as_string(const char* fallback = "") const {
        return value_ != nullptr ? value_->c_str() : fallback;
    }

  private:
    const std::string* value_;
};

// An element of a tree, or none (every call on none gives none, or an empty text).
class XmlTreeNode {
  public:
    XmlTreeNode() = default;
    XmlTreeNode(const XmlElement* element, const XmlElement* parent)
        : element_(element), parent_(parent) {}

    explicit operator bool() const { return element_ != nullptr; }
    bool empty() const { return element_ == nullptr; }
    const char* name() const { return element_ != nullptr ? element_->name.c_str() : ""; }
    // The line its start tag is on, counted from 1.
    std::size_t line() const { return element_ != nullptr ? element_->line : 1; }

    // The first child element of the name.
    XmlTreeNode child(const char* name) const {
        if (element_ != nullptr) {
            for (const XmlElement& child : element_->children) {
                if (child.name == name) {
                    return XmlTreeNode(&child, element_);
                }
            }
        }
        return {};
    }

    // Every child element of the name, in order.
    std::vector<XmlTreeNode> children(const char* name) const {
        std::vector<XmlTreeNode> found;
        if (element_ != nullptr) {
            for (const XmlElement& child : element_->children) {
                if (child.name == name) {
                    found.emplace_back(&child, element_);
                }
            }
        }
        return found;
    }

    // The next element of the name after this one, in the same parent.
    XmlTreeNode next_sibling(const char* name) const {
        if (element_ == nullptr || parent_ == nullptr) {
            return {};
        }
        bool after = false;
        for (const XmlElement& sibling : parent_->children) {
            if (after && sibling.name == name) {
                return XmlTreeNode(&sibling, parent_);
            }
            after = after || &sibling == element_;
        }
        return {};
    }

    // The attribute of the name (the first, if written twice).
    XmlTreeAttribute attribute(const char* name) const {
        if (element_ != nullptr) {
            for (const auto& [key, value] : element_->attributes) {
                if (key == name) {
                    return XmlTreeAttribute(&value);
                }
            }
        }
        return XmlTreeAttribute(nullptr);
    }

    // The text of its first text child; empty when it has none.
    const char* child_value() const { return element_ != nullptr ? element_->text.c_str() : ""; }

    // The text of the first child element of the name.
    const char* child_value(const char* name) const { return child(name).child_value(); }

  private:
    const XmlElement* element_ = nullptr;
    const XmlElement* parent_ = nullptr;
};
