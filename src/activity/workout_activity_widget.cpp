#include "activity/workout_activity_widget.hpp"

#include "activity/active_rest.hpp"
#include "activity/activity_elapsed.hpp"
#include "activity/activity_hexagon.hpp"
#include "activity/activity_title.hpp"
#include "activity/activity_unavailable_line.hpp"
#include "activity/display_localization.hpp"
#include "activity/lock_screen_workout.hpp"
#include "activity/palette.hpp"
#include "activity/set_progress_text.hpp"
#include "activity/workout_line.hpp"
#include "container/shared_container.hpp"
#include "links/workout_url.hpp"
#include "model/derivations.hpp"
#include "platform/text/unicode_text.hpp"
#include "platform/ui/elements.hpp"

namespace tarnwell {

namespace {

std::optional<std::string> widgetURL(const NativeWorkoutActivityAttributes& attributes) {
    const std::optional<platform::URL> url = workoutURL(attributes);
    return url ? std::optional<std::string>(url->absoluteString) : std::nullopt;
}

ui::Element hexagonMark(double width, double height) {
    return ActivityHexagon{}.filled(palette::green()) | ui::frame(width, height);
}

ui::Element compactTrailing(const WorkoutActivityState& state, bool available,
                            const std::optional<WorkoutActivityRest>& rest, platform::Date now, ui::Colour accent,
                            const CapturedOutputLocalization& localization) {
    const ui::Font font = ui::Font::system(13, ui::Font::Weight::semibold);
    if (!available) return ui::text("\u00B7") | ui::font(font) | ui::foreground(palette::white62());
    if (const std::optional<DateRange> countdown = rest ? restCountdownRange(*rest, now) : std::nullopt) {
        return ui::timerText(countdown->lowerBound, countdown->upperBound, {.countsDown = true}) | ui::font(font) |
               ui::monospacedDigit() | ui::foreground(accent) | ui::flexibleFrame({.maxWidth = 44}) |
               ui::accessibilityLabel(localization.localized(captured::restRemaining));
    }
    return ui::text(setProgressText(setProgress(state, rest))) | ui::font(font) | ui::monospacedDigit() |
           ui::foreground(palette::nearWhite());
}

}  // namespace

bool isAvailable(const NativeWorkoutActivityAttributes& attributes, const WorkoutActivityState& state) {
    return platform::canonicallyEqual(state.ownerID, attributes.ownerID) && state.editorID == attributes.editorID &&
           state.scopeID == attributes.scopeID && resolvedLinkEnvironment(state) == resolvedLinkEnvironment(attributes);
}

TarnwellWorkoutActivityWidget::SharedTexts TarnwellWorkoutActivityWidget::sharedTexts(
    const ActivityContext& context, const platform::Environment& environment) const {
    SharedTexts shared;
    const LockScreenWorkout workout{context.state, isAvailable(context.attributes, context.state), context.isStale};
    if (workout.available) shared.line = workout.line(environment).texts(environment);
    shared.widgetURL = widgetURL(context.attributes);
    return shared;
}

ui::Element TarnwellWorkoutActivityWidget::lockScreen(const ActivityContext& context,
                                                      const platform::Environment& environment) const {
    return lockScreen(context, environment, sharedTexts(context, environment));
}

ui::Element TarnwellWorkoutActivityWidget::lockScreen(const ActivityContext& context,
                                                      const platform::Environment& environment,
                                                      const SharedTexts& shared) const {
    const LockScreenWorkout workout{context.state, isAvailable(context.attributes, context.state), context.isStale};
    ui::Colour background = palette::nearBlack();
    background.opacity *= 0.92;
    ui::Element content = workout.body(environment, shared.line ? &*shared.line : nullptr) |
                          ui::activityBackgroundTint(background) |
                          ui::activitySystemActionForeground(palette::nearWhite());
    if (shared.widgetURL) content |= ui::widgetURL(*shared.widgetURL);
    return content;
}

DynamicIslandDescription TarnwellWorkoutActivityWidget::dynamicIsland(const ActivityContext& context,
                                                                      const platform::Environment& environment) const {
    return dynamicIsland(context, environment, sharedTexts(context, environment));
}

DynamicIslandDescription TarnwellWorkoutActivityWidget::dynamicIsland(const ActivityContext& context,
                                                                      const platform::Environment& environment,
                                                                      const SharedTexts& shared) const {
    const WorkoutActivityState& state = context.state;
    const bool available = isAvailable(context.attributes, state);
    const std::optional<WorkoutActivityRest> rest = activeRest(state, context.isStale, environment.now);
    const CapturedOutputLocalization localization = displayLocalization(state, environment);
    const ui::Colour accent = accentColour(environment);

    DynamicIslandDescription island;
    island.leading.content =
        ui::hstack(ui::VerticalAlignment::center, 6,
                   ui::elements(hexagonMark(12, 11), ui::text(activityTitle(state, available, localization)) |
                                                         ui::font(ui::Font::system(13, ui::Font::Weight::semibold)) |
                                                         ui::foreground(palette::nearWhite()) | ui::lineLimit(1))) |
        ui::padding(ui::Edge::leading, 4);
    island.trailing.content = available
                                  ? ActivityElapsed{state}.body(environment) |
                                        ui::font(ui::Font::system(13, ui::Font::Weight::medium)) |
                                        ui::monospacedDigit() | ui::foreground(palette::white62()) |
                                        ui::flexibleFrame({.maxWidth = 64, .alignment = ui::Alignment::trailing}) |
                                        ui::padding(ui::Edge::trailing, 4)
                                  : ui::empty();
    const WorkoutLine line{.state = state, .rest = rest, .controls = true, .island = true};
    island.bottom.content = (!available    ? ActivityUnavailableLine{state}.body(environment)
                             : shared.line ? line.body(environment, *shared.line)
                                           : line.body(environment)) |
                            ui::padding(ui::Edge::horizontal, 4) | ui::padding(ui::Edge::top, 2);

    const CapturedOutput& hexagonLabel = !available          ? captured::unavailable
                                         : state.isCompleted ? captured::complete
                                                             : captured::workout;
    island.compactLeading = hexagonMark(13, 12) | ui::accessibilityLabel(localization.localized(hexagonLabel));
    island.compactTrailing = compactTrailing(state, available, rest, environment.now, accent, localization);
    const CapturedOutput& minimalLabel = !available          ? captured::unavailable
                                         : state.isCompleted ? captured::complete
                                         : rest              ? captured::restTimer
                                                             : captured::inProgress;
    island.minimal = hexagonMark(13, 12) | ui::accessibilityLabel(localization.localized(minimalLabel));

    island.widgetURL = shared.widgetURL;
    island.keylineTint = accent;
    return island;
}

}  // namespace tarnwell
