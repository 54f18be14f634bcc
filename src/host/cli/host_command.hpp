#pragma once

#include "host/io/host_result.hpp"
#include "host/io/streams.hpp"
#include "host/phone/host_options.hpp"

#include <functional>
#include <string_view>

namespace CLI {
class App;
}

namespace tarnwell::host {

// What a parsed command does with the global options: its exit status.
using CommandRun = std::function<int(const HostOptions& options, Streams streams)>;

// The global options a command honours, listed in its --help.
enum GlobalOption : unsigned {
    bundleOption = 1U << 0U,
    containersOption = 1U << 1U,
    nowOption = 1U << 2U,
    timeZoneOption = 1U << 3U,
    localeOption = 1U << 4U,
    everyGlobalOption = bundleOption | containersOption | nowOption | timeZoneOption | localeOption,
};

// One command of `tarnwell-widget`.
struct HostCommand {
    std::string_view name;
    std::string_view help;
    unsigned honouredOptions;
    // Adds the command's own arguments to `command`; gives what runs it with their parsed values.
    CommandRun (*define)(CLI::App& command);
};

}  // namespace tarnwell::host
