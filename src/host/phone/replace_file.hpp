#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwell::host {

// Writes `content` beside `path` and renames it over `path`, so that a reader sees the old file or
// the new one, never half of one. False, with the reason in `problem`, when it could not; the file
// is then as it was.
bool replaceFile(const std::filesystem::path& path, std::string_view content, std::string& problem);

}  // namespace tarnwell::host
