#pragma once

#include "model/activity_superset.hpp"
#include "model/activity_values.hpp"
#include "platform/identifier.hpp"
#include "platform/raw_value.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tarnwell {

// One set of one exercise.
struct WorkoutActivitySet {
    enum class Kind { weighted, bodyweight, cardio };
    // Which values the set line shows.
    enum class DisplaySource { entered, previous, empty, unfinished };

    platform::Identifier exerciseID;
    platform::Identifier setID;
    std::string exerciseName;
    // The set's number within its exercise, counted from 1.
    std::int64_t ordinal = 0;
    std::int64_t totalSets = 0;
    Kind kind = Kind::weighted;
    WorkoutActivityValues entered;
    WorkoutActivityValues previous;
    // The application's own line for the set; the Live Activity composes its own.
    std::string displayLine;
    DisplaySource displaySource = DisplaySource::entered;
    bool canComplete = false;
    std::optional<bool> exerciseNameIsFallback;
    std::optional<WorkoutActivitySuperset> superset;
    std::optional<WorkoutActivityValues> target;

    friend bool operator==(const WorkoutActivitySet&, const WorkoutActivitySet&);
};

}  // namespace tarnwell

template <>
struct tarnwell::platform::RawValueTable<tarnwell::WorkoutActivitySet::Kind> {
    using E = tarnwell::WorkoutActivitySet::Kind;
    static constexpr std::array<std::pair<E, std::string_view>, 3> entries{{
        {E::weighted, "weighted"},
        {E::bodyweight, "bodyweight"},
        {E::cardio, "cardio"},
    }};
};

template <>
struct tarnwell::platform::RawValueTable<tarnwell::WorkoutActivitySet::DisplaySource> {
    using E = tarnwell::WorkoutActivitySet::DisplaySource;
    static constexpr std::array<std::pair<E, std::string_view>, 4> entries{{
        {E::entered, "entered"},
        {E::previous, "previous"},
        {E::empty, "empty"},
        {E::unfinished, "unfinished"},
    }};
};

template <>
struct std::hash<tarnwell::WorkoutActivitySet> {
    std::size_t operator()(const tarnwell::WorkoutActivitySet& set) const noexcept;
};
