#include "activity/activity_hexagon.hpp"

#include "platform/ui/elements.hpp"

namespace tarnwell {

ui::Element ActivityHexagon::filled(ui::Colour colour) const {
    return ui::filledShape(ui::Shape::Kind::hexagon, colour);
}

}  // namespace tarnwell
