#pragma once

#include "platform/environment.hpp"
#include "platform/ui/element.hpp"
#include "today/today_snapshot.hpp"

#include <functional>
#include <optional>

namespace tarnwell {

// The Today widget's card for one planned day, or for no day (it then asks the user to open the
// application): a faded black-and-white photograph under an eyebrow, a title and a detail line.
struct TodayWidgetCard {
    std::optional<TodayWidgetSnapshot::Day> day;
    // The small widget; every other family gets the medium card.
    bool small = false;
    // The photograph of a day's photo.
    std::function<ui::Element(TodayWidgetSnapshot::Day::Photo)> photo;

    ui::Element body(const platform::Environment& environment) const;
};

// The photographs of the extension's bundle: "TodayPhoto", "TodayPhotoWalk", "TodayPhotoRack".
ui::Element todayPhoto(TodayWidgetSnapshot::Day::Photo photo);

// The day the card shows without a day of the plan, made afresh at every render.
TodayWidgetSnapshot::Day signedOutDay(const platform::Environment& environment);

// The mark in front of the eyebrow: the workout hexagon filled with the day's colour.
ui::Element todayWidgetHexagon(std::uint32_t colour);

// 0xRRGGBB from the low 24 bits; the top 8 bits are ignored.
ui::Colour dayColour(std::uint32_t colour);

}  // namespace tarnwell
