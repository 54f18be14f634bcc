#pragma once

#include "model/activity_state.hpp"
#include "platform/environment.hpp"
#include "platform/ui/element.hpp"

namespace tarnwell {

// The workout's running time: a timer counting up from the start while the workout runs, the
// fixed time once it is done or overridden, "0:00" before it starts. Formatted for the display
// locale; the caller sets font, colour and frame.
struct ActivityElapsed {
    WorkoutActivityState state;

    ui::Element body(const platform::Environment& environment) const;
};

}  // namespace tarnwell
