#include "host/preview/preview_container.hpp"

#include "container/shared_container.hpp"
#include "host/io/write_file.hpp"

#include <system_error>

namespace tarnwell::host {

namespace {

// The user's file copied to `copy`. Anything but a regular file is left out, as the widget reads
// nothing but one (and a FIFO would hold the copy): the copy is then missing, which the widget
// reads the same way.
std::optional<std::string> copied(const std::optional<std::filesystem::path>& own, const std::filesystem::path& copy) {
    std::error_code error;
    if (!own || !std::filesystem::is_regular_file(*own, error)) return std::nullopt;
    std::filesystem::copy_file(*own, copy, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        return "cannot copy " + own->filename().string() + ": " + error.message();
    }
    return std::nullopt;
}

}  // namespace

std::variant<platform::Environment, std::string> withPreviewContainer(const platform::Environment& user,
                                                                      const std::filesystem::path& folder,
                                                                      const ContainerOverrides& overrides) {
    if (folder.empty()) return std::string("no temporary folder for the preview's container");
    platform::Environment environment = user;
    environment.containers = platform::Containers(folder);
    // Without an application group the widget reads no container at all.
    const std::optional<std::string> group = appGroupIdentifier(environment);
    if (!group) return environment;
    std::error_code error;
    std::filesystem::create_directories(folder / *group, error);
    const std::optional<std::filesystem::path> accentFile = accentFileURL(environment);
    const std::optional<std::filesystem::path> snapshot = todaySnapshotURL(environment);
    if (!error && accentFile) std::filesystem::create_directories(accentFile->parent_path(), error);
    if (!error && snapshot) std::filesystem::create_directories(snapshot->parent_path(), error);
    if (error || !accentFile || !snapshot) {
        return "cannot make the preview's container" + (error ? ": " + error.message() : std::string());
    }
    if (!overrides.accent) {
        if (std::optional<std::string> problem = copied(accentFileURL(user), *accentFile)) return *problem;
    } else if (*overrides.accent != "none" && !writeFile(*accentFile, *overrides.accent)) {
        return std::string("cannot write the accent file");
    }
    if (!overrides.snapshot) {
        if (std::optional<std::string> problem = copied(todaySnapshotURL(user), *snapshot)) return *problem;
    } else if (!writeFile(*snapshot, *overrides.snapshot)) {
        return std::string("cannot write the snapshot file");
    }
    return environment;
}

}  // namespace tarnwell::host
