#include "today/today_snapshot_codec.hpp"

#include "platform/url_components.hpp"

#include <limits>

namespace tarnwell {

using platform::json::ObjectReader;
using platform::json::Writer;
using Day = TodayWidgetSnapshot::Day;

template <>
Day read<Day>(ObjectReader& r) {
    Day day;
    // A string is no date here, however it is spelled.
    day.date = platform::Date::fromUnixSeconds(r.number("date"));
    day.kind = r.rawValue<Day::Kind>("kind");
    day.eyebrow = r.text("eyebrow");
    day.title = r.text("title");
    day.detail = r.text("detail");
    day.shortDetail = r.text("shortDetail");
    const std::optional<std::int64_t> colour = r.optionalInteger("colour");
    if (colour && (*colour < 0 || *colour > std::numeric_limits<std::uint32_t>::max())) {
        r.fail("colour", platform::DecodeReason::outOfRange);
    } else if (colour) {
        day.colour = static_cast<std::uint32_t>(*colour);
    }
    day.photo = r.rawValue<Day::Photo>("photo");
    day.weekDone = r.integer("weekDone");
    day.weekTotal = r.integer("weekTotal");
    return day;
}

template <>
TodayWidgetSnapshot read<TodayWidgetSnapshot>(ObjectReader& r) {
    TodayWidgetSnapshot snapshot;
    snapshot.days = r.objects<Day>("days", read<Day>);
    const std::optional<std::string> openURL = r.optionalText("openURL");
    if (openURL) {
        // The empty text, or anything that is not a URI reference, is no link.
        if (openURL->empty() || !platform::URLComponents::parse(*openURL)) {
            r.fail("openURL", platform::DecodeReason::notURL);
        } else {
            snapshot.openURL = platform::URL{*openURL};
        }
    }
    return snapshot;
}

void write(Writer& w, const Day& day) {
    w.beginObject();
    w.key("date").number(day.date.unixSeconds());
    w.key("kind").string(platform::rawValue(day.kind));
    w.key("eyebrow").string(day.eyebrow);
    w.key("title").string(day.title);
    w.key("detail").string(day.detail);
    w.key("shortDetail").string(day.shortDetail);
    if (day.colour) w.key("colour").integer(*day.colour);
    w.key("photo").string(platform::rawValue(day.photo));
    w.key("weekDone").integer(day.weekDone);
    w.key("weekTotal").integer(day.weekTotal);
    w.endObject();
}

void write(Writer& w, const TodayWidgetSnapshot& snapshot) {
    w.beginObject();
    w.key("days").beginArray();
    for (const Day& day : snapshot.days) write(w, day);
    w.endArray();
    if (snapshot.openURL) w.key("openURL").string(snapshot.openURL->absoluteString);
    w.endObject();
}

}  // namespace tarnwell
