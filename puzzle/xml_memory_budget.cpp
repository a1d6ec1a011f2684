// pugixml's allocations counted against the budget of the document being read.
#include "puzzle/xml_memory_budget.h"

#include <pugixml.hpp>

#include <cstdlib>

namespace {

// The bytes this thread's budget has left; meaningful while budgeted.
thread_local std::size_t bytesLeft = 0;
thread_local bool budgeted = false;
thread_local bool refused = false;

// malloc, as pugixml's own allocation is, but within the budget when there is one. Freed bytes
// are not given back: while a document is read, pugixml frees little.
void* budgetedAllocate(std::size_t size) {
    if (budgeted) {
        if (size > bytesLeft) {
            refused = true;
            return nullptr;
        }
        bytesLeft -= size;
    }
    return std::malloc(size);
}

void plainFree(void* pointer) {
    std::free(pointer);
}

// Routes pugixml's allocations through the budget, once; its default is malloc and free, so
// memory from before is freed alike.
void routeAllocations() {
    static const bool routed = [] {
        pugi::set_memory_management_functions(budgetedAllocate, plainFree);
        return true;
    }();
    (void)routed;
}

}  // namespace

XmlMemoryBudget::XmlMemoryBudget(std::size_t bytes) {
    routeAllocations();
    bytesLeft = bytes;
    budgeted = true;
    refused = false;
}

XmlMemoryBudget::~XmlMemoryBudget() {
    budgeted = false;
}

bool XmlMemoryBudget::exceeded() const {
    return refused;
}
