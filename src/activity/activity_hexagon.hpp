#pragma once

#include "platform/ui/colour.hpp"
#include "platform/ui/element.hpp"
#include "platform/ui/hexagon.hpp"

#include <array>

namespace tarnwell {

// The mark of the workout Live Activity: a hexagon with flat top and bottom edges, the same
// outline as the Today card's. It takes the frame it is given.
struct ActivityHexagon {
    std::array<ui::Point, 6> path(ui::Rect rect) const { return ui::hexagonOutline(rect); }

    // The hexagon filled with `colour`.
    ui::Element filled(ui::Colour colour) const;
};

}  // namespace tarnwell
