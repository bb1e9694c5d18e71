#pragma once
// A 128-bit identifier (device ids, snapshot and session ids) in the runtime's text forms.
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Guid {
public:
    constexpr Guid() = default;
    // The bytes in text order: the first byte is the first two hex digits.
    explicit constexpr Guid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    static constexpr Guid Empty() { return Guid{}; }
    // A random (version 4) id from the system's entropy, independent of the seeded Random.
    static Guid NewGuid();

    // "D" 8-4-4-4-12 (optionally in braces or parentheses) or "N" 32 digits; hex digits of
    // either case; surrounding white space allowed.
    static bool TryParse(std::string_view text, Guid& out);
    static std::optional<Guid> Parse(std::string_view text);

    // Lower-case "D" form: xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx.
    std::string ToString() const;
    // "D", "N", "B" or "P"; anything else is "D".
    std::string ToString(std::string_view format) const;

    const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }
    bool IsEmpty() const { return *this == Guid{}; }

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

} // namespace engine

template <>
struct std::hash<engine::Guid> {
    std::size_t operator()(const engine::Guid& g) const noexcept {
        std::uint64_t h = 1469598103934665603ull;
        for (std::uint8_t b : g.bytes()) h = (h ^ b) * 1099511628211ull;
        return static_cast<std::size_t>(h);
    }
};
