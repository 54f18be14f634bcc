#pragma once

#include "model/activity_state.hpp"
#include "platform/environment.hpp"
#include "platform/ui/element.hpp"

namespace tarnwell {

// What the Live Activity shows for a state that does not belong to it: a notice that sends the
// user to the application.
struct ActivityUnavailableLine {
    WorkoutActivityState state;

    ui::Element body(const platform::Environment& environment) const;
};

}  // namespace tarnwell
