#include "platform/json/writer.hpp"

#include <unicode/utf8.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <ostream>
#include <stdexcept>

namespace tarnwell::platform::json {

namespace {

// On a stream the text goes out in chunks of this size; in memory it starts at the smaller size.
constexpr std::size_t chunkSize = 64 * 1024;
constexpr std::size_t firstSize = 1024;
// Text is escaped in pieces of at most this many bytes, so that a long text on a stream goes out
// in chunks rather than growing one.
constexpr std::size_t escapePiece = 4096;
// Room for any number's text.
constexpr std::size_t numberRoom = 32;

// The high bit of each of the eight bytes of `word` that needs more than a copy: a control
// character, '"', '\\' or a byte of a multi-byte sequence. A borrow can mark a byte above one that
// needs care, never one below it, so the first marked byte is always exact.
std::uint64_t attention(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t high = 0x8080808080808080ULL;
    const std::uint64_t quote = word ^ (ones * '"');
    const std::uint64_t backslash = word ^ (ones * '\\');
    const std::uint64_t special = (word - ones * 0x20) | ((quote - ones) & ~quote) | ((backslash - ones) & ~backslash);
    return ((special & ~word) | word) & high;
}

#if defined(__SSE2__)
// The marks of the bytes of `block` that need more than a copy: a control character, '"', '\\' or
// a byte of a multi-byte sequence (from 0x80 on they are negative as signed bytes, so below 0x20
// marks them too).
unsigned attention(__m128i block) {
    const __m128i marked = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('"')), _mm_cmpeq_epi8(block, _mm_set1_epi8('\\'))),
        _mm_cmplt_epi8(block, _mm_set1_epi8(0x20)));
    return static_cast<unsigned>(_mm_movemask_epi8(marked));
}
#endif

// How many bytes of the word, in memory order, come before the first marked one.
int plainBytes(std::uint64_t marks) {
    if constexpr (std::endian::native == std::endian::little) {
        return std::countr_zero(marks) / 8;
    } else {
        return std::countl_zero(marks) / 8;
    }
}

bool isPlain(std::uint8_t byte) {
    return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
}

char* escapeASCII(char* out, std::uint8_t byte) {
    static constexpr char hex[] = "0123456789abcdef";
    *out++ = '\\';
    switch (byte) {
    case '"':
        *out++ = '"';
        break;
    case '\\':
        *out++ = '\\';
        break;
    case '\b':
        *out++ = 'b';
        break;
    case '\f':
        *out++ = 'f';
        break;
    case '\n':
        *out++ = 'n';
        break;
    case '\r':
        *out++ = 'r';
        break;
    case '\t':
        *out++ = 't';
        break;
    default:
        std::memcpy(out, "u00", 3);
        out[3] = hex[byte >> 4];
        out[4] = hex[byte & 15];
        out += 5;
    }
    return out;
}

// The shortest text of k / 255 for every k from 0 to 255: the components of colours given in
// whole steps, which views write more than any other fraction.
struct EighthBitFractions {
    double value[256];
    char text[256][24];
    std::uint8_t size[256];

    EighthBitFractions() {
        for (int k = 0; k < 256; ++k) {
            value[k] = k / 255.0;
            size[k] = static_cast<std::uint8_t>(std::to_chars(text[k], text[k] + 24, value[k]).ptr - text[k]);
        }
    }
};

// Made at the first fraction written, not at every start of the program.
const EighthBitFractions& eighthBitFractions() {
    static const EighthBitFractions fractions;
    return fractions;
}

// What std::nearbyint gives in the default rounding mode (to the nearest, ties to even), for a
// number from 0 below 2^52, without the library call that it is on a processor without SSE4.1:
// from 2^52 to 2^53 a double holds whole numbers only, so the addition rounds and the subtraction
// is exact.
double nearestWhole(double magnitude) {
    static_assert(FLT_EVAL_METHOD == 0, "the addition must round to a double");
    constexpr double wholeOnly = 0x1p52;
    return (magnitude + wholeOnly) - wholeOnly;
}

// Below this magnitude the doubles nearest two different thousandths are never the same double,
// nor are those nearest a thousandth and any shorter decimal: a double that is the nearest to a
// thousandth has that thousandth, trailing zeros dropped, as its shortest text.
constexpr double thousandthsLimit = 0x1p42;
static_assert(thousandthsLimit * 1000 < 0x1p52);

// The number's text when it is a fraction with at most three decimals or k / 255, else null.
char* writeShortFraction(char* out, double value) {
    const double magnitude = std::fabs(value);
    if (magnitude <= 1) {
        const EighthBitFractions& fractions = eighthBitFractions();
        const auto k = static_cast<int>(nearestWhole(magnitude * 255));
        if (fractions.value[k] == magnitude) {
            if (std::signbit(value)) *out++ = '-';
            std::memcpy(out, fractions.text[k], fractions.size[k]);
            return out + fractions.size[k];
        }
    }
    if (magnitude >= thousandthsLimit) return nullptr;
    const double thousandths = nearestWhole(magnitude * 1000);
    if (thousandths / 1000 != magnitude) return nullptr;
    const auto whole = static_cast<std::int64_t>(thousandths) / 1000;
    auto fraction = static_cast<int>(static_cast<std::int64_t>(thousandths) % 1000);
    if (std::signbit(value)) *out++ = '-';
    out = std::to_chars(out, out + 16, whole).ptr;
    *out++ = '.';
    *out++ = static_cast<char>('0' + fraction / 100);
    fraction %= 100;
    if (fraction == 0) return out;
    *out++ = static_cast<char>('0' + fraction / 10);
    fraction %= 10;
    if (fraction == 0) return out;
    *out++ = static_cast<char>('0' + fraction);
    return out;
}

// The general conversions, kept out of `writeNumber` so that its common roads stay short.
[[gnu::noinline]] char* writeAnyNumber(char* buffer, double value) {
    char* const end = buffer + numberRoom;
    if (std::fabs(value) < 1e15) {
        const auto whole = static_cast<std::int64_t>(value);
        if (static_cast<double>(whole) == value) {
            // "-0" reads back as the integer 0; the fraction keeps the sign bit.
            if (whole == 0 && std::signbit(value)) {
                std::memcpy(buffer, "-0.0", 4);
                return buffer + 4;
            }
            // Exact as an integer, and the same digits as the fixed form.
            return std::to_chars(buffer, end, whole).ptr;
        }
        if (char* written = writeShortFraction(buffer, value)) return written;
        return std::to_chars(buffer, end, value).ptr;
    }
    const bool whole = std::trunc(value) == value;
    if (whole && std::fabs(value) < 1e17) return std::to_chars(buffer, end, value, std::chars_format::fixed).ptr;
    if (whole && std::fabs(value) >= 0x1p63) {
        // Written without an exponent these would read as integers beyond 64 bits, which JSON
        // readers (ours included) refuse.
        return std::to_chars(buffer, end, value, std::chars_format::scientific).ptr;
    }
    return std::to_chars(buffer, end, value).ptr;
}

// Writes the number's text into `buffer` (at least `numberRoom` bytes) and returns its end. Views
// write whole numbers of one digit and colour components more than anything else.
inline char* writeNumber(char* buffer, double value) {
    if (value >= 0 && value <= 1) {
        const EighthBitFractions& fractions = eighthBitFractions();
        const auto k = static_cast<int>(nearestWhole(value * 255));
        if (fractions.value[k] == value && !std::signbit(value)) {
            std::memcpy(buffer, fractions.text[k], sizeof fractions.text[k]);
            return buffer + fractions.size[k];
        }
    } else if (value > 1 && value < 10 && static_cast<double>(static_cast<int>(value)) == value) {
        *buffer = static_cast<char>('0' + static_cast<int>(value));
        return buffer + 1;
    }
    return writeAnyNumber(buffer, value);
}

}  // namespace

std::string numberText(double value) {
    char buffer[numberRoom];
    return std::string(buffer, writeNumber(buffer, value));
}

Writer::Writer(std::size_t sizeHint) {
    grow(std::max(sizeHint, firstSize));
}

Writer::Writer(std::ostream& sink) : sink_(&sink) {}

Writer::~Writer() {
    std::free(buffer_);
}

void Writer::clear() {
    used_ = 0;
    afterValue_ = false;
    failed_ = false;
}

// realloc moves a large block by remapping its pages rather than copying them, and leaves the new
// room as it finds it.
void Writer::grow(std::size_t capacity) {
    void* grown = std::realloc(buffer_, capacity);
    if (grown == nullptr) throw std::bad_alloc();
    buffer_ = static_cast<char*>(grown);
    capacity_ = capacity;
}

void Writer::makeRoom(std::size_t size) {
    if (sink_ != nullptr) {
        flush();
        if (capacity_ < std::max(size, chunkSize)) grow(std::max(size, chunkSize));
        return;
    }
    if (size > std::numeric_limits<std::size_t>::max() / 2 - used_) throw std::length_error("JSON text too long");
    grow(std::max({used_ + size, 2 * capacity_, firstSize}));
}

bool Writer::flush() {
    if (sink_ == nullptr) return true;
    if (used_ > 0) sink_->write(buffer_, static_cast<std::streamsize>(used_));
    used_ = 0;
    return static_cast<bool>(*sink_);
}

std::optional<std::string> Writer::result() && {
    if (failed_) return std::nullopt;
    return std::string(buffer_, used_);
}

void Writer::escaped(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int64_t>(text.size());
    // Each step writes at most sixteen bytes: a block copied whole, an escape (six) or a character.
    constexpr std::int64_t step = 16;
    std::int64_t i = 0;
    while (i < length) {
        // Room for the piece as it is and a word past it; a piece that grows asks for more.
        const std::int64_t stop = std::min(length, i + static_cast<std::int64_t>(escapePiece));
        char* out = reserve(static_cast<std::size_t>(stop - i + 2 * step));
        char* limit = buffer_ + capacity_;
        while (i < stop) {
            if (limit - out < step) {
                commit(out);
                out = reserve(static_cast<std::size_t>(stop - i + 2 * step));
                limit = buffer_ + capacity_;
            }
            // Sixteen bytes at a time, else eight: the block is copied, and the text moves on to
            // its first byte that needs care, or past it.
#if defined(__SSE2__)
            if (i + 16 <= length) {
                const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
                const unsigned marks = attention(block);
                const int plain = marks == 0 ? 16 : std::countr_zero(marks);
                i += plain;
                out += plain;
                if (plain == 16) continue;
            } else
#endif
                if (i + 8 <= length) {
                std::uint64_t word = 0;
                std::memcpy(&word, bytes + i, sizeof word);
                std::memcpy(out, &word, sizeof word);
                const std::uint64_t marks = attention(word);
                const int plain = marks == 0 ? 8 : plainBytes(marks);
                i += plain;
                out += plain;
                if (plain == 8) continue;
            }
            const std::uint8_t byte = bytes[i];
            if (isPlain(byte)) {
                *out++ = static_cast<char>(byte);
                ++i;
            } else if (byte < 0x80) {
                out = escapeASCII(out, byte);
                ++i;
            } else {
                const std::int64_t start = i;
                UChar32 codePoint = 0;
                U8_NEXT(bytes, i, length, codePoint);
                if (codePoint < 0) {
                    std::memcpy(out, "\xEF\xBF\xBD", 3);
                    out += 3;
                } else {
                    std::memcpy(out, bytes + start, static_cast<std::size_t>(i - start));
                    out += i - start;
                }
            }
        }
        commit(out);
    }
}

void Writer::quotedText(std::string_view text, char after) {
#if defined(__SSE2__)
    // Most texts are short and plain: they are looked at, and copied, as one block.
    constexpr std::size_t block = 16;
    if (text.size() < block) {
        alignas(block) char bytes[block] = {};
        std::memcpy(bytes, text.data(), text.size());
        const __m128i loaded = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes));
        if ((attention(loaded) & ((1u << text.size()) - 1)) == 0) {
            char* out = separated(block + 3);
            *out++ = '"';
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), loaded);
            out += text.size();
            *out++ = '"';
            if (after != 0) *out++ = after;
            commit(out);
            return;
        }
    }
#endif
    char* out = separated(1);
    *out++ = '"';
    commit(out);
    escaped(text);
    put('"');
    if (after != 0) put(after);
}

Writer& Writer::runtimeKey(std::string_view name) {
    quotedText(name, ':');
    return *this;
}

Writer& Writer::runtimeString(std::string_view text) {
    quotedText(text, 0);
    afterValue_ = true;
    return *this;
}

Writer& Writer::number(double value) {
    if (!std::isfinite(value)) {
        failed_ = true;
        return null();
    }
    commit(writeNumber(separated(numberRoom), value));
    afterValue_ = true;
    return *this;
}

Writer& Writer::integer(std::int64_t value) {
    char* out = separated(numberRoom);
    commit(std::to_chars(out, out + numberRoom, value).ptr);
    afterValue_ = true;
    return *this;
}

Writer& Writer::boolean(bool value) {
    return json(value ? std::string_view("true") : std::string_view("false"));
}

Writer& Writer::null() {
    return json("null");
}

Writer& Writer::json(std::string_view text) {
    char* out = separated(text.size());
    std::memcpy(out, text.data(), text.size());
    commit(out + text.size());
    afterValue_ = true;
    return *this;
}

}  // namespace tarnwell::platform::json
