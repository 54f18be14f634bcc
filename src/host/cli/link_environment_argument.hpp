#pragma once

#include "model/link_environment.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwell::host {

// A link environment given on the command line by its case name: sandbox, preview or release.
std::optional<TarnwellLinkEnvironment> parseLinkEnvironmentArgument(std::string_view name);

// The names parseLinkEnvironmentArgument reads, in case order.
std::vector<std::string> linkEnvironmentArgumentNames();

}  // namespace tarnwell::host
