#include "platform/containers.hpp"

#include "platform/file_read.hpp"

#include <mutex>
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

// What `readFile` gives in place of the disk's file: fixed contents, or the disk's read once.
struct Containers::ShownFile {
    bool readOnce = false;
    std::once_flag read;
    std::optional<std::string> contents;
};

std::optional<std::string> Containers::readFromDisk(std::string_view groupIdentifier, std::string_view relative,
                                                    std::size_t limit) const {
    const std::optional<std::string> location = fileLocation(groupIdentifier, relative);
    if (!location) return std::nullopt;
    // A small limit reads the file in one go; a larger one reads it whole and then judges its size.
    std::optional<std::string> bytes = readSmallFile(*location, limit);
    if (bytes && bytes->size() > limit) return std::nullopt;
    return bytes;
}

std::optional<std::string> Containers::readFile(std::string_view groupIdentifier, std::string_view relative,
                                                std::size_t limit) const {
    if (!isSingleComponent(groupIdentifier)) return std::nullopt;
    if (shown_) {
        const auto found = shown_->find(std::pair{std::string(groupIdentifier), std::string(relative)});
        if (found != shown_->end()) {
            ShownFile& file = *found->second;
            if (file.readOnce) {
                std::call_once(file.read, [&] {
                    file.contents = readFromDisk(groupIdentifier, relative, std::numeric_limits<std::size_t>::max());
                });
            }
            const std::optional<std::string>& contents = file.contents;
            if (!contents || contents->size() > limit) return std::nullopt;
            // The same room after the end as a file read from the disk.
            std::string copy;
            copy.reserve(contents->size() + wholeFileSlack);
            copy = *contents;
            return copy;
        }
    }
    return readFromDisk(groupIdentifier, relative, limit);
}

Containers Containers::withShownFile(std::string_view groupIdentifier, std::string_view relative,
                                     std::shared_ptr<ShownFile> file) const {
    Containers shown = *this;
    auto files = shown_ ? std::make_shared<ShownFiles>(*shown_) : std::make_shared<ShownFiles>();
    (*files)[{std::string(groupIdentifier), std::string(relative)}] = std::move(file);
    shown.shown_ = std::move(files);
    return shown;
}

Containers Containers::withFile(std::string_view groupIdentifier, std::string_view relative,
                                std::optional<std::string> contents) const {
    auto file = std::make_shared<ShownFile>();
    file->contents = std::move(contents);
    return withShownFile(groupIdentifier, relative, std::move(file));
}

Containers Containers::withFileReadOnce(std::string_view groupIdentifier, std::string_view relative) const {
    auto file = std::make_shared<ShownFile>();
    file->readOnce = true;
    return withShownFile(groupIdentifier, relative, std::move(file));
}

}  // namespace tarnwell::platform
