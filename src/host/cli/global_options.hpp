#pragma once

#include "host/cli/host_command.hpp"
#include "host/phone/host_options.hpp"

#include <string_view>

namespace CLI {
class Validator;
}

namespace tarnwell::host {

// Adds the global options in `which` to `app`, into `options`, in the group "Global options".
// A folder that does not exist and a time that cannot be read are usage errors.
void addGlobalOptions(CLI::App& app, HostOptions& options, unsigned which);

// Accepts what --now accepts: seconds since 2001-01-01T00:00:00Z, or ISO 8601 with a zone.
const CLI::Validator& timeArgument();

// Whether `name` ("--now") is a global option that takes a value.
bool isGlobalOptionWithValue(std::string_view name);

}  // namespace tarnwell::host
