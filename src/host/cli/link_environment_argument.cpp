#include "host/cli/link_environment_argument.hpp"

#include <utility>

namespace tarnwell::host {

namespace {

// The raw values are URL schemes; people name the builds.
constexpr std::pair<std::string_view, TarnwellLinkEnvironment> names[] = {
    {"sandbox", TarnwellLinkEnvironment::sandbox},
    {"preview", TarnwellLinkEnvironment::preview},
    {"release", TarnwellLinkEnvironment::release},
};

}  // namespace

std::optional<TarnwellLinkEnvironment> parseLinkEnvironmentArgument(std::string_view name) {
    for (const auto& [text, environment] : names) {
        if (text == name) return environment;
    }
    return std::nullopt;
}

std::vector<std::string> linkEnvironmentArgumentNames() {
    std::vector<std::string> result;
    for (const auto& entry : names) result.emplace_back(entry.first);
    return result;
}

}  // namespace tarnwell::host
