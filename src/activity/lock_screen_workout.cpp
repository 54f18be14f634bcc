#include "activity/lock_screen_workout.hpp"

#include "activity/active_rest.hpp"
#include "activity/activity_elapsed.hpp"
#include "activity/activity_hexagon.hpp"
#include "activity/activity_title.hpp"
#include "activity/activity_unavailable_line.hpp"
#include "activity/display_localization.hpp"
#include "activity/palette.hpp"
#include "activity/workout_line.hpp"
#include "platform/text/unicode_text.hpp"
#include "platform/ui/elements.hpp"

namespace tarnwell {

WorkoutLine LockScreenWorkout::line(const platform::Environment& environment) const {
    return WorkoutLine{
        .state = state, .rest = activeRest(state, isStale, environment.now), .controls = true, .island = false};
}

ui::Element LockScreenWorkout::body(const platform::Environment& environment) const {
    return body(environment, nullptr);
}

ui::Element LockScreenWorkout::body(const platform::Environment& environment, const WorkoutLineTexts* texts) const {
    const CapturedOutputLocalization localization = displayLocalization(state, environment);

    ui::Elements header =
        ui::elementsWithRoom(4, ActivityHexagon{}.filled(palette::green()) | ui::frame(12, 11),
                             ui::text(platform::uppercased(activityTitle(state, available, localization))) |
                                 ui::font(ui::Font::system(11, ui::Font::Weight::semibold)) | ui::tracking(0.6) |
                                 ui::foreground(palette::white62()) | ui::lineLimit(1),
                             ui::spacer());
    if (available) {
        header.push_back(ActivityElapsed{state}.body(environment) |
                         ui::font(ui::Font::system(12, ui::Font::Weight::medium)) | ui::monospacedDigit() |
                         ui::foreground(palette::white62()) | ui::multilineTextAlignment(ui::TextAlignment::trailing) |
                         ui::flexibleFrame({.maxWidth = 70, .alignment = ui::Alignment::trailing}));
    }

    ui::Element content = !available ? ActivityUnavailableLine{state}.body(environment)
                          : texts    ? line(environment).body(environment, *texts)
                                     : line(environment).body(environment);
    return ui::vstack(
               ui::HorizontalAlignment::leading, 10,
               ui::elements(ui::hstack(ui::VerticalAlignment::center, 7, std::move(header)), std::move(content))) |
           ui::padding(ui::Edge::all, 16);
}

}  // namespace tarnwell
