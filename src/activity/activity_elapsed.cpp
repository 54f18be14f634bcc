#include "activity/activity_elapsed.hpp"

#include "activity/display_localization.hpp"
#include "model/derivations.hpp"
#include "platform/ui/elements.hpp"

namespace tarnwell {

ui::Element ActivityElapsed::body(const platform::Environment& environment) const {
    const platform::Date now = environment.now;
    const CapturedOutputLocalization localization = displayLocalization(state, environment);

    ui::Element time = state.isCompleted || state.durationOverride
                           ? ui::text(localization.durationText(elapsed(state, now)))
                       : state.startedAt.secondsSinceReferenceDate <= now.secondsSinceReferenceDate
                           ? ui::timerText(state.startedAt, platform::Date::distantFuture(), {.countsDown = false})
                           : ui::text("0:00");
    return std::move(time) | ui::accessibilityLabel(localization.localized(captured::elapsed)) |
           ui::environmentLocale(localization.localeIdentifier);
}

}  // namespace tarnwell
