#pragma once

// The gallery's controls as its address carries them in query parameters, from the values that the
// HTTP layer decoded.

#include "platform/date.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tarnwell::host {

// "now": the moment asked for (seconds since 2001 or ISO 8601 with a zone), none for the clock
// when the parameter is absent or empty; or the message that tells a malformed one.
std::variant<std::optional<platform::Date>, std::string> previewNow(const std::optional<std::string>& value);

// A flag such as "stale": "1", "true" and "on" set it; anything else, absent included, does not.
bool previewFlag(std::string_view value);

}  // namespace tarnwell::host
