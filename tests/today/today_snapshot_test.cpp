#include "today/today_snapshot.hpp"

#include "support/member_changes.hpp"
#include "today/today_snapshot_codec.hpp"

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

using Day = TodayWidgetSnapshot::Day;

Day workoutDay() {
    return Day{
        .date = platform::Date::fromUnixSeconds(1767571200),
        .kind = Day::Kind::workout,
        .eyebrow = "WEEK 2 OF 8",
        .title = "Upper body",
        .detail = "Est. 30 to 40 min",
        .shortDetail = "30 to 40 min",
        .colour = 0xFE9D33,
        .photo = Day::Photo::chalk,
        .weekDone = 1,
        .weekTotal = 3,
    };
}

TEST(TodaySnapshot, EveryMemberOfADayTakesPartInEquality) {
    testing::expectEveryMemberTakesPart<Day>(
        workoutDay(), {
                          {"date", [](Day& d) { d.date = platform::Date::fromUnixSeconds(1767571201); }},
                          {"kind", [](Day& d) { d.kind = Day::Kind::recorded; }},
                          {"eyebrow", [](Day& d) { d.eyebrow = "WEEK 3 OF 8"; }},
                          {"title", [](Day& d) { d.title = "Lower body"; }},
                          {"detail", [](Day& d) { d.detail = "Est. 40 to 50 min"; }},
                          {"shortDetail", [](Day& d) { d.shortDetail = "40 to 50 min"; }},
                          {"colour", [](Day& d) { d.colour.reset(); }},
                          {"photo", [](Day& d) { d.photo = Day::Photo::rack; }},
                          {"weekDone", [](Day& d) { d.weekDone = 2; }},
                          {"weekTotal", [](Day& d) { d.weekTotal = 4; }},
                      });
}

TEST(TodaySnapshot, EveryMemberOfTheSnapshotTakesPartInEquality) {
    using S = TodayWidgetSnapshot;
    testing::expectEveryMemberTakesPart<S>(S{{workoutDay()}, platform::URL{"tarnwell://workout?owner=a"}},
                                           {
                                               {"days", [](S& s) { s.days[0].weekDone = 2; }},
                                               {"openURL", [](S& s) { s.openURL.reset(); }},
                                           });
}

TEST(TodaySnapshot, DayTextsCompareByCanonicalEquivalence) {
    Day precomposed = workoutDay();
    precomposed.title = "Caf\xC3\xA9";
    Day decomposed = workoutDay();
    decomposed.title = "Cafe\xCC\x81";
    EXPECT_TRUE(precomposed == decomposed);
    EXPECT_TRUE((TodayWidgetSnapshot{{precomposed}, std::nullopt} == TodayWidgetSnapshot{{decomposed}, std::nullopt}));
    decomposed.title = "Cafe";
    EXPECT_FALSE(precomposed == decomposed);
}

}  // namespace
}  // namespace tarnwell
