#include "platform/identifier.hpp"

#include <array>
#include <cstdint>
#include <utility>

namespace tarnwell::platform {

namespace {

constexpr std::size_t uuidTextLength = 36;

// The value of an ASCII hexadecimal digit of either case; 16 for every other byte.
constexpr std::array<std::uint8_t, 256> hexDigitValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(16);
    for (int digit = 0; digit < 10; ++digit) values['0' + digit] = static_cast<std::uint8_t>(digit);
    for (int digit = 0; digit < 6; ++digit) {
        values['a' + digit] = static_cast<std::uint8_t>(10 + digit);
        values['A' + digit] = static_cast<std::uint8_t>(10 + digit);
    }
    return values;
}();

// Where each byte's two digits start in the 8-4-4-4-12 text.
constexpr std::array<std::uint8_t, 16> pairStarts{0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};

// The byte that two hexadecimal digits spell; marks `invalid` when either is no digit.
unsigned char hexPair(const char* digits, unsigned& invalid) {
    const unsigned high = hexDigitValues[static_cast<unsigned char>(digits[0])];
    const unsigned low = hexDigitValues[static_cast<unsigned char>(digits[1])];
    invalid |= (high | low) & 16;
    return static_cast<unsigned char>(((high << 4) | low) & 0xFF);
}

}  // namespace

std::optional<Identifier> Identifier::parse(std::string_view text) {
    // The same texts as libuuid's uuid_parse accepts, read without its strtoul per group.
    if (text.size() != uuidTextLength || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') {
        return std::nullopt;
    }
    Bytes bytes;
    unsigned invalid = 0;
    // Unrolled: every place is known when the program is compiled.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((bytes[I] = hexPair(text.data() + pairStarts[I], invalid)), ...);
    }
    (std::make_index_sequence<16>());
    if (invalid != 0) return std::nullopt;
    return Identifier{bytes};
}

Identifier::UUIDText Identifier::uuidText() const {
    constexpr std::string_view digits = "0123456789ABCDEF";
    UUIDText text;
    text.characters.fill('-');
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        text.characters[pairStarts[i]] = digits[bytes_[i] >> 4];
        text.characters[pairStarts[i] + 1] = digits[bytes_[i] & 0x0F];
    }
    return text;
}

std::string Identifier::uuidString() const {
    return std::string(uuidText().view());
}

}  // namespace tarnwell::platform

std::size_t std::hash<tarnwell::platform::Identifier>::operator()(
    const tarnwell::platform::Identifier& identifier) const noexcept {
    const auto& bytes = identifier.bytes();
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
