#include "platform/identifier.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace tarnwell::platform {

namespace {

constexpr std::size_t uuidTextLength = 36;

// Where each byte's two digits start in the 8-4-4-4-12 text.
constexpr std::array<std::uint8_t, 16> pairStarts{0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};

// Eight ASCII hexadecimal digits of either case as the four bytes they spell, the first digit the
// high half of the first byte; none when any is another byte. Each digit is a byte of one 64-bit
// word, and every test below is made on all eight at once.
std::optional<std::array<unsigned char, 4>> hexWord(const char* digits) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highBits = 0x80 * ones;
    std::uint64_t word = 0;
    std::memcpy(&word, digits, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    // Below 0x80 every byte stays within itself when at most 0x80 is added to it, so the sum's high
    // bit tells whether the byte reached a bound.
    if ((word & highBits) != 0) return std::nullopt;
    const std::uint64_t atLeast0 = word + (0x80 - '0') * ones;
    const std::uint64_t above9 = word + (0x7F - '9') * ones;
    const std::uint64_t folded = word | (0x20 * ones);  // 'A'-'F' read as 'a'-'f'
    const std::uint64_t atLeastA = folded + (0x80 - 'a') * ones;
    const std::uint64_t aboveF = folded + (0x7F - 'f') * ones;
    const std::uint64_t digit = atLeast0 & ~above9 & highBits;
    const std::uint64_t letter = atLeastA & ~aboveF & highBits;
    if ((digit | letter) != highBits) return std::nullopt;
    // A digit's value is its low four bits; a letter's, those plus nine.
    const std::uint64_t values = (word & (0x0F * ones)) + (letter >> 7) * 9;
    // Each even byte takes its own value as its high half and the next byte's as its low half; the
    // even bytes are then drawn together.
    std::uint64_t pairs = ((values << 4) | (values >> 8)) & 0x00FF00FF00FF00FF;
    pairs = (pairs | (pairs >> 8)) & 0x0000FFFF0000FFFF;
    pairs = (pairs | (pairs >> 16)) & 0xFFFFFFFF;
    return std::array<unsigned char, 4>{static_cast<unsigned char>(pairs), static_cast<unsigned char>(pairs >> 8),
                                        static_cast<unsigned char>(pairs >> 16),
                                        static_cast<unsigned char>(pairs >> 24)};
}

}  // namespace

std::optional<Identifier> Identifier::parse(std::string_view text) {
    // The same texts as libuuid's uuid_parse accepts, read without its strtoul per group.
    if (text.size() != uuidTextLength || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') {
        return std::nullopt;
    }
    // The 32 digits without their hyphens, read eight at a time.
    std::array<char, 32> digits;
    std::memcpy(digits.data(), text.data(), 8);
    std::memcpy(digits.data() + 8, text.data() + 9, 4);
    std::memcpy(digits.data() + 12, text.data() + 14, 4);
    std::memcpy(digits.data() + 16, text.data() + 19, 4);
    std::memcpy(digits.data() + 20, text.data() + 24, 12);
    Bytes bytes;
    for (std::size_t word = 0; word < 4; ++word) {
        const std::optional<std::array<unsigned char, 4>> four = hexWord(digits.data() + 8 * word);
        if (!four) return std::nullopt;
        std::memcpy(bytes.data() + 4 * word, four->data(), 4);
    }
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
