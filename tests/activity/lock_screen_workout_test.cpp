#include "activity/lock_screen_workout.hpp"
#include "activity/palette.hpp"
#include "support/activity_phone.hpp"
#include "support/element_search.hpp"

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

using testing::exampleState;
using Texts = std::vector<std::string>;

// The header's title, the second element of the header row.
std::string headerTitle(const ui::Element& lockScreen) {
    return std::get<ui::Text>(lockScreen.children.at(0).children.at(1).content).text;
}

TEST(LockScreenWorkout, TheHeaderNamesTheWorkoutInCapitals) {
    struct Case {
        std::string name;
        std::optional<bool> nameIsFallback;
        std::string displayLocale;
        bool available;
        std::string header;
    };
    const Case cases[] = {
        {"Push day", std::nullopt, "en", true, "PUSH DAY"},
        {"Push day", false, "en", true, "PUSH DAY"},
        {"Push day", true, "en", true, "WORKOUT"},
        {"Push day", true, "de", true, "TRAINING"},
        {"Fu\u00DFball", std::nullopt, "de", true, "FUSSBALL"},
        {"Push day", std::nullopt, "en", false, "WORKOUT UNAVAILABLE"},
        {"Push day", std::nullopt, "de", false, "TRAINING NICHT VERFÜGBAR"},
    };
    testing::ActivityPhone phone;
    for (const Case& c : cases) {
        WorkoutActivityState state = exampleState("set-without-rest");
        state.workoutName = c.name;
        state.workoutNameIsFallback = c.nameIsFallback;
        state.displayLocaleIdentifier = c.displayLocale;
        EXPECT_EQ(headerTitle(LockScreenWorkout{state, c.available, false}.body(phone.environment)), c.header);
    }
}

TEST(LockScreenWorkout, AStateOfAnotherActivityShowsTheNoticeOnly) {
    testing::ActivityPhone phone;
    const ui::Element lockScreen =
        LockScreenWorkout{exampleState("rest-between-sets"), false, false}.body(phone.environment);
    EXPECT_EQ(testing::texts(lockScreen),
              (Texts{"WORKOUT UNAVAILABLE", "Workout unavailable", "Open Tarnwell to refresh this workout."}));
    EXPECT_TRUE(testing::labels(lockScreen).empty());
    EXPECT_FALSE(testing::find(lockScreen, testing::isKind<ui::TimerText>()));
    EXPECT_FALSE(testing::find(lockScreen, testing::isKind<ui::Button>()));
    EXPECT_FALSE(testing::find(lockScreen, testing::isKind<ui::Link>()));
}

TEST(LockScreenWorkout, ShowsTheRestOnlyWhileItRunsInALiveFreshWorkout) {
    struct Case {
        std::string what;
        bool isStale;
        bool isCompleted;
        double now;
        Texts labels;
    };
    const Texts running{"Workout elapsed", "Rest remaining",        "Rest progress", "Subtract 15 seconds of rest",
                        "Skip rest",       "Add 15 seconds of rest"};
    const Case cases[] = {
        {"running", false, false, 760001250, running},
        // Stale: the rest still runs, so the set cannot be completed; the control opens the workout.
        {"stale", true, false, 760001250, {"Workout elapsed", "Open this workout in Tarnwell"}},
        {"completed", false, true, 760001250, {"Workout elapsed"}},
        {"over", false, false, 760001290.5, {"Workout elapsed", "Complete set"}},
    };
    for (const Case& c : cases) {
        testing::ActivityPhone phone("en", c.now);
        WorkoutActivityState state = exampleState("rest-between-sets");
        state.isCompleted = c.isCompleted;
        const ui::Element lockScreen = LockScreenWorkout{state, true, c.isStale}.body(phone.environment);
        EXPECT_EQ(testing::labels(lockScreen), c.labels) << c.what;
        EXPECT_EQ(testing::find(lockScreen, testing::hasText("Rest")) != nullptr, c.labels == running) << c.what;
    }
}

TEST(LockScreenWorkout, TheMarkStaysGreenWhateverTheAccent) {
    testing::ActivityPhone phone;
    for (const char* accent : {"gold", "pink", "blue"}) {
        phone.setAccent(accent);
        const ui::Element lockScreen =
            LockScreenWorkout{exampleState("rest-between-sets"), true, false}.body(phone.environment);
        const ui::Element* mark = testing::find(lockScreen, [](const ui::Element& e) {
            const auto* shape = std::get_if<ui::Shape>(&e.content);
            return shape && shape->kind == ui::Shape::Kind::hexagon;
        });
        ASSERT_TRUE(mark);
        EXPECT_EQ(std::get<ui::Shape>(mark->content).fill, palette::green()) << accent;
        EXPECT_EQ(testing::modifier<ui::Frame>(*mark), (ui::Frame{12, 11, ui::Alignment::center}));
    }
}

}  // namespace
}  // namespace tarnwell
