#pragma once

// The Today widget's timeline provider: which planned day the card shows from which moment.

#include "platform/calendar.hpp"
#include "platform/date.hpp"
#include "platform/environment.hpp"
#include "platform/timeline.hpp"
#include "today/today_entry.hpp"
#include "today/today_snapshot.hpp"

#include <optional>

namespace tarnwell {

// No days and no link.
const TodayWidgetSnapshot& emptySnapshot();

// One "Upper body" day at the start of the day of its first use, in the phone's language; built
// once per process.
const TodayWidgetSnapshot& gallerySample(const platform::Environment& environment);

// The snapshot file as the application last wrote it, or the empty snapshot when it cannot be
// found, read or decoded.
TodayWidgetSnapshot loadSnapshot(const platform::Environment& environment);

// The first day, in file order, on the same calendar day as `date`.
std::optional<TodayWidgetSnapshot::Day> matchingDay(const TodayWidgetSnapshot& snapshot, platform::Date date,
                                                    const platform::Calendar& calendar);

struct TodayProvider {
    // At once, without reading the file: the sample's day for now.
    TodayEntry placeholder(const platform::Environment& environment) const;

    // The entry for now; from the sample when the host wants a preview for its gallery.
    TodayEntry snapshot(const platform::Environment& environment, bool isPreview) const;

    // An entry for now, one at the start of each later planned day, and one for the day after the
    // last day of the file; never reloaded by itself.
    platform::Timeline<TodayEntry> timeline(const platform::Environment& environment) const;
};

}  // namespace tarnwell
