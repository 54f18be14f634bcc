#pragma once

#include <string>
#include <string_view>

namespace tarnwell::platform {

// Standard Base64 (RFC 4648): "+" and "/", padded with "=", no line breaks.
std::string base64Encoded(std::string_view bytes);

}  // namespace tarnwell::platform
