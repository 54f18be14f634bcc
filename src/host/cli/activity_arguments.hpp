#pragma once

#include "host/present/activity_presentation.hpp"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace tarnwell::host {

// What `activity` and `render activity` are asked to show.
struct ActivityArguments {
    std::string stateFile;
    std::optional<std::string> attributesFile;
    bool stale = false;
    ActivityPresentation presentation = ActivityPresentation::all;
    // Shown in this display locale, in place of the state's own.
    std::optional<std::string> displayLocale;
};

// Adds --state, --attributes, --stale, --presentation and --display-locale to `command`, into
// `arguments`.
void addActivityArguments(CLI::App& command, ActivityArguments& arguments);

}  // namespace tarnwell::host
