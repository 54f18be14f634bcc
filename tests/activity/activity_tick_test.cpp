#include "activity/activity_tick.hpp"
#include "activity/palette.hpp"
#include "activity/workout_activity_intent.hpp"
#include "model/command_codec.hpp"
#include "model/commands.hpp"
#include "platform/ui/element_json.hpp"
#include "support/activity_phone.hpp"
#include "support/element_search.hpp"

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

using testing::exampleState;

const ui::Colour gold = ui::Colour::rgb255(255, 210, 63);
const ui::Colour pink = ui::Colour::rgb255(252, 152, 214);

// The fill of the shape behind the control's label.
ui::Colour tileColour(const ui::Element& control) {
    const ui::Element& label = control.children.at(0);
    return std::get<ui::Shape>(testing::modifier<ui::Background>(label)->content.at(0).content).fill;
}

TEST(ActivityTick, CompletesASetThatCanBeCompleted) {
    testing::ActivityPhone phone;
    phone.setAccent("gold");
    const WorkoutActivityState state = exampleState("set-without-rest");
    const ui::Element tick = ActivityTick{state}.body(phone.environment);

    const auto& button = std::get<ui::Button>(tick.content);
    EXPECT_EQ(button.intent, TarnwellWorkoutActivityIntent::typeName);
    const WorkoutActivityCommand carried = decode<WorkoutActivityCommand>(button.payload).value();
    EXPECT_EQ(carried, command(state, WorkoutActivityAction::completeSet, phone.environment.now));
    EXPECT_EQ(tick.accessibilityLabel, "Complete set");
    EXPECT_EQ(testing::modifier<ui::Padding>(tick), (ui::Padding{ui::Edge::leading, 10}));
    EXPECT_TRUE(testing::modifier<ui::PlainButtonStyle>(tick));

    const ui::Element& label = tick.children.at(0);
    EXPECT_EQ(std::get<ui::Image>(label.content).name, "checkmark");
    EXPECT_EQ(testing::modifier<ui::Foreground>(label)->colour, palette::black());
    EXPECT_EQ(testing::modifier<ui::Frame>(label), (ui::Frame{38, 38, ui::Alignment::center}));
    EXPECT_EQ(tileColour(tick), gold);

    // The accent is read at every build.
    phone.setAccent("pink");
    EXPECT_EQ(tileColour(ActivityTick{state}.body(phone.environment)), pink);
}

TEST(ActivityTick, OpensTheWorkoutWhenTheSetCannotBeCompletedYet) {
    testing::ActivityPhone phone;
    WorkoutActivityState cannotComplete = exampleState("set-without-rest");
    cannotComplete.nextSet->canComplete = false;
    // A rest that still runs refuses the command too, even for a set that could be completed.
    WorkoutActivityState resting = exampleState("rest-between-sets");

    for (const WorkoutActivityState& state : {cannotComplete, resting}) {
        const ui::Element tick = ActivityTick{state}.body(phone.environment);
        ASSERT_TRUE(std::holds_alternative<ui::Link>(tick.content)) << ui::toJSON(tick);
        EXPECT_EQ(std::get<ui::Link>(tick.content).url,
                  "tarnwell://workout?owner=owner-5c2e&editor=9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B"
                  "&scope=1F6E2D3C-4B5A-4968-8776-655443322110");
        EXPECT_EQ(tick.accessibilityLabel, "Open this workout in Tarnwell");
        EXPECT_EQ(std::get<ui::Image>(tick.children.at(0).content).name, "arrow.up.right");
        EXPECT_EQ(tileColour(tick), (ui::Colour{1, 1, 1, 0.08}));
    }
}

TEST(ActivityTick, IsNothingWithoutASetOrALink) {
    testing::ActivityPhone phone;
    WorkoutActivityState completed = exampleState("set-without-rest");
    completed.isCompleted = true;
    WorkoutActivityState unlinkable = exampleState("set-without-rest");
    unlinkable.nextSet->canComplete = false;
    unlinkable.ownerID = " ";
    for (const WorkoutActivityState& state : {exampleState("add-exercise"), completed, unlinkable}) {
        EXPECT_EQ(ActivityTick{state}.body(phone.environment), ui::empty()) << state.ownerID;
    }
}

TEST(ActivityTick, SpeaksTheDisplayLanguage) {
    testing::ActivityPhone phone;
    WorkoutActivityState state = exampleState("set-without-rest");
    state.displayLocaleIdentifier = "de_DE";
    EXPECT_EQ(ActivityTick{state}.body(phone.environment).accessibilityLabel, "Satz abschließen");
}

}  // namespace
}  // namespace tarnwell
