#include "model/derivations.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnwell {

TarnwellLinkEnvironment resolvedLinkEnvironment(const WorkoutActivityState& state) {
    return state.linkEnvironment.value_or(TarnwellLinkEnvironment::sandbox);
}

TarnwellLinkEnvironment resolvedLinkEnvironment(const NativeWorkoutActivityAttributes& attributes) {
    return attributes.linkEnvironment.value_or(TarnwellLinkEnvironment::sandbox);
}

double elapsed(const WorkoutActivityState& state, platform::Date at) {
    if (!at.isFinite()) return 0;
    if (state.durationOverride) return *state.durationOverride;
    const double seconds = std::trunc(at.secondsSinceReferenceDate - state.startedAt.secondsSinceReferenceDate);
    // A NaN difference fails the comparison and gives 0, like a start in the future.
    return seconds >= 0 ? seconds : 0;
}

std::optional<WorkoutActivityState> completed(const WorkoutActivityState& state, double elapsedSeconds) {
    if (!std::isfinite(elapsedSeconds) || elapsedSeconds < 0) return std::nullopt;
    WorkoutActivityState copy = state;
    copy.durationOverride = elapsedSeconds;
    copy.isCompleted = true;
    copy.nextSet.reset();
    copy.rest.reset();
    copy.setsDone = state.setsTotal;
    return copy;
}

bool showAddExercise(const WorkoutActivityState& state) {
    return !state.isCompleted && !state.nextSet;
}

SetProgress setProgress(const WorkoutActivityState& state, const std::optional<WorkoutActivityRest>& rest) {
    if (state.setsTotal && *state.setsTotal >= 1) {
        const std::int64_t total = *state.setsTotal;
        return {state.setsDone ? std::min(*state.setsDone, total) : 0, total};
    }
    if (state.isCompleted) return {1, 1};
    const WorkoutActivitySet* set = nullptr;
    if (rest && rest->nextSet) {
        set = &*rest->nextSet;
    } else if (state.nextSet) {
        set = &*state.nextSet;
    }
    if (set == nullptr) return {0, 0};
    // Comparing before subtracting keeps the smallest ordinal from overflowing.
    return {set->ordinal <= 1 ? 0 : set->ordinal - 1, set->totalSets <= 1 ? 1 : set->totalSets};
}

}  // namespace tarnwell
