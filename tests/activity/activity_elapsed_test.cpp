#include "activity/activity_elapsed.hpp"
#include "support/activity_phone.hpp"
#include "support/element_search.hpp"

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

constexpr double now = 760001250;

TEST(ActivityElapsed, ATimerWhileTheWorkoutRunsElseAFixedTime) {
    struct Case {
        std::string what;
        double startedAgo;
        std::optional<double> durationOverride;
        bool isCompleted;
        ui::Content shown;
    };
    const Case cases[] = {
        {"running", 754, std::nullopt, false, ui::TimerText{{now - 754}, platform::Date::distantFuture(), false, true}},
        {"started this instant", 0, std::nullopt, false,
         ui::TimerText{{now}, platform::Date::distantFuture(), false, true}},
        {"not started yet", -10, std::nullopt, false, ui::Text{"0:00"}},
        {"overridden", 754, 5400, false, ui::Text{"1h 30m"}},
        {"completed", 125.9, std::nullopt, true, ui::Text{"2:05"}},
        {"completed before it started", -10, std::nullopt, true, ui::Text{"0:00"}},
    };
    testing::ActivityPhone phone("en", now);
    for (const Case& c : cases) {
        WorkoutActivityState state;
        state.startedAt = platform::Date{now - c.startedAgo};
        state.durationOverride = c.durationOverride;
        state.isCompleted = c.isCompleted;
        const ui::Element elapsed = ActivityElapsed{state}.body(phone.environment);
        EXPECT_EQ(elapsed.content, c.shown) << c.what;
        EXPECT_EQ(elapsed.accessibilityLabel, "Workout elapsed");
    }
}

TEST(ActivityElapsed, IsFormattedForTheDisplayLocale) {
    testing::ActivityPhone phone("fr_FR", now);
    WorkoutActivityState state = testing::exampleState("german");
    EXPECT_EQ(ActivityElapsed{state}.body(phone.environment).accessibilityLabel, "Trainingsdauer");
    EXPECT_EQ(testing::modifier<ui::EnvironmentLocale>(ActivityElapsed{state}.body(phone.environment)),
              ui::EnvironmentLocale{"de_DE"});
    state.displayLocaleIdentifier.reset();
    EXPECT_EQ(testing::modifier<ui::EnvironmentLocale>(ActivityElapsed{state}.body(phone.environment)),
              ui::EnvironmentLocale{"en"});
}

}  // namespace
}  // namespace tarnwell
