#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwell::platform::json {

// Writes compact JSON (no white space), keys in the order they are given.
class Writer {
public:
    Writer& beginObject();
    Writer& endObject();
    Writer& beginArray();
    Writer& endArray();
    Writer& key(std::string_view name);

    // Invalid UTF-8 is written as U+FFFD so that the output is always valid JSON.
    Writer& string(std::string_view text);
    // JSON has no NaN or infinity: a non-finite number writes null and marks the output failed.
    Writer& number(double value);
    Writer& integer(std::int64_t value);
    Writer& boolean(bool value);
    Writer& null();
    // A value that is already JSON text.
    Writer& json(std::string_view text);

    bool failed() const { return failed_; }

    // The text written, or none when a value could not be written.
    std::optional<std::string> result() &&;
    const std::string& text() const { return out_; }

private:
    void separate();

    std::string out_;
    bool afterValue_ = false;
    bool failed_ = false;
};

// The shortest text that reads back as the same double; whole numbers below 10^17 without exponent,
// from 2^63 on with one.
std::string numberText(double value);

}  // namespace tarnwell::platform::json
