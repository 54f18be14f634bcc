#include "activity/workout_line.hpp"

#include "activity/active_rest.hpp"
#include "activity/activity_tick.hpp"
#include "activity/display_localization.hpp"
#include "activity/palette.hpp"
#include "activity/rest_controls.hpp"
#include "model/derivations.hpp"
#include "platform/localized_string.hpp"
#include "platform/ui/elements.hpp"
#include "shell/shared_container.hpp"

#include <algorithm>
#include <string>

namespace tarnwell {

namespace {

constexpr std::string_view separator = " \u00B7 ";
constexpr std::string_view lineFont = "DINCondensed-Bold";

std::string exerciseTitle(const std::string& name, const std::optional<bool>& nameIsFallback,
                          const CapturedOutputLocalization& localization) {
    return nameIsFallback.value_or(false) ? localization.localized(captured::exercise) : name;
}

// Done and total of the sets, as they stand ("3/12").
std::string progressText(const SetProgress& progress) {
    return std::to_string(progress.done) + "/" + std::to_string(progress.total);
}

ui::Element secondaryLine(std::string text, ui::Font::Weight weight, ui::Colour colour) {
    return ui::text(std::move(text)) | ui::font(ui::Font::system(12, weight)) | ui::foreground(colour) |
           ui::lineLimit(1);
}

ui::Element smallLabel(std::string text) {
    return ui::text(std::move(text)) | ui::font(ui::Font::system(11, ui::Font::Weight::medium)) |
           ui::foreground(palette::white62());
}

// As wide as offered, 4 high: a faint track with the done share of it filled from the leading edge.
// A done count below zero or beyond the total is drawn as it stands.
ui::Element setsBar(const SetProgress& progress, ui::Colour accent) {
    const double fraction =
        static_cast<double>(progress.done) / static_cast<double>(std::max<std::int64_t>(progress.total, 1));
    return ui::sizeReader({
               ui::filledShape(ui::Shape::Kind::capsule, palette::white9(), 0, ui::Shape::CornerStyle::continuous),
               ui::filledShape(ui::Shape::Kind::capsule, accent, 0, ui::Shape::CornerStyle::continuous) |
                   ui::relativeFrame(fraction, 1),
           }) |
           ui::frame(std::nullopt, 4);
}

}  // namespace

ui::Element WorkoutLine::body(const platform::Environment& environment) const {
    const platform::Date now = environment.now;
    const ui::Colour accent = accentColour(environment);
    const CapturedOutputLocalization localization = displayLocalization(state, environment);

    const std::optional<WorkoutActivitySet>& displaySet = rest ? rest->nextSet : state.nextSet;
    const std::optional<DateRange> countdown = rest ? restCountdownRange(*rest, now) : std::nullopt;
    const SetProgress progress = setProgress(state, rest);

    std::string title;
    if (state.isCompleted) {
        title = localization.localized(captured::complete);
    } else if (displaySet) {
        title = exerciseTitle(displaySet->exerciseName, displaySet->exerciseNameIsFallback, localization);
    } else if (rest) {
        title = exerciseTitle(rest->exerciseName, rest->exerciseNameIsFallback, localization);
    } else {
        title = localization.localized(captured::addExercise);
    }

    std::string subtitle;
    if (state.isCompleted) {
        subtitle = localization.durationText(elapsed(state, now));
    } else if (!displaySet) {
        subtitle = localization.localized(rest ? captured::resting : captured::openToAdd);
    } else {
        const std::string counter =
            displaySet->superset ? localization.roundText(displaySet->superset->letter, displaySet->superset->round,
                                                          displaySet->superset->rounds)
                                 : localization.setCounterText(displaySet->ordinal, displaySet->totalSets);
        subtitle = counter + std::string(separator) + localization.setLineText(*displaySet, state.isLbs);
    }

    ui::Elements column{
        ui::text(title) | ui::font(ui::Font::named(std::string(lineFont), 26)) | ui::foreground(palette::nearWhite()) |
            ui::lineLimit(1) | ui::minimumScaleFactor(0.7) | ui::padding(ui::Edge::top, 5),
        ui::text(subtitle) | ui::font(ui::Font::system(13)) | ui::foreground(palette::white78()) | ui::lineLimit(1) |
            ui::minimumScaleFactor(0.8),
    };
    if (!state.isCompleted && rest && displaySet) {
        if (std::optional<std::string> target = localization.nextTargetText(*displaySet, state.isLbs)) {
            column.push_back(secondaryLine(std::move(*target), ui::Font::Weight::semibold, accent) |
                             ui::monospacedDigit() | ui::minimumScaleFactor(0.8));
        }
    }
    if (!island && !state.isCompleted && displaySet && displaySet->superset && displaySet->superset->then) {
        column.push_back(secondaryLine(localization.localized(captured::then, {*displaySet->superset->then}),
                                       ui::Font::Weight::regular, palette::white62()) |
                         ui::minimumScaleFactor(0.8));
    }

    ui::Elements topRow{ui::vstack(ui::HorizontalAlignment::leading, 1, std::move(column)), ui::spacer(12)};
    ui::Elements bottom;
    if (countdown) {
        topRow.push_back(ui::vstack(
            ui::HorizontalAlignment::trailing, 0,
            {ui::timerText(countdown->lowerBound, countdown->upperBound, true) |
                 ui::font(ui::Font::named(std::string(lineFont), 30)) | ui::monospacedDigit() |
                 ui::foreground(palette::nearWhite()) | ui::multilineTextAlignment(ui::TextAlignment::trailing) |
                 ui::flexibleFrame({.maxWidth = 80, .alignment = ui::Alignment::trailing}) |
                 ui::padding(ui::Edge::top, 6) |
                 ui::accessibilityLabel(localization.localized(captured::restRemaining)),
             smallLabel(platform::localizedString(environment, "Rest"))}));
        bottom.push_back(ui::timerProgress(countdown->lowerBound, countdown->upperBound, true) | ui::tint(accent) |
                         ui::accessibilityLabel(localization.localized(captured::restProgress)));
        if (controls) bottom.push_back(ActivityRestControls{state, island ? 24.0 : 30.0}.body(environment));
    } else {
        topRow.push_back(ui::vstack(
            ui::HorizontalAlignment::trailing, 0,
            {ui::text(progressText(progress)) | ui::font(ui::Font::named(std::string(lineFont), 30)) |
                 ui::monospacedDigit() | ui::foreground(palette::nearWhite()) | ui::padding(ui::Edge::top, 6),
             smallLabel(platform::localizedString(environment, "Sets"))}));
        if (controls) topRow.push_back(ActivityTick{state}.body(environment));
        bottom.push_back(setsBar(progress, accent));
    }

    ui::Elements rows{ui::hstack(ui::VerticalAlignment::lastTextBaseline, std::nullopt, std::move(topRow))};
    for (ui::Element& row : bottom) rows.push_back(std::move(row));
    return ui::vstack(ui::HorizontalAlignment::leading, island ? 7 : 9, std::move(rows));
}

}  // namespace tarnwell
