#pragma once

#include "model/activity_state.hpp"
#include "platform/environment.hpp"
#include "platform/ui/element.hpp"
#include "text/captured_output_localization.hpp"

#include <array>
#include <optional>
#include <string>

namespace tarnwell {

// What the three rest buttons carry and say, in their order: all that they show but the accent.
struct RestControlTexts {
    std::array<std::string, 3> payloads;
    std::array<std::string, 3> labels;
    std::array<std::string, 3> accessibilityLabels;
};

// None while any of the three commands cannot be made.
std::optional<RestControlTexts> restControlTexts(const WorkoutActivityState& state, platform::Date now,
                                                 const CapturedOutputLocalization& localization);

// The row under a running rest: "-15", "Skip" and "+15", each a button that carries its command.
// The buttons only name their action; the application decides what it does to the rest.
// Nothing while any of the three commands cannot be made.
struct ActivityRestControls {
    WorkoutActivityState state;
    // The least height of each button, in points.
    double height = 30;

    ui::Element body(const platform::Environment& environment) const;
    // The same with its texts made beforehand (by `restControlTexts` for this state and moment).
    ui::Element body(const platform::Environment& environment, const std::optional<RestControlTexts>& texts) const;
};

// The row drawn from its texts alone, which is all it needs of the state once they are made: for a
// view that holds the state already and need not copy it into an `ActivityRestControls`.
ui::Element restControlsRow(const std::optional<RestControlTexts>& texts, double height,
                            const platform::Environment& environment);

}  // namespace tarnwell
