#pragma once

#include "activity/workout_activity_widget.hpp"
#include "host/io/host_result.hpp"
#include "host/phone/pseudo_language.hpp"
#include "platform/environment.hpp"

#include <optional>
#include <string>

namespace tarnwell::host {

// The environment in which a workout is shown in the display locale: the same, or for a
// pseudo-language one whose main bundle holds its tables in place of the English ones; the
// pseudo-language's bundle lives as long as the value.
struct DisplayLocaleWorld {
    platform::Environment environment;
    std::optional<PseudoBundle> pseudoBundle;
};

HostResult<DisplayLocaleWorld> displayLocaleWorld(const std::string& identifier, platform::Environment environment);

// The activity shown in the display locale when one is given (its state's own replaced), with the
// environment that takes it.
HostResult<DisplayLocaleWorld> inDisplayLocale(const std::optional<std::string>& identifier, ActivityContext& context,
                                               platform::Environment environment);

}  // namespace tarnwell::host
