#include "host/phone/push_apply.hpp"

#include "model/activity_codec.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tarnwell::host {
namespace {

using platform::Date;

WorkoutActivityState exampleState(const std::string& name) {
    WorkoutActivityState state =
        decode<WorkoutActivityState>(testing::readFile(testing::sourcePath("examples/states/rest-between-sets.json")))
            .value();
    state.workoutName = name;
    return state;
}

constexpr std::int64_t sent = 1738308450;
const Date now = Date::fromUnixSeconds(1738308500);

Date unix(std::int64_t seconds) {
    return Date::fromUnixSeconds(static_cast<double>(seconds));
}

PushMessage pushed(std::int64_t timestamp, PushEvent event = PushEvent::update) {
    PushMessage message;
    message.timestamp = timestamp;
    message.event = event;
    message.contentState = exampleState("pushed");
    return message;
}

PushedActivity running(std::optional<std::int64_t> lastTimestamp) {
    return PushedActivity{.state = exampleState("published"), .lastTimestamp = lastTimestamp};
}

PushedActivity ended(std::int64_t lastTimestamp, Date dismissal) {
    PushedActivity activity = running(lastTimestamp);
    activity.dismissalDate = dismissal;
    return activity;
}

PushMessage withStaleDate(PushMessage message, std::int64_t staleDate) {
    message.staleDate = staleDate;
    return message;
}

PushMessage withDismissalDate(PushMessage message, std::int64_t dismissalDate) {
    message.dismissalDate = dismissalDate;
    return message;
}

TEST(ApplyPushMessage, OnlyALaterTimestampAppliesAndAnEndedActivityTakesOnlyAStart) {
    const struct {
        std::string name;
        PushedActivity current;
        PushMessage message;
        PushOutcome outcome;
        std::optional<Date> staleDate;
        std::optional<Date> dismissalDate;
    } cases[] = {
        {"the first message", running(std::nullopt), pushed(sent), PushOutcome::applied, {}, {}},
        {"a newer one", running(sent - 1), pushed(sent), PushOutcome::applied, {}, {}},
        {"the same timestamp again", running(sent), pushed(sent), PushOutcome::droppedAsRepeated, {}, {}},
        {"an older one", running(sent + 1), pushed(sent), PushOutcome::droppedAsOlder, {}, {}},
        {"an older one with a negative timestamp", running(0), pushed(-1), PushOutcome::droppedAsOlder, {}, {}},
        {"a stale date",
         running(sent - 1),
         withStaleDate(pushed(sent), sent + 600),
         PushOutcome::applied,
         unix(sent + 600),
         {}},
        {"an end dismissed in the future",
         running(sent - 1),
         withDismissalDate(pushed(sent, PushEvent::end), sent + 3600),
         PushOutcome::applied,
         {},
         unix(sent + 3600)},
        {"an end dismissed in the past leaves at once",
         running(sent - 1),
         withDismissalDate(pushed(sent, PushEvent::end), sent - 60),
         PushOutcome::applied,
         {},
         now},
        {"an end without a dismissal date stays four hours",
         running(sent - 1),
         pushed(sent, PushEvent::end),
         PushOutcome::applied,
         {},
         Date{now.secondsSinceReferenceDate + 4 * 3600}},
        {"a dismissal date on an update carries no meaning",
         running(sent - 1),
         withDismissalDate(pushed(sent), sent + 3600),
         PushOutcome::applied,
         {},
         {}},
        {"an update after the end",
         ended(sent - 1, unix(sent + 3600)),
         pushed(sent),
         PushOutcome::droppedAsEnded,
         {},
         unix(sent + 3600)},
        {"another end after the end",
         ended(sent - 1, unix(sent + 3600)),
         pushed(sent, PushEvent::end),
         PushOutcome::droppedAsEnded,
         {},
         unix(sent + 3600)},
        {"a start after the end",
         ended(sent - 1, unix(sent + 3600)),
         pushed(sent, PushEvent::start),
         PushOutcome::applied,
         {},
         {}},
    };
    for (const auto& test : cases) {
        const PushApplication result = applyPushMessage(test.current, test.message, now);
        EXPECT_EQ(result.outcome, test.outcome) << test.name;
        const bool applied = test.outcome == PushOutcome::applied;
        EXPECT_EQ(result.activity.state.workoutName, applied ? "pushed" : "published") << test.name;
        EXPECT_EQ(result.activity.lastTimestamp, applied ? test.message.timestamp : test.current.lastTimestamp)
            << test.name;
        EXPECT_EQ(result.activity.staleDate, test.staleDate) << test.name;
        EXPECT_EQ(result.activity.dismissalDate, test.dismissalDate) << test.name;
    }
}

TEST(ApplyPushMessage, EachMessageBringsItsOwnStaleDateAndAlert) {
    PushMessage first = withStaleDate(pushed(sent), sent + 600);
    first.alert = PushAlert{.title = AlertText{"Rest is over"}};
    const PushApplication once = applyPushMessage(running(std::nullopt), first, now);
    ASSERT_TRUE(once.activity.alert);
    EXPECT_EQ(once.activity.alert->title, AlertText{"Rest is over"});

    const PushApplication twice = applyPushMessage(once.activity, pushed(sent + 1), now);
    EXPECT_EQ(twice.outcome, PushOutcome::applied);
    EXPECT_FALSE(twice.activity.staleDate);
    EXPECT_FALSE(twice.activity.alert);
}

// As the page's moment runs on, the activity crosses its stale date and its dismissal moment.
TEST(ApplyPushMessage, StaleAndDismissedFromTheirMomentOn) {
    const PushedActivity stale =
        applyPushMessage(running(std::nullopt), withStaleDate(pushed(sent), sent + 600), now).activity;
    const PushedActivity ending =
        applyPushMessage(running(std::nullopt), withDismissalDate(pushed(sent, PushEvent::end), sent + 3600), now)
            .activity;
    const struct {
        Date moment;
        bool stale;
        bool dismissed;
    } cases[] = {
        {now, false, false},
        {Date{unix(sent + 600).secondsSinceReferenceDate - 0.5}, false, false},
        {unix(sent + 600), true, false},
        {unix(sent + 3599), true, false},
        {unix(sent + 3600), true, true},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(isStale(stale, test.moment), test.stale) << test.moment.secondsSinceReferenceDate;
        EXPECT_EQ(isDismissed(ending, test.moment), test.dismissed) << test.moment.secondsSinceReferenceDate;
        EXPECT_FALSE(isDismissed(stale, test.moment));
        EXPECT_FALSE(isStale(ending, test.moment));
    }
    EXPECT_TRUE(hasEnded(ending));
    EXPECT_FALSE(hasEnded(stale));
}

}  // namespace
}  // namespace tarnwell::host
