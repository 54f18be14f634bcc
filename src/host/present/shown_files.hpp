#pragma once

#include "platform/environment.hpp"

#include <optional>
#include <string>

namespace tarnwell::host {

// What a page shows in place of the user's shared files.
struct ShownFiles {
    // A colour name for "Accent.txt", or "none" for no accent file.
    std::optional<std::string> accent;
    // The text of the Today snapshot file.
    std::optional<std::string> snapshot;
};

// The environment in which the views read `files` in place of the container's own, through the
// container lookup: nothing is written, and the user's container is only read.
platform::Environment withShownFiles(platform::Environment environment, const ShownFiles& files);

// The environment in which the container's snapshot and accent files are read once, when a view
// first asks for them, and every view built in it sees what that read found: a page drawn while the
// application rewrites them shows one version throughout, and a request that draws no Today widget
// never reads the snapshot.
platform::Environment withSharedFilesReadOnce(platform::Environment environment);

}  // namespace tarnwell::host
