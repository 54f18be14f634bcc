#pragma once

#include "model/activity_state.hpp"
#include "model/workout_command.hpp"
#include "platform/date.hpp"

#include <optional>
#include <string>

namespace tarnwell {

// The command a button for `action` carries when built from `state` at `at`, or none when the
// action does not apply (a finished workout, a rest still running, no rest to change).
std::optional<WorkoutActivityCommand> command(const WorkoutActivityState& state, WorkoutActivityAction action,
                                              platform::Date at);

// A text that names one command, so that a command delivered twice can be recognised.
std::string idempotencyKey(const WorkoutActivityCommand& command);

}  // namespace tarnwell
