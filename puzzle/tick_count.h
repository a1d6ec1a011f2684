// The system's millisecond tick count that seeds the generator, with a replaceable source.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

// Gives a tick count in milliseconds.
using TickSource = std::function<std::uint32_t()>;

// Milliseconds since the system started, truncated to 32 bits, from the current source.
std::uint32_t tickCount();

// Replaces the source of tickCount (tests and repeatable runs); an empty source restores
// systemTickCount.
void setTickSource(TickSource source);

// The system's own count: its monotonic clock (CLOCK_MONOTONIC on Linux, the performance
// counter on Windows), which counts from the system's start on both.
std::uint32_t systemTickCount();

// A seed written in decimal, 0 to 4294967295, with nothing around it; nothing otherwise.
std::optional<std::uint32_t> parseSeed(std::string_view text);
