#pragma once

#include "platform/date.hpp"
#include "platform/identifier.hpp"
#include "platform/raw_value.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tarnwell {

enum class WorkoutActivityAction { completeSet, skipRest, addRest, subtractRest };

// What a Live Activity button asks the application to do, and to which revision, exercise, set or
// rest deadline of the workout it applies.
struct WorkoutActivityCommand {
    std::string ownerID;
    platform::Identifier editorID;
    platform::Identifier scopeID;
    // The revision of the workout the command was made from.
    platform::Identifier revisionID;
    std::string draftFingerprint;
    WorkoutActivityAction action = WorkoutActivityAction::completeSet;
    // The exercise of the set (completeSet) or of the rest (the rest actions).
    platform::Identifier exerciseID;
    // Present for completeSet only.
    std::optional<platform::Identifier> setID;
    // The rest's deadline as the button saw it; present for the rest actions only.
    std::optional<platform::Date> restDeadline;

    friend bool operator==(const WorkoutActivityCommand&, const WorkoutActivityCommand&);
};

}  // namespace tarnwell

template <>
struct tarnwell::platform::RawValueTable<tarnwell::WorkoutActivityAction> {
    using E = tarnwell::WorkoutActivityAction;
    static constexpr std::array<std::pair<E, std::string_view>, 4> entries{{
        {E::completeSet, "completeSet"},
        {E::skipRest, "skipRest"},
        {E::addRest, "addRest"},
        {E::subtractRest, "subtractRest"},
    }};
};

template <>
struct std::hash<tarnwell::WorkoutActivityCommand> {
    std::size_t operator()(const tarnwell::WorkoutActivityCommand& command) const noexcept;
};
