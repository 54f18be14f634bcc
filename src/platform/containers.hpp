#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

    // The bytes of the file at `relative` inside group G's container, or none when it is missing,
    // unreadable, not a regular file or longer than `limit` (the rules of `readWholeFile`, and of
    // `readSmallFile` for a limit it takes).
    std::optional<std::string> readFile(std::string_view groupIdentifier, std::string_view relative,
                                        std::size_t limit = std::numeric_limits<std::size_t>::max()) const;

    // The same containers with the file at `relative` inside group G's container shown as
    // `contents` (none: missing) to `readFile`, whatever the disk holds there, even where the disk
    // has no container: how the host shows a file in place of the user's without writing it. An
    // identifier that could lead outside the root is never shown one.
    Containers withFile(std::string_view groupIdentifier, std::string_view relative,
                        std::optional<std::string> contents) const;

    // The same containers with the file at `relative` inside group G's container read from the disk
    // at most once, by the first `readFile` that asks for it: every later read, through any copy of
    // these containers, gives what that read found. A request that never reads it costs nothing.
    Containers withFileReadOnce(std::string_view groupIdentifier, std::string_view relative) const;

    const std::optional<std::filesystem::path>& root() const { return root_; }

private:
    struct ShownFile;
    std::optional<std::string> readFromDisk(std::string_view groupIdentifier, std::string_view relative,
                                            std::size_t limit) const;
    Containers withShownFile(std::string_view groupIdentifier, std::string_view relative,
                             std::shared_ptr<ShownFile> file) const;

    std::optional<std::filesystem::path> root_;
    // Files shown in place of the disk's, by group and path inside its container; the map is shared
    // by the copies of an environment and never changed once made.
    using ShownFiles = std::map<std::pair<std::string, std::string>, std::shared_ptr<ShownFile>, std::less<>>;
    std::shared_ptr<const ShownFiles> shown_;
};

}  // namespace tarnwell::platform
