#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace tarnwell::platform {

// The application-group containers the extension may use: group G is the folder ROOT/G, when it
// exists. A group identifier is one path component; one that could lead outside the root ("/"
// inside, "." or "..", a NUL) has no container.
class Containers {
public:
    Containers() = default;
    explicit Containers(std::filesystem::path root) : root_(std::move(root)) {}

    std::optional<std::filesystem::path> containerURL(std::string_view groupIdentifier) const;

    const std::optional<std::filesystem::path>& root() const { return root_; }

private:
    std::optional<std::filesystem::path> root_;
};

}  // namespace tarnwell::platform
