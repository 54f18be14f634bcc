#pragma once

// The accent and Today snapshot the preview's page asks for, in a container of the preview's own:
// the user's container is only read, never written.

#include "platform/environment.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace tarnwell::host {

// What the page puts in place of the user's files; what it leaves is copied from the user's
// container when it is there.
struct ContainerOverrides {
    // A colour name for "Accent.txt", or "none" for no accent file.
    std::optional<std::string> accent;
    // The text of the Today snapshot file.
    std::optional<std::string> snapshot;
};

// Writes into `folder` a containers folder with the bundle's group holding the accent file and the
// snapshot file of `overrides`, or copies of `user`'s. The environment that reads from it, or the
// message that tells why it could not be written.
std::variant<platform::Environment, std::string> withPreviewContainer(const platform::Environment& user,
                                                                      const std::filesystem::path& folder,
                                                                      const ContainerOverrides& overrides);

}  // namespace tarnwell::host
