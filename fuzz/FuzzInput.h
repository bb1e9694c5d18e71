#pragma once
// Shared by the fuzz targets: the input as text, split in two at the first newline when a
// target needs two texts (a date and its pattern), and a quiet log (the parsers log what they
// refuse; a fuzzer calls them millions of times).
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::pair<std::string_view, std::string_view> SplitAtNewline(std::string_view text) {
    auto nl = text.find('\n');
    if (nl == std::string_view::npos) return {text, {}};
    return {text.substr(0, nl), text.substr(nl + 1)};
}

inline void QuietLog() { engine::Log::SetQuiet(true); }

} // namespace fuzz

// Stops with a finding when a property the parser promises does not hold.
#define FUZZ_CHECK(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond)) __builtin_trap();                                                                                 \
    } while (0)
