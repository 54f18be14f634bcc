#pragma once

#include <cmath>

namespace tarnwell::platform {

// A point in time: seconds since 2001-01-01T00:00:00Z, fraction allowed.
struct Date {
    double secondsSinceReferenceDate = 0;

    // Seconds from the Unix epoch to 2001-01-01T00:00:00Z.
    static constexpr double unixEpochOffset = 978307200.0;

    // A date later than anything a person will live to see: the year 4001.
    static constexpr Date distantFuture() { return Date{63113904000.0}; }

    static constexpr Date fromUnixSeconds(double seconds) { return Date{seconds - unixEpochOffset}; }
    constexpr double unixSeconds() const { return secondsSinceReferenceDate + unixEpochOffset; }

    bool isFinite() const { return std::isfinite(secondsSinceReferenceDate); }

    // IEEE comparison: a NaN date equals nothing.
    friend constexpr bool operator==(Date, Date) = default;
};

}  // namespace tarnwell::platform
