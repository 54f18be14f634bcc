#include "host/html/content/boxes.hpp"

#include "host/html/timer_values.hpp"

namespace tarnwell::host {

Box timerBox(const ui::TimerText& timer, const TextEnvironment& environment, platform::Date now) {
    Box box = styledText("text timer", timerTextAt(timer, now), environment, TextWrapping::never);
    box.attributes += " data-timer" + dateAttribute("data-start", timer.start) + dateAttribute("data-end", timer.end) +
                      attribute("data-counts-down", timer.countsDown ? "true" : "false") +
                      attribute("data-shows-hours", timer.showsHours ? "true" : "false") + attribute("role", "timer");
    return box;
}

}  // namespace tarnwell::host
