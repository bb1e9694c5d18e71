#pragma once
// Names one request sent through HttpClient, so it can be cancelled. Zero names nothing.
#include <cstdint>

namespace engine {

struct RequestHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const RequestHandle&, const RequestHandle&) = default;
};

} // namespace engine
