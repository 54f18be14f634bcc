#pragma once

#include <filesystem>
#include <string_view>

namespace tarnwell::host {

// Writes `bytes` to `file` whole or not at all: into a new file beside it, which then takes its
// name, so that a reader never sees a part and a failure leaves what was there. False on failure.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace tarnwell::host
