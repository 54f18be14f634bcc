#pragma once

// The moments at which states and snapshots are best seen, for pages drawn without a moment of the
// user's: the examples are months old by the clock.

#include "model/activity_state.hpp"
#include "platform/calendar.hpp"
#include "platform/date.hpp"
#include "today/today_snapshot.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarnwell::host {

// A moment and what it shows ("during the rest").
struct ShownMoment {
    platform::Date date;
    std::string why;
};

// The middle of the time that every rest of the states that decode shares, or, when their rests
// do not overlap, the middle of the first one's; none when no state has a rest.
std::optional<platform::Date> restMoment(const std::vector<std::string>& stateFiles);

// One state: the middle of its rest, else ten minutes into its workout; none when it has neither
// a rest nor a usable start.
std::optional<ShownMoment> stateMoment(const WorkoutActivityState& state);

// A snapshot: `clock` when it plans a day on the clock's day or has no days; else 08:00 on its first
// planned day.
ShownMoment snapshotMoment(const TodayWidgetSnapshot& snapshot, platform::Date clock,
                           const platform::Calendar& calendar);

}  // namespace tarnwell::host
