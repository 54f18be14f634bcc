#pragma once

#include "model/activity_state.hpp"
#include "platform/environment.hpp"
#include "text/captured_output_localization.hpp"

namespace tarnwell {

// The Live Activity's texts for the state: in its display locale ("en" when it has none), from the
// main bundle. Every view that shows a keyed text makes its own.
CapturedOutputLocalization displayLocalization(const WorkoutActivityState& state,
                                               const platform::Environment& environment);

}  // namespace tarnwell
