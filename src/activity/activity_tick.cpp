#include "activity/activity_tick.hpp"

#include "activity/display_localization.hpp"
#include "activity/intent_button.hpp"
#include "activity/palette.hpp"
#include "container/shared_container.hpp"
#include "links/workout_url.hpp"
#include "model/commands.hpp"
#include "platform/ui/elements.hpp"

namespace tarnwell {

namespace {

// A symbol on a rounded square, the size of a fingertip.
ui::Element tile(std::string symbol, ui::Font font, ui::Colour colour, ui::Colour background) {
    return ui::symbolImage(std::move(symbol)) | ui::font(font) | ui::foreground(colour) | ui::frame(38, 38) |
           ui::background(
               ui::filledShape(ui::Shape::Kind::roundedRectangle, background, 13, ui::Shape::CornerStyle::continuous));
}

}  // namespace

ui::Element ActivityTick::body(const platform::Environment& environment) const {
    const platform::Date now = environment.now;
    const ui::Colour accent = accentColour(environment);
    const CapturedOutputLocalization localization = displayLocalization(state, environment);

    if (const std::optional<WorkoutActivityCommand> completeSet =
            command(state, WorkoutActivityAction::completeSet, now)) {
        ui::Element label = tile("checkmark", ui::Font::system(15, ui::Font::Weight::bold), palette::black(), accent);
        return intentButton(*completeSet, std::move(label)) | ui::padding(ui::Edge::leading, 10) |
               ui::accessibilityLabel(localization.localized(captured::completeSet));
    }
    if (state.isCompleted || !state.nextSet) return ui::empty();
    const std::optional<platform::URL> url = workoutURL(state);
    if (!url) return ui::empty();
    ui::Element label = tile("arrow.up.right", ui::Font::system(14, ui::Font::Weight::semibold), palette::nearWhite(),
                             ui::Colour::grey255(255, 0.08));
    return ui::link(url->absoluteString, std::move(label)) | ui::padding(ui::Edge::leading, 10) |
           ui::accessibilityLabel(localization.localized(captured::openInTarnwell));
}

}  // namespace tarnwell
