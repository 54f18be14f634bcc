#pragma once

// The accent the preview's page asks for, in a container of the preview's own: the user's
// container is only read, never written.

#include "platform/environment.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tarnwell::host {

// Writes into `folder` a containers folder with the bundle's group, an "Accent.txt" that says
// `accent` (none for "none") and a copy of the snapshot file of `user`'s container if it has one.
// The environment that reads from it, or the message that tells why it could not be written.
std::variant<platform::Environment, std::string> withAccentContainer(const platform::Environment& user,
                                                                     const std::filesystem::path& folder,
                                                                     std::string_view accent);

}  // namespace tarnwell::host
