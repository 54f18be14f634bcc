#pragma once

// Values the Live Activity derives from a state. All are pure: the caller passes the time.

#include "model/activity_attributes.hpp"
#include "model/activity_rest.hpp"
#include "model/activity_state.hpp"
#include "model/link_environment.hpp"
#include "platform/date.hpp"

#include <cstdint>
#include <optional>

namespace tarnwell {

// The link environment, sandbox when none is given.
TarnwellLinkEnvironment resolvedLinkEnvironment(const WorkoutActivityState& state);
TarnwellLinkEnvironment resolvedLinkEnvironment(const NativeWorkoutActivityAttributes& attributes);

// Seconds of workout to show at `at`: the override as stored, else whole seconds since the start,
// never negative; 0 at a date that is not finite.
double elapsed(const WorkoutActivityState& state, platform::Date at);

// The finished copy of the state with its time frozen at `elapsedSeconds`; none for a negative or
// non-finite time.
std::optional<WorkoutActivityState> completed(const WorkoutActivityState& state, double elapsedSeconds);

// Whether the workout has run out of sets while it still goes on.
bool showAddExercise(const WorkoutActivityState& state);

struct SetProgress {
    std::int64_t done = 0;
    std::int64_t total = 0;

    friend bool operator==(const SetProgress&, const SetProgress&) = default;
};

// How far through its sets the workout is, given the rest that the calling view shows.
SetProgress setProgress(const WorkoutActivityState& state, const std::optional<WorkoutActivityRest>& rest);

}  // namespace tarnwell
