#pragma once

#include "platform/date.hpp"
#include "platform/url.hpp"
#include "today/shared_optional.hpp"
#include "today/today_snapshot.hpp"

#include <optional>

namespace tarnwell {

// One moment of the Today widget's timeline.
struct TodayEntry {
    // From when the host shows the entry.
    platform::Date date;
    // None: the card shows its signed-out content.
    SharedOptional<TodayWidgetSnapshot::Day> day;
    // The snapshot's link, the same in every entry.
    SharedOptional<platform::URL> openURL;

    friend bool operator==(const TodayEntry&, const TodayEntry&) = default;
};

}  // namespace tarnwell
