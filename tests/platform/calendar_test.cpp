#include "platform/calendar.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace tarnwell::platform {
namespace {

// 2026-01-05T00:00:00Z
constexpr double january5 = 1767571200 - Date::unixEpochOffset;
constexpr double hour = 3600;
constexpr double day = 86400;

TEST(Calendar, DaysInAZoneWithoutDaylightSaving) {
    const Calendar utc = Calendar::utc();
    EXPECT_EQ(utc.startOfDay(Date{january5 + 10 * hour}), Date{january5});
    EXPECT_EQ(utc.startOfDay(Date{january5}), Date{january5});
    EXPECT_EQ(utc.startOfDay(Date{january5 - 0.001}), Date{january5 - day});
    EXPECT_TRUE(utc.isDateInSameDay(Date{january5}, Date{january5 + day - 0.5}));
    EXPECT_FALSE(utc.isDateInSameDay(Date{january5}, Date{january5 + day}));
    EXPECT_EQ(utc.addingOneDay(Date{january5 + hour}), Date{january5 + day + hour});

    const auto tokyo = Calendar::inTimeZone("Asia/Tokyo");
    ASSERT_TRUE(tokyo);
    EXPECT_EQ(tokyo->startOfDay(Date{january5}), Date{january5 - 9 * hour});
    EXPECT_EQ(tokyo->timeZoneIdentifier(), "Asia/Tokyo");
}

TEST(Calendar, DaysOf23And25HoursAcrossDaylightSaving) {
    const auto berlin = Calendar::inTimeZone("Europe/Berlin");
    ASSERT_TRUE(berlin);
    // 2026-03-29 has 23 hours in Berlin; 2026-10-25 has 25.
    const Date march29 = Date::fromUnixSeconds(1774738800);  // 2026-03-29T00:00:00+01:00
    const Date march30 = Date::fromUnixSeconds(1774821600);  // 2026-03-30T00:00:00+02:00
    EXPECT_EQ(berlin->startOfDay(Date{march29.secondsSinceReferenceDate + 12 * hour}), march29);
    EXPECT_EQ(berlin->addingOneDay(march29), march30);
    EXPECT_EQ(march30.secondsSinceReferenceDate - march29.secondsSinceReferenceDate, 23 * hour);

    const Date october25 = Date::fromUnixSeconds(1792879200);  // 2026-10-25T00:00:00+02:00
    const Date october26 = Date::fromUnixSeconds(1792969200);  // 2026-10-26T00:00:00+01:00
    EXPECT_EQ(berlin->addingOneDay(october25), october26);
    EXPECT_EQ(october26.secondsSinceReferenceDate - october25.secondsSinceReferenceDate, 25 * hour);
    EXPECT_EQ(berlin->startOfDay(Date{october26.secondsSinceReferenceDate - 1}), october25);
    EXPECT_TRUE(berlin->isDateInSameDay(october25, Date{october26.secondsSinceReferenceDate - 1}));
}

TEST(Calendar, MidnightThatDoesNotExistStartsTheDayAtTheFirstInstantThatDoes) {
    // Santiago moved its clocks from 00:00 to 01:00 on 2024-09-08.
    const auto santiago = Calendar::inTimeZone("America/Santiago");
    ASSERT_TRUE(santiago);
    const Date oneAM = Date::fromUnixSeconds(1725768000);  // 2024-09-08T01:00:00-03:00
    EXPECT_EQ(santiago->startOfDay(Date{oneAM.secondsSinceReferenceDate + 5 * hour}), oneAM);
}

TEST(Calendar, UnknownZonesAndOutOfRangeDatesGiveNothing) {
    EXPECT_FALSE(Calendar::inTimeZone("Mars/Olympus_Mons"));
    EXPECT_FALSE(Calendar::inTimeZone(""));
    const Calendar utc = Calendar::utc();
    for (const double bad : {std::nan(""), double(INFINITY), -double(INFINITY), 1e300, -1e300}) {
        EXPECT_FALSE(utc.startOfDay(Date{bad}));
        EXPECT_FALSE(utc.addingOneDay(Date{bad}));
        EXPECT_FALSE(utc.isDateInSameDay(Date{bad}, Date{bad}));
    }
}

}  // namespace
}  // namespace tarnwell::platform
