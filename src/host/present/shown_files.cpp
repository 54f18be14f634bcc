#include "host/present/shown_files.hpp"

#include "container/shared_container.hpp"

namespace tarnwell::host {

platform::Environment withShownFiles(platform::Environment environment, const ShownFiles& files) {
    // Without an application group the widget reads no container at all.
    const std::optional<std::string> group = appGroupIdentifier(environment);
    if (!group) return environment;
    if (files.accent) {
        environment.containers = environment.containers.withFile(
            *group, accentPathInContainer, *files.accent == "none" ? std::nullopt : std::optional(*files.accent));
    }
    if (files.snapshot)
        environment.containers = environment.containers.withFile(*group, snapshotPathInContainer, files.snapshot);
    return environment;
}

platform::Environment withSharedFilesReadOnce(platform::Environment environment) {
    const std::optional<std::string> group = appGroupIdentifier(environment);
    if (!group) return environment;
    for (const std::string_view file : {snapshotPathInContainer, accentPathInContainer}) {
        environment.containers = environment.containers.withFileReadOnce(*group, file);
    }
    return environment;
}

}  // namespace tarnwell::host
