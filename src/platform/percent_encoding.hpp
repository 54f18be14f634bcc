#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwell::platform {

// Every byte except the unreserved characters of RFC 3986 (letters, digits, "-", ".", "_", "~")
// written as "%" and two upper-case hexadecimal digits. The result fits in any URL component.
std::string percentEncoded(std::string_view text);

// Each "%" with two hexadecimal digits (either case) becomes that byte; everything else stays as
// it is, "+" included. None for a "%" without two hexadecimal digits after it, or when the bytes
// are not UTF-8.
std::optional<std::string> percentDecoded(std::string_view text);

}  // namespace tarnwell::platform
