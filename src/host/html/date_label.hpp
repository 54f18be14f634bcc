#pragma once

#include "platform/calendar.hpp"
#include "platform/date.hpp"

#include <string>

namespace tarnwell::host {

// A moment as the preview labels it, on the calendar's wall clock with its zone:
// "Mon 5 Jan 2026, 10:00:00 (Europe/Berlin)".
std::string dateLabel(platform::Date date, const platform::Calendar& calendar);
// The same, but only the day at midnight: "Mon 5 Jan 2026".
std::string shortDateLabel(platform::Date date, const platform::Calendar& calendar);

// A moment as `--now` takes it, in UTC to the second, or to the millisecond when it has a fraction:
// "2025-01-31T07:27:30Z".
std::string isoDateText(platform::Date date);

}  // namespace tarnwell::host
