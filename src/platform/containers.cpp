#include "platform/containers.hpp"

#include <system_error>

namespace tarnwell::platform {

namespace {

// A group identifier is one path component that cannot lead outside the root.
bool isSingleComponent(std::string_view groupIdentifier) {
    if (groupIdentifier.empty() || groupIdentifier == "." || groupIdentifier == "..") return false;
    for (const char c : groupIdentifier) {
        if (c == '/' || c == '\0') return false;
    }
    return true;
}

// `folder` / `name` as text, the way std::filesystem::path joins a relative name: no separator
// after an empty folder or one that ends in a separator.
void appendComponent(std::string& folder, std::string_view name) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    folder += name;
}

}  // namespace

std::optional<std::filesystem::path> Containers::containerURL(std::string_view groupIdentifier) const {
    if (!root_ || !isSingleComponent(groupIdentifier)) return std::nullopt;
    std::filesystem::path container = *root_ / std::filesystem::path(groupIdentifier);
    std::error_code error;
    if (!std::filesystem::is_directory(container, error)) return std::nullopt;
    return container;
}

std::optional<std::string> Containers::fileLocation(std::string_view groupIdentifier, std::string_view relative) const {
    if (!root_ || !isSingleComponent(groupIdentifier)) return std::nullopt;
    std::string location = root_->native();
    location.reserve(location.size() + groupIdentifier.size() + relative.size() + 2);
    appendComponent(location, groupIdentifier);
    appendComponent(location, relative);
    return location;
}

}  // namespace tarnwell::platform
