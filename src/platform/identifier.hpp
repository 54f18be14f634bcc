#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwell::platform {

// A 128-bit UUID.
class Identifier {
public:
    using Bytes = std::array<unsigned char, 16>;

    constexpr Identifier() = default;
    constexpr explicit Identifier(const Bytes& bytes) : bytes_(bytes) {}

    // Accepts only the hyphenated 8-4-4-4-12 form, hexadecimal digits of either case.
    static std::optional<Identifier> parse(std::string_view text);

    // Upper-case hyphenated 8-4-4-4-12 text.
    std::string uuidString() const;

    // The same text in a buffer of its own, for writing it out without an allocation.
    struct UUIDText {
        std::array<char, 36> characters;
        std::string_view view() const { return {characters.data(), characters.size()}; }
    };
    UUIDText uuidText() const;

    constexpr const Bytes& bytes() const { return bytes_; }

    friend constexpr auto operator<=>(const Identifier&, const Identifier&) = default;

private:
    Bytes bytes_{};
};

}  // namespace tarnwell::platform

template <>
struct std::hash<tarnwell::platform::Identifier> {
    std::size_t operator()(const tarnwell::platform::Identifier& identifier) const noexcept;
};
