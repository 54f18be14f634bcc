#pragma once

// The deep link that opens a workout in the application. Each builder gives none when the workout
// cannot be linked: an owner that is blank, longer than 512 UTF-8 bytes, or not UTF-8.

#include "model/activity_attributes.hpp"
#include "model/activity_state.hpp"
#include "model/link_environment.hpp"
#include "platform/identifier.hpp"
#include "platform/url.hpp"

#include <optional>
#include <string_view>

namespace tarnwell {

// <scheme of environment>://workout?owner=<owner>&editor=<editor>&scope=<scope>, every value
// percent-encoded.
std::optional<platform::URL> workoutURL(std::string_view ownerID, const platform::Identifier& editorID,
                                        const platform::Identifier& scopeID, TarnwellLinkEnvironment environment);

// The workout of the state, in its resolved link environment.
std::optional<platform::URL> workoutURL(const WorkoutActivityState& state);

// The workout of the attributes, in their resolved link environment.
std::optional<platform::URL> workoutURL(const NativeWorkoutActivityAttributes& attributes);

}  // namespace tarnwell
