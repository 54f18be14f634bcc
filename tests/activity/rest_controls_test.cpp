/*
 * Builds the row of rest buttons from an example state and a simulated phone, then inspects the
 * element tree it returns. The state supplies the rest and the language of the words, while the
 * phone supplies the accent and the current time. Both are read when body() is called, so a test
 * must set the phone before it builds the row. Outside a running rest the row is the empty
 * element.
 */
#include "activity/rest_controls.hpp"
#include "activity/palette.hpp"
#include "activity/workout_activity_intent.hpp"
#include "model/commands.hpp"
#include "support/activity_phone.hpp"
#include "support/element_search.hpp"

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

using testing::exampleState;

// The accent names passed to setAccent() must resolve to these values. They are written out so
// that the expectation does not come from the lookup under test.
const ui::Colour gold = ui::Colour::rgb255(255, 210, 63);
const ui::Colour blue = ui::Colour::rgb255(159, 203, 255);
// White at 0.08, one hundredth less than palette::white9(), so the two cannot stand in for each
// other.
const ui::Colour faint{1, 1, 1, 0.08};

// Takes the label inside a button, not the button itself, and needs that label to have a
// background whose first element is a shape.
ui::Colour capsuleColour(const ui::Element& label) {
    return std::get<ui::Shape>(testing::modifier<ui::Background>(label)->content.at(0).content).fill;
}

TEST(ActivityRestControls, ThreeButtonsCarryTheRestCommands) {
    testing::ActivityPhone phone;
    phone.setAccent("gold");
    const WorkoutActivityState state = exampleState("rest-between-sets");
    const ui::Element row = ActivityRestControls{state, 30}.body(phone.environment);
    EXPECT_EQ(std::get<ui::HStack>(row.content), (ui::HStack{ui::VerticalAlignment::center, 8}));

    struct Expected {
        std::string text;
        std::string label;
        WorkoutActivityAction action;
        ui::Colour textColour;
        ui::Colour capsule;
    };
    const Expected expected[] = {
        {"-15", "Subtract 15 seconds of rest", WorkoutActivityAction::subtractRest, palette::nearWhite(), faint},
        {"Skip", "Skip rest", WorkoutActivityAction::skipRest, palette::black(), gold},
        {"+15", "Add 15 seconds of rest", WorkoutActivityAction::addRest, palette::nearWhite(), faint},
    };
    // An assertion rather than an expectation, because the loop below indexes children 0 to 2 and
    // must not run on a shorter row.
    ASSERT_EQ(row.children.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const ui::Element& button = row.children[i];
        const Expected& e = expected[i];
        EXPECT_EQ(button.accessibilityLabel, e.label);
        // The expected payload is made from the same state and the same environment.now that
        // body() received, so a mismatch points to the wrong action or the wrong time.
        EXPECT_EQ(std::get<ui::Button>(button.content).payload,
                  TarnwellWorkoutActivityIntent(*command(state, e.action, phone.environment.now)).payload);
        EXPECT_TRUE(testing::modifier<ui::PlainButtonStyle>(button));
        const ui::Element& label = button.children.at(0);
        EXPECT_EQ(testing::texts(label), std::vector<std::string>{e.text});
        EXPECT_EQ(testing::modifier<ui::Foreground>(label)->colour, e.textColour) << e.text;
        EXPECT_EQ(capsuleColour(label), e.capsule) << e.text;
        EXPECT_EQ(std::get<ui::Shape>(testing::modifier<ui::Background>(label)->content.at(0).content).kind,
                  ui::Shape::Kind::capsule);
        EXPECT_EQ(testing::modifier<ui::FlexibleFrame>(label),
                  (ui::FlexibleFrame{.maxWidth = ui::infinity, .minHeight = 30}));
    }

    // The island's lower buttons, and a new accent at the next build.
    phone.setAccent("blue");
    const ui::Element island = ActivityRestControls{state, 24}.body(phone.environment);
    // The path is first button, then its label. The second member of the controls, 24 here and 30
    // above, arrives as the label's minimum height.
    EXPECT_EQ(testing::modifier<ui::FlexibleFrame>(island.children.at(0).children.at(0))->minHeight, 24);
    EXPECT_EQ(capsuleColour(island.children.at(1).children.at(0)), blue);
    EXPECT_EQ(capsuleColour(island.children.at(0).children.at(0)), faint);
}

TEST(ActivityRestControls, NothingWithoutARunningRest) {
    testing::ActivityPhone phone;
    WorkoutActivityState completed = exampleState("rest-between-sets");
    completed.isCompleted = true;
    // This is exactly the rest's deadline. The row is already empty at that instant, so the end of
    // the rest does not count as resting.
    phone.setNow(760001290.5);
    EXPECT_EQ((ActivityRestControls{exampleState("rest-between-sets"), 30}.body(phone.environment)), ui::empty());
    // Back to 40.5 seconds before the deadline, so that the completed state gives an empty row
    // because of its flag and not because its time ran out.
    phone.setNow(760001250);
    for (const WorkoutActivityState& state : {completed, exampleState("set-without-rest")}) {
        EXPECT_EQ((ActivityRestControls{state, 30}.body(phone.environment)), ui::empty());
    }
}

TEST(ActivityRestControls, OnlySkipIsTranslated) {
    testing::ActivityPhone phone;
    const ui::Element row = ActivityRestControls{exampleState("german"), 30}.body(phone.environment);
    // Of the visible texts only the middle one changes with the language, but the accessibility
    // labels below are translated for all three buttons.
    EXPECT_EQ(testing::texts(row), (std::vector<std::string>{"-15", "Überspringen", "+15"}));
    EXPECT_EQ(testing::labels(row), (std::vector<std::string>{"15 Sekunden Pause abziehen", "Pause überspringen",
                                                              "15 Sekunden Pause hinzufügen"}));
}

}  // namespace
}  // namespace tarnwell
