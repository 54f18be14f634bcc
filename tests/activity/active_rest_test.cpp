#include "activity/active_rest.hpp"
#include "support/activity_phone.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace tarnwell {
namespace {

constexpr double now = 1000;

WorkoutActivityRest restOf(std::int64_t totalSeconds, double secondsLeft) {
    return testing::restEnding(now + secondsLeft, totalSeconds);
}

WorkoutActivityState stateResting(WorkoutActivityRest rest) {
    WorkoutActivityState state;
    state.rest = std::move(rest);
    return state;
}

TEST(ActiveRest, OnlyARestThatRunsInALiveWorkout) {
    const WorkoutActivityRest running = restOf(90, 30);
    EXPECT_EQ(activeRest(stateResting(running), false, platform::Date{now}), running);

    WorkoutActivityState completed = stateResting(running);
    completed.isCompleted = true;
    EXPECT_EQ(activeRest(completed, false, platform::Date{now}), std::nullopt);
    EXPECT_EQ(activeRest(stateResting(running), true, platform::Date{now}), std::nullopt);
    EXPECT_EQ(activeRest(WorkoutActivityState{}, false, platform::Date{now}), std::nullopt);
    // A deadline exactly now has ended.
    EXPECT_EQ(activeRest(stateResting(restOf(90, 0)), false, platform::Date{now}), std::nullopt);
    EXPECT_EQ(activeRest(stateResting(restOf(90, -5)), false, platform::Date{now}), std::nullopt);
    // A rest of no planned length still runs until its deadline.
    EXPECT_EQ(activeRest(stateResting(restOf(0, 30)), false, platform::Date{now}), restOf(0, 30));
    EXPECT_EQ(activeRest(stateResting(running), false, platform::Date{std::numeric_limits<double>::quiet_NaN()}),
              std::nullopt);
}

TEST(RestCountdownRange, RunsFromThePlannedStartOrFromNowToTheDeadline) {
    struct Case {
        std::int64_t totalSeconds;
        double secondsLeft;
        std::optional<DateRange> range;
    };
    const Case cases[] = {
        {90, 30, DateRange{{now - 60}, {now + 30}}},
        {90, 90, DateRange{{now}, {now + 90}}},
        // Lengthened beyond its plan: it counts down from now.
        {60, 75, DateRange{{now}, {now + 75}}},
        {90, 0, std::nullopt},
        {90, -1, std::nullopt},
        {0, 30, std::nullopt},
        {-5, 30, std::nullopt},
        {std::numeric_limits<std::int64_t>::max(), 30, DateRange{{now + 30 - 9223372036854775807.0}, {now + 30}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(restCountdownRange(restOf(c.totalSeconds, c.secondsLeft), platform::Date{now}), c.range)
            << c.totalSeconds << " seconds with " << c.secondsLeft << " left";
    }
}

}  // namespace
}  // namespace tarnwell
