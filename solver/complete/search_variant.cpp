// The variants' orders, drawn from a hash of the variant and the cell or run.
#include "solver/complete/search_variant.h"

namespace {

// Mixes the two numbers into 64 well-spread bits (the finaliser of splitmix64).
std::uint64_t mix(SearchVariant variant, std::uint64_t what) {
    std::uint64_t bits = (static_cast<std::uint64_t>(variant) << 32) ^ what;
    bits += 0x9e3779b97f4a7c15ULL;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9ULL;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebULL;
    return bits ^ (bits >> 31);
}

}  // namespace

bool triesHighestFirst(SearchVariant variant, std::int32_t run) {
    if (variant == 0) {
        return run % 2 == 1;
    }
    return (mix(variant, static_cast<std::uint32_t>(run)) & 1) != 0;
}

std::int64_t firstRunOf(SearchVariant variant, std::int64_t plain) {
    return variant == 0 ? plain : 16;
}

SearchVariant variantOfRun(SearchVariant variant, std::int32_t run) {
    if (variant == 0 || run == 0) {
        return variant;
    }
    return static_cast<SearchVariant>(
               mix(variant, 0x200000000ULL | static_cast<std::uint32_t>(run))) |
           1;
}

double branchWeight(SearchVariant variant, std::int32_t cell) {
    if (variant == 0) {
        return 1;
    }
    const std::uint64_t fraction =
        mix(variant, 0x100000000ULL | static_cast<std::uint32_t>(cell)) >> 11;
    return 1 + 0.5 * static_cast<double>(fraction) / static_cast<double>(1ULL << 53);
}
