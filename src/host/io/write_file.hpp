#pragma once

#include <filesystem>
#include <string_view>

namespace tarnwell::host {

// Writes `bytes` to `file` whole or not at all: into a new file beside it, which then takes its
// name, so that a reader never sees a part and a failure leaves what was there. A file that is
// there and is not a regular file (a device such as /dev/null, a FIFO) is written through instead:
// it cannot be replaced, and must not be. False on failure.
bool writeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace tarnwell::host
