#pragma once

#include "fuzz_check.hpp"
#include "model/record_codec.hpp"

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwell::fuzz {

// A document that decodes encodes, and its encoding decodes to an equal record with an equal hash
// and the same encoding. A record without equality is compared by its encodings alone. Returns
// the decoded record, if any.
template <class Record>
std::optional<Record> requireRoundTrip(std::string_view json) {
    auto decoded = decode<Record>(json);
    if (!decoded) return std::nullopt;
    const std::optional<std::string> encoded = encode(decoded.value());
    require(encoded.has_value(), "a decoded record encodes");
    const auto again = decode<Record>(*encoded);
    require(again.ok(), "its encoding decodes");
    require(encode(again.value()) == encoded, "and encodes to the same text");
    if constexpr (std::equality_comparable<Record>) {
        require(again.value() == decoded.value(), "to an equal record");
    }
    if constexpr (requires(const Record& r) { std::hash<Record>{}(r); }) {
        require(std::hash<Record>{}(again.value()) == std::hash<Record>{}(decoded.value()), "with an equal hash");
    }
    return std::move(decoded).value();
}

}  // namespace tarnwell::fuzz
