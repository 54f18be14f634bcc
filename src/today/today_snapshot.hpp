#pragma once

#include "platform/date.hpp"
#include "platform/raw_value.hpp"
#include "platform/url.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnwell {

// What the application tells the Today widget: the card of each day the plan covers, and the
// link a tap on the widget opens.
struct TodayWidgetSnapshot {
    struct Day {
        enum class Kind { workout, recorded, rest, planOff };
        enum class Photo { chalk, walk, rack };

        // Any instant of the calendar day the record is for.
        platform::Date date;
        Kind kind = Kind::workout;
        std::string eyebrow;
        std::string title;
        std::string detail;
        std::string shortDetail;
        // 0xRRGGBB in the low 24 bits; the top 8 bits are ignored. Absent: no hexagon mark.
        std::optional<std::uint32_t> colour;
        Photo photo = Photo::chalk;
        std::int64_t weekDone = 0;
        std::int64_t weekTotal = 0;

        friend bool operator==(const Day&, const Day&);
    };

    // In file order: the first day that matches a date wins.
    std::vector<Day> days;
    std::optional<platform::URL> openURL;

    friend bool operator==(const TodayWidgetSnapshot&, const TodayWidgetSnapshot&);
};

}  // namespace tarnwell

template <>
struct tarnwell::platform::RawValueTable<tarnwell::TodayWidgetSnapshot::Day::Kind> {
    using E = tarnwell::TodayWidgetSnapshot::Day::Kind;
    static constexpr std::array<std::pair<E, std::string_view>, 4> entries{{
        {E::workout, "workout"},
        {E::recorded, "recorded"},
        {E::rest, "rest"},
        {E::planOff, "planOff"},
    }};
};

template <>
struct tarnwell::platform::RawValueTable<tarnwell::TodayWidgetSnapshot::Day::Photo> {
    using E = tarnwell::TodayWidgetSnapshot::Day::Photo;
    static constexpr std::array<std::pair<E, std::string_view>, 3> entries{{
        {E::chalk, "chalk"},
        {E::walk, "walk"},
        {E::rack, "rack"},
    }};
};
