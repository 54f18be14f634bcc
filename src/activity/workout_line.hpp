#pragma once

#include "model/activity_rest.hpp"
#include "model/activity_state.hpp"
#include "platform/environment.hpp"
#include "platform/ui/element.hpp"

#include <optional>

namespace tarnwell {

// The body of the Live Activity: what to do now (the exercise, the set and its values), how far
// through its sets the workout is or, while a rest runs, the countdown with its bar and buttons.
struct WorkoutLine {
    WorkoutActivityState state;
    // The rest to show: the running one, or none. The line never reads the state's own rest; only
    // its controls do, through the commands.
    std::optional<WorkoutActivityRest> rest;
    // Whether it carries the complete-set control and the rest buttons.
    bool controls = true;
    // In the expanded Dynamic Island: tighter, lower buttons and no "Then" line.
    bool island = false;

    ui::Element body(const platform::Environment& environment) const;
};

}  // namespace tarnwell
