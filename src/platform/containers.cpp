#include "platform/containers.hpp"

#include <system_error>

namespace tarnwell::platform {

std::optional<std::filesystem::path> Containers::location(std::string_view groupIdentifier) const {
    if (!root_ || groupIdentifier.empty() || groupIdentifier == "." || groupIdentifier == ".." ||
        groupIdentifier.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) {
        return std::nullopt;
    }
    return *root_ / std::filesystem::path(groupIdentifier);
}

std::optional<std::filesystem::path> Containers::containerURL(std::string_view groupIdentifier) const {
    std::optional<std::filesystem::path> container = location(groupIdentifier);
    std::error_code error;
    if (!container || !std::filesystem::is_directory(*container, error)) return std::nullopt;
    return container;
}

}  // namespace tarnwell::platform
