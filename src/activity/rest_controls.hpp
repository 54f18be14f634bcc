#pragma once

#include "model/activity_state.hpp"
#include "platform/environment.hpp"
#include "platform/ui/element.hpp"

namespace tarnwell {

// The row under a running rest: "-15", "Skip" and "+15", each a button that carries its command.
// The buttons only name their action; the application decides what it does to the rest.
// Nothing while any of the three commands cannot be made.
struct ActivityRestControls {
    WorkoutActivityState state;
    // The least height of each button, in points.
    double height = 30;

    ui::Element body(const platform::Environment& environment) const;
};

}  // namespace tarnwell
