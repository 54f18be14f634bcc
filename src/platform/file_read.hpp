#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tarnwell::platform {

// All bytes of a regular file, or none when it is missing, unreadable or not a regular file.
// A FIFO or a device in place of the file is a failure, never a wait.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

}  // namespace tarnwell::platform
