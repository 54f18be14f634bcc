#pragma once

#include "platform/calendar.hpp"
#include "platform/containers.hpp"
#include "platform/date.hpp"

#include <filesystem>
#include <string>

namespace tarnwell::platform {

// Everything the phone's frameworks would tell the extension about the world of one call: the
// time, the calendar and time zone, the phone's locale, the extension's own bundle and the
// application-group containers. Views, providers and intents read the world only through it.
struct Environment {
    Date now;
    Calendar calendar = Calendar::utc();
    std::string localeIdentifier = "en";
    // The extension's bundle folder: Info.plist, <lang>.lproj/, images.
    std::filesystem::path mainBundlePath;
    Containers containers;
};

}  // namespace tarnwell::platform
