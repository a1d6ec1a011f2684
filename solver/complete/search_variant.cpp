// The variants' orders, drawn from a hash of the variant and the cell or run.
#include "solver/complete/search_variant.h"

namespace {

// Mixes the two numbers into 64 well-spread bits (the finaliser of splitmix64).
std::uint64_t mix(SearchVariant variant, std::uint64_t what) {
    // The variant sits above the low 32 bits that hold a run or cell. Callers set further high
    // bits as tags, so that within one variant run 3 and cell 3 do not share a hash input.
    std::uint64_t bits = (static_cast<std::uint64_t>(variant) << 32) ^ what;
    bits += 0x9e3779b97f4a7c15ULL;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9ULL;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebULL;
    return bits ^ (bits >> 31);
}

bool keepsPlainOrder(SearchVariant variant) {
    return variant <= lastQuarterVariant;
}

}  // namespace

bool triesHighestFirst(SearchVariant variant, std::int32_t run) {
    if (keepsPlainOrder(variant)) {
        return run % 2 == 1;
    }
    return (mix(variant, static_cast<std::uint32_t>(run)) & 1) != 0;
}

std::int64_t firstRunOf(SearchVariant variant, std::int64_t plain) {
    return keepsPlainOrder(variant) ? plain : 16;
}

SearchVariant variantOfRun(SearchVariant variant, std::int32_t run) {
    if (keepsPlainOrder(variant) || run == 0) {
        return variant;
    }
    // Starting from 0 makes the loop draw at least once. Setting the lowest bit rules out 0, 2 and
    // 4, and 1 or 3 is drawn again: low bits of 2 become 3, which is refused, and draw 1 follows.
    SearchVariant ofRun = 0;
    for (std::uint64_t draw = 0; keepsPlainOrder(ofRun); ++draw) {
        ofRun = static_cast<SearchVariant>(
                    mix(variant, 0x200000000ULL | (draw << 40) | static_cast<std::uint32_t>(run))) |
                1;
    }
    return ofRun;
}

double branchWeight(SearchVariant variant, std::int32_t cell, std::int32_t width,
                    std::int32_t height) {
    if (variant == 0) {
        return 1;
    }
    if (variant <= lastQuarterVariant) {
        // The division comes first, so whole rows are doubled. On a 10 x 10 board cell 27 is row
        // 2, column 7: 0 + 2 + 1 gives quarter 3; cell 57 in row 5 gives 1 + 2 + 1 = 4.
        const SearchVariant quarter = (cell / width * 2 >= height ? 1 : 0) +
                                      (cell % width * 2 >= width ? 2 : 0) + firstQuarterVariant;
        return quarter == variant ? 4 : 1;
    }
    // Dropping 11 of the 64 bits leaves 53, as many as a double holds exactly.
    const std::uint64_t fraction =
        mix(variant, 0x100000000ULL | static_cast<std::uint32_t>(cell)) >> 11;
    return 1 + 0.5 * static_cast<double>(fraction) / static_cast<double>(1ULL << 53);
}
