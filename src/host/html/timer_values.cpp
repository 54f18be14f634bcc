#include "host/html/timer_values.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tarnwell::host {

namespace {

// `now` held within start...end; a range that ends before it starts is empty at its start.
double heldWithin(double now, double start, double end) {
    return std::clamp(now, start, std::max(start, end));
}

std::string twoDigits(std::int64_t value) {
    std::string digits = value < 10 ? "0" : "";
    digits += std::to_string(value);
    return digits;
}

}  // namespace

std::string timerTextAt(const ui::TimerText& timer, platform::Date now) {
    const double start = timer.start.secondsSinceReferenceDate;
    const double end = timer.end.secondsSinceReferenceDate;
    const double at = now.secondsSinceReferenceDate;
    if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(at)) return "0:00";
    const double held = heldWithin(at, start, end);
    const double seconds = timer.countsDown ? std::ceil(std::max(start, end) - held) : std::floor(held - start);
    // A hundred thousand years is more than any timer shows and well inside an int64.
    const auto whole = static_cast<std::int64_t>(std::clamp(seconds, 0.0, 3.2e12));
    const std::int64_t hours = whole / 3600;
    const std::int64_t minutes = whole % 3600 / 60;
    const std::int64_t rest = whole % 60;
    if (hours > 0 && timer.showsHours) return std::to_string(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(rest);
    return std::to_string(hours * 60 + minutes) + ":" + twoDigits(rest);
}

double progressFractionAt(const ui::TimerProgress& progress, platform::Date now) {
    const double start = progress.start.secondsSinceReferenceDate;
    const double end = progress.end.secondsSinceReferenceDate;
    const double at = now.secondsSinceReferenceDate;
    if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(at)) return 0;
    if (end <= start) return progress.countsDown ? 0 : 1;
    const double done = (heldWithin(at, start, end) - start) / (end - start);
    return std::clamp(progress.countsDown ? 1 - done : done, 0.0, 1.0);
}

}  // namespace tarnwell::host
