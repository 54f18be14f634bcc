#pragma once

#include "host/phone/streams.hpp"

#include <optional>
#include <string>

namespace tarnwell::host {

// The whole content of FILE, byte for byte; "-" reads standard input. On failure, says why on
// the error stream and gives none.
std::optional<std::string> readInput(const std::string& file, Streams streams);

}  // namespace tarnwell::host
