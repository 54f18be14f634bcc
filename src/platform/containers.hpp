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

    // Where group G's container lies if it exists, without looking at the disk; none where
    // `containerURL` is none whatever the disk holds. For a read of a file inside it: when the
    // folder is missing, opening the file fails just as the lookup would, one system call sooner.
    std::optional<std::filesystem::path> location(std::string_view groupIdentifier) const;

    const std::optional<std::filesystem::path>& root() const { return root_; }

private:
    std::optional<std::filesystem::path> root_;
};

}  // namespace tarnwell::platform
