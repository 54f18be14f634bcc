#include "platform/json_writer.hpp"

#include <unicode/utf8.h>

#include <charconv>
#include <cmath>

namespace tarnwell::platform::json {

namespace {

void appendEscaped(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int64_t>(text.size());
    std::int64_t i = 0;
    while (i < length) {
        const std::uint8_t byte = bytes[i];
        if (byte < 0x80) {
            ++i;
            switch (byte) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    if (byte < 0x20) {
                        out += "\\u00";
                        out += hex[byte >> 4];
                        out += hex[byte & 15];
                    } else {
                        out += static_cast<char>(byte);
                    }
            }
            continue;
        }
        const std::int64_t start = i;
        UChar32 codePoint = 0;
        U8_NEXT(bytes, i, length, codePoint);
        if (codePoint < 0) {
            out += "\xEF\xBF\xBD";
        } else {
            out.append(text.data() + start, static_cast<std::size_t>(i - start));
        }
    }
    out += '"';
}

}  // namespace

std::string numberText(double value) {
    // "-0" reads back as the integer 0; the fraction keeps the sign bit.
    if (value == 0 && std::signbit(value)) return "-0.0";
    char buffer[64];
    const bool whole = std::trunc(value) == value;
    std::to_chars_result result;
    if (whole && std::fabs(value) < 1e17) {
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    } else if (whole && std::fabs(value) >= 0x1p63) {
        // Written without an exponent these would read as integers beyond 64 bits, which JSON
        // readers (ours included) refuse.
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    }
    return std::string(buffer, result.ptr);
}

void Writer::separate() {
    if (afterValue_) out_ += ',';
    afterValue_ = false;
}

Writer& Writer::beginObject() {
    separate();
    out_ += '{';
    return *this;
}

Writer& Writer::endObject() {
    out_ += '}';
    afterValue_ = true;
    return *this;
}

Writer& Writer::beginArray() {
    separate();
    out_ += '[';
    return *this;
}

Writer& Writer::endArray() {
    out_ += ']';
    afterValue_ = true;
    return *this;
}

Writer& Writer::key(std::string_view name) {
    separate();
    appendEscaped(out_, name);
    out_ += ':';
    return *this;
}

Writer& Writer::string(std::string_view text) {
    separate();
    appendEscaped(out_, text);
    afterValue_ = true;
    return *this;
}

Writer& Writer::number(double value) {
    if (!std::isfinite(value)) {
        failed_ = true;
        return null();
    }
    separate();
    out_ += numberText(value);
    afterValue_ = true;
    return *this;
}

Writer& Writer::integer(std::int64_t value) {
    separate();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
    afterValue_ = true;
    return *this;
}

Writer& Writer::boolean(bool value) {
    separate();
    out_ += value ? "true" : "false";
    afterValue_ = true;
    return *this;
}

Writer& Writer::null() {
    separate();
    out_ += "null";
    afterValue_ = true;
    return *this;
}

Writer& Writer::json(std::string_view text) {
    separate();
    out_ += text;
    afterValue_ = true;
    return *this;
}

std::optional<std::string> Writer::result() && {
    if (failed_) return std::nullopt;
    return std::move(out_);
}

}  // namespace tarnwell::platform::json
