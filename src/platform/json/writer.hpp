#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace tarnwell::platform::json {

// A key or a fixed text written as a literal in the program. Whether its JSON form is the text
// itself (ASCII from the space on, without '"' or '\\') is worked out when the program is
// compiled, so writing such a literal is one copy.
class Literal {
public:
    // Like any C string, the text ends at its first NUL.
    template <std::size_t N>
    consteval Literal(const char (&text)[N]) : Literal(std::string_view(text), plainText(text)) {}

    // A text that lives as long as the program, known only as a view (a member table's key): it
    // is looked at here, when the program is compiled if the table is a constant.
    static constexpr Literal of(std::string_view text) { return Literal(text, plainText(text)); }

    constexpr std::string_view text() const { return text_; }
    constexpr bool plain() const { return plain_; }

private:
    constexpr Literal(std::string_view text, bool plain) : text_(text), plain_(plain) {}

    static constexpr bool plainText(std::string_view text) {
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') return false;
        }
        return true;
    }

    std::string_view text_;
    bool plain_ = true;
};

// Text that is not a literal: anything that converts to a string view except a character array,
// which goes to `Literal`.
template <class T>
concept RuntimeText = std::convertible_to<const T&, std::string_view> && !std::is_array_v<T>;

// Writes compact JSON (no white space), keys in the order they are given: into memory, or to a
// stream in chunks, so that a long document never has to be held whole.
class Writer {
public:
    // Keeps the text in memory; `text()` and `result()` give it. `sizeHint`: about how long the
    // text will be, so that it is held from the start in one block of memory.
    Writer() = default;
    explicit Writer(std::size_t sizeHint);
    // Sends the text to `sink` each time a chunk fills, and at `flush()`.
    explicit Writer(std::ostream& sink);

    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer();

    // Starts a new document in the same memory.
    void clear();

    Writer& beginObject() { return open('{'); }
    Writer& endObject() { return close('}'); }
    Writer& beginArray() { return open('['); }
    Writer& endArray() { return close(']'); }

    Writer& key(Literal name);
    template <RuntimeText Text>
    Writer& key(const Text& name) {
        return runtimeKey(std::string_view(name));
    }

    // Invalid UTF-8 is written as U+FFFD so that the output is always valid JSON.
    Writer& string(Literal text);
    template <RuntimeText Text>
    Writer& string(const Text& text) {
        return runtimeString(std::string_view(text));
    }

    // JSON has no NaN or infinity: a non-finite number writes null and marks the output failed.
    Writer& number(double value);
    // `key(name)` and its value in one step.
    Writer& member(Literal name, Literal text);
    Writer& integer(std::int64_t value);
    Writer& boolean(bool value);
    Writer& null();
    // A value that is already JSON text.
    Writer& json(std::string_view text);

    bool failed() const { return failed_; }

    // In memory: the text written, or none when a value could not be written.
    std::optional<std::string> result() &&;
    // In memory: the text written so far. On a stream: what is not yet sent. Valid until the next
    // write.
    std::string_view text() const { return {buffer_, used_}; }

    // On a stream: sends what is held and says whether the stream took it. In memory: true.
    bool flush();

private:
    // Room for `size` more bytes at the returned position; `commit` then says where the text ends.
    char* reserve(std::size_t size) {
        if (capacity_ - used_ < size) makeRoom(size);
        return buffer_ + used_;
    }
    void commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_); }
    void makeRoom(std::size_t size);
    void grow(std::size_t capacity);

    void put(char c) {
        *reserve(1) = c;
        ++used_;
    }
    // Room for `size` bytes after the comma that parts this value from the one before it, if any.
    char* separated(std::size_t size) {
        char* out = reserve(size + 1);
        if (afterValue_) *out++ = ',';
        afterValue_ = false;
        return out;
    }
    Writer& open(char bracket) {
        char* out = separated(1);
        *out++ = bracket;
        commit(out);
        return *this;
    }
    Writer& close(char bracket) {
        put(bracket);
        afterValue_ = true;
        return *this;
    }
    Writer& runtimeKey(std::string_view name);
    Writer& runtimeString(std::string_view text);
    // The JSON form of `text` between its quotes.
    void escaped(std::string_view text);
    // `text` in quotes after the separating comma, then `after` unless it is 0.
    void quotedText(std::string_view text, char after);
    void quoted(std::string_view literal, char after);

    // In memory the whole text; on a stream the chunk not yet sent. Only the first `used_` bytes
    // are text: the rest is room, never filled before it is written (a std::string would zero it
    // at every growth, and copy it once more when the text is asked for).
    char* buffer_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
    std::ostream* sink_ = nullptr;
    bool afterValue_ = false;
    bool failed_ = false;
};

inline void Writer::quoted(std::string_view literal, char after) {
    char* out = separated(literal.size() + 3);
    *out++ = '"';
    std::memcpy(out, literal.data(), literal.size());
    out += literal.size();
    *out++ = '"';
    if (after != 0) *out++ = after;
    commit(out);
}

inline Writer& Writer::key(Literal name) {
    if (!name.plain()) return runtimeKey(name.text());
    quoted(name.text(), ':');
    return *this;
}

inline Writer& Writer::string(Literal text) {
    if (!text.plain()) return runtimeString(text.text());
    quoted(text.text(), 0);
    afterValue_ = true;
    return *this;
}

inline Writer& Writer::member(Literal name, Literal text) {
    if (!name.plain() || !text.plain()) return key(name).string(text);
    const std::string_view key = name.text();
    const std::string_view value = text.text();
    char* out = separated(key.size() + value.size() + 5);
    *out++ = '"';
    std::memcpy(out, key.data(), key.size());
    out += key.size();
    std::memcpy(out, "\":\"", 3);
    out += 3;
    std::memcpy(out, value.data(), value.size());
    out += value.size();
    *out++ = '"';
    commit(out);
    afterValue_ = true;
    return *this;
}

// The shortest text that reads back as the same double; whole numbers below 10^17 without exponent,
// from 2^63 on with one.
std::string numberText(double value);

}  // namespace tarnwell::platform::json
