#include "activity/workout_line.hpp"

#include "activity/active_rest.hpp"
#include "activity/activity_tick.hpp"
#include "activity/display_localization.hpp"
#include "activity/palette.hpp"
#include "activity/rest_controls.hpp"
#include "activity/set_progress_text.hpp"
#include "container/shared_container.hpp"
#include "model/derivations.hpp"
#include "platform/bundle/localized_string.hpp"
#include "platform/ui/elements.hpp"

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

ui::Element secondaryLine(std::string text, ui::Font::Weight weight, ui::Colour colour) {
    return ui::text(std::move(text)) | ui::font(ui::Font::system(12, weight)) | ui::foreground(colour) |
           ui::lineLimit(1);
}

ui::Element largeNumber(ui::Element number) {
    return std::move(number) | ui::font(ui::Font::named(std::string(lineFont), 30)) | ui::monospacedDigit() |
           ui::foreground(palette::nearWhite());
}

// A number over its small label, at the end of the top row.
ui::Element numberColumn(ui::Element number, std::string label) {
    return ui::vstack(ui::HorizontalAlignment::trailing, 0,
                      ui::elements(std::move(number), ui::text(std::move(label)) |
                                                          ui::font(ui::Font::system(11, ui::Font::Weight::medium)) |
                                                          ui::foreground(palette::white62())));
}

// As wide as offered, 4 high: a faint track with the done share of it filled from the leading edge.
// A done count below zero or beyond the total is drawn as it stands.
ui::Element setsBar(const SetProgress& progress, ui::Colour accent) {
    const double fraction =
        static_cast<double>(progress.done) / static_cast<double>(std::max<std::int64_t>(progress.total, 1));
    return ui::sizeReader(ui::elements(
               ui::filledShape(ui::Shape::Kind::capsule, palette::white9(), 0, ui::Shape::CornerStyle::continuous),
               ui::filledShape(ui::Shape::Kind::capsule, accent, 0, ui::Shape::CornerStyle::continuous) |
                   ui::relativeFrame(fraction, 1))) |
           ui::frame(std::nullopt, 4);
}

// The set the line is about: the state's next set, or, while a rest is shown, the rest's.
const std::optional<WorkoutActivitySet>& displaySet(const WorkoutLine& line) {
    return line.rest ? line.rest->nextSet : line.state.nextSet;
}

std::string title(const WorkoutLine& line, const CapturedOutputLocalization& localization) {
    const WorkoutActivityState& state = line.state;
    const std::optional<WorkoutActivityRest>& rest = line.rest;
    if (state.isCompleted) return localization.localized(captured::complete);
    if (const std::optional<WorkoutActivitySet>& set = displaySet(line)) {
        return exerciseTitle(set->exerciseName, set->exerciseNameIsFallback, localization);
    }
    if (rest) return exerciseTitle(rest->exerciseName, rest->exerciseNameIsFallback, localization);
    return localization.localized(captured::addExercise);
}

std::string subtitle(const WorkoutLine& line, const CapturedOutputLocalization& localization, platform::Date now) {
    const WorkoutActivityState& state = line.state;
    if (state.isCompleted) return localization.durationText(elapsed(state, now));
    const std::optional<WorkoutActivitySet>& set = displaySet(line);
    if (!set) return localization.localized(line.rest ? captured::resting : captured::openToAdd);
    const std::string counter =
        set->superset ? localization.roundText(set->superset->letter, set->superset->round, set->superset->rounds)
                      : localization.setCounterText(set->ordinal, set->totalSets);
    return counter + std::string(separator) + localization.setLineText(*set, state.isLbs);
}

}  // namespace

WorkoutLineTexts WorkoutLine::texts(const platform::Environment& environment) const {
    const platform::Date now = environment.now;
    const CapturedOutputLocalization localization = displayLocalization(state, environment);
    const std::optional<WorkoutActivitySet>& set = displaySet(*this);
    const bool counting = rest && restCountdownRange(*rest, now);

    WorkoutLineTexts texts;
    texts.title = title(*this, localization);
    texts.subtitle = subtitle(*this, localization, now);
    if (!state.isCompleted && rest && set) texts.target = localization.nextTargetText(*set, state.isLbs);
    if (!state.isCompleted && set && set->superset && set->superset->then) {
        texts.then = localization.localized(captured::then, {*set->superset->then});
    }
    if (counting) {
        texts.restRemaining = localization.localized(captured::restRemaining);
        texts.restProgress = localization.localized(captured::restProgress);
        texts.numberLabel = platform::localizedString(environment, "Rest");
        if (controls) texts.restControls = restControlTexts(state, now, localization);
    } else {
        texts.numberLabel = platform::localizedString(environment, "Sets");
        if (controls) texts.tick = tickTexts(state, environment);
    }
    return texts;
}

ui::Element WorkoutLine::body(const platform::Environment& environment) const {
    return body(environment, texts(environment));
}

ui::Element WorkoutLine::body(const platform::Environment& environment, const WorkoutLineTexts& texts) const {
    const platform::Date now = environment.now;
    const ui::Colour accent = accentColour(environment);
    const std::optional<DateRange> countdown = rest ? restCountdownRange(*rest, now) : std::nullopt;

    ui::Elements column =
        ui::elementsWithRoom(4,
                             ui::text(texts.title) | ui::font(ui::Font::named(std::string(lineFont), 26)) |
                                 ui::foreground(palette::nearWhite()) | ui::lineLimit(1) | ui::minimumScaleFactor(0.7) |
                                 ui::padding(ui::Edge::top, 5),
                             ui::text(texts.subtitle) | ui::font(ui::Font::system(13)) |
                                 ui::foreground(palette::white78()) | ui::lineLimit(1) | ui::minimumScaleFactor(0.8));
    if (texts.target) {
        column.push_back(secondaryLine(*texts.target, ui::Font::Weight::semibold, accent) | ui::monospacedDigit() |
                         ui::minimumScaleFactor(0.8));
    }
    if (!island && texts.then) {
        column.push_back(secondaryLine(*texts.then, ui::Font::Weight::regular, palette::white62()) |
                         ui::minimumScaleFactor(0.8));
    }

    ui::Elements topRow =
        ui::elementsWithRoom(4, ui::vstack(ui::HorizontalAlignment::leading, 1, std::move(column)), ui::spacer(12));
    ui::Elements rows;
    rows.reserve(3);
    if (countdown) {
        topRow.push_back(numberColumn(
            largeNumber(ui::timerText(countdown->lowerBound, countdown->upperBound, {.countsDown = true})) |
                ui::multilineTextAlignment(ui::TextAlignment::trailing) |
                ui::flexibleFrame({.maxWidth = 80, .alignment = ui::Alignment::trailing}) |
                ui::padding(ui::Edge::top, 6) | ui::accessibilityLabel(texts.restRemaining),
            texts.numberLabel));
        rows.push_back(ui::hstack(ui::VerticalAlignment::lastTextBaseline, std::nullopt, std::move(topRow)));
        rows.push_back(ui::timerProgress(countdown->lowerBound, countdown->upperBound, {.countsDown = true}) |
                       ui::tint(accent) | ui::accessibilityLabel(texts.restProgress));
        if (controls) {
            rows.push_back(restControlsRow(texts.restControls, island ? 24.0 : 30.0, environment));
        }
    } else {
        const SetProgress progress = setProgress(state, rest);
        topRow.push_back(numberColumn(largeNumber(ui::text(setProgressText(progress))) | ui::padding(ui::Edge::top, 6),
                                      texts.numberLabel));
        if (controls) topRow.push_back(ActivityTick{state}.body(environment, texts.tick.value_or(TickTexts{})));
        rows.push_back(ui::hstack(ui::VerticalAlignment::lastTextBaseline, std::nullopt, std::move(topRow)));
        rows.push_back(setsBar(progress, accent));
    }
    return ui::vstack(ui::HorizontalAlignment::leading, island ? 7 : 9, std::move(rows));
}

}  // namespace tarnwell
