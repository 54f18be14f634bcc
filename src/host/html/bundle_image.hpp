#pragma once

#include "platform/environment.hpp"

#include <filesystem>
#include <optional>
#include <string_view>

namespace tarnwell::host {

// The PNG file of a bundle image by its name ("TodayPhoto" is TodayPhoto.png in the main bundle).
// None unless the name is one plain file name (letters, digits, "-", "_", "." not first) and the
// file is there.
std::optional<std::filesystem::path> bundleImageFile(const platform::Environment& environment, std::string_view name);

}  // namespace tarnwell::host
