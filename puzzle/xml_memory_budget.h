// A bound on the memory pugixml takes while it reads one document, so that a file of tiny
// elements cannot claim many times its own size.
#pragma once

#include <cstddef>

// While one lives, pugixml's allocations on this thread fail once they pass its bytes in all;
// pugixml then reports that it is out of memory. Outside one, they are unbounded. Budgets do not
// nest.
class XmlMemoryBudget {
  public:
    explicit XmlMemoryBudget(std::size_t bytes);
    ~XmlMemoryBudget();
    XmlMemoryBudget(const XmlMemoryBudget&) = delete;
    XmlMemoryBudget& operator=(const XmlMemoryBudget&) = delete;

    // True once an allocation was refused.
    bool exceeded() const;
};
