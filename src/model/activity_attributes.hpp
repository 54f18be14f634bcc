#pragma once

#include "model/activity_state.hpp"
#include "model/link_environment.hpp"
#include "platform/identifier.hpp"

#include <optional>
#include <string>

namespace tarnwell {

// The Live Activity's static attributes, fixed when it starts. Its content state is
// WorkoutActivityState.
struct NativeWorkoutActivityAttributes {
    using ContentState = WorkoutActivityState;

    std::string ownerID;
    platform::Identifier editorID;
    platform::Identifier scopeID;
    std::optional<TarnwellLinkEnvironment> linkEnvironment;

    // The attributes of the activity that shows `state`.
    static NativeWorkoutActivityAttributes from(const WorkoutActivityState& state) {
        return {state.ownerID, state.editorID, state.scopeID, state.linkEnvironment};
    }
};

}  // namespace tarnwell
