#include "platform/json_writer.hpp"

#include <unicode/utf8.h>

#include <charconv>
#include <cmath>
#include <cstring>

namespace tarnwell::platform::json {

namespace {

// Whether any of the eight bytes of `word` needs more than a copy: a control character, '"', '\\'
// or a byte of a multi-byte sequence. Each test is exact for the word as a whole.
bool needsAttention(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t high = 0x8080808080808080ULL;
    const std::uint64_t quote = word ^ (ones * '"');
    const std::uint64_t backslash = word ^ (ones * '\\');
    const std::uint64_t special = (word - ones * 0x20) | ((quote - ones) & ~quote) | ((backslash - ones) & ~backslash);
    return ((special & ~word) | word) & high;
}

void appendEscaped(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int64_t>(text.size());
    std::int64_t i = 0;
    while (i < length) {
        // Printable ASCII that needs no escape goes in as one run, eight bytes at a time where it can.
        const std::int64_t run = i;
        for (std::uint64_t word = 0; i + 8 <= length; i += 8) {
            std::memcpy(&word, bytes + i, sizeof word);
            if (needsAttention(word)) break;
        }
        while (i < length && bytes[i] >= 0x20 && bytes[i] < 0x80 && bytes[i] != '"' && bytes[i] != '\\') ++i;
        if (i > run) out.append(text.data() + run, static_cast<std::size_t>(i - run));
        if (i == length) break;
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
                    out += "\\u00";
                    out += hex[byte >> 4];
                    out += hex[byte & 15];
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

// Writes the number's text into `buffer` (at least 32 bytes) and returns its end.
char* writeNumber(char* buffer, char* end, double value) {
    // "-0" reads back as the integer 0; the fraction keeps the sign bit.
    if (value == 0 && std::signbit(value)) {
        std::memcpy(buffer, "-0.0", 4);
        return buffer + 4;
    }
    const bool whole = std::trunc(value) == value;
    if (whole && std::fabs(value) < 1e15) {
        // Exact as an integer, and the same digits as the fixed form.
        return std::to_chars(buffer, end, static_cast<std::int64_t>(value)).ptr;
    }
    if (whole && std::fabs(value) < 1e17) return std::to_chars(buffer, end, value, std::chars_format::fixed).ptr;
    if (whole && std::fabs(value) >= 0x1p63) {
        // Written without an exponent these would read as integers beyond 64 bits, which JSON
        // readers (ours included) refuse.
        return std::to_chars(buffer, end, value, std::chars_format::scientific).ptr;
    }
    return std::to_chars(buffer, end, value).ptr;
}

}  // namespace

std::string numberText(double value) {
    char buffer[64];
    return std::string(buffer, writeNumber(buffer, buffer + sizeof buffer, value));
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
    char buffer[64];
    out_.append(buffer, writeNumber(buffer, buffer + sizeof buffer, value));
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
