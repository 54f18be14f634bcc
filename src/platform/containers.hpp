#pragma once

#include <filesystem>
#include <optional>
#include <string>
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

    // Where the file at `relative` inside group G's container lies, as the text of a path, without
    // looking at the disk; none where `containerURL` is none whatever the disk holds. For a read of
    // the file: when the container is missing, opening the file fails just as the lookup would,
    // one system call sooner.
    std::optional<std::string> fileLocation(std::string_view groupIdentifier, std::string_view relative) const;

    const std::optional<std::filesystem::path>& root() const { return root_; }

private:
    std::optional<std::filesystem::path> root_;
};

}  // namespace tarnwell::platform
