#include "host/html/date_label.hpp"

#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cmath>
#include <memory>

namespace tarnwell::host {

std::string dateLabel(platform::Date date, const platform::Calendar& calendar) {
    const std::string zone = calendar.timeZoneIdentifier();
    // ICU dates are milliseconds since 1970 in a double; keep to the range its calendar handles.
    const double unixSeconds = date.unixSeconds();
    if (!std::isfinite(unixSeconds) || std::abs(unixSeconds) > 1e13) return "an unreadable date";
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8("EEE d MMM y, HH:mm:ss"), icu::Locale::getEnglish(),
                                 status);
    if (U_FAILURE(status)) return "an unreadable date";
    format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone)));
    icu::UnicodeString text;
    format.format(unixSeconds * 1000, text);
    std::string label;
    text.toUTF8String(label);
    return label + " (" + zone + ")";
}

}  // namespace tarnwell::host
