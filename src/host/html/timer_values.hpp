#pragma once

// What timer texts and timer progress bars show at a moment, as the phone's renderer keeps them
// current. The preview's page script does the same between requests.

#include "platform/date.hpp"
#include "platform/ui/element.hpp"

#include <string>

namespace tarnwell::host {

// Counting up, the time since `start`; counting down, the time left until `end` (rounded up, so a
// countdown reaches 0:00 only at its end); `now` is held within the range. Minutes and two-digit
// seconds ("12:34"), with hours when there are any and the timer shows them ("1:02:03").
std::string timerTextAt(const ui::TimerText& timer, platform::Date now);

// How full the bar is at `now`, from 0 to 1: counting down, full at `start` and empty at `end`.
double progressFractionAt(const ui::TimerProgress& progress, platform::Date now);

}  // namespace tarnwell::host
