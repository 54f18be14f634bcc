#include "host/html/html_escape.hpp"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace tarnwell::host {

std::string escapeHTML(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length =
        static_cast<std::int32_t>(std::min<std::size_t>(text.size(), static_cast<std::size_t>(INT32_MAX)));
    std::int32_t at = 0;
    while (at < length) {
        const std::int32_t start = at;
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        const bool control = c < 0x20 && c != '\t' && c != '\n' && c != '\r';
        if (c < 0 || control || c == 0x7F) {
            out += "\xEF\xBF\xBD";
            continue;
        }
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out.append(text.data() + start, static_cast<std::size_t>(at - start));
        }
    }
    return out;
}

}  // namespace tarnwell::host
