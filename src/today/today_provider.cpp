#include "today/today_provider.hpp"

#include "container/shared_container.hpp"
#include "platform/bundle/localized_string.hpp"
#include "platform/text/string_format.hpp"
#include "today/today_snapshot_codec.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace tarnwell {

namespace {

using Day = TodayWidgetSnapshot::Day;

// The days of a snapshot by calendar day, so that the timeline finds each entry's day without
// walking the whole file again.
class DayIndex {
public:
    DayIndex(std::shared_ptr<const TodayWidgetSnapshot> snapshot, const platform::Calendar& calendar)
        : snapshot_(std::move(snapshot)), calendar_(calendar) {
        const std::vector<Day>& days = snapshot_->days;
        firsts_.reserve(days.size());
        for (std::size_t index = 0; index < days.size(); ++index) {
            if (const auto number = calendar.dayNumber(days[index].date)) firsts_.emplace_back(*number, index);
        }
        // A stable sort keeps file order among the days of one calendar day: the first one wins.
        std::stable_sort(firsts_.begin(), firsts_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }

    // The day shared with the index's snapshot, which it keeps alive.
    SharedOptional<Day> matching(platform::Date date) const {
        const std::optional<std::int64_t> number = calendar_.dayNumber(date);
        if (!number) return std::nullopt;
        const auto found = std::lower_bound(firsts_.begin(), firsts_.end(), *number,
                                            [](const auto& entry, std::int64_t key) { return entry.first < key; });
        if (found == firsts_.end() || found->first != *number) return std::nullopt;
        return SharedOptional<Day>(snapshot_, snapshot_->days[found->second]);
    }

private:
    std::shared_ptr<const TodayWidgetSnapshot> snapshot_;
    const platform::Calendar& calendar_;
    std::vector<std::pair<std::int64_t, std::size_t>> firsts_;
};

}  // namespace

const TodayWidgetSnapshot& emptySnapshot() {
    static const TodayWidgetSnapshot empty;
    return empty;
}

const TodayWidgetSnapshot& gallerySample(const platform::Environment& environment) {
    static const TodayWidgetSnapshot sample = [&] {
        Day day;
        day.date = environment.calendar.startOfDay(environment.now).value_or(environment.now);
        day.kind = Day::Kind::workout;
        day.eyebrow = platform::formatted(platform::localizedString(environment, "WEEK %lld OF %lld"),
                                          {std::int64_t{2}, std::int64_t{8}});
        day.title = platform::localizedString(environment, "Upper body");
        day.detail = platform::localizedString(environment, "Est. 30 to 40 min · 3 exercises");
        day.shortDetail = platform::localizedString(environment, "30 to 40 min");
        day.colour = 0xFE9D33;
        day.photo = Day::Photo::chalk;
        day.weekDone = 1;
        day.weekTotal = 3;
        return TodayWidgetSnapshot{{day}, std::nullopt};
    }();
    return sample;
}

TodayWidgetSnapshot loadSnapshot(const platform::Environment& environment) {
    const std::optional<std::string> group = appGroupIdentifier(environment);
    if (!group) return emptySnapshot();
    std::optional<std::string> bytes = environment.containers.readFile(*group, snapshotPathInContainer);
    if (!bytes) return emptySnapshot();
    auto decoded = decodeConsuming<TodayWidgetSnapshot>(std::move(*bytes));
    if (!decoded) return emptySnapshot();
    return std::move(decoded).value();
}

std::optional<Day> matchingDay(const TodayWidgetSnapshot& snapshot, platform::Date date,
                               const platform::Calendar& calendar) {
    for (const Day& day : snapshot.days) {
        if (calendar.isDateInSameDay(day.date, date)) return day;
    }
    return std::nullopt;
}

TodayEntry TodayProvider::placeholder(const platform::Environment& environment) const {
    const TodayWidgetSnapshot& sample = gallerySample(environment);
    return {environment.now, matchingDay(sample, environment.now, environment.calendar), sample.openURL};
}

TodayEntry TodayProvider::snapshot(const platform::Environment& environment, bool isPreview) const {
    const TodayWidgetSnapshot snapshot = isPreview ? gallerySample(environment) : loadSnapshot(environment);
    return {environment.now, matchingDay(snapshot, environment.now, environment.calendar), snapshot.openURL};
}

platform::Timeline<TodayEntry> TodayProvider::timeline(const platform::Environment& environment) const {
    const auto shared = std::make_shared<const TodayWidgetSnapshot>(loadSnapshot(environment));
    const TodayWidgetSnapshot& snapshot = *shared;
    const platform::Calendar& calendar = environment.calendar;
    const DayIndex index(shared, calendar);
    const SharedOptional<platform::URL> link =
        snapshot.openURL ? SharedOptional<platform::URL>(shared, *snapshot.openURL) : std::nullopt;
    auto entryAt = [&](platform::Date date) { return TodayEntry{date, index.matching(date), link}; };

    platform::Timeline<TodayEntry> timeline;
    timeline.policy = platform::TimelineReloadPolicy::never;
    timeline.entries.reserve(snapshot.days.size() + 2);
    timeline.entries.push_back(entryAt(environment.now));

    const std::optional<platform::Date> todayStart = calendar.startOfDay(environment.now);
    if (todayStart) {
        for (const Day& day : snapshot.days) {
            if (!(day.date.secondsSinceReferenceDate > todayStart->secondsSinceReferenceDate)) continue;
            if (const std::optional<platform::Date> start = calendar.startOfDay(day.date)) {
                timeline.entries.push_back(entryAt(*start));
            }
        }
    }
    if (!snapshot.days.empty()) {
        const std::optional<platform::Date> lastStart = calendar.startOfDay(snapshot.days.back().date);
        const std::optional<platform::Date> dayAfter = lastStart ? calendar.addingOneDay(*lastStart) : std::nullopt;
        if (dayAfter && dayAfter->secondsSinceReferenceDate > environment.now.secondsSinceReferenceDate) {
            timeline.entries.push_back(entryAt(*dayAfter));
        }
    }
    return timeline;
}

}  // namespace tarnwell
