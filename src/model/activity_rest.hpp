#pragma once

#include "model/activity_set.hpp"
#include "platform/date.hpp"
#include "platform/identifier.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tarnwell {

// A running rest timer.
struct WorkoutActivityRest {
    platform::Identifier exerciseID;
    std::string exerciseName;
    // When the rest ends.
    platform::Date deadline;
    std::int64_t totalSeconds = 0;
    // The set that follows the rest.
    std::optional<WorkoutActivitySet> nextSet;
    std::optional<bool> exerciseNameIsFallback;

    friend bool operator==(const WorkoutActivityRest&, const WorkoutActivityRest&);
};

}  // namespace tarnwell

template <>
struct std::hash<tarnwell::WorkoutActivityRest> {
    std::size_t operator()(const tarnwell::WorkoutActivityRest& rest) const noexcept;
};
