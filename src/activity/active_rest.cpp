#include "activity/active_rest.hpp"

namespace tarnwell {

std::optional<WorkoutActivityRest> activeRest(const WorkoutActivityState& state, bool isStale, platform::Date now) {
    if (state.isCompleted || isStale || !state.rest) return std::nullopt;
    if (!(state.rest->deadline.secondsSinceReferenceDate > now.secondsSinceReferenceDate)) return std::nullopt;
    return state.rest;
}

std::optional<DateRange> restCountdownRange(const WorkoutActivityRest& rest, platform::Date now) {
    const double deadline = rest.deadline.secondsSinceReferenceDate;
    if (!(deadline > now.secondsSinceReferenceDate) || rest.totalSeconds <= 0) return std::nullopt;
    const double start = deadline - static_cast<double>(rest.totalSeconds);
    const double lowerBound = start < now.secondsSinceReferenceDate ? start : now.secondsSinceReferenceDate;
    return DateRange{platform::Date{lowerBound}, rest.deadline};
}

}  // namespace tarnwell
