#include "host/preview/accent_container.hpp"

#include "container/shared_container.hpp"

#include <fstream>
#include <system_error>

namespace tarnwell::host {

std::variant<platform::Environment, std::string> withAccentContainer(const platform::Environment& user,
                                                                     const std::filesystem::path& folder,
                                                                     std::string_view accent) {
    if (folder.empty()) return std::string("no temporary folder for the accent");
    platform::Environment environment = user;
    environment.containers = platform::Containers(folder);
    // Without an application group the widget reads no accent at all.
    const std::optional<std::string> group = appGroupIdentifier(environment);
    if (!group) return environment;
    std::error_code error;
    std::filesystem::create_directories(folder / *group, error);
    const std::optional<std::filesystem::path> accentFile = accentFileURL(environment);
    const std::optional<std::filesystem::path> snapshot = todaySnapshotURL(environment);
    if (!error && accentFile) std::filesystem::create_directories(accentFile->parent_path(), error);
    if (error || !accentFile || !snapshot) {
        return "cannot make the accent's container" + (error ? ": " + error.message() : std::string());
    }
    if (accent != "none") {
        std::ofstream out(*accentFile, std::ios::binary);
        out << accent;
        if (!out.flush()) return std::string("cannot write the accent file");
    }
    if (const std::optional<std::filesystem::path> own = todaySnapshotURL(user)) {
        std::filesystem::copy_file(*own, *snapshot, error);
        // A container without a snapshot is one the widget knows how to show.
        if (error && error != std::errc::no_such_file_or_directory) {
            return "cannot copy the snapshot: " + error.message();
        }
    }
    return environment;
}

}  // namespace tarnwell::host
