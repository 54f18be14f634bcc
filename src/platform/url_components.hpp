#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwell::platform {

// The components of a URI reference (RFC 3986), each exactly as written, still percent-encoded.
// A component that is absent is none; one that is present but empty, such as the query of
// "s://h?", is an empty text.
struct URLComponents {
    std::optional<std::string> scheme;
    std::optional<std::string> userInfo;
    // A registered name as written, or an IP literal with its square brackets.
    std::optional<std::string> host;
    std::optional<std::string> port;
    std::string path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;

    // None when the text is not a URI reference: stray spaces, characters outside ASCII or a "%"
    // without two hexadecimal digits are not repaired.
    static std::optional<URLComponents> parse(std::string_view text);

    friend bool operator==(const URLComponents&, const URLComponents&) = default;
};

}  // namespace tarnwell::platform
