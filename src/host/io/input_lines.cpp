#include "host/io/input_lines.hpp"

#include "host/io/input.hpp"

#include <cstring>
#include <istream>

namespace tarnwell::host {

namespace {

// Hands on the whole lines of [begin, end) of `buffer`, whose bytes before `searchFrom` hold no line
// feed; gives where the unfinished line starts.
std::size_t handWholeLines(const std::string& buffer, std::size_t begin, std::size_t searchFrom, std::size_t end,
                           std::size_t room, const std::function<void(InputLine)>& each, std::size_t& count) {
    for (;;) {
        const void* feed = std::memchr(buffer.data() + searchFrom, '\n', end - searchFrom);
        if (feed == nullptr) return begin;
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(feed) - buffer.data());
        each({std::string_view(buffer).substr(begin, at - begin), room - at});
        ++count;
        begin = searchFrom = at + 1;
    }
}

HostResult<std::size_t> forEachStandardInputLine(std::istream& in, const std::function<void(InputLine)>& each) {
    constexpr std::size_t block = 256 << 10;
    // Bytes after the data that a parser may read past a line's end.
    constexpr std::size_t slack = 64;
    std::string buffer(2 * block + slack, '\0');
    std::size_t begin = 0;  // the first byte not handed on
    std::size_t end = 0;    // the end of the bytes read
    std::size_t count = 0;
    while (in) {
        // The unfinished line moves to the front; the buffer grows only for a line longer than it.
        if (begin > 0) {
            std::memmove(buffer.data(), buffer.data() + begin, end - begin);
            end -= begin;
            begin = 0;
        }
        if (buffer.size() - slack - end < block) buffer.resize(end + block + slack);
        in.read(buffer.data() + end, static_cast<std::streamsize>(block));
        const std::size_t read = static_cast<std::size_t>(in.gcount());
        // Only the new bytes can hold a line feed; the unfinished line before them has none.
        const std::size_t searched = end;
        end += read;
        begin = handWholeLines(buffer, begin, searched, end, buffer.size(), each, count);
    }
    if (in.bad()) return HostError{"standard input: cannot read"};
    if (begin < end) {
        each({std::string_view(buffer).substr(begin, end - begin), buffer.size() - end});
        ++count;
    }
    return count;
}

}  // namespace

HostResult<std::size_t> forEachInputLine(const std::string& file, std::istream& standardInput,
                                         const std::function<void(InputLine)>& each) {
    if (file == "-") return forEachStandardInputLine(standardInput, each);
    const HostResult<std::string> text = readInput(file, standardInput);
    if (!text) return text.error();
    // A file read whole leaves room after its text (`readWholeFile`).
    const std::size_t room = text->capacity();
    std::size_t count = 0;
    const std::size_t unfinished = handWholeLines(*text, 0, 0, text->size(), room, each, count);
    if (unfinished < text->size()) {
        each({std::string_view(*text).substr(unfinished), room - text->size()});
        ++count;
    }
    return count;
}

}  // namespace tarnwell::host
