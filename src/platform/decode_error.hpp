#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace tarnwell::platform {

// Why a JSON document did not decode. Missing, null, wrong type or unreadable, with the detail
// that a person fixing the document needs.
enum class DecodeReason {
    missing,
    null,
    expectedObject,
    expectedArray,
    expectedString,
    expectedNumber,
    expectedBoolean,
    notWholeNumber,
    outOfRange,
    unknownValue,
    notIdentifier,
    notURL,
    notJSON,
};

std::string_view message(DecodeReason reason);

struct DecodeError {
    // Dotted key path from the document's root ("nextSet.entered.reps"); empty for the root itself.
    std::string path;
    DecodeReason reason = DecodeReason::notJSON;

    // "nextSet.ordinal: unreadable: not a whole number in the signed 64-bit range"
    std::string description() const;

    friend bool operator==(const DecodeError&, const DecodeError&) = default;
};

// The decoded value, or why there is none.
template <class T>
class [[nodiscard]] DecodeResult {
public:
    DecodeResult(T value) : content_(std::move(value)) {}
    DecodeResult(DecodeError error) : content_(std::move(error)) {}

    bool ok() const { return content_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(content_); }
    T&& value() && { return std::get<0>(std::move(content_)); }
    const DecodeError& error() const { return std::get<1>(content_); }

private:
    std::variant<T, DecodeError> content_;
};

}  // namespace tarnwell::platform
