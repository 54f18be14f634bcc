#include "activity/activity_unavailable_line.hpp"

#include "activity/display_localization.hpp"
#include "activity/palette.hpp"
#include "platform/ui/elements.hpp"

namespace tarnwell {

ui::Element ActivityUnavailableLine::body(const platform::Environment& environment) const {
    const CapturedOutputLocalization localization = displayLocalization(state, environment);
    return ui::vstack(
               ui::HorizontalAlignment::leading, 1,
               ui::elements(ui::text(localization.localized(captured::unavailable)) |
                                ui::font(ui::Font::named("DINCondensed-Bold", 26)) |
                                ui::foreground(palette::nearWhite()) | ui::padding(ui::Edge::top, 5),
                            ui::text(localization.localized(captured::refresh)) | ui::font(ui::Font::system(13)) |
                                ui::foreground(palette::white78()) | ui::lineLimit(2))) |
           ui::flexibleFrame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading});
}

}  // namespace tarnwell
