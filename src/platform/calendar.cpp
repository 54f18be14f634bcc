#include "platform/calendar.hpp"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cmath>
#include <limits>
#include <mutex>

namespace tarnwell::platform {

namespace {

// ICU's calendars cover about ±5.8 million years around 1970; stay well inside.
constexpr double limitMilliseconds = 1.8e17;

std::optional<UDate> toUDate(Date date) {
    const double milliseconds = date.unixSeconds() * 1000.0;
    if (!std::isfinite(milliseconds) || std::fabs(milliseconds) > limitMilliseconds) return std::nullopt;
    return milliseconds;
}

Date fromUDate(UDate milliseconds) {
    return Date::fromUnixSeconds(milliseconds / 1000.0);
}

std::unique_ptr<icu::GregorianCalendar> makePrototype(const icu::TimeZone& zone) {
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = std::make_unique<icu::GregorianCalendar>(zone, icu::Locale::getRoot(), status);
    if (U_FAILURE(status)) return nullptr;
    // Gregorian rules for every date, as for the phone's calendar, with no switch to Julian in 1582.
    calendar->setGregorianChange(-std::numeric_limits<double>::max(), status);
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    if (U_FAILURE(status)) return nullptr;
    return calendar;
}

// A calendar of its own for one operation, set to `date`.
std::unique_ptr<icu::Calendar> makeCalendar(const icu::GregorianCalendar* prototype, Date date) {
    const std::optional<UDate> milliseconds = toUDate(date);
    if (prototype == nullptr || !milliseconds) return nullptr;
    std::unique_ptr<icu::Calendar> calendar(prototype->clone());
    if (!calendar) return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(*milliseconds, status);
    if (U_FAILURE(status)) return nullptr;
    return calendar;
}

}  // namespace

// Each operation works on a copy of the prototype, as ICU calendars change as they compute; copying
// skips loading the locale's week data again. Made on first use: a call that needs no calendar
// day loads nothing.
struct Calendar::Zone {
    std::unique_ptr<const icu::TimeZone> zone;
    std::once_flag once;
    std::unique_ptr<const icu::GregorianCalendar> prototype;
};

Calendar::Calendar(std::unique_ptr<const icu::TimeZone> zone) : zone_(std::make_shared<Zone>()) {
    zone_->zone = std::move(zone);
}

const icu::GregorianCalendar* Calendar::prototype() const {
    std::call_once(zone_->once, [zone = zone_.get()] { zone->prototype = makePrototype(*zone->zone); });
    return zone_->prototype.get();
}

std::optional<Calendar> Calendar::inTimeZone(std::string_view identifier) {
    const icu::UnicodeString name =
        icu::UnicodeString::fromUTF8(icu::StringPiece(identifier.data(), static_cast<int32_t>(identifier.size())));
    std::unique_ptr<const icu::TimeZone> zone(icu::TimeZone::createTimeZone(name));
    if (!zone || *zone == icu::TimeZone::getUnknown()) return std::nullopt;
    return Calendar(std::move(zone));
}

Calendar Calendar::utc() {
    static const Calendar calendar(std::unique_ptr<const icu::TimeZone>(icu::TimeZone::createTimeZone("UTC")));
    return calendar;
}

std::string Calendar::timeZoneIdentifier() const {
    icu::UnicodeString id;
    zone_->zone->getID(id);
    std::string text;
    id.toUTF8String(text);
    return text;
}

std::optional<Date> Calendar::startOfDay(Date date) const {
    auto calendar = makeCalendar(prototype(), date);
    if (!calendar) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const int32_t era = calendar->get(UCAL_ERA, status);
    const int32_t year = calendar->get(UCAL_YEAR, status);
    const int32_t month = calendar->get(UCAL_MONTH, status);
    const int32_t day = calendar->get(UCAL_DATE, status);
    if (U_FAILURE(status)) return std::nullopt;
    calendar->clear();
    calendar->set(UCAL_ERA, era);
    calendar->set(year, month, day, 0, 0, 0);
    const UDate start = calendar->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return fromUDate(start);
}

std::optional<std::int64_t> Calendar::dayNumber(Date date) const {
    auto calendar = makeCalendar(prototype(), date);
    if (!calendar) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // The Julian day number counts local calendar days without a break across eras.
    const int32_t julianDay = calendar->get(UCAL_JULIAN_DAY, status);
    if (U_FAILURE(status)) return std::nullopt;
    return julianDay;
}

bool Calendar::isDateInSameDay(Date date, Date other) const {
    const std::optional<std::int64_t> a = dayNumber(date);
    return a && a == dayNumber(other);
}

std::optional<Date> Calendar::addingOneDay(Date date) const {
    auto calendar = makeCalendar(prototype(), date);
    if (!calendar) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    calendar->add(UCAL_DATE, 1, status);
    const UDate later = calendar->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    const Date result = fromUDate(later);
    if (!toUDate(result)) return std::nullopt;
    return result;
}

}  // namespace tarnwell::platform
