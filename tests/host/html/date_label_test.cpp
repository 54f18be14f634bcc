#include "host/html/date_label.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tarnwell::host {
namespace {

TEST(DateLabel, TheShortLabelIsTheDayAloneAtMidnightOnTheZonesClock) {
    const struct {
        double unixSeconds;
        const char* zone;
        std::string shortLabel;
    } cases[] = {
        {1767571200, "UTC", "Mon 5 Jan 2026"},
        {1767607200, "UTC", "Mon 5 Jan 2026, 10:00:00 (UTC)"},
        {1767567600, "Europe/Berlin", "Mon 5 Jan 2026"},  // 23:00 in UTC
        {1767571200, "Europe/Berlin", "Mon 5 Jan 2026, 01:00:00 (Europe/Berlin)"},
        {1767571201, "UTC", "Mon 5 Jan 2026, 00:00:01 (UTC)"},
        {std::nan(""), "UTC", "an unreadable date"},
        {1e15, "UTC", "an unreadable date"},
    };
    for (const auto& c : cases) {
        const auto calendar = platform::Calendar::inTimeZone(c.zone);
        ASSERT_TRUE(calendar) << c.zone;
        const platform::Date date = platform::Date::fromUnixSeconds(c.unixSeconds);
        EXPECT_EQ(shortDateLabel(date, *calendar), c.shortLabel) << c.unixSeconds << " " << c.zone;
        // Only midnight shortens it.
        if (c.shortLabel.find(',') != std::string::npos) {
            EXPECT_EQ(shortDateLabel(date, *calendar), dateLabel(date, *calendar));
        }
    }
}

}  // namespace
}  // namespace tarnwell::host
