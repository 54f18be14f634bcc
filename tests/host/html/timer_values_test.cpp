#include "host/html/timer_values.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tarnwell::host {
namespace {

using ui::TimerProgress;
using ui::TimerText;

TEST(TimerValues, TextsCountUpFromStartAndDownToEnd) {
    const double nan = std::nan("");
    const struct {
        double start, end, now;
        bool countsDown, showsHours;
        std::string shown;
    } cases[] = {
        {0, 90, 49.5, true, true, "0:41"},  // down: rounded up
        {0, 90, 90, true, true, "0:00"},    // stops at the end
        {0, 90, 500, true, true, "0:00"},
        {100, 190, 0, true, true, "1:30"},       // before the range: all of it
        {0, 1e12, 754.9, false, true, "12:34"},  // up: rounded down
        {0, 1e12, 3723, false, true, "1:02:03"},
        {0, 1e12, 3723, false, false, "62:03"},
        {10, 1e12, 0, false, true, "0:00"},  // not started
        {nan, 90, 10, true, true, "0:00"},
        {0, std::numeric_limits<double>::infinity(), 10, false, true, "0:00"},
        {-1e300, 1e300, 1e300, false, true, "888888888:53:20"},  // held at a hundred thousand years
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timerTextAt(TimerText{{c.start}, {c.end}, c.countsDown, c.showsHours}, {c.now}), c.shown)
            << c.start << " " << c.end << " " << c.now;
    }
}

TEST(TimerValues, ProgressDrainsOverItsRange) {
    const struct {
        double start, end, now;
        bool countsDown;
        double fraction;
    } cases[] = {
        {0, 100, 25, true, 0.75}, {0, 100, 25, false, 0.25}, {0, 100, -5, true, 1},           {0, 100, 500, true, 0},
        {10, 10, 10, true, 0},    {10, 5, 10, false, 1},     {std::nan(""), 100, 5, true, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(progressFractionAt(TimerProgress{{c.start}, {c.end}, c.countsDown}, {c.now}), c.fraction);
    }
}

}  // namespace
}  // namespace tarnwell::host
