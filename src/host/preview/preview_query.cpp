#include "host/preview/preview_query.hpp"

#include "host/phone/time_argument.hpp"

namespace tarnwell::host {

std::variant<std::optional<platform::Date>, std::string> previewNow(const std::optional<std::string>& value) {
    if (!value || value->empty()) return std::optional<platform::Date>();
    const std::optional<platform::Date> asked = parseTimeArgument(*value);
    if (!asked) return "now: not a time: seconds since 2001 or ISO 8601 with a zone, such as 2025-01-31T07:27:30Z\n";
    return asked;
}

bool previewFlag(std::string_view value) {
    return value == "1" || value == "true" || value == "on";
}

}  // namespace tarnwell::host
