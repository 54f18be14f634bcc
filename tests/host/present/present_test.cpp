#include "host/present/present.hpp"
#include "host/present/shown_files.hpp"
#include "support/activity_phone.hpp"
#include "today/today_widget.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwell::host {
namespace {

using P = ActivityPresentation;

ActivityContext restContext() {
    const WorkoutActivityState state = testing::exampleState("rest-between-sets");
    return {NativeWorkoutActivityAttributes::from(state), state, false};
}

TEST(Present, HandsOnTheActivitysPresentationsAskedForAsTheWidgetDrawsThem) {
    const testing::ActivityPhone phone;
    const ActivityContext context = restContext();
    const TarnwellWorkoutActivityWidget widget;
    const ui::Element lockScreen = widget.lockScreen(context, phone.environment);
    const DynamicIslandDescription island = widget.dynamicIsland(context, phone.environment);
    const struct {
        std::vector<P> asked;
        bool lockScreen, expanded, compactLeading, compactTrailing, minimal;
    } cases[] = {
        {{P::all}, true, true, true, true, true},
        {{P::lockScreen}, true, false, false, false, false},
        {{P::expanded}, false, true, false, false, false},
        {{P::compactTrailing}, false, false, false, true, false},
        {{P::compactLeading, P::minimal}, false, false, true, false, true},
        {{}, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        const std::optional<ActivityViews> views =
            presented(ActivityRequest{context, c.asked}, phone.environment).activity;
        ASSERT_TRUE(views);
        EXPECT_EQ(views->lockScreen.has_value(), c.lockScreen);
        if (views->lockScreen) {
            EXPECT_EQ(*views->lockScreen, lockScreen);
        }
        EXPECT_EQ(views->expanded, c.expanded);
        EXPECT_EQ(views->compactLeading, c.compactLeading);
        EXPECT_EQ(views->compactTrailing, c.compactTrailing);
        EXPECT_EQ(views->minimal, c.minimal);
        // The island comes with its shared settings whenever one of its presentations is asked for.
        EXPECT_EQ(views->dynamicIsland.has_value(), c.expanded || c.compactLeading || c.compactTrailing || c.minimal);
        if (views->dynamicIsland) {
            EXPECT_EQ(*views->dynamicIsland, island);
        }
    }
}

TEST(Present, HandsOnEachTodayEntryInEachFamilyInTurnWithItsLabel) {
    testing::ActivityPhone phone("en", 760001250);
    const TodayWidget widget;
    const std::vector<platform::WidgetFamily> families{platform::WidgetFamily::systemSmall,
                                                       platform::WidgetFamily::systemMedium};
    for (const TodayRequest request : {TodayRequest::placeholder, TodayRequest::snapshot, TodayRequest::timeline}) {
        std::vector<TodayEntryViews> handed;
        present(TodayWidgetRequest{request, false, families}, phone.environment,
                {.todayEntry = [&](TodayEntryViews&& views) { handed.push_back(std::move(views)); }});
        const std::vector<TodayEntry> entries = todayEntries(widget.provider(), request, false, phone.environment);
        ASSERT_EQ(handed.size(), entries.size());
        for (std::size_t index = 0; index < entries.size(); ++index) {
            const TodayEntryViews& views = handed[index];
            EXPECT_EQ(views.entry.date, entries[index].date);
            ASSERT_EQ(views.views.size(), 2u);
            for (std::size_t family = 0; family < families.size(); ++family) {
                EXPECT_EQ(views.views[family].family, families[family]);
                EXPECT_EQ(views.views[family].content,
                          widget.content(entries[index], families[family], phone.environment));
            }
            EXPECT_EQ(views.redacted, request == TodayRequest::placeholder);
            EXPECT_TRUE(views.label.starts_with("From ")) << views.label;
            EXPECT_EQ(views.label.ends_with(", no planned day"), !views.entry.day) << views.label;
        }
    }
}

TEST(Present, ShownFilesReachTheViewsWithoutBeingWritten) {
    const testing::ActivityPhone phone;
    phone.setAccent("gold");
    const ActivityContext context = restContext();
    const auto lockScreen = [&](const platform::Environment& environment) {
        return *presented(ActivityRequest{context, {P::lockScreen}}, environment).activity->lockScreen;
    };
    const ui::Element gold = lockScreen(phone.environment);
    testing::ActivityPhone pink;
    pink.setAccent("pink");
    // The page's accent in place of the container's, and "none" as a missing file (green).
    EXPECT_EQ(lockScreen(withShownFiles(phone.environment, {"pink", std::nullopt})), lockScreen(pink.environment));
    testing::ActivityPhone green;
    EXPECT_EQ(lockScreen(withShownFiles(phone.environment, {"none", std::nullopt})), lockScreen(green.environment));
    EXPECT_NE(lockScreen(withShownFiles(phone.environment, {"pink", std::nullopt})), gold);
    EXPECT_EQ(testing::readFile(phone.sharedFolder() / "Accent.txt"), "gold");

    // A snapshot text in place of the container's file: the timeline reads it.
    const std::string snapshot = testing::readFile(
        testing::sourcePath("examples/containers/group.com.tarnwell.app/TarnwellNative/TodayWidget.json"));
    const auto timeline = [&](const platform::Environment& environment) {
        return presented(TodayWidgetRequest{TodayRequest::timeline}, environment).todayEntries.size();
    };
    EXPECT_EQ(timeline(phone.environment), 1u);
    EXPECT_GT(timeline(withShownFiles(phone.environment, {std::nullopt, snapshot})), 1u);
    EXPECT_FALSE(std::filesystem::exists(phone.sharedFolder() / "TodayWidget.json"));
}

}  // namespace
}  // namespace tarnwell::host
