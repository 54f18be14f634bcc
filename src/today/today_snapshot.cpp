#include "today/today_snapshot.hpp"

#include "platform/unicode_text.hpp"

namespace tarnwell {

bool operator==(const TodayWidgetSnapshot::Day& a, const TodayWidgetSnapshot::Day& b) {
    using platform::canonicallyEqual;
    return a.date == b.date && a.kind == b.kind && canonicallyEqual(a.eyebrow, b.eyebrow) &&
           canonicallyEqual(a.title, b.title) && canonicallyEqual(a.detail, b.detail) &&
           canonicallyEqual(a.shortDetail, b.shortDetail) && a.colour == b.colour && a.photo == b.photo &&
           a.weekDone == b.weekDone && a.weekTotal == b.weekTotal;
}

}  // namespace tarnwell
