#pragma once

#include <filesystem>

namespace tarnwell::host {

// The extension bundle that the build assembles beside the host program; the folder where the
// build made it when the program has been moved away from it.
std::filesystem::path defaultBundlePath();

}  // namespace tarnwell::host
