#pragma once

#include "model/activity_state.hpp"
#include "text/captured_output_localization.hpp"

#include <string>

namespace tarnwell {

// The workout's name as the Live Activity titles it: "Workout" for a name the application made up,
// "Workout unavailable" for a state that is not the activity's.
std::string activityTitle(const WorkoutActivityState& state, bool available,
                          const CapturedOutputLocalization& localization);

}  // namespace tarnwell
