#include "activity/rest_controls.hpp"

#include "activity/display_localization.hpp"
#include "activity/intent_button.hpp"
#include "activity/palette.hpp"
#include "activity/workout_activity_intent.hpp"
#include "container/shared_container.hpp"
#include "model/commands.hpp"
#include "platform/ui/elements.hpp"

#include <array>

namespace tarnwell {

namespace {

struct RestButton {
    WorkoutActivityAction action;
    // The label: a fixed text, the same in every language, or a text of the table.
    std::string_view fixedLabel;
    std::optional<CapturedOutput> keyedLabel;
    bool emphasised;
    CapturedOutput accessibilityLabel;
};

constexpr std::array<RestButton, 3> restButtons{{
    {.action = WorkoutActivityAction::subtractRest,
     .fixedLabel = "-15",
     .keyedLabel = std::nullopt,
     .emphasised = false,
     .accessibilityLabel = captured::subtractRest},
    {.action = WorkoutActivityAction::skipRest,
     .fixedLabel = "",
     .keyedLabel = captured::skip,
     .emphasised = true,
     .accessibilityLabel = captured::skipRest},
    {.action = WorkoutActivityAction::addRest,
     .fixedLabel = "+15",
     .keyedLabel = std::nullopt,
     .emphasised = false,
     .accessibilityLabel = captured::addRest},
}};

}  // namespace

std::optional<RestControlTexts> restControlTexts(const WorkoutActivityState& state, platform::Date now,
                                                 const CapturedOutputLocalization& localization) {
    RestControlTexts texts;
    for (std::size_t i = 0; i < restButtons.size(); ++i) {
        const std::optional<WorkoutActivityCommand> made = command(state, restButtons[i].action, now);
        if (!made) return std::nullopt;
        texts.payloads[i] = TarnwellWorkoutActivityIntent(*made).payload;
    }
    for (std::size_t i = 0; i < restButtons.size(); ++i) {
        const RestButton& button = restButtons[i];
        texts.labels[i] =
            button.keyedLabel ? localization.localized(*button.keyedLabel) : std::string(button.fixedLabel);
        texts.accessibilityLabels[i] = localization.localized(button.accessibilityLabel);
    }
    return texts;
}

ui::Element ActivityRestControls::body(const platform::Environment& environment) const {
    return body(environment, restControlTexts(state, environment.now, displayLocalization(state, environment)));
}

ui::Element ActivityRestControls::body(const platform::Environment& environment,
                                       const std::optional<RestControlTexts>& texts) const {
    return restControlsRow(texts, height, environment);
}

ui::Element restControlsRow(const std::optional<RestControlTexts>& texts, double height,
                            const platform::Environment& environment) {
    if (!texts) return ui::empty();
    const ui::Colour accent = accentColour(environment);

    ui::Elements buttons;
    buttons.reserve(restButtons.size());
    for (std::size_t i = 0; i < restButtons.size(); ++i) {
        const RestButton& button = restButtons[i];
        ui::Element label = ui::text(texts->labels[i]) | ui::font(ui::Font::system(13, ui::Font::Weight::semibold)) |
                            ui::monospacedDigit() |
                            ui::foreground(button.emphasised ? palette::black() : palette::nearWhite()) |
                            ui::flexibleFrame({.maxWidth = ui::infinity, .minHeight = height}) |
                            ui::background(ui::filledShape(ui::Shape::Kind::capsule,
                                                           button.emphasised ? accent : ui::Colour::grey255(255, 0.08),
                                                           0, ui::Shape::CornerStyle::continuous));
        buttons.push_back(intentButton(texts->payloads[i], std::move(label)) |
                          ui::accessibilityLabel(texts->accessibilityLabels[i]));
    }
    return ui::hstack(ui::VerticalAlignment::center, 8, std::move(buttons));
}

}  // namespace tarnwell
