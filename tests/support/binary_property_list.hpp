#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnwell::testing {

// A string object of a binary property list: ASCII bytes as they are, or big-endian UTF-16 units.
struct PlistString {
    std::string bytes;
    bool utf16 = false;

    static PlistString ascii(std::string_view text) { return {std::string(text), false}; }
    static PlistString utf16Units(std::u16string_view units) {
        std::string bytes;
        for (const char16_t unit : units) {
            bytes += static_cast<char>(unit >> 8);
            bytes += static_cast<char>(unit & 0xFF);
        }
        return {bytes, true};
    }
};

// A binary property list ("bplist00") whose top object is a dictionary of strings, in the given
// order; one-byte offsets and references, so it stays under 256 bytes.
inline std::string binaryPropertyList(const std::vector<std::pair<PlistString, PlistString>>& entries) {
    std::vector<const PlistString*> strings;
    for (const auto& [key, value] : entries) strings.push_back(&key);
    for (const auto& [key, value] : entries) strings.push_back(&value);
    std::string list = "bplist00";
    std::vector<std::uint8_t> offsets{static_cast<std::uint8_t>(list.size())};
    list += static_cast<char>(0xD0 | entries.size());
    for (std::size_t i = 0; i < strings.size(); ++i) list += static_cast<char>(i + 1);
    for (const PlistString* string : strings) {
        offsets.push_back(static_cast<std::uint8_t>(list.size()));
        const std::size_t count = string->utf16 ? string->bytes.size() / 2 : string->bytes.size();
        const char kind = string->utf16 ? 0x60 : 0x50;
        if (count < 15) {
            list += static_cast<char>(kind | count);
        } else {
            // The count as a one-byte integer object after the marker.
            list += static_cast<char>(kind | 0x0F);
            list += '\x10';
            list += static_cast<char>(count);
        }
        list += string->bytes;
    }
    const std::size_t offsetTable = list.size();
    for (const std::uint8_t offset : offsets) list += static_cast<char>(offset);
    std::string trailer(32, '\0');
    trailer[6] = 1;
    trailer[7] = 1;
    trailer[15] = static_cast<char>(offsets.size());
    trailer[31] = static_cast<char>(offsetTable);
    return list + trailer;
}

}  // namespace tarnwell::testing
