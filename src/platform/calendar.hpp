#pragma once

#include "platform/date.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class GregorianCalendar;
class TimeZone;
U_NAMESPACE_END

namespace tarnwell::platform {

// The Gregorian calendar in one time zone: calendar days, their starts, and whole days later.
// Immutable and safe to share between threads.
class Calendar {
public:
    // The zone by its IANA name ("Europe/Berlin", "UTC"); none for a name the time-zone data lacks.
    static std::optional<Calendar> inTimeZone(std::string_view identifier);
    static Calendar utc();

    std::string timeZoneIdentifier() const;

    // The first instant of the calendar day that contains `date`; where midnight does not exist
    // (a change to daylight saving at midnight), the first instant that does. None for a date
    // outside the calendar's range.
    std::optional<Date> startOfDay(Date date) const;

    // A key that two instants share exactly when they fall on the same calendar day.
    std::optional<std::int64_t> dayNumber(Date date) const;

    bool isDateInSameDay(Date date, Date other) const;

    // The instant one calendar day after `date`, same wall-clock time where it exists.
    std::optional<Date> addingOneDay(Date date) const;

private:
    struct Zone;
    explicit Calendar(std::unique_ptr<const icu::TimeZone> zone);
    // The zone's calendar, set up with the rules at the first operation that needs one.
    const icu::GregorianCalendar* prototype() const;

    std::shared_ptr<Zone> zone_;
};

}  // namespace tarnwell::platform
