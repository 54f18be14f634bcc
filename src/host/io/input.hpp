#pragma once

#include "host/io/host_result.hpp"

#include <iosfwd>
#include <string>

namespace tarnwell::host {

// The whole content of FILE, byte for byte; "-" reads `standardInput`. Only regular files are
// read: a directory, a FIFO or a device is refused without waiting. Errors name the file.
HostResult<std::string> readInput(const std::string& file, std::istream& standardInput);

}  // namespace tarnwell::host
