#pragma once

#include "model/activity_state.hpp"
#include "platform/environment.hpp"
#include "platform/ui/element.hpp"

namespace tarnwell {

// The complete-set control at the end of the workout line: a button while the current set can be
// completed, else a link that opens the workout while there is a set to work on, else nothing.
struct ActivityTick {
    WorkoutActivityState state;

    ui::Element body(const platform::Environment& environment) const;
};

}  // namespace tarnwell
