#pragma once

#include <string>
#include <string_view>

namespace tarnwell::host {

// Text made safe for HTML content and for attribute values in double or single quotes: the five
// markup characters become references, and NUL, other C0 controls but tab and line breaks, and
// bytes that are not UTF-8 become U+FFFD.
std::string escapeHTML(std::string_view text);

}  // namespace tarnwell::host
