#pragma once

#include "platform/calendar.hpp"
#include "platform/date.hpp"

#include <string>

namespace tarnwell::host {

// A moment as the preview labels it, on the calendar's wall clock with its zone:
// "Mon 5 Jan 2026, 10:00:00 (Europe/Berlin)".
std::string dateLabel(platform::Date date, const platform::Calendar& calendar);

}  // namespace tarnwell::host
