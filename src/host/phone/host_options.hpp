#pragma once

#include "platform/date.hpp"

#include <optional>
#include <string>

namespace tarnwell::host {

// What the global options of the command line say about the world the extension runs in.
struct HostOptions {
    std::optional<std::string> bundle;
    std::optional<std::string> containers;
    std::optional<std::string> now;
    std::optional<std::string> timeZone;
    std::optional<std::string> locale;
};

}  // namespace tarnwell::host
