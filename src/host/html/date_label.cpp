#include "host/html/date_label.hpp"

#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cmath>
#include <memory>
#include <optional>

namespace tarnwell::host {

namespace {

// The date in the pattern on the zone's wall clock, in English; none outside the range ICU's
// calendar handles (its dates are milliseconds since 1970 in a double).
std::optional<std::string> formatted(platform::Date date, const char* pattern, const std::string& zone) {
    const double unixSeconds = date.unixSeconds();
    if (!std::isfinite(unixSeconds) || std::abs(unixSeconds) > 1e13) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(pattern), icu::Locale::getEnglish(), status);
    if (U_FAILURE(status)) return std::nullopt;
    format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone)));
    icu::UnicodeString text;
    format.format(unixSeconds * 1000, text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

}  // namespace

std::string dateLabel(platform::Date date, const platform::Calendar& calendar) {
    const std::string zone = calendar.timeZoneIdentifier();
    const std::optional<std::string> label = formatted(date, "EEE d MMM y, HH:mm:ss", zone);
    return label ? *label + " (" + zone + ")" : "an unreadable date";
}

std::string shortDateLabel(platform::Date date, const platform::Calendar& calendar) {
    const std::string zone = calendar.timeZoneIdentifier();
    if (formatted(date, "HH:mm:ss", zone) != "00:00:00") return dateLabel(date, calendar);
    return formatted(date, "EEE d MMM y", zone).value_or("an unreadable date");
}

std::string isoDateText(platform::Date date) {
    const bool whole = date.isFinite() && date.secondsSinceReferenceDate == std::floor(date.secondsSinceReferenceDate);
    return formatted(date, whole ? "yyyy-MM-dd'T'HH:mm:ss'Z'" : "yyyy-MM-dd'T'HH:mm:ss.SSS'Z'", "UTC")
        .value_or("an unreadable date");
}

}  // namespace tarnwell::host
