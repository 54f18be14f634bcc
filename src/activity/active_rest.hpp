#pragma once

// Which rest the Live Activity shows, and over which dates its countdown runs.

#include "model/activity_rest.hpp"
#include "model/activity_state.hpp"
#include "platform/date.hpp"

#include <optional>

namespace tarnwell {

// The state's rest while it runs: the workout goes on, the host does not call the state stale,
// and the rest's deadline lies after `now`. Otherwise none.
std::optional<WorkoutActivityRest> activeRest(const WorkoutActivityState& state, bool isStale, platform::Date now);

// A closed range of dates, lower bound first.
struct DateRange {
    platform::Date lowerBound;
    platform::Date upperBound;

    friend bool operator==(const DateRange&, const DateRange&) = default;
};

// From the rest's planned start, or from `now` when the rest was lengthened beyond its plan, to
// its deadline. None once the deadline is not after `now`, and for a rest of no planned length.
std::optional<DateRange> restCountdownRange(const WorkoutActivityRest& rest, platform::Date now);

}  // namespace tarnwell
