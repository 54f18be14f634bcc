#include "extension/extension_entry.hpp"
#include "support/host_run.hpp"

#include <gtest/gtest.h>

namespace tarnwell::host {
namespace {

using testing::runHost;

TEST(WidgetsCommand, ListsTheBundleInOrderAndTheDeclaredIntent) {
    const auto outcome = runHost({"--locale", "en", "widgets"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out,
              R"({"widgets":[{"type":"TodayWidget","kind":"TodayWorkout","families":["systemSmall","systemMedium"],)"
              R"("displayName":"Today's workout","description":"The workout your plan has for today.",)"
              R"("contentMarginsDisabled":true},{"type":"TarnwellWorkoutActivityWidget",)"
              R"("attributes":"NativeWorkoutActivityAttributes"}],)"
              R"("intents":[{"type":"TarnwellWorkoutActivityIntent","title":"Update workout"}]})"
              "\n");
}

TEST(ExtensionEntry, HandsTheRuntimeTheBundleAndReturnsZero) {
    int calls = 0;
    std::size_t widgets = 0;
    const int status = extensionMain([&](const TarnwellWorkoutActivityWidgetBundle& bundle) {
        ++calls;
        const std::vector<ExtensionWidget> body = bundle.body();
        widgets = body.size();
        EXPECT_TRUE(std::holds_alternative<TodayWidget>(body.at(0)));
        EXPECT_TRUE(std::holds_alternative<TarnwellWorkoutActivityWidget>(body.at(1)));
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(widgets, 2u);
}

}  // namespace
}  // namespace tarnwell::host
