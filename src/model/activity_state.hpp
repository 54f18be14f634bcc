#pragma once

#include "model/activity_rest.hpp"
#include "model/activity_set.hpp"
#include "model/link_environment.hpp"
#include "platform/date.hpp"
#include "platform/identifier.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tarnwell {

// The Live Activity's content state: one workout in progress, replaced whole at every change.
struct WorkoutActivityState {
    std::string ownerID;
    platform::Identifier editorID;
    platform::Identifier scopeID;
    platform::Identifier revisionID;
    // Opaque to the extension; copied into commands unchanged.
    std::string draftFingerprint;
    std::string workoutName;
    platform::Date startedAt;
    // Elapsed seconds to show instead of counting from startedAt.
    std::optional<double> durationOverride;
    bool isLbs = false;
    std::optional<WorkoutActivitySet> nextSet;
    std::optional<WorkoutActivityRest> rest;
    bool isCompleted = false;
    std::optional<std::string> displayLocaleIdentifier;
    std::optional<bool> workoutNameIsFallback;
    std::optional<TarnwellLinkEnvironment> linkEnvironment;
    std::optional<std::int64_t> setsDone;
    std::optional<std::int64_t> setsTotal;

    friend bool operator==(const WorkoutActivityState&, const WorkoutActivityState&);
};

}  // namespace tarnwell

template <>
struct std::hash<tarnwell::WorkoutActivityState> {
    std::size_t operator()(const tarnwell::WorkoutActivityState& state) const noexcept;
};
