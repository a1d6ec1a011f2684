// Remembering fruitless probes by the stamps of the lines their trials solved.
#include "solver/complete/probe_cache.h"

#include <algorithm>

namespace {

// Probes whose trials reached more lines than this are not kept: they are rare, and
// checking them would cost nearly what probing again costs.
constexpr std::size_t mostLinesKept = 256;

}  // namespace

ProbeCache::ProbeCache(std::int32_t cells) : entryOf_(static_cast<std::size_t>(cells), 0) {}

void ProbeCache::store(const SearchBoard& board, std::int32_t cell,
                       const std::vector<std::int32_t>& lines, ProbeScore score) {
    std::uint32_t& place = entryOf_[static_cast<std::size_t>(cell)];
    if (place == 0) {
        entries_.emplace_back();
        place = static_cast<std::uint32_t>(entries_.size());
    }
    Entry& entry = entries_[place - 1];
    entry.lines.clear();
    entry.score = score;
    if (lines.size() > mostLinesKept) {
        return;
    }
    for (const std::int32_t line : lines) {
        const bool seen = std::any_of(entry.lines.begin(), entry.lines.end(),
                                      [line](const LineStamp& kept) { return kept.line == line; });
        if (!seen) {
            entry.lines.push_back({line, board.lineStamp(line)});
        }
    }
}

bool ProbeCache::unchanged(const SearchBoard& board, std::int32_t cell, ProbeScore& score) const {
    const std::uint32_t place = entryOf_[static_cast<std::size_t>(cell)];
    if (place == 0) {
        return false;
    }
    const Entry& entry = entries_[place - 1];
    if (entry.lines.empty()) {
        return false;
    }
    for (const LineStamp& kept : entry.lines) {
        if (board.lineStamp(kept.line) != kept.stamp) {
            return false;
        }
    }
    score = entry.score;
    return true;
}
